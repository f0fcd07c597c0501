// Random sequences of edits against the document's invariants: every list as long as the count,
// no text over the limit, the caret on a character boundary, and every undo putting back exactly
// the document before the edit (and a second undo the one after it).
#include "EditingTestSupport.h"
#include "TextStepping.h"

#include <gtest/gtest.h>

#include <random>

using namespace editing_text;

namespace {

// Combines the gtest fixture with EditingFixture so each step sees the same data and editor.
class EditFuzzTest : public testing::Test, public EditingFixture {
protected:
    // After every step, checks that at least one sentence remains, that each of the three panes is
    // within kMaxSentenceBytes (pane 2 read through ThirdPane), that the editor's sentence is in
    // range and that its buffer equals the pane text.
    void CheckInvariants(const char* step) {
        ASSERT_GE(data.SentenceCount(), 1) << step;
        for (int i = 0; i < data.SentenceCount(); ++i)
            for (int column = 0; column < 3; ++column)
                ASSERT_LE((column == 2 ? data.ThirdPane(i) : data.Text(i, column)).size(), kMaxSentenceBytes) << step;
        ASSERT_LT(editor.Sentence(), data.SentenceCount()) << step;
        std::string_view text = editor.PaneText(editor.Sentence(), editor.Pane());
        ASSERT_EQ(editor.Buffer(), text) << step;
        int offset = 0;
        // Stepping from 0 by whole characters lands exactly on the caret only if the caret is on a
        // boundary; otherwise it steps past it.
        while (offset < editor.Offset())
            offset = NextCaretOffset(text, offset, editor.CodePage());
        ASSERT_EQ(offset, editor.Offset()) << step << ": the caret splits a character in "
                                           << testing::PrintToString(text) << " at " << editor.Sentence() << "/"
                                           << editor.Pane() << "/" << editor.Offset();
    }
};

TEST_F(EditFuzzTest, RandomEditsKeepTheDocumentWholeAndUndoExact) {
    // A fixed seed makes every run the same, so a failing step number repeats.
    std::mt19937 random(20261213);
    const std::string typed[] = {"a", "\x82\xA0", "\r\n", "。", " ", kNiHao};
    Fill({kA, kB, "a\r\nb", "", kA + kB});
    int stepSerial = -1;
    DocumentImage stepStart;
    for (int step = 0; step < 3000; ++step) {
        int count = data.SentenceCount();
        // Somewhere on a character boundary.
        int sentence = int(random() % unsigned(count));
        int pane = int(random() % 3);
        std::string_view text = editor.PaneText(sentence, pane);
        int offset = 0;
        // Zero to five character steps from the start, in the code page the fixture gives the
        // pane: Simplified for pane 1, Japanese for the others.
        for (int moves = int(random() % 6); moves > 0; --moves)
            offset = NextCaretOffset(text, offset, pane == 1 ? kCodePageSimplified : kCodePageJapanese);
        editor.GoTo(sentence, pane, offset);
        // One step in four extends a selection to the start or the end of the same pane in a
        // random sentence.
        if (random() % 4 == 0) {
            int other = int(random() % unsigned(count));
            std::string_view otherText = editor.PaneText(other, pane);
            editor.MoveTo({other, random() % 2 ? 0 : int(otherText.size())}, true);
        }
        DocumentImage before = Image();
        EditResult result = EditResult::Nothing;
        const unsigned operation = random() % 7;
        const std::string name = "step " + std::to_string(step) + ", operation " + std::to_string(operation) +
                                 " at " + std::to_string(sentence) + "/" + std::to_string(pane) + "/" +
                                 std::to_string(offset) + (editor.HasSelection() ? " over a selection" : "");
        switch (operation) {
        case 0: result = editor.Type(typed[random() % 6]); break;
        case 1: result = editor.Split(); break;
        case 2: result = editor.DeleteForward(); break;
        case 3: result = editor.DeleteBackward(); break;
        case 4: result = editor.InsertTextSplit({{kA, ""}, "x"}); break;
        case 5: result = editor.InsertText("a\r\nb"); break;
        case 6: result = editor.DeleteSelection(); break;
        }
        ASSERT_NO_FATAL_FAILURE(CheckInvariants(name.c_str()));
        // A refused edit must leave the whole document, locks and marks as they were.
        if (result == EditResult::Refused) {
            ASSERT_EQ(Image(), before) << name;
        }
        if (result != EditResult::Done)
            continue;
        // Consecutive typing, deleting and entering extend one step, which undo takes back whole.
        if (editor.LastUndo().serial != stepSerial) {
            stepSerial = editor.LastUndo().serial;
            stepStart = before;
        }
        if (random() % 3 == 0) {
            DocumentImage after = Image();
            ASSERT_EQ(editor.Undo(), EditResult::Done) << name;
            ASSERT_EQ(Image(), stepStart) << name << ": undo";
            ASSERT_NO_FATAL_FAILURE(CheckInvariants(name.c_str()));
            // Undoing twice in a row is expected to bring back the edited document.
            ASSERT_EQ(editor.Undo(), EditResult::Done) << name;
            ASSERT_EQ(Image(), after) << name << ": second undo";
            ASSERT_NO_FATAL_FAILURE(CheckInvariants(name.c_str()));
        }
        // Keep the document small enough to check whole.
        if (data.SentenceCount() > 40) {
            Fill({kA, kB});
            stepSerial = -1;
        }
    }
}

} // namespace
