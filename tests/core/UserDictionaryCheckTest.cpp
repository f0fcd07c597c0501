// User dictionaries named in the settings are kept only when their engine accepts them.
#include "UserDictionaryCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The stored settings of the three slots before the check, the slot paths and stored settings
// expected after it, and the count accepted.
struct CheckCase {
    std::array<const char*, 3> stored;
    std::array<const char*, 3> expectedSlots;
    std::array<const char*, 3> expectedStored;
    int accepted;
};

class UserDictionaryCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(UserDictionaryCheckTest, AcceptedPathsKeepTheirSlotRejectedOnesAreForgotten) {
    const CheckCase& c = GetParam();
    std::array<std::string, 3> stored = {c.stored[0], c.stored[1], c.stored[2]};
    // The fake engine accepts only these two paths.
    std::set<std::string> dictionaries = {"C:\\dic\\good", "C:\\dic\\also"};
    // Reads a slot's stored path, asks whether the engine accepts a path, and clears a slot's
    // stored setting.
    UserDictionarySource source{[&](int slot) { return stored[size_t(slot)]; },
                                [&](const std::string& path) { return dictionaries.count(path) > 0; },
                                [&](int slot) { stored[size_t(slot)].clear(); }};
    UserDictionarySlots slots;
    // The stale path in slot 0 must be overwritten: every case expects that slot to end up empty.
    slots.paths[1][0] = "left over";
    // Only direction 1 is checked, so direction 0's count must stay 0.
    CheckUserDictionaries(1, source, slots);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(slots.paths[1][k], c.expectedSlots[k]) << k;
        EXPECT_EQ(stored[k], c.expectedStored[k]) << k;
    }
    EXPECT_EQ(slots.accepted[1], c.accepted);
    EXPECT_EQ(slots.accepted[0], 0);
}

// In the last case the rejected path is cleared from both its slot and its stored setting. The
// other two keep slots 1 and 2, not moved up, and count 2.
INSTANTIATE_TEST_SUITE_P(
    Stored, UserDictionaryCheckTest,
    testing::Values(CheckCase{{"", "", ""}, {"", "", ""}, {"", "", ""}, 0},
                    CheckCase{{"", "C:\\dic\\good", ""}, {"", "C:\\dic\\good", ""}, {"", "C:\\dic\\good", ""}, 1},
                    CheckCase{{"C:\\dic\\bad", "C:\\dic\\good", "C:\\dic\\also"},
                              {"", "C:\\dic\\good", "C:\\dic\\also"},
                              {"", "C:\\dic\\good", "C:\\dic\\also"},
                              2}));

// Available needs an accepted dictionary in either direction. Plural needs more than one in a
// single direction, so {1, 1} is not plural but {0, 2} is.
TEST(UserDictionarySlotsTest, AvailableAndPluralFollowTheCounts) {
    UserDictionarySlots slots;
    EXPECT_FALSE(slots.Available());
    slots.accepted = {1, 1};
    EXPECT_TRUE(slots.Available());
    EXPECT_FALSE(slots.Plural());  // one in each direction is not plural
    slots.accepted = {0, 2};
    EXPECT_TRUE(slots.Plural());
}

// Once assignedCount is set, it decides both answers instead of the counts: 1 is available but not
// plural, and 0 is neither.
TEST(UserDictionarySlotsTest, AfterTheAssignmentDialogItsDirectionAloneCounts) {
    UserDictionarySlots slots;
    slots.accepted = {0, 2};
    slots.assignedCount = 1;
    EXPECT_TRUE(slots.Available());
    EXPECT_FALSE(slots.Plural());
    slots.assignedCount = 0;  // all slots of the dialog's direction emptied
    EXPECT_FALSE(slots.Available());
    EXPECT_FALSE(slots.Plural());
}

} // namespace
