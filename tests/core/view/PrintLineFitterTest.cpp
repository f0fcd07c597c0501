// Fitting printed lines: the estimate, its correction, and where a line may end.
#include "PrintLineFitter.h"
#include "PrintTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::string text;
    size_t start;
    int width;
    size_t end, next;
};

TEST(PrintLineFitter, WhereLinesEnd) {
    // One-byte characters 10 wide, two-byte ones 20.
    const Case cases[] = {
        {"fits whole", "abc", 0, 100, 3, 3},
        {"two-byte at the break stays on the next line", "日本語です", 0, 50, 4, 4},
        {"one-byte at the break stays on the line", "abcdefgh", 0, 45, 5, 5},
        {"CR LF ends the line", "ab\r\ncd", 0, 100, 2, 4},
        {"CR LF at the start gives an empty line", "\r\nab", 0, 100, 0, 2},
        {"continues from a start offset", "日本語です", 4, 50, 8, 8},
        {"kept one-byte before CR LF takes it along", "abcde\r\nf", 0, 45, 5, 7},
        {"narrower than one character still moves on", "日本", 0, 5, 2, 2},
        {"at the end", "abc", 3, 100, 3, 3},
    };
    for (const Case& c : cases) {
        CFixedPrintFont font;
        FittedLine line = FitPrintLine(c.text, c.start, c.width, font);
        EXPECT_EQ(c.end, line.end) << c.name;
        EXPECT_EQ(c.next, line.next) << c.name;
    }
}

TEST(PrintLineFitter, EstimateIsCorrectedByTheRealWidth) {
    const std::string text = "日本語の文章です";  // 8 characters of 20
    for (int average : {5, 20, 60}) {
        CFixedPrintFont font;
        font.SetAverage(average);
        FittedLine line = FitPrintLine(text, 0, 100, font);
        EXPECT_EQ(10u, line.end) << average;  // five characters of 20 fill 100
    }
}

TEST(PrintLineFitter, ChineseLeadBytesOfTheFontsCodePage) {
    // 0xA1 0xA1 is one GB2312 character; in Shift-JIS the same bytes are two half-width kana.
    const std::string text = "\xA1\xA1\xA1\xA1\xA1\xA1";
    CFixedPrintFont gb(kCodePageSimplified);
    FittedLine line = FitPrintLine(text, 0, 45, gb);
    EXPECT_EQ(4u, line.end);  // two characters of 20, the third starts the next line
}

}  // namespace
