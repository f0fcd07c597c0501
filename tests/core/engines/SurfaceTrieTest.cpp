// The function-word tables' lookup: every word the text starts with, longest first and in the
// table's order within one length, whether handed over as the table keeps them or appended.
#include "SurfaceTrie.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Word {
    std::u16string_view surface;
    const char* name;
};

constexpr Word kWords[] = {
    {u"と", "to"}, {u"という", "toiu"}, {u"とい", "toi"}, {u"と", "to2"}, {u"て", "te"},
    {u"ている", "teiru"}, {u"で", "de"}, {u"という", "toiu2"}, {u"ない", "nai"},
};

const transfer::SurfaceTrie<Word>& Table() {
    static const transfer::SurfaceTrie<Word> table(kWords);
    return table;
}

std::vector<std::string> Names(const std::vector<const Word*>& words) {
    std::vector<std::string> names;
    for (const Word* w : words)
        names.push_back(w->name);
    return names;
}

struct Case {
    std::u16string_view text;
    std::vector<std::string> found;  // longest first, the table's order within a length
};

TEST(SurfaceTrieTest, FindsTheWordsTheTextStartsWithLongestFirst) {
    const Case cases[] = {
        {u"というのは", {"toiu", "toiu2", "toi", "to", "to2"}},
        {u"とい", {"toi", "to", "to2"}},
        {u"とう", {"to", "to2"}},
        {u"とや", {"to", "to2"}},  // や shares the low bits of い, と's child, and is none
        {u"ていた", {"te"}},
        {u"ている", {"teiru", "te"}},
        {u"ない", {"nai"}},
        {u"な", {}},
        {u"本", {}},
        {u"", {}},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        std::vector<const Word*> found;
        Table().Find(c.text, found);
        EXPECT_EQ(Names(found), c.found) << "case " << k;
        const auto along = Table().Along(c.text);
        EXPECT_EQ(Names(std::vector<const Word*>(along.begin(), along.end())), c.found) << "case " << k;
        const Word* longest = Table().Longest(c.text);
        EXPECT_EQ(longest ? std::string(longest->name) : std::string(), c.found.empty() ? "" : c.found.front())
            << "case " << k;
    }
}

TEST(SurfaceTrieTest, WordsAlreadyFoundAreOrderedWithTheNewOnesByLength) {
    std::vector<const Word*> found;
    Table().Find(u"とい", found);
    Table().Find(u"ている", found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"teiru", "toi", "to", "to2", "te"}));
}

} // namespace
