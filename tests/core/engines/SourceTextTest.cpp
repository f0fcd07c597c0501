// A sentence's source text: the runs it is cut into, the test that lets a sentence of wide
// characters only skip the cutting and the placing of blanks, and the katakana class.
#include "SourceText.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

struct WideCase {
    std::u16string text;
    bool wideOnly;
};

TEST(SourceTextTest, WideTextOnlyIsOneRunOfText) {
    const WideCase cases[] = {
        {u"吾輩は猫である。名前はまだ無い。", true},
        {u"「えっ！」…—“引用”、（注）", true},  // wide marks and general punctuation
        {u"本当？", false},                      // full-width forms from ０ on go the long way
        {u"Windows の設定", false},              // ASCII letters and a blank
        {u"ＡＢＣを押す", false},                // full-width letters
        {u"１２３個", false},                    // full-width digits
        {u"全角の　空白", false},                // the wide blank
        {u"一行目\r\n二行目", false},            // a line break, which cuts runs
        {u"[[保護]]された語", false},            // a marked span
        {u"ｶﾀｶﾅ", false},                        // half-width katakana
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const WideCase& c = cases[k];
        EXPECT_EQ(transfer::IsWideTextOnly(c.text), c.wideOnly) << "case " << k;
        if (!c.wideOnly)
            continue;
        // What the cutting would give such a text anyway.
        const std::vector<transfer::SourceRun> runs = transfer::CutIntoRuns(c.text);
        ASSERT_EQ(runs.size(), 1u) << "case " << k;
        EXPECT_EQ(runs[0].kind, transfer::RunKind::Text);
        EXPECT_EQ(runs[0].start, 0u);
        EXPECT_EQ(runs[0].length, c.text.size());
    }
}

TEST(SourceTextTest, KatakanaClassIsTheKatakanaOfWordsAndTheLongVowelMark) {
    for (char16_t ch : std::u16string(u"アヴヺーヽヾヿｦｱﾝﾞﾟ"))
        EXPECT_TRUE(transfer::IsKatakanaClass(ch)) << int(ch);
    // ・ separates the words of a compound; ゠ lies just before the block.
    for (char16_t ch : std::u16string(u"・゠あゟ漢ｰＡa。"))
        EXPECT_EQ(transfer::IsKatakanaClass(ch), ch == u'ｰ') << int(ch);
}

} // namespace
