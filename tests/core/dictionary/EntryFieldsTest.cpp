// The checks of the entry fields and the full-width conversion of Japanese source words.
#include "EntryFields.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryFieldsTest, FieldsAreCutAndTrimmed) {
    // TrimmedField cuts to the byte limit without splitting a character and then drops trailing
    // blanks. With a limit of 3, あ does not fit after ab and is dropped whole.
    EXPECT_EQ(TrimmedField("abc   ", 40, kCodePageJapanese), "abc");
    EXPECT_EQ(TrimmedField("ab" + std::string("あ"), 3, kCodePageJapanese), "ab");
    EXPECT_EQ(TrimmedField("\xB5\xE7\xC4\xD4 ", 30, kCodePageSimplified), "\xB5\xE7\xC4\xD4");
}

TEST(EntryFieldsTest, Checks) {
    // Each check returns an empty string when the field is accepted and otherwise the message to
    // show. The Japanese-source and Chinese-target checks name the refused character, and a lone
    // lead byte counts as a half-width character.
    const struct {
        std::string message;
        const char* expected;
    } cases[] = {
        {CheckCjSource(""), "原語（中国語）を入力してください。"},
        {CheckCjSource("\xB5\xE7" "a"), "原語（中国語）に半角文字は使用できません。"},
        {CheckCjSource("\xB5"), "原語（中国語）に半角文字は使用できません。"},
        {CheckCjSource("\xB5\xE7\xC4\xD4"), ""},
        {CheckCjTarget(""), "訳語（日本語）を入力してください。"},
        {CheckCjTarget("パソコン？"), "訳語（日本語）に使用できない文字があります。"},
        {CheckCjTarget("what?"), "訳語（日本語）に使用できない文字があります。"},
        {CheckCjTarget("パソコン"), ""},
        {CheckJcSource(""), "原語（日本語）を入力してください。"},
        {CheckJcSource("猫。"), "原語（日本語）に使用できない文字「。」があります。"},
        {CheckJcSource("猫　犬"), "原語（日本語）に使用できない文字「　」があります。"},
        {CheckJcSource("猫？"), "原語（日本語）に使用できない文字「？」があります。"},
        {CheckJcSource("猫"), ""},
        {CheckJcTarget(""), "訳語（中国語）を入力してください。"},
        {CheckJcTarget("\xC3\xA8\xA1\xAD"), "訳語（中国語）に使用できない文字「…」があります。"},
        {CheckJcTarget("a&b"), "訳語（中国語）に使用できない文字「&」があります。"},
        {CheckJcTarget("a?"), "訳語（中国語）に使用できない文字「?」があります。"},
        {CheckJcTarget("\xC3\xA8"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.message, c.expected);
}

TEST(EntryFieldsTest, HalfWidthSourcesBecomeFullWidth) {
    // Half-width kana followed by a voiced mark become one full-width character where such a
    // character exists; otherwise the mark stays a separate full-width sign, as ｱﾞ shows. ASCII
    // letters, digits and the blank widen too, and full-width text passes unchanged.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"ﾃｽﾄ", "テスト"}, {"ｶﾞ", "ガ"}, {"ﾊﾟﾝ", "パン"}, {"ｳﾞ", "ヴ"}, {"ｱﾞ", "ア゛"},
        {"abc 1", "ａｂｃ　１"}, {"猫ﾈｺ", "猫ネコ"}, {"ｰ", "ー"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToFullWidthJapanese(c.in, SystemCodePages()), c.out) << c.in;
}

} // namespace
