// Text conversions of the Hanvell forms: how pairs, single bytes and bad endings are walked.
#include "HanvellText.h"
#include "TableFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// name also becomes the gtest parameter name through the lambdas below, so it must be a valid
// identifier and unique within its suite.
struct TextCase {
    const char* name;
    std::string input;
    std::string expected;
};

class SimplifiedHanvellTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SimplifiedHanvellTextTest, ToGb) {
    // The input is a std::string, so the ZeroByteIsNoEnd case requires the conversion to walk the
    // whole length and go on past a zero byte.
    EXPECT_EQ(SimplifiedHanvellTextToGb(GetParam().input), GetParam().expected);
}

// The cases show that the conversion need not keep the length: one single byte may become a pair
// (PinyinBytesLengthen, HalfWidthStop). A lead byte with no trail at the end is copied as it is. A
// byte that is not a lead converts alone, which leaves the next byte to be read on its own.
INSTANTIATE_TEST_SUITE_P(Cases, SimplifiedHanvellTextTest,
                         testing::Values(TextCase{"Empty", "", ""},
                                         TextCase{"AsciiStays", "a-1\r\n", "a-1\r\n"},
                                         TextCase{"FullWidthBlank", "\x81\x40", "\xA1\xA1"},
                                         TextCase{"HanziAndAscii",
                                                  "x\x88\x9F"
                                                  "y",
                                                  "x\xB0\xA1"
                                                  "y"},
                                         TextCase{"PinyinBytesLengthen", "m\xC0", "m\xA8\xA2"},
                                         TextCase{"HalfWidthStop", "\xA1", "\xA1\xA3"},
                                         TextCase{"LoneLeadAtEndKept", "a\x88", "a\x88"},
                                         TextCase{"ZeroByteIsNoEnd", std::string("a\0\x88\x9F", 4),
                                                  std::string("a\0\xB0\xA1", 4)},
                                         // GB2312 would take FD for a lead byte and swallow the A.
                                         TextCase{"StrayByteTakesNothingWithIt", "\xFD"
                                                                                 "A",
                                                  "\xA1\xFE"
                                                  "A"}),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             // Gives the case's name as the test's parameter name.
                             return info.param.name;
                         });

class GbTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(GbTextTest, ToSimplifiedHanvell) {
    EXPECT_EQ(GbTextToSimplifiedHanvell(GetParam().input), GetParam().expected);
}

// This direction may shorten the text by turning a pair into one byte (PinyinShortens); a lone
// lead at the end is kept here too.
INSTANTIATE_TEST_SUITE_P(Cases, GbTextTest,
                         testing::Values(TextCase{"Empty", "", ""},
                                         TextCase{"HanziAndAscii",
                                                  "x\xB0\xA1"
                                                  "y",
                                                  "x\x88\x9F"
                                                  "y"},
                                         TextCase{"MovedRowCf", "\xCF\xD4", "\x87\x4A"},
                                         TextCase{"PinyinShortens",
                                                  "m\xA8\xA2"
                                                  "a",
                                                  "m\xC0"
                                                  "a"},
                                         TextCase{"ExtensionCode", "\xA9\x60", "\x81\x5B"},
                                         TextCase{"LoneLeadAtEndKept", "a\xB0", "a\xB0"},
                                         TextCase{"ZeroByteIsNoEnd", std::string("a\0\xB0\xA1", 4),
                                                  std::string("a\0\x88\x9F", 4)}),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             return info.param.name;
                         });

TEST(ShiftJisFormTextTest, ToBig5) {
    const CCharacterTables& tables = GeneratedTables();
    // Pairs map to Big5 pairs, and a single byte can come out as an ASCII letter. A lone lead byte
    // and an empty text pass through unchanged.
    EXPECT_EQ(ShiftJisFormTextToBig5(tables, "\x81\x40"), "\xA1\x40");
    EXPECT_EQ(ShiftJisFormTextToBig5(tables, "x\x88\x9F\xC0"), "x\xB0\xDA"
                                                               "a");
    EXPECT_EQ(ShiftJisFormTextToBig5(tables, "\x88"), "\x88");
    EXPECT_EQ(ShiftJisFormTextToBig5(tables, ""), "");
}

// Writing Big5 as traditional Hanvell and reading it back gives the text again.
TEST(TraditionalHanvellTextTest, Big5RoundTripsInPlace) {
    // The conversion works in place and keeps the byte count. The ASSERT ends the test before
    // texts of different sizes are compared, and EXPECT_NE confirms that the conversion changed
    // something.
    const CCharacterTables& tables = GeneratedTables();
    const std::string big5 = "A\xA4\xA4\xB0\xEA\xA1\x40"
                             "b\xA1\x43"; // 中國、b，
    std::string hanvell = big5;
    Big5TextToTraditionalHanvell(tables, hanvell);
    ASSERT_EQ(hanvell.size(), big5.size());
    EXPECT_NE(hanvell, big5);
    EXPECT_EQ(TraditionalHanvellTextToBig5(tables, hanvell), big5);
}

TEST(TraditionalHanvellTextTest, BadPairsAndLoneLeadInPlace) {
    const CCharacterTables& tables = GeneratedTables();
    struct InPlaceCase {
        std::string input;
        std::string expected;
    };
    // Pairs whose lead or trail lies outside Big5 are written as the same pair as the Big5 blank,
    // 81 40. A lone lead at the end stays as it is, and a zero byte is converted past like any
    // other single byte.
    const InPlaceCase cases[] = {
        {"", ""},
        {"\xA4", "\xA4"},         // lone lead at the end
        {"\xA4\x85", "\x81\x40"}, // trail outside Big5
        {"\x80\x41", "\x81\x40"}, // lead outside Big5
        {"\xA1\x40", "\x81\x40"}, // the blank is the blank
        {std::string("b\0\xA1\x40", 4), std::string("b\0\x81\x40", 4)}, // a zero byte ends nothing
    };
    for (const InPlaceCase& c : cases) {
        std::string text = c.input;
        Big5TextToTraditionalHanvell(tables, text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(TraditionalHanvellTextTest, PinyinBytesReadAsVowels) {
    // Each of the two single bytes after n comes back as one ASCII letter, so here this direction
    // shortens a pair-free text by nothing.
    EXPECT_EQ(TraditionalHanvellTextToBig5(GeneratedTables(), "n\xCB\xA6"), "noA");
}

// Big5 would take a half-width byte left as it is for a lead byte and swallow the letter after it.
TEST(TraditionalHanvellTextTest, StrayBytesTakeNothingWithThem) {
    // Each stray single byte becomes the same two-byte pair, so four input bytes give six, and the
    // letters after them stay letters.
    EXPECT_EQ(TraditionalHanvellTextToBig5(GeneratedTables(), "\xA1x\xDFy"), "\xA2\xA4x\xA2\xA4y");
}

} // namespace
