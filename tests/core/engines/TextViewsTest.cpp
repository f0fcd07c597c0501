// The engines' own equality of text views: equal only with the same length and characters.
#include "TextViews.h"

#include <gtest/gtest.h>

#include <string_view>

namespace transfer {
namespace {

// One case: the two views and whether they should compare equal.
struct ViewPair {
    std::u16string_view a, b;
    bool equal;
};

class TextViewsTest : public testing::TestWithParam<ViewPair> {};

// Each pair is checked both ways round and through != as well, so a comparison that ignored one
// side's extra length would still fail.
TEST_P(TextViewsTest, AreEqualOnlyWithTheSameCharacters) {
    const ViewPair& p = GetParam();
    EXPECT_EQ(p.a == p.b, p.equal);
    EXPECT_EQ(p.b == p.a, p.equal);
    EXPECT_EQ(p.a != p.b, !p.equal);
}

// The last pair keeps a null at index 1 and differs only at index 2, so equality that stopped at a
// null would wrongly call it equal.
INSTANTIATE_TEST_SUITE_P(Pairs, TextViewsTest,
                         testing::Values(ViewPair{u"教", u"教", true}, ViewPair{u"", u"", true},
                                         ViewPair{u"教", u"教给我", false}, ViewPair{u"", u"有", false},
                                         ViewPair{u"回到", u"回来", false}, ViewPair{u"回到", u"到回", false},
                                         ViewPair{std::u16string_view(u"是\0a", 3), std::u16string_view(u"是\0b", 3), false}));

} // namespace
} // namespace transfer
