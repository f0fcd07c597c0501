// The double-pinyin table: syllables, conflicting finals, candidates and presets.
#include "SoupinTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Maps a spelling back to its index by searching the finals from 1, so the entry at 0 is never
// matched; an unknown spelling gives -1.
int Final(const char* spelling) {
    for (int final = 1; final < kFinalCount; ++final)
        if (std::strcmp(FinalSpelling(final), spelling) == 0)
            return final;
    return -1;
}

// Same search over the initials, starting at 1, with -1 for a spelling that no initial has.
int Initial(const char* spelling) {
    for (int initial = 1; initial < kInitialCount; ++initial)
        if (std::strcmp(InitialSpelling(initial), spelling) == 0)
            return initial;
    return -1;
}

// True when the list holds the index of the final with this spelling; a spelling that is not a
// final is looked up as -1.
bool Offers(const std::vector<int>& candidates, const char* spelling) {
    return std::find(candidates.begin(), candidates.end(), Final(spelling)) != candidates.end();
}

} // namespace

// Pins the indices as stored: the placeholder is initial 0, the backquote is the last initial (24)
// and the last final (36), the key character string has exactly kSoupinKeyCount characters, and
// row 26 carries finals only while row 25 does not.
TEST(SoupinTable, ListsAreIndexedAsTheFileStoresThem) {
    EXPECT_STREQ(InitialSpelling(0), "<なし>");
    EXPECT_STREQ(InitialSpelling(3), "ch");
    EXPECT_STREQ(InitialSpelling(24), "`");
    EXPECT_STREQ(FinalSpelling(10), "er");
    EXPECT_STREQ(FinalSpelling(35), "ve");
    EXPECT_STREQ(FinalSpelling(36), "`");
    EXPECT_EQ(std::strlen(kSoupinKeyCharacters), size_t(kSoupinKeyCount));
    EXPECT_TRUE(CarriesFinalsOnly(26));  // "@"
    EXPECT_FALSE(CarriesFinalsOnly(25)); // "Z"
}

TEST(SoupinTable, SyllablesFollowTheTable) {
    struct Case {
        const char* initial;
        const char* final;
        bool valid;
    } cases[] = {
        {"b", "o", true},  {"b", "e", false}, {"f", "i", false},    {"h", "ng", true},
        {"l", "ve", true}, {"m", "`", true},  {"r", "`", true},     {"s", "`", false},
        {"`", "er", true}, {"`", "i", false}, {"zh", "uang", true}, {"z", "uang", false},
        {"y", "ue", true}, {"j", "v", false},
    };
    // The streamed initial and final name the failing pair in the message.
    for (const Case& c : cases)
        EXPECT_EQ(MakesSyllable(Initial(c.initial), Final(c.final)), c.valid)
            << c.initial << c.final;
}

// A second final is offered only when it is not the first final and no initial takes both of them,
// and the candidates come back sorted.
TEST(SoupinTable, SecondFinalsAreThoseNoInitialSharesWithTheFirst) {
    std::vector<int> afterIa = SecondFinalCandidates(Final("ia"));
    EXPECT_FALSE(Offers(afterIa, "ia"));
    EXPECT_FALSE(Offers(afterIa, "a")); // d, l take both
    EXPECT_TRUE(Offers(afterIa, "ua"));
    EXPECT_TRUE(std::is_sorted(afterIa.begin(), afterIa.end()));
    // "er" goes with the zero initial alone, which takes 13 finals.
    EXPECT_EQ(SecondFinalCandidates(Final("er")).size(), 36u - 13u);
    // Final 0, the empty one, has no second-final candidates at all.
    EXPECT_TRUE(SecondFinalCandidates(0).empty());
    EXPECT_TRUE(FinalsConflict(Final("a"), Final("ai")));
    EXPECT_FALSE(FinalsConflict(Final("uo"), Final("o")));
}

// A key is {initial, first final, second final}. It is ambiguous only when both finals are set and
// some initial takes both of them. A zero first final or a non-conflicting pair such as ia and ua
// does not count.
TEST(SoupinTable, AKeyIsAmbiguousOnlyWithTwoConflictingFinals) {
    EXPECT_TRUE(IsAmbiguous({1, uint8_t(Final("a")), uint8_t(Final("ai"))}));
    EXPECT_FALSE(IsAmbiguous({1, uint8_t(Final("a")), 0}));
    EXPECT_FALSE(IsAmbiguous({0, 0, uint8_t(Final("a"))}));
    EXPECT_FALSE(IsAmbiguous({0, uint8_t(Final("ia")), uint8_t(Final("ua"))}));
}

// Looks each key up by its character's position in kSoupinKeyCharacters; a null spelling means the
// field must be 0. After that, every key of both presets must be unambiguous.
TEST(SoupinTable, PresetsHoldTheirKeysAndNoAmbiguousOne) {
    struct Case {
        const SoupinKeys* preset;
        char key;
        const char* initial;
        const char* first;
        const char* second;
    } cases[] = {
        {&KTypePreset(), 'A', "zh", "a", nullptr},
        {&KTypePreset(), 'O', "`", "uo", "o"},
        {&KTypePreset(), ';', nullptr, "ing", "ng"},
        {&KTypePreset(), '.', nullptr, "`", nullptr},
        {&KTypePreset(), '@', nullptr, nullptr, nullptr},
        {&MTypePreset(), 'R', "r", "uan", "er"},
        {&MTypePreset(), 'V', "zh", "ui", "ue"},
        {&MTypePreset(), ',', nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The key character must occur in kSoupinKeyCharacters, since the row is the distance from
        // the start of that string.
        int row = int(std::strchr(kSoupinKeyCharacters, c.key) - kSoupinKeyCharacters);
        const SoupinKey& key = (*c.preset)[row];
        EXPECT_EQ(key.initial, c.initial ? Initial(c.initial) : 0) << c.key;
        EXPECT_EQ(key.firstFinal, c.first ? Final(c.first) : 0) << c.key;
        EXPECT_EQ(key.secondFinal, c.second ? Final(c.second) : 0) << c.key;
    }
    for (const SoupinKeys* preset : {&KTypePreset(), &MTypePreset()})
        for (const SoupinKey& key : *preset)
            EXPECT_FALSE(IsAmbiguous(key));
}

// The payload holds three bytes per key: initial, first final, second final. A payload of 90 bytes
// therefore holds 30 keys.
TEST(SoupinTable, PayloadRoundTripsAndIndicesPastTheListsReadAsNone) {
    TableBytes payload = PayloadOfSoupinKeys(KTypePreset());
    ASSERT_EQ(payload.size(), 90u);
    EXPECT_EQ(payload[0], Initial("zh"));
    EXPECT_EQ(payload[1], Final("a"));
    EXPECT_EQ(SoupinKeysFromPayload(payload), KTypePreset());

    // Key 0 reads 25, 37, 36. The 25 is past the last initial (24) and the 37 is past the last
    // final (36), so both read as 0, while 36 is kept. The 0xFF in byte 3 is key 1's initial and
    // also reads as 0.
    TableBytes damaged(90, 0);
    damaged[0] = 25;
    damaged[1] = 37;
    damaged[2] = 36;
    damaged[3] = 0xFF;
    SoupinKeys keys = SoupinKeysFromPayload(damaged);
    EXPECT_EQ(keys[0], (SoupinKey{0, 0, 36}));
    EXPECT_EQ(keys[1].initial, 0);
}
