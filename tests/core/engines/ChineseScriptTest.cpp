// Chinese output holds nothing of Japanese script: no kana, no kanji that only Japanese
// writes, only characters of GB2312 or Big5, whatever the Japanese source leaves unknown.
#include "EngineFixture.h"
#include "TargetLanguageCheck.h"

#include "ChineseScript.h"
#include "CharacterTables.h"

#include <gtest/gtest.h>

namespace {

struct ScriptCase {
    const char* source;
    std::vector<const char*> present;  // in the simplified output
};

const ScriptCase kCases[] = {
    // Names and loanwords no dictionary knows, written by their sounds.
    {"ザラストロは城に入った。", {"扎拉斯", "城堡"}},
    {"ｶﾀｶﾅのﾃﾞｰﾀを読み込む。", {"卡塔卡纳"}},
    // A compound of an unknown loanword and a known one keeps the known one's translation.
    {"フォールバックオプションを追加します。", {"选项", "添加"}},
    // Endings and particles that no rule takes, the long-vowel mark and ゞ.
    {"やったね。これでゴースト使役の練習ができるかな。", {"练习"}},
    {"じめじめした所でニャーニャー泣いていた。", {"哭"}},
    // Kanji made in Japan and the iteration mark.
    {"なぜ僕たちの国土に厄介事を持ち込むんだ？", {"为什么"}},
    {"彼は駄目だと噂された。", {"他"}},
    {"佐々木さんは３ヶ月待った。", {"个月"}},
};

class ChineseScriptTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(ChineseScriptTest, OutputIsChineseInBothScripts) {
    transfer::CTransferEngine& engine = TestEngine(kJapaneseToChinese);
    const ScriptCase& c = GetParam();
    for (int32_t page : {936, 950}) {
        transfer::TargetText target;
        ASSERT_TRUE(engine.Translate(TransMode{0, 932, page, 1}, ToCodePage(engine.Tables(), 932, c.source), target));
        EXPECT_EQ(ForeignInChinese(engine.Tables(), page, target.bytes, c.source), ForeignText::None)
            << FromCodePage(engine.Tables(), page, target.bytes);
    }
    const std::string simplified = TranslateUtf8(engine, c.source, 932, 936).text;
    for (const char* piece : c.present)
        EXPECT_NE(simplified.find(piece), std::string::npos) << piece << " missing in " << simplified;
}

INSTANTIATE_TEST_SUITE_P(Sentences, ChineseScriptTest, testing::ValuesIn(kCases));

// The checker itself: what it must catch in either direction.
TEST(TargetLanguageCheckTest, CatchesWhatDoesNotBelong) {
    const transfer::CCharacterTables& tables = TestEngine(kJapaneseToChinese).Tables();
    const std::string kana = ToCodePage(tables, 936, "我的ファイル");
    const std::string extension = ToCodePage(tables, 936, "噂");  // in code page 936, not in GB2312
    EXPECT_EQ(ForeignInChinese(tables, 936, kana, ""), ForeignText::Kana);
    EXPECT_EQ(ForeignInChinese(tables, 936, extension, ""), ForeignText::OutsideCodePage);
    EXPECT_EQ(ForeignInChinese(tables, 936, "a?", ""), ForeignText::Unencodable);
    EXPECT_EQ(ForeignInChinese(tables, 936, "a?", "a?"), ForeignText::None);
    EXPECT_EQ(ForeignInChinese(tables, 950, ToCodePage(tables, 950, "我的檔案。"), ""), ForeignText::None);
    EXPECT_EQ(ForeignInJapanese(tables, ToCodePage(tables, 932, "友達們が来た。"), ""), ForeignText::ChineseOnlyWord);
    EXPECT_EQ(ForeignInJapanese(tables, ToCodePage(tables, 932, "據え付ける。"), ""), ForeignText::ChineseOnlyForm);
    EXPECT_EQ(ForeignInJapanese(tables, ToCodePage(tables, 932, "据え付ける。"), ""), ForeignText::None);
    EXPECT_EQ(ForeignInJapanese(tables, ToCodePage(tables, 932, "私が買った的本。"), ""), ForeignText::ChineseOnlyWord);
    EXPECT_EQ(ForeignInJapanese(tables, ToCodePage(tables, 932, "注目の的になる。基本的な本。"), ""), ForeignText::None);
    EXPECT_EQ(ForeignInJapanese(tables, ToCodePage(tables, 932, "推送麼？"), ""), ForeignText::ChineseOnlyWord);
}

// The set of characters a reader of each script reads, which every translation's characters
// are looked up in: the characters of GB2312 (simplified) or Big5 (traditional) less kana and
// the Japanese marks, character for character as the code page itself tells them.
bool ReadableByItsCodePage(const transfer::CCodePage& page, bool traditional, char16_t ch) {
    if (ch < 0x80)
        return true;
    if (!page.CanEncode(ch))
        return false;
    char bytes[2];
    if (!traditional) {
        if (page.EncodeTo(ch, bytes) != bytes + 2)
            return false;
        const unsigned lead = static_cast<unsigned char>(bytes[0]), trail = static_cast<unsigned char>(bytes[1]);
        if (!(((lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7)) && trail >= 0xA1))
            return false;
    }
    const bool kana = (ch >= 0x3041 && ch <= 0x309F) || (ch >= 0x30A1 && ch <= 0x30FE) || (ch >= 0xFF66 && ch <= 0xFF9F);
    return !kana && ch != 0x3005 && ch != 0x3006;
}

TEST(ReadableChineseTest, IsTheCodePageLessJapanese) {
    const transfer::CCharacterTables& tables = TestEngine(kJapaneseToChinese).Tables();
    for (const bool traditional : {false, true}) {
        transfer::CReadableChinese readable;
        readable.Build(tables, traditional);
        const transfer::CCodePage& page = *tables.Page(traditional ? 950 : 936);
        size_t differing = 0;
        for (uint32_t ch = 0; ch < 0x10000; ++ch)
            differing += readable.Has(char16_t(ch)) != ReadableByItsCodePage(page, traditional, char16_t(ch));
        EXPECT_EQ(differing, 0u) << (traditional ? "Big5" : "GB2312");
        EXPECT_TRUE(readable.Has(u'a'));
        EXPECT_TRUE(readable.Has(u'中'));
        EXPECT_FALSE(readable.Has(u'の'));
        EXPECT_FALSE(readable.Has(u'ア'));
        EXPECT_FALSE(readable.Has(u'々'));
        EXPECT_FALSE(readable.Has(u'ｱ'));
    }
    transfer::CReadableChinese simplified;
    simplified.Build(tables, false);
    EXPECT_FALSE(simplified.Has(u'噂'));  // in code page 936, not in GB2312
}

} // namespace
