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

INSTANTIATE_TEST_SUITE_P(Sizes, LexiconLookupTest, testing::Values(size_t(0), size_t(20000)));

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
