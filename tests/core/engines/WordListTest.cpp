// The fixed lists of words the transfer rules ask about: every word of a list is found, and no
// other, also where a word picks the same bit of the list's table as one of its words.
#include "WordList.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr std::u16string_view kVerbs[] = {u"知道", u"有", u"认识", u"记得", u"喜欢", u"不擅长", u"闪烁"};
constexpr transfer::WordList kList(kVerbs);

TEST(WordListTest, FindsEveryWordOfTheList) {
    for (size_t k = 0; k < std::size(kVerbs); ++k)
        EXPECT_TRUE(kList.Has(kVerbs[k])) << "word " << k;
}

TEST(WordListTest, FindsNoOtherWord) {
    const std::u16string_view others[] = {
        u"",      u"知",     u"道",      u"知道了", u"不知道", u"没有", u"有有",
        u"擅长",  u"不擅",   u"识认",    u"喜 欢",  u"记",     u"闪",   u"烁",
    };
    for (size_t k = 0; k < std::size(others); ++k)
        EXPECT_FALSE(kList.Has(others[k])) << "case " << k;
}

// Words of a list word's length with its first and last characters and others between, or with
// a character that differs by the table's size: they pick the bit a word of the list set, and
// are told apart by comparing.
TEST(WordListTest, TellsApartWordsThatShareABit) {
    const std::u16string_view sharing[] = {u"不会长", u"不长长"};
    for (size_t k = 0; k < std::size(sharing); ++k)
        EXPECT_FALSE(kList.Has(sharing[k])) << "case " << k;
    // The bit is (first + 31 * last + 131 * length) mod 1024: a character 1024 further picks it too.
    std::u16string twin = u"知道";
    twin[1] = char16_t(twin[1] + 1024);
    EXPECT_FALSE(kList.Has(twin));
    std::u16string first = u"知道";
    first[0] = char16_t(first[0] + 1024);
    EXPECT_FALSE(kList.Has(first));
}

TEST(WordListTest, AnEmptyWordInTheListIsFound) {
    static constexpr std::u16string_view kWithEmpty[] = {u"", u"在"};
    constexpr transfer::WordList list(kWithEmpty);
    EXPECT_TRUE(list.Has(u""));
    EXPECT_TRUE(list.Has(u"在"));
    EXPECT_FALSE(list.Has(u"有"));
}

} // namespace
