// Finding text in a column: case, character boundaries of the code page, the order of the
// sentences searched down and up with and without wrap, and replace-all as one undo step.
#include "EditingTestSupport.h"
#include "ReplaceAll.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char* name;
    unsigned codePage;
    std::string text, what;
    bool matchCase;
    size_t found;  // npos: no hit
};

constexpr size_t npos = std::string_view::npos;

// Each row searches from offset 0. For example, "a later candidate after a false one" looks for
// "ABC" in "abX aBc" with case ignored: at offset 0 the X breaks the match, and at 4 "aBc" folds
// to "abc", so the row expects 4.
TEST(TextSearchTest, MatchingStepsByWholeCharactersAndFoldsOnlyAscii) {
    const MatchCase cases[] = {
        {"case ignored", 932, "xABC", "abc", false, 1},
        {"mixed case ignored", 932, "aBc", "abc", false, 0},
        {"case kept", 932, "ABC abc", "abc", true, 4},
        {"no near miss", 932, "abd", "abc", false, npos},
        {"found by its non-letter byte", 932, "a-c A-B", "a-b", false, 4},
        {"a later candidate after a false one", 932, "abX aBc", "ABC", false, 4},
        {"trail byte equal to ASCII", 932, "\x83\x5C" "x", "\\x", false, npos},
        {"trail byte equal to a lead byte", 932, "\x88\x9F\x88\x9F", "\x9F\x88", true, npos},
        {"Shift-JIS character after a half-width kana", 932, "\xB1\x88\x9F", "\x88\x9F", true, 1},
        {"a hit never ends inside a character", 936, "a\xC4\xE3", "a\xC4", true, npos},
        {"GB2312 trail byte never starts a hit", 936, "\xC4\xE3\xBA\xC3", "\xE3\xBA", true, npos},
        {"two-byte characters have no case", 936, "\xC4\xE3", "\xC4\xE3", false, 0},
        {"full-width letters are not folded", 932, "ＡＢ", "ａｂ", false, npos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // FindText returns std::string_view::npos when there is no hit, so the rows compare
        // against npos directly.
        EXPECT_EQ(FindText(c.text, c.what, 0, c.codePage, c.matchCase), c.found);
    }
}

// One search in column 0: the caret's sentence and byte offset where it starts, and the sentence
// and start byte of the expected hit.
struct SearchCase {
    const char* name;
    bool down, wrap;
    int sentence, from;
    int hitSentence;  // -1: not found
    size_t hitStart;
};

TEST(TextSearchTest, SentencesAreSearchedInTheOrderOfTheDirectionAndTheWrapFlag) {
    EditingFixture f;
    // "ab" occurs at 0 and 3 in sentence 0, nowhere in sentence 1, at 0 in sentence 2 and at 3 in
    // sentence 3. Searching down from sentence 0 at offset 5 passes the empty sentence 1 and lands
    // on sentence 2 at 0.
    f.Fill({"ab ab", "xx", "ab", "cd ab cd"});
    const SearchCase cases[] = {
        {"down from the caret", true, false, 0, 1, 0, 3},
        {"down from a hit's end goes on", true, false, 0, 5, 2, 0},
        {"down from the last hit without wrap", true, false, 3, 5, -1, 0},
        {"down with wrap continues at sentence 0", true, true, 3, 5, 0, 0},
        {"another pane searches the whole sentence", true, false, 3, -1, 3, 3},
        {"up takes the last hit before the caret", false, false, 0, 5, 0, 3},
        {"up takes the last hit of each earlier sentence", false, false, 3, 2, 2, 0},
        {"up from the first hit without wrap", false, false, 0, 0, -1, 0},
        {"up with wrap takes the last hit of the last sentence", false, true, 0, 0, 3, 3},
        {"up wrap ends after the search start", false, true, 1, 0, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pattern is upper-case and case is ignored, so every lower-case "ab" counts. A start
        // offset of -1 searches the whole start sentence, so sentence 3 yields its hit at 3.
        ColumnSearch search{"AB", false, c.down, c.wrap, c.sentence, c.from};
        TextHit hit = FindInColumn(f.data, 0, 932, search);
        EXPECT_EQ(hit.sentence, c.hitSentence);
        // Start and end mean nothing without a hit. A hit always spans the pattern's two bytes.
        if (hit.Found()) {
            EXPECT_EQ(hit.start, c.hitStart);
            EXPECT_EQ(hit.end, c.hitStart + 2);
        }
    }
    // Only the caret's sentence holds the text: a wrapped search ends with the part before
    // (down) or after (up) the search start.
    EditingFixture g;
    // Only sentence 1 holds "ab", at 0 and at 5; its 7 bytes end at offset 7.
    g.Fill({"x", "ab y ab", "z"});
    // Case kept, searching up from offset 4: the hit at 0 ends at 2, before the caret, so it is
    // taken without wrapping. From offset 0 the search wraps through sentences 0 and 2 and comes
    // back to the hit at 5.
    EXPECT_EQ(FindInColumn(g.data, 0, 932, {"ab", true, false, true, 1, 4}).start, 0u);
    EXPECT_EQ(FindInColumn(g.data, 0, 932, {"ab", true, false, true, 1, 0}).start, 5u);
    // Down from the end of sentence 1 with wrap: sentences 2 and 0 miss, so the search ends with
    // the part of sentence 1 before offset 7. Without wrap it stops at the last sentence.
    EXPECT_EQ(FindInColumn(g.data, 0, 932, {"ab", true, true, true, 1, 7}).start, 0u);
    EXPECT_FALSE(FindInColumn(g.data, 0, 932, {"ab", true, true, false, 1, 7}).Found());
}

TEST(TextSearchTest, ReplaceEverywhereIsOneUndoStepAndNoHitChangesNothing) {
    EditingFixture f;
    // Case is ignored, so "Cat", "cat" and "cat" are hits in sentences 0, 2 and 3; the caret's
    // sentence "none" has none.
    f.Fill({"Cat one", "none", "two cat", "cat"});
    f.editor.GoTo(1, 0, 2);
    const DocumentImage before = f.Image();
    // A pattern with no hit returns 0, leaves the whole image unchanged and records no undo step.
    EXPECT_EQ(f.editor.ReplaceEverywhere(0, "dog", "x", false), 0);
    EXPECT_EQ(f.Image(), before);
    EXPECT_FALSE(f.editor.CanUndo());

    EXPECT_EQ(f.editor.ReplaceEverywhere(0, "CAT", "猫", false), 3);
    EXPECT_EQ(f.data.Japanese(0), "猫 one");
    EXPECT_EQ(f.data.Japanese(2), "two 猫");
    // The caret's sentence keeps its text in the edit buffer after the replace.
    EXPECT_EQ(f.editor.Buffer(), "none");
    const DocumentImage after = f.Image();
    ASSERT_TRUE(f.editor.CanUndo());
    f.editor.Undo();
    EXPECT_EQ(f.Image(), before);
    // A second Undo brings the replaced image back, so the three replacements act as one step both
    // ways.
    f.editor.Undo();
    EXPECT_EQ(f.Image(), after);

    // The translation pane of a Japanese source holds GB2312; a case-kept search misses "Cat".
    EXPECT_EQ(f.editor.ReplaceEverywhere(1, "\xD6\xD0", "a", true), 4);
    EXPECT_EQ(f.data.Chinese(3), "a3");
}

TEST(TextSearchTest, ReplacingNeverGrowsASentenceBeyondTheLimit) {
    EditingFixture f;
    // Sentence 0 is exactly kMaxSentenceBytes long. Replacing its "b" with "cc" would make it one
    // byte longer than the limit, so only sentence 1 is replaced and the count is 1.
    f.Fill({std::string(kMaxSentenceBytes - 1, 'a') + "b", "b"});
    EXPECT_EQ(f.editor.ReplaceEverywhere(0, "b", "cc", true), 1);
    EXPECT_EQ(f.data.Japanese(0).size(), kMaxSentenceBytes);
    EXPECT_EQ(f.data.Japanese(1), "cc");
}

}  // namespace
