// Katakana written in hanzi by their sounds.
#include "KatakanaTransliteration.h"

#include <array>
#include <vector>

namespace transfer {

namespace {

struct Sound {
    std::u16string_view kana;
    std::u16string_view hanzi;
};

// A mora followed by ん, read as one syllable (ケン 肯, ラン 兰).
constexpr Sound kSyllablesWithN[] = {
    {u"アン", u"安"}, {u"イン", u"因"}, {u"ウン", u"温"}, {u"エン", u"恩"}, {u"オン", u"昂"},
    {u"カン", u"坎"}, {u"キン", u"金"}, {u"クン", u"昆"}, {u"ケン", u"肯"}, {u"コン", u"孔"},
    {u"ガン", u"甘"}, {u"ギン", u"金"}, {u"グン", u"贡"}, {u"ゲン", u"根"}, {u"ゴン", u"贡"},
    {u"サン", u"桑"}, {u"シン", u"辛"}, {u"スン", u"孙"}, {u"セン", u"森"}, {u"ソン", u"松"},
    {u"ザン", u"赞"}, {u"ジン", u"金"}, {u"ズン", u"尊"}, {u"ゼン", u"曾"}, {u"ゾン", u"宗"},
    {u"タン", u"坦"}, {u"チン", u"钦"}, {u"ツン", u"尊"}, {u"テン", u"滕"}, {u"トン", u"顿"},
    {u"ダン", u"丹"}, {u"デン", u"登"}, {u"ドン", u"东"},
    {u"ナン", u"南"}, {u"ニン", u"宁"}, {u"ヌン", u"农"}, {u"ネン", u"嫩"}, {u"ノン", u"农"},
    {u"ハン", u"汉"}, {u"ヒン", u"欣"}, {u"フン", u"芬"}, {u"ヘン", u"亨"}, {u"ホン", u"洪"},
    {u"バン", u"班"}, {u"ビン", u"宾"}, {u"ブン", u"本"}, {u"ベン", u"本"}, {u"ボン", u"邦"},
    {u"パン", u"潘"}, {u"ピン", u"平"}, {u"プン", u"彭"}, {u"ペン", u"彭"}, {u"ポン", u"蓬"},
    {u"マン", u"曼"}, {u"ミン", u"明"}, {u"ムン", u"蒙"}, {u"メン", u"门"}, {u"モン", u"蒙"},
    {u"ヤン", u"扬"}, {u"ユン", u"云"}, {u"ヨン", u"永"},
    {u"ラン", u"兰"}, {u"リン", u"林"}, {u"ルン", u"伦"}, {u"レン", u"伦"}, {u"ロン", u"隆"},
    {u"ワン", u"万"}, {u"ヴァン", u"万"},
};

// A mora written with a small kana (シャ 夏, ティ 蒂).
constexpr Sound kTwoKanaMorae[] = {
    {u"キャ", u"卡"}, {u"キュ", u"丘"}, {u"キョ", u"乔"}, {u"ギャ", u"加"}, {u"ギュ", u"久"}, {u"ギョ", u"乔"},
    {u"シャ", u"夏"}, {u"シュ", u"修"}, {u"ショ", u"肖"}, {u"シェ", u"谢"},
    {u"ジャ", u"贾"}, {u"ジュ", u"朱"}, {u"ジョ", u"乔"}, {u"ジェ", u"杰"},
    {u"チャ", u"查"}, {u"チュ", u"丘"}, {u"チョ", u"乔"}, {u"チェ", u"切"},
    {u"ニャ", u"尼亚"}, {u"ニュ", u"纽"}, {u"ニョ", u"纽"},
    {u"ヒャ", u"希亚"}, {u"ヒュ", u"休"}, {u"ヒョ", u"休"},
    {u"ビャ", u"比亚"}, {u"ビュ", u"比尤"}, {u"ビョ", u"比奥"},
    {u"ピャ", u"皮亚"}, {u"ピュ", u"皮尤"}, {u"ピョ", u"皮奥"},
    {u"ミャ", u"米亚"}, {u"ミュ", u"缪"}, {u"ミョ", u"缪"},
    {u"リャ", u"利亚"}, {u"リュ", u"留"}, {u"リョ", u"廖"},
    {u"ファ", u"法"}, {u"フィ", u"菲"}, {u"フェ", u"费"}, {u"フォ", u"福"}, {u"フュ", u"休"},
    {u"ティ", u"蒂"}, {u"ディ", u"迪"}, {u"トゥ", u"图"}, {u"ドゥ", u"杜"}, {u"テュ", u"丘"}, {u"デュ", u"丢"},
    {u"ウィ", u"维"}, {u"ウェ", u"韦"}, {u"ウォ", u"沃"},
    {u"ヴァ", u"瓦"}, {u"ヴィ", u"维"}, {u"ヴェ", u"维"}, {u"ヴォ", u"沃"},
    {u"イェ", u"耶"}, {u"ツァ", u"察"}, {u"ツィ", u"齐"}, {u"ツェ", u"策"}, {u"ツォ", u"措"},
    {u"クァ", u"夸"}, {u"クィ", u"奎"}, {u"クェ", u"奎"}, {u"クォ", u"阔"}, {u"グァ", u"瓜"},
};

// Each katakana from ァ (30A1) to ヶ (30F6); empty where it adds nothing (っ).
constexpr std::u16string_view kMorae[] = {
    u"阿", u"阿", u"伊", u"伊", u"乌", u"乌", u"埃", u"埃", u"奥", u"奥",      // ァアィイゥウェエォオ
    u"卡", u"加", u"基", u"吉", u"克", u"格", u"凯", u"盖", u"科", u"戈",      // カガキギクグケゲコゴ
    u"萨", u"扎", u"西", u"吉", u"斯", u"兹", u"塞", u"泽", u"索", u"佐",      // サザシジスズセゼソゾ
    u"塔", u"达", u"奇", u"吉", u"", u"茨", u"兹", u"特", u"德", u"托", u"多",  // タダチヂッツヅテデトド
    u"纳", u"尼", u"努", u"内", u"诺",                                         // ナニヌネノ
    u"哈", u"巴", u"帕", u"希", u"比", u"皮", u"弗", u"布", u"普",             // ハバパヒビピフブプ
    u"赫", u"贝", u"佩", u"霍", u"博", u"波",                                  // ヘベペホボポ
    u"马", u"米", u"姆", u"梅", u"莫",                                         // マミムメモ
    u"亚", u"亚", u"尤", u"尤", u"约", u"约",                                  // ャヤュユョヨ
    u"拉", u"里", u"鲁", u"雷", u"罗",                                         // ラリルレロ
    u"瓦", u"瓦", u"维", u"埃", u"奥", u"恩", u"维", u"卡", u"凯",             // ヮワヰヱヲンヴヵヶ
};

// The sounds of a table by their first kana, in the table's order, so that a lookup compares
// only those that may match rather than the whole table. Every sound begins with a kana of
// ァ to ヶ, as does every text looked up.
constexpr size_t kKanaCount = u'ヶ' - u'ァ' + 1;
using SoundIndex = std::array<std::vector<const Sound*>, kKanaCount>;

template <size_t N> SoundIndex IndexByFirstKana(const Sound (&sounds)[N]) {
    SoundIndex index;
    for (const Sound& s : sounds)
        index[s.kana[0] - u'ァ'].push_back(&s);
    return index;
}

const Sound* Find(const SoundIndex& index, std::u16string_view text) {
    for (const Sound* s : index[text[0] - u'ァ'])
        if (text.substr(0, s->kana.size()) == s->kana)
            return s;
    return nullptr;
}

bool IsSmallKana(char16_t ch) {
    return ch == u'ァ' || ch == u'ィ' || ch == u'ゥ' || ch == u'ェ' || ch == u'ォ' || ch == u'ャ' ||
           ch == u'ュ' || ch == u'ョ' || ch == u'ヮ';
}

// Half-width ｦ (FF66) to ﾝ (FF9D) in full width.
constexpr std::u16string_view kFullWidthOfHalfWidth =
    u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";

// What takes the voicing mark (the next character in the table), the last five also the
// half-voicing mark (the one after).
constexpr std::u16string_view kVoiceable = u"カキクケコサシスセソタチツテトハヒフヘホ";

} // namespace

std::u16string FullWidthKatakana(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t ch : text) {
        if (ch >= 0xFF66 && ch <= 0xFF9D) {
            out.push_back(kFullWidthOfHalfWidth[ch - 0xFF66]);
        } else if ((ch == 0xFF9E || ch == 0xFF9F) && !out.empty()) {
            // The voicing marks: カ to ガ, ハ to バ or パ, ウ to ヴ.
            char16_t& last = out.back();
            if (last == u'ウ' && ch == 0xFF9E)
                last = u'ヴ';
            else if (ch == 0xFF9E && kVoiceable.find(last) != std::u16string_view::npos)
                last = char16_t(last + 1);
            else if (ch == 0xFF9F && kVoiceable.substr(kVoiceable.size() - 5).find(last) != std::u16string_view::npos)
                last = char16_t(last + 2);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

std::u16string TransliterateKatakana(std::u16string_view katakana) {
    static const SoundIndex syllablesWithN = IndexByFirstKana(kSyllablesWithN);
    static const SoundIndex twoKanaMorae = IndexByFirstKana(kTwoKanaMorae);
    std::u16string out;
    out.reserve(katakana.size());
    for (size_t i = 0; i < katakana.size();) {
        const std::u16string_view rest = katakana.substr(i);
        const char16_t ch = rest[0];
        if (ch < u'ァ' || ch > u'ヶ') {
            ++i;  // ー, ・ and anything else adds nothing
            continue;
        }
        const Sound* two = nullptr;
        if (const Sound* s = Find(syllablesWithN, rest)) {
            out += s->hanzi;
            i += s->kana.size();
        } else if (rest.size() > 1 && IsSmallKana(rest[1]) && (two = Find(twoKanaMorae, rest)) != nullptr) {
            out += two->hanzi;
            i += two->kana.size();
        } else {
            out += kMorae[ch - u'ァ'];
            ++i;
        }
    }
    return out;
}

} // namespace transfer
