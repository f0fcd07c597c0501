// The lexicon's lookup: every key that begins the text, shortest first and in the order the
// keys were added within one key, whatever the lexicon's size and however long its keys.
#include "Lexicon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using transfer::CSortedLexicon;
using transfer::LexiconMatch;
using transfer::WordKind;
using transfer::WordSource;

void AddWord(CSortedLexicon& lexicon, const std::u16string& key, const std::u16string& text) {
    lexicon.Add(key, WordKind{}, {text}, {}, {});
}

// "length:first sense" of each match.
std::vector<std::string> Found(const CSortedLexicon& lexicon, const std::u16string& text) {
    std::vector<LexiconMatch> matches;
    lexicon.FindPrefixes(text, WordSource::System, matches);
    std::vector<std::string> out;
    for (const LexiconMatch& m : matches) {
        std::string sense;
        for (char16_t c : m.senses[0].text)
            sense.push_back(char(c));
        out.push_back(std::to_string(m.length) + ":" + sense);
    }
    return out;
}

// Small lexicons search the root's children; large ones look them up by the character.
class LexiconLookupTest : public testing::TestWithParam<size_t> {};

TEST_P(LexiconLookupTest, FindsEveryKeyThatBeginsTheText) {
    CSortedLexicon lexicon;
    // Filler keys that share no first character with the keys looked up.
    for (size_t i = 0; i < GetParam(); ++i)
        AddWord(lexicon, std::u16string(1, char16_t(0x4E00 + i % 8000)) + char16_t(u'a' + i % 26), u"f");
    AddWord(lexicon, u"abc", u"3");
    AddWord(lexicon, u"a", u"1");
    AddWord(lexicon, u"ab", u"2");
    AddWord(lexicon, u"ab", u"2b");  // the same key again: after the first
    AddWord(lexicon, u"abd", u"x");
    AddWord(lexicon, u"b", u"y");
    lexicon.Seal();

    EXPECT_EQ(Found(lexicon, u"abcz"), (std::vector<std::string>{"1:1", "2:2", "2:2b", "3:3"}));
    EXPECT_EQ(Found(lexicon, u"ab"), (std::vector<std::string>{"1:1", "2:2", "2:2b"}));
    EXPECT_EQ(Found(lexicon, u"az"), (std::vector<std::string>{"1:1"}));
    EXPECT_TRUE(Found(lexicon, u"zzz").empty());
    EXPECT_TRUE(Found(lexicon, u"").empty());
}

// 40 fillers give a small lexicon whose root has many children.
INSTANTIATE_TEST_SUITE_P(Sizes, LexiconLookupTest, testing::Values(size_t(0), size_t(40), size_t(20000)));

// Nodes of many children find them by a hash shared by all such nodes: a child of one is never
// taken for a child of another, though they share most characters.
TEST(LexiconTest, TellsApartTheChildrenOfNodesWithMany) {
    constexpr int kNodes = 40, kChildren = 50;
    auto missing = [](int node, int child) { return (node + child) % 7 == 0; };
    auto key = [](int node, int child) {
        return std::u16string{char16_t(0x4E00 + node), char16_t(0x3041 + child)};
    };
    CSortedLexicon lexicon;
    for (int n = 0; n < kNodes; ++n)
        for (int c = 0; c < kChildren; ++c)
            if (!missing(n, c))
                AddWord(lexicon, key(n, c), u"w");
    lexicon.Seal();

    for (int n = 0; n < kNodes; ++n)
        for (int c = 0; c < kChildren; ++c)
            EXPECT_EQ(Found(lexicon, key(n, c)).size(), missing(n, c) ? 0u : 1u) << n << " " << c;
}

TEST(LexiconTest, TakesKeysOfThousandsOfCharacters) {
    CSortedLexicon lexicon;
    const std::u16string longKey(60000, u'k');
    AddWord(lexicon, longKey, u"long");
    AddWord(lexicon, u"kk", u"short");
    lexicon.Seal();
    EXPECT_EQ(Found(lexicon, longKey + u"!"), (std::vector<std::string>{"2:short", "60000:long"}));
    EXPECT_EQ(Found(lexicon, longKey.substr(1)), (std::vector<std::string>{"2:short"}));
}

} // namespace
