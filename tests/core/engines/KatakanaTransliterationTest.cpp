// Katakana in hanzi by their sounds: the syllables with ン, the morae of two kana and the single
// kana, each found by the kana it begins with.
#include "KatakanaTransliteration.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

namespace {

TEST(KatakanaTransliterationTest, WritesEachSoundAsItsTableSays) {
    const struct {
        std::u16string_view katakana, hanzi;
    } cases[] = {
        {u"ケン", u"肯"},
        {u"ヴァンパイア", u"万帕伊阿"},
        {u"ヴァ", u"瓦"},
        {u"ヴン", u"维恩"},
        {u"シャツ", u"夏茨"},
        {u"ティーン", u"蒂恩"},
        {u"ニャーニャー", u"尼亚尼亚"},
        {u"コンピューター", u"孔皮尤塔"},
        {u"チェックイン", u"切克因"},
        {u"ヂャ", u"吉亚"},
        {u"ファン", u"法恩"},
        {u"フォント", u"福恩托"},
        {u"クォーツ", u"阔茨"},
        {u"ロンドン", u"隆东"},
        {u"ウィンドウズ", u"维恩多乌兹"},
        {u"ガンダム", u"甘达姆"},
        {u"グァム", u"瓜姆"},
        {u"イェン", u"耶恩"},
        {u"ッ", u""},
        {u"ー・ヴ", u"维"},
        {u"ヶ", u"凯"},
        {u"ァン", u"阿恩"},
        {u"スイッチ", u"斯伊奇"},
        {u"マンション", u"曼肖恩"},
        {u"ジャンプ", u"贾恩普"},
        {u"キャンプ", u"卡恩普"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(transfer::TransliterateKatakana(cases[i].katakana) == cases[i].hanzi) << "case " << i;
}

} // namespace
