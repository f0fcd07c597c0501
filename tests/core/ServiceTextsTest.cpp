// The control strings, code markers and result file contents of the translation service.
#include "ServiceTexts.h"

#include <gtest/gtest.h>

namespace {

// Three ESC bytes frame every control word on each side.
const std::string kEsc3 = "\x1b\x1b\x1b";

// Only the digits 0 to 3, in exact case, with a full frame on both sides and nothing after it,
// give a digit; everything else gives -1.
TEST(ServiceTexts, ReloadRequestsAreExactlyTheFramedWords) {
    struct Case {
        std::string text;
        int digit;
    } cases[] = {
        {kEsc3 + "Reload0" + kEsc3, 0},  {kEsc3 + "Reload3" + kEsc3, 3},  {kEsc3 + "Reload4" + kEsc3, -1},
        {kEsc3 + "reload1" + kEsc3, -1}, {"Reload1", -1},                  {kEsc3 + "Reload1" + kEsc3 + "x", -1},
        {kEsc3 + "Reload1\x1b\x1b", -1}, {kEsc3 + kEsc3, -1},              {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReloadRequestDigit(c.text), c.digit) << c.text;
}

TEST(ServiceTexts, BusyReplyIsTheFramedWordInSixteenBytes) {
    EXPECT_EQ(std::string(kBusyReply), kEsc3 + "busy" + kEsc3);
    // The busy reply plus its terminating NUL must fit in 16 bytes.
    EXPECT_LT(std::string(kBusyReply).size() + 1, 16u);
}

// Replacement results 0, -1, -2 and -3 map to OK, ERROR2, ERROR3 and ERROR4.
TEST(ServiceTexts, ReloadAnswersFollowTheReplacement) {
    EXPECT_EQ(ReloadAnswer(0), "OK");
    EXPECT_EQ(ReloadAnswer(-1), "ERROR2");
    EXPECT_EQ(ReloadAnswer(-2), "ERROR3");
    EXPECT_EQ(ReloadAnswer(-3), "ERROR4");
}

// A marker is 3 ESC bytes, "CODE=", a letter and 3 ESC bytes, 12 bytes in all, so the text starts
// at 12. G gives kind 1, B 4 and A 0. An unknown letter, a broken frame or an empty text keeps
// kindBefore and starts at 0.
TEST(ServiceTexts, CodeMarkersSetTheKindAndAreSkipped) {
    struct Case {
        std::string text;
        int kindBefore;
        int kind;
        size_t start;
    } cases[] = {
        {kEsc3 + "CODE=G" + kEsc3 + "abc", 3, 1, 12}, {kEsc3 + "CODE=B" + kEsc3, 0, 4, 12},
        {kEsc3 + "CODE=A" + kEsc3 + "x", 2, 0, 12},   {kEsc3 + "CODE=X" + kEsc3 + "x", 2, 2, 0},
        {kEsc3 + "CODE=B" + "\x1b\x1b", 3, 3, 0},     {"CODE=B", 0, 0, 0},
        {"", 3, 3, 0},
    };
    for (const Case& c : cases) {
        ChineseRequestSource source = ReadChineseCodeMarker(c.text, c.kindBefore);
        EXPECT_EQ(source.kind, c.kind) << c.text;
        EXPECT_EQ(source.textStart, c.start) << c.text;
    }
}

TEST(ServiceTexts, HookCodeAndKindGiveTheSourceCodePage) {
    EXPECT_EQ(KindOfHookCode(3), 3);
    EXPECT_EQ(KindOfHookCode(2), 2);
    for (int other : {0, 1, 4, -1, 99})
        EXPECT_EQ(KindOfHookCode(other), 0) << other;
    EXPECT_EQ(ChineseSourceCodePage(3), 950);
    EXPECT_EQ(ChineseSourceCodePage(4), 950);
    for (int kind : {0, 1, 2})
        EXPECT_EQ(ChineseSourceCodePage(kind), 0) << kind;
    EXPECT_EQ(ReadChineseCodeMarker(ChineseCodeMarker('B') + "x", 0).kind, 4);
}

// With 1 a '0' is put before the text, even an empty one. With 0 the text is returned as it is,
// embedded NUL included.
TEST(ServiceTexts, ResultFileOfChineseToJapaneseBeginsWithZero) {
    EXPECT_EQ(ResultFileContents(0, ""), "");
    EXPECT_EQ(ResultFileContents(1, ""), "0");
    EXPECT_EQ(ResultFileContents(0, std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(ResultFileContents(1, "\x82\xa0"), "0\x82\xa0");
}

} // namespace
