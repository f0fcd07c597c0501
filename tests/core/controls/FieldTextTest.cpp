// The own text field's text rules: stepping by characters of its code page, the limit, the
// selection, the one-step undo and the paste room rule.
#include "CodePages.h"
#include "FieldText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds every test field the same way: the code page (932 unless given) is fixed at construction
// and the text goes in through SetText, so the capacity cut and the caret start at offset 0 apply
// to all of them.
CFieldText Field(std::string_view text, unsigned codePage = 932) {
    CFieldText field(codePage);
    field.SetText(text);
    return field;
}

// One stepping check: stops holds every caret offset from 0 to the text's end in ascending order,
// and both a walk to the right and a walk to the left must visit exactly those offsets.
struct SteppingCase {
    const char* name;
    unsigned codePage;
    std::string text;
    std::vector<int> stops;  // the caret's offsets stepping right from 0
};

TEST(FieldTextTest, CaretStepsOverWholeCharactersOfTheFieldsCodePage) {
    // In each case a trail byte, read alone, would look like an ASCII byte or a lead byte, so the
    // expected stops show that the field never places the caret inside a pair.
    const SteppingCase cases[] = {
        {"GB2312 on any system", 936, "a\xC4\xE3" "b\xBA\xC3", {0, 1, 3, 4, 6}},
        {"Shift-JIS trail byte equal to a backslash", 932, "\x83\x5C" "a", {0, 2, 3}},
        {"Shift-JIS trail byte equal to a lead byte", 932, "\x88\x9F\x88\x9F", {0, 2, 4}},
        {"Big5 trail byte in the ASCII range", 950, "\xA7\x41z", {0, 2, 3}},
        {"A byte above A0 is single in Shift-JIS", 932, "\xB1\xB2", {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFieldText field = Field(c.text, c.codePage);
        std::vector<int> right{field.Caret()};
        // Takes stops.size() steps from offset 0. The last step starts at the end and repeats it,
        // so for stops {0, 2, 3} right becomes {0, 2, 3, 3} and the pop_back below drops the
        // repeat.
        for (size_t i = 1; i < c.stops.size() + 1; ++i) {
            field.StepCaret(true, false);
            right.push_back(field.Caret());
        }
        right.pop_back();
        EXPECT_EQ(right, c.stops);
        field.StepCaret(true, false);  // at the end the caret stays
        EXPECT_EQ(field.Caret(), c.stops.back());
        std::vector<int> left{field.Caret()};
        // Each offset is inserted at the front, so the leftward walk reads in ascending order and
        // compares directly with stops.
        while (field.Caret() > 0) {
            field.StepCaret(false, false);
            left.insert(left.begin(), field.Caret());
        }
        EXPECT_EQ(left, c.stops);
    }
}

// These lengths put kFieldCapacity at 127 bytes, with 猫 taking two bytes in this file. 125 letters
// plus the pair make 127, so the x finds no room. 126 letters plus the pair would make 128, so the
// pair is dropped whole.
TEST(FieldTextTest, LongerTextsAreCutAtTheCapacityWithoutSplittingACharacter) {
    EXPECT_EQ(Field(std::string(126, 'a') + "猫").Length(), 126);
    EXPECT_EQ(Field(std::string(125, 'a') + "猫x").Length(), 127);
    EXPECT_EQ(Field(std::string(256, 'a')).Length(), kFieldCapacity);
    // A cut at 2 bytes would end between the lead and the trail of the pair after a, so only a
    // remains.
    EXPECT_EQ(CutToCharacters("a\xC4\xE3", 2, 936), "a");
    CFieldText field;
    field.SetLimit(256);  // dialogs ask for more than the field holds
    // SetLimit clamps a larger request to the capacity instead of storing it.
    EXPECT_EQ(field.Limit(), kFieldCapacity);
}

// start and end are the arguments given to SetSelection; the other three fields are the state
// expected after the call.
struct SelectionCase {
    const char* text;
    int start, end;
    int selStart, selEnd, caret;  // -1, -1: no selection
};

TEST(FieldTextTest, SetSelectionOrdersCutsAndIgnoresEmptyRanges) {
    // An end of -1 reaches the end of the text. A start beyond the text (5) is cut to 3, and the
    // pair is then ordered to 1..3. An empty range or a negative start leaves no selection, which
    // is why SetSelection(-1, 0) serves below to clear it. Wherever a range is selected, the caret
    // lands at its end.
    const SelectionCase cases[] = {
        {"", 0, -1, -1, -1, 0},      // select all of nothing changes nothing
        {"abc", 0, -1, 0, 3, 3},
        {"abc", 5, 1, 1, 3, 3},
        {"abc", 2, 2, -1, -1, 0},
        {"abc", -1, 2, -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.start) + "," + std::to_string(c.end));
        CFieldText field = Field(c.text);
        field.SetSelection(c.start, c.end);
        EXPECT_EQ(field.SelectionStart(), c.selStart);
        EXPECT_EQ(field.SelectionEnd(), c.selEnd);
        EXPECT_EQ(field.Caret(), c.caret);
    }
}

// With a limit of 4 and three bytes already in, the two-byte character would need bytes 4 and 5.
// TypeCharacter therefore refuses it without storing its lead byte, while one more single byte
// still fits.
TEST(FieldTextTest, TypingStopsAtTheLimitAndNeverSplitsACharacter) {
    CFieldText field;
    field.SetLimit(4);
    for (char c : std::string("abc"))
        EXPECT_TRUE(field.TypeByte(c));
    EXPECT_FALSE(field.TypeCharacter("猫"));
    EXPECT_TRUE(field.TypeByte('d'));
    EXPECT_FALSE(field.TypeByte('e'));
    EXPECT_EQ(field.Text(), "abcd");
}

// Typing over a selection makes one undo step that holds the replaced text: both typed bytes go
// back together. Undo selects what it restores, so a second Undo swaps the typed xy back in.
TEST(FieldTextTest, UndoTakesTypingBackRestoresWhatItReplacedAndSwapsAgain) {
    CFieldText field = Field("abc");
    field.SetSelection(0, 2);
    field.TypeByte('x');
    field.TypeByte('y');
    EXPECT_EQ(field.Text(), "xyc");
    ASSERT_TRUE(field.CanUndo());
    field.Undo();
    EXPECT_EQ(field.Text(), "abc");
    EXPECT_EQ(field.SelectedText(), "ab");
    field.Undo();
    EXPECT_EQ(field.Text(), "xyc");
    EXPECT_EQ(field.SelectedText(), "xy");
}

TEST(FieldTextTest, DeletionRunsAreOneUndoStep) {
    CFieldText back = Field("ab猫");
    back.SetSelection(-1, 0);
    // The three steps pass a, b and the two-byte 猫, which leaves the caret at the end with nothing
    // selected.
    back.StepCaret(true, false), back.StepCaret(true, false), back.StepCaret(true, false);
    // Consecutive backspaces join into one undo step, so Undo restores both deleted characters and
    // selects them.
    EXPECT_TRUE(back.Backspace());
    EXPECT_TRUE(back.Backspace());
    EXPECT_EQ(back.Text(), "a");
    back.Undo();
    EXPECT_EQ(back.Text(), "ab猫");
    EXPECT_EQ(back.SelectedText(), "b猫");

    CFieldText forward = Field("猫bc");
    // The caret starts at 0, so forward deletion first takes the whole 猫 pair and then b.
    EXPECT_TRUE(forward.DeleteForward());
    EXPECT_TRUE(forward.DeleteForward());
    EXPECT_EQ(forward.Text(), "c");
    forward.Undo();
    EXPECT_EQ(forward.Text(), "猫bc");
    EXPECT_EQ(forward.SelectedText(), "猫b");
    EXPECT_FALSE(Field("").Backspace());
}

TEST(FieldTextTest, PasteNeedsRoomForTwoBytesPerUnicodeUnit) {
    const CCodePages& codePages = SystemCodePages();
    CFieldText field(936);
    // PasteUnits reserves two bytes for each UTF-16 unit before it converts. 64 units ask for 128
    // bytes against 127 of room, so the paste is refused whole. 63 ASCII units ask for 126 bytes
    // and pass, even though they end up as 63 bytes.
    EXPECT_FALSE(field.PasteUnits(std::u16string(64, u'\u4F60'), codePages));  // 128 bytes of room
    EXPECT_EQ(field.Length(), 0);
    EXPECT_TRUE(field.PasteUnits(std::u16string(63, u'a'), codePages));
    EXPECT_EQ(field.Length(), 63);

    CFieldText gb(936);
    // CR and LF are removed from the pasted units. The paste forms one undo step, so Undo empties
    // the field again.
    EXPECT_TRUE(gb.PasteUnits(u"\u4F60\r\n\u597D", codePages));
    EXPECT_EQ(gb.Text(), "\xC4\xE3\xBA\xC3");  // line breaks dropped
    gb.Undo();
    EXPECT_EQ(gb.Text(), "");

    CFieldText bytes = Field(std::string(120, 'a'));
    // The room is the capacity minus the text outside the selection: 127 - (120 - 10) = 17. So 18
    // bytes are refused, and 17 fill the field exactly.
    bytes.SetSelection(0, 10);
    EXPECT_FALSE(bytes.PasteBytes(std::string(18, 'b')));
    EXPECT_EQ(bytes.Length(), 120);  // a paste that does not fit leaves the selection
    EXPECT_TRUE(bytes.PasteBytes(std::string(17, 'b')));
    EXPECT_EQ(bytes.Length(), kFieldCapacity);
}

TEST(FieldTextTest, ExtendingFromTheCaretKeepsTheOtherEnd) {
    CFieldText field = Field("abcdef");
    // PlaceCaret(2) fixes the anchor. Each ExtendTo moves only the other end, which may cross the
    // anchor, and extending back onto the anchor leaves an empty selection. StepCaret with its
    // second argument true then extends again by one character from the anchor.
    field.PlaceCaret(2);
    field.ExtendTo(5);
    EXPECT_EQ(field.SelectedText(), "cde");
    field.ExtendTo(0);
    EXPECT_EQ(field.SelectedText(), "ab");
    field.ExtendTo(2);
    EXPECT_FALSE(field.HasSelection());
    field.StepCaret(true, true);
    EXPECT_EQ(field.SelectedText(), "c");
}

TEST(FieldTextTest, CaretScrollsThreeCharactersAtATimeAndHitsFollowTheScroll) {
    // Each byte is 8 pixels wide. With nothing scrolled, offset 3 lies at x = 4 + 24 = 28, so the
    // text starts 4 pixels in. A point left of a character's middle (x 31) gives its left offset,
    // and the middle itself (x 32) gives the right offset.
    const FieldWidth width = [](std::string_view bytes) { return int(bytes.size()) * 8; };
    CFieldText field = Field(std::string(20, 'a'));
    field.SetSelection(-1, 0);
    EXPECT_EQ(field.HitTest(4 + 8 * 3 + 3, width), 3);
    EXPECT_EQ(field.HitTest(4 + 8 * 3 + 4, width), 4);
    field.PlaceCaret(20);
    // ScrollToCaret returns true when it moves the first visible character, and it keeps that
    // character at a multiple of three. The two bounds require the caret to lie at x 58 or less,
    // but no more than three characters short of it.
    EXPECT_TRUE(field.ScrollToCaret(60, width));
    EXPECT_EQ(field.FirstVisible() % 3, 0);
    EXPECT_LE(field.CaretX(width), 58);
    EXPECT_GT(field.CaretX(width) + 3 * 8, 58);
    // Points past the text give its end. Points left of the text give the offset just before the
    // first visible character.
    EXPECT_EQ(field.HitTest(1000, width), 20);
    EXPECT_EQ(field.HitTest(-5, width), field.FirstVisible() - 1);
    field.PlaceCaret(0);
    // Scrolling back to caret 0 moves the first visible character to 0 and reports the change.
    EXPECT_TRUE(field.ScrollToCaret(60, width));
    EXPECT_EQ(field.FirstVisible(), 0);
}

}  // namespace
