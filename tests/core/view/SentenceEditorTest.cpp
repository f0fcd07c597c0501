// Editing without windows: typing, deleting, splitting and joining sentences, inserting cut text,
// the selection and the single-step undo that a second undo takes back.
#include "EditingTestSupport.h"
#include "PasteSplitters.h"

#include <gtest/gtest.h>

using namespace editing_text;

namespace {

// EditingFixture supplies editor, data, locks, Fill and Image to each test.
class SentenceEditorTest : public testing::Test, public EditingFixture {};

TEST_F(SentenceEditorTest, TypingIntoAFullSentenceIsRefusedAndChangesNothing) {
    Fill({std::string(kMaxSentenceBytes, 'x'), kB});
    editor.GoTo(0, 0, 10);
    DocumentImage before = Image();
    // Sentence 0 already holds kMaxSentenceBytes bytes in its source. One-byte typing is refused,
    // and so is the two-byte character after it.
    EXPECT_EQ(editor.Type("y"), EditResult::Refused);
    EXPECT_EQ(editor.Type("\x82\xA0"), EditResult::Refused);
    EXPECT_EQ(Image(), before);
    editor.GoTo(1, 0, 0);
    // Sentence 1 holds kB, so typing exactly the remaining bytes fills it. Any further byte is
    // refused, so the limit is reached but never passed.
    EXPECT_EQ(editor.Type(std::string(kMaxSentenceBytes - kB.size(), 'z')), EditResult::Done);
    EXPECT_EQ(editor.Type("z"), EditResult::Refused);
}

TEST_F(SentenceEditorTest, EnterAtTheStartPutsAnEmptySentenceBeforeWithEveryPaneMovingOn) {
    Fill({kA, kB});
    locks.Set(1, true);
    // The caret is at the start of pane 1, yet the split moves every pane of sentence 1, not just
    // that pane.
    editor.GoTo(1, 1, 0);
    ASSERT_EQ(editor.Split(), EditResult::Done);
    ASSERT_EQ(data.SentenceCount(), 3);
    EXPECT_EQ(data.Japanese(1), "");
    EXPECT_EQ(data.Chinese(1), "");
    EXPECT_EQ(data.Separator(1), "\r\n");
    EXPECT_EQ(data.Japanese(2), kB);
    EXPECT_EQ(data.Chinese(2), "\xD6\xD0" "1");
    // The lock moves with its sentence from 1 to 2, and the new empty sentence is unlocked.
    EXPECT_FALSE(locks.Test(1));
    EXPECT_TRUE(locks.Test(2));
    EXPECT_EQ(editor.Caret(), (TextPosition{2, 0}));
}

TEST_F(SentenceEditorTest, EnterInTheMiddleMovesTheTailToANewSentenceWithItsOtherPanesEmpty) {
    Fill({kA, kB});
    // Offset 6 is three two-byte characters into kA.
    editor.GoTo(0, 0, 6);  // after 吾輩は
    ASSERT_EQ(editor.Split(), EditResult::Done);
    ASSERT_EQ(data.SentenceCount(), 3);
    EXPECT_EQ(data.Japanese(0), "吾輩は");
    EXPECT_EQ(data.Japanese(1), "猫である。");
    // Only the source tail moves. Sentence 0 keeps its translation, and the new sentence starts
    // with the other panes empty.
    EXPECT_EQ(data.Chinese(0), "\xD6\xD0" "0");
    EXPECT_EQ(data.Chinese(1), "");
    EXPECT_EQ(data.ThirdPane(1), "");
    EXPECT_EQ(editor.Caret(), (TextPosition{1, 0}));
}

TEST_F(SentenceEditorTest, MovesPastTheDocumentEndsAreRefused) {
    Fill({kA, kB});
    editor.GoTo(1, 0, int(kB.size()));
    // The caret is at the end of the last sentence and at the start of the first, so there is
    // nothing to join with.
    EXPECT_EQ(editor.DeleteForward(), EditResult::Refused);
    editor.GoTo(0, 0, 0);
    EXPECT_EQ(editor.DeleteBackward(), EditResult::Refused);
    EXPECT_EQ(data.SentenceCount(), 2);
}

TEST_F(SentenceEditorTest, JoiningKeepsTheOtherPanesAndUndoPutsBothSentencesBack) {
    Fill({kA, kB, "末"});
    locks.Set(2, true);
    data.SetAttachment(1, std::make_unique<CAttachment>(std::vector<unsigned char>(40, 7)));
    DocumentImage before = Image();
    editor.GoTo(0, 0, int(kA.size()));
    // Deleting forward at the end of sentence 0's source joins sentence 1 into it. Each pane is
    // joined to the matching pane.
    ASSERT_EQ(editor.DeleteForward(), EditResult::Done);
    ASSERT_EQ(data.SentenceCount(), 2);
    EXPECT_EQ(data.Japanese(0), kA + kB);
    EXPECT_EQ(data.Chinese(0), "\xD6\xD0" "0" "\xD6\xD0" "1");
    EXPECT_EQ(data.ThirdPane(0), "3031");
    EXPECT_TRUE(locks.Test(1));  // the lock went along with its sentence
    DocumentImage joined = Image();
    // The first Undo restores both sentences, the attachment and the lock position. It selects the
    // line break it put back.
    ASSERT_EQ(editor.Undo(), EditResult::Done);
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(editor.SelectedText(), "\r\n");
    // A second Undo makes the join again.
    ASSERT_EQ(editor.Undo(), EditResult::Done);
    EXPECT_EQ(Image(), joined);
}

TEST_F(SentenceEditorTest, AJoinThatWouldOverfillAPaneIsRefused) {
    Fill({std::string(20000, 'a'), std::string(20000, 'b')});
    DocumentImage before = Image();
    editor.GoTo(1, 0, 0);
    // The two 20000-byte sources together would overfill one pane, so nothing changes.
    EXPECT_EQ(editor.DeleteBackward(), EditResult::Refused);
    EXPECT_EQ(Image(), before);
}

TEST_F(SentenceEditorTest, UndoOfAPasteOfThreeSentencesRemovesThemAndASecondUndoBringsThemBack) {
    Fill({kA, kB});
    editor.GoTo(0, 0, 6);
    DocumentImage before = Image();
    // The three pieces are finished and the rest is empty. The first piece goes onto the head of
    // sentence 0, the others become new sentences, and the old tail gets its own sentence 3.
    SplitText pasted{{"一。", "二。", "三。"}, ""};
    ASSERT_EQ(editor.InsertTextSplit(pasted), EditResult::Done);
    ASSERT_EQ(data.SentenceCount(), 5);
    EXPECT_EQ(data.Japanese(0), "吾輩は一。");
    EXPECT_EQ(data.Japanese(3), "猫である。");
    DocumentImage after = Image();
    ASSERT_EQ(editor.Undo(), EditResult::Done);
    EXPECT_EQ(Image(), before);
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_EQ(editor.Caret(), (TextPosition{0, 6}));
    ASSERT_EQ(editor.Undo(), EditResult::Done);
    EXPECT_EQ(Image(), after);
    // The redone paste selects the inserted text, with each finished piece ending in CR LF.
    EXPECT_EQ(editor.SelectedText(), "一。\r\n二。\r\n三。\r\n");
}

TEST_F(SentenceEditorTest, ConsecutiveTypingDeletingAndEnteringAreOneUndoStepEach) {
    struct Case {
        const char* name;
        void (*edit)(CSentenceEditor&);
    };
    const Case cases[] = {
        {"typing", [](CSentenceEditor& e) { e.Type("a"), e.Type("\x82\xA0"), e.Type("b"); }},
        {"delete", [](CSentenceEditor& e) { e.DeleteForward(), e.DeleteForward(), e.DeleteForward(); }},
        {"delete over a join", [](CSentenceEditor& e) { for (int k = 0; k < 12; ++k) e.DeleteForward(); }},
        {"enter", [](CSentenceEditor& e) { e.Split(), e.Split(), e.Split(); }},
    };
    for (const Case& c : cases) {
        Fill({kA, kB, kA});
        // Each case starts from the same three sentences. A single Undo must reverse all three
        // edits of the case.
        editor.GoTo(0, 0, 10);
        DocumentImage before = Image();
        c.edit(editor);
        EXPECT_NE(Image(), before) << c.name;
        ASSERT_EQ(editor.Undo(), EditResult::Done) << c.name;
        EXPECT_EQ(Image(), before) << c.name;
    }
}

TEST_F(SentenceEditorTest, BackspaceStepsOverWholeCharactersAndLineBreaks) {
    Fill({"a\r\n" + kA});
    editor.GoTo(0, 0, 5);  // after "a", CR LF and 吾
    // Backspace removes both bytes of the two-byte character before the caret.
    ASSERT_EQ(editor.DeleteBackward(), EditResult::Done);
    EXPECT_EQ(data.Japanese(0), "a\r\n" + kA.substr(2));
    // CR LF goes as one unit, in one step.
    ASSERT_EQ(editor.DeleteBackward(), EditResult::Done);
    EXPECT_EQ(data.Japanese(0), "a" + kA.substr(2));
}

TEST_F(SentenceEditorTest, SelectedTextAcrossSentencesEndsEachWithALineBreak) {
    Fill({kA, kB, "末です"});
    editor.GoTo(0, 0, 0);
    editor.Select({0, 10}, {2, 2});
    // Each sentence ends with CR LF except the last, which stops at the selection end.
    EXPECT_EQ(editor.SelectedText(), "ある。\r\n" + kB + "\r\n末");
    EXPECT_EQ(editor.DictionaryPrefill(), "ある。\r\n" + kB + "\r\n末");
    ASSERT_EQ(editor.DeleteSelection(), EditResult::Done);
    EXPECT_EQ(data.SentenceCount(), 1);
    // The head of sentence 0 and the tail of sentence 2 are merged into the only sentence left.
    EXPECT_EQ(data.Japanese(0), "吾輩は猫でです");
}

TEST_F(SentenceEditorTest, TheDictionaryPrefillNeverSplitsATwoByteCharacter) {
    Fill({"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"});
    editor.Select({0, 0}, {0, 60});
    // The 30 two-byte characters make 60 bytes, and the prefill stops at 40 bytes, on a character
    // boundary.
    EXPECT_EQ(editor.DictionaryPrefill().size(), 40u);
    editor.GoTo(0, 1, 0);
    data.SetChinese(0, "a" + std::string(40, '\xB0'));
    // The translation was changed through data directly, so the editor loads it again before
    // selecting.
    editor.Load();
    editor.Select({0, 0}, {0, 41});
    // 29 bytes is one byte plus 14 pairs, so no pair is cut in half.
    EXPECT_EQ(editor.DictionaryPrefill().size(), 29u);  // "a" and 14 characters
}

TEST_F(SentenceEditorTest, SelectAllRunsToTheLastSentenceWithTextInThePane) {
    Fill({kA, kB, ""});
    editor.GoTo(0, 0, 0);
    ASSERT_TRUE(editor.SelectAll());
    // Sentence 2 is empty in this pane, so the selection ends at the end of sentence 1.
    EXPECT_EQ(editor.Caret(), (TextPosition{1, int(kB.size())}));
    EXPECT_EQ(editor.SelectedText(), kA + "\r\n" + kB);
    Fill({""});
    // With no text in the pane, there is nothing to select.
    EXPECT_FALSE(editor.SelectAll());
}

TEST_F(SentenceEditorTest, TypingOverASelectionIsOneStepWithTheTypingAfterIt) {
    Fill({kA, kB});
    DocumentImage before = Image();
    editor.Select({0, 6}, {1, 4});
    ASSERT_EQ(editor.Type("x"), EditResult::Done);
    ASSERT_EQ(editor.Type("y"), EditResult::Done);
    // "吾輩は" is kept, and the part of kB after its first four bytes follows the typed "xy".
    EXPECT_EQ(data.Japanese(0), "吾輩はxyはまだ無い。");
    ASSERT_EQ(editor.Undo(), EditResult::Done);
    EXPECT_EQ(Image(), before);
}

TEST_F(SentenceEditorTest, EditingASentencesTextDropsItsWordRecordsButNotInTheThirdPane) {
    Fill({kA});
    data.SetAttachment(0, std::make_unique<CAttachment>(std::vector<unsigned char>(40, 1)));
    editor.GoTo(0, 2, 0);
    editor.Type("x");
    // Typing in the third pane (pane 2) keeps the word records.
    EXPECT_NE(data.Attachment(0), nullptr);
    editor.GoTo(0, 1, 0);
    editor.Type("x");
    // Typing in the translation pane drops them, and Undo brings them back.
    EXPECT_EQ(data.Attachment(0), nullptr);
    editor.Undo();
    EXPECT_NE(data.Attachment(0), nullptr);
}

TEST_F(SentenceEditorTest, ASplitThatWouldPassTheSentenceLimitOfTheDocumentIsRefused) {
    std::vector<std::string> many(size_t(kMaxSentences), "x");
    Fill(many);
    editor.GoTo(5, 0, 1);
    DocumentImage before = Image();
    EXPECT_EQ(editor.Split(), EditResult::Refused);
    // A single finished piece followed by a rest also needs one more sentence, so it is refused
    // too.
    EXPECT_EQ(editor.InsertTextSplit({{"a"}, "b"}), EditResult::Refused);
    EXPECT_EQ(data.SentenceCount(), kMaxSentences);
    EXPECT_EQ(Image(), before);
}

// Pasted text is cut at line feeds in the translation pane and by the source's splitter in the
// source pane; the last piece ends a sentence only when a mark or a line feed ended it.
TEST(PasteSplittingTest, PiecesAndTheRest) {
    SplitText lines = SplitAtLineFeeds("A\r\nB");
    // The CR LF is dropped. "B" has no line feed after it, so it is left as the rest.
    EXPECT_EQ(lines.finished, std::vector<std::string>{"A"});
    EXPECT_EQ(lines.rest, "B");
    SplitText controls = SplitAtLineFeeds("a\tb\r\n\r\n");
    // The tab becomes a space, and two line feeds in a row give an empty finished piece.
    EXPECT_EQ(controls.finished, (std::vector<std::string>{"a b", ""}));
    EXPECT_EQ(controls.rest, "");

    SegmentationValues values;
    // With questionMark set to 1, "何？" is expected to end as a finished piece.
    values.questionMark = 1;
    PieceTaker japanese = [&](const std::string& text, size_t& position) {
        return TakeSimplePiece(text, position, 0, values);
    };
    struct Case {
        std::string text;
        std::vector<std::string> finished;
        std::string rest;
    } cases[] = {
        {"一。二。三", {"一。", "二。"}, "三"},
        {"一。二。", {"一。", "二。"}, ""},
        {"一。  ", {"一。"}, ""},
        {"一\r\n二", {"一"}, "二"},
        {"何？", {"何？"}, ""},
        {"abc", {}, "abc"},
    };
    for (const Case& c : cases) {
        // Spaces after the last mark are dropped rather than kept as the rest. Text without any
        // mark stays whole as the rest.
        SplitText split = SplitIntoSentences(c.text, japanese);
        EXPECT_EQ(split.finished, c.finished) << c.text;
        EXPECT_EQ(split.rest, c.rest) << c.text;
    }
}

} // namespace
