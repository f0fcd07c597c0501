// The room a translation's composed text is kept in: every text kept stays as it was until Clear,
// however many blocks the texts fill and however long one of them is.
#include "TextArena.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace transfer {
namespace {

// A text of n characters, told apart from the others kept by its first one.
std::u16string TextOf(size_t n, char16_t first) {
    std::u16string text(n, u'文');
    if (n > 0)
        text[0] = first;
    return text;
}

// Keeps texts of the lengths, then checks that each is still what was kept.
void KeepAndCheck(TextArena& arena, const std::vector<size_t>& lengths) {
    std::vector<std::pair<std::u16string_view, std::u16string>> kept;
    for (size_t k = 0; k < lengths.size(); ++k) {
        const std::u16string text = TextOf(lengths[k], char16_t(u'A' + k % 26));
        kept.emplace_back(arena.Keep(text), text);
    }
    for (const auto& [view, text] : kept)
        EXPECT_EQ(std::u16string(view), text);
}

class TextArenaTest : public testing::TestWithParam<std::vector<size_t>> {};

TEST_P(TextArenaTest, KeepsEveryTextUntilCleared) {
    TextArena arena;
    KeepAndCheck(arena, GetParam());
    arena.Clear();
    KeepAndCheck(arena, GetParam());  // in the room kept from before
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, TextArenaTest,
    testing::Values(std::vector<size_t>{1, 2, 3},
                    std::vector<size_t>(40, 500),              // many blocks' worth
                    std::vector<size_t>{5000, 5000, 5000},     // each too long for the room left
                    std::vector<size_t>{3, 20000, 4, 30000, 5},  // longer than a block
                    std::vector<size_t>{0, 7, 0, 8191, 1, 8192, 2}));

TEST(TextArenaTest, KeepsNothingOfAnEmptyText) {
    TextArena arena;
    EXPECT_EQ(arena.Allocate(0), nullptr);
    EXPECT_TRUE(arena.Keep(u"").empty());
    EXPECT_EQ(arena.Join(u"", u""), std::u16string_view());
    EXPECT_EQ(std::u16string(arena.Join(u"设置", u"已", u"保存")), u"设置已保存");
}

} // namespace
} // namespace transfer
