// Caret steps over two-byte characters and line breaks, character counts and hit testing.
#include "CaretGeometry.h"
#include "FixedWidthMeasurer.h"
#include "TextStepping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row gives a caret offset and the offsets one step right and one step left. In "a吾b", the
// two bytes of 吾 at 1 and 2 are stepped over together, so right from 1 gives 3.
TEST(TextSteppingTest, RightAndLeftMoveOverWholeUnits) {
    struct Case {
        const char* name;
        std::string text;
        unsigned codePage;
        int from, right, left;
    } cases[] = {
        {"two-byte character", "a吾b", 932, 1, 3, 0},
        {"after a two-byte character", "a吾b", 932, 3, 4, 1},
        {"CR LF", "a\r\nb", 932, 1, 3, 0},
        {"after CR LF", "a\r\nb", 932, 3, 4, 1},
        {"trail byte that is a backslash", "aソ", 932, 3, 3, 1},
        {"two-byte characters only", "吾輩は", 932, 4, 6, 2},
        {"lead byte at the end", "a\x82", 932, 1, 2, 0},
        {"GB2312", "a\xC4\xE3\xBA\xC3", 936, 3, 5, 1},
        {"Big5 with a trail byte below 0x80", "\xA4\x40\xA4\x41", 950, 2, 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextCaretOffset(c.text, c.from, c.codePage), c.right) << c.name;
        EXPECT_EQ(PreviousCaretOffset(c.text, c.from, c.codePage), c.left) << c.name;
    }
    // Steps past either end stay put: right from the end and left from 0 return the same offset.
    EXPECT_EQ(NextCaretOffset("ab", 2, 932), 2);
    EXPECT_EQ(PreviousCaretOffset("ab", 0, 932), 0);
}

TEST(TextSteppingTest, CharacterCountsAndOffsets) {
    // Byte layout in code page 932: "a" at 0, 吾 at 1 and 輩 at 3, then CR LF at 5, and は at 7, 9
    // bytes in all. Character 2 therefore starts at byte 3, and a character index past the end
    // gives the text's size.
    std::string text = "a吾輩\r\nは";
    EXPECT_EQ(CharacterCount(text, 0, int(text.size()), 932), 6);
    EXPECT_EQ(OffsetOfCharacter(text, 2, 932), 3);
    EXPECT_EQ(OffsetOfCharacter(text, 99, 932), int(text.size()));
    // The limit is in bytes and never splits a character. Three bytes would cut 吾 in half, so only
    // "ab" is kept; four bytes keep it whole.
    EXPECT_EQ(CutAtCharacter("ab吾", 3, 932), "ab");
    EXPECT_EQ(CutAtCharacter("ab吾", 4, 932), "ab吾");
}

TEST(TextSteppingTest, HitTestingFindsTheCharacterUnderAPoint) {
    CFixedWidthMeasurer measurer;  // 8 pixels a byte character, 16 a two-byte one
    LineStartTable starts{};
    std::string text = "ab吾輩\r\ncd";
    int lines = CountLines(text, 100, measurer, 932, LineBreaking::ByCharacter, starts);
    ASSERT_EQ(lines, 2);
    struct Case {
        int line, x, offset;
    } cases[] = {
        {0, 0, 0}, {0, 3, 0}, {0, 5, 1}, {0, 20, 2}, {0, 25, 4}, {0, 99, 6}, {1, 0, 8}, {1, 99, 10}, {2, 0, -1}, {-1, 0, -1},
    };
    // A point left of a character's middle gives its start. For example, x 20 lies in 吾 (16 to 32,
    // middle 24) and gives 2, while x 25 gives 4. Lines outside 0 to lines-1 give -1.
    for (const Case& c : cases)
        EXPECT_EQ(HitTestLine(text, starts, lines, c.line, c.x, 100, measurer, 932), c.offset)
            << c.line << "," << c.x;
    EXPECT_EQ(CaretLine(starts, lines, 8), 1);
    // Offset 4 follows a, b and 吾: 8+8+16 = 32 pixels.
    EXPECT_EQ(CaretX(text, 0, 4, measurer, 932), 32);
    EXPECT_EQ(HitTestLine("", starts, 0, 0, 50, 100, measurer, 932), 0);
}

TEST(TextSteppingTest, AWrapPointPutsTheCaretAtTheStartOfTheNextLine) {
    CFixedWidthMeasurer measurer;
    LineStartTable starts{};
    std::string text = "abcdef";
    int lines = CountLines(text, 32, measurer, 932, LineBreaking::ByCharacter, starts);
    ASSERT_EQ(lines, 2);
    EXPECT_EQ(CaretLine(starts, lines, 4), 1);
    EXPECT_EQ(HitTestLine(text, starts, lines, 0, 99, 32, measurer, 932), 4);
}

} // namespace
