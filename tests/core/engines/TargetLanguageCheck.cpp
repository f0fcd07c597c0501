// Whether a line of an engine's output belongs to its target language.
#include "TargetLanguageCheck.h"

#include <algorithm>
#include <string_view>

using transfer::CharMap;

namespace {

bool IsKanaOrJapaneseMark(char16_t ch) {
    return (ch >= 0x3041 && ch <= 0x309F) || (ch >= 0x30A0 && ch <= 0x30FF) || (ch >= 0xFF66 && ch <= 0xFF9F) ||
           ch == 0x3005 /* 々 */ || ch == 0x3006 /* 〆 */;
}

size_t QuestionMarks(std::string_view text) { return size_t(std::count(text.begin(), text.end(), '?')); }

// GB2312's rows: symbols A1 to A9, hanzi B0 to F7, trail bytes A1 to FE.
bool IsGb2312Pair(unsigned char lead, unsigned char trail) {
    return ((lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7)) && trail >= 0xA1 && trail <= 0xFE;
}

// Big5: lead A1 to F9, trail 40 to 7E or A1 to FE.
bool IsBig5Pair(unsigned char lead, unsigned char trail) {
    return lead >= 0xA1 && lead <= 0xF9 && ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
}

bool AllPairsValid(const std::string& bytes, bool big5) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80)
            continue;
        if (i + 1 >= bytes.size())
            return false;
        const unsigned char trail = static_cast<unsigned char>(bytes[++i]);
        if (!(big5 ? IsBig5Pair(lead, trail) : IsGb2312Pair(lead, trail)))
            return false;
    }
    return true;
}

// Words of Chinese that Japanese never writes: pronouns, demonstratives, the plural suffix and
// the particles of a sentence's end.
constexpr std::u16string_view kChineseOnlyCharacters =
    u"们們吗嗎呢吧啊这么麼沒您她它哪咱啥嘛呀哦喔噢哟呦个给说說话还让讓对對从從";

} // namespace

ForeignText ForeignInChinese(const transfer::CCharacterTables& tables, int32_t codePage,
                             const std::string& bytes, const std::string& sourceUtf8) {
    const std::u16string text = tables.Page(codePage)->Decode(bytes.data(), bytes.size()).text;
    if (std::any_of(text.begin(), text.end(), IsKanaOrJapaneseMark))
        return ForeignText::Kana;
    if (!AllPairsValid(bytes, codePage == transfer::kBig5))
        return ForeignText::OutsideCodePage;
    if (QuestionMarks(bytes) > QuestionMarks(sourceUtf8))
        return ForeignText::Unencodable;
    return ForeignText::None;
}

ForeignText ForeignInJapanese(const transfer::CCharacterTables& tables, const std::string& bytes,
                              const std::string& sourceUtf8) {
    if (QuestionMarks(bytes) > QuestionMarks(sourceUtf8))
        return ForeignText::Unencodable;
    char16_t before = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80 || (lead >= 0xA1 && lead <= 0xDF) || i + 1 >= bytes.size()) {
            before = char16_t(lead);
            continue;
        }
        const unsigned code = unsigned(lead) << 8 | static_cast<unsigned char>(bytes[++i]);
        const char16_t ch = tables.Page(transfer::kShiftJis)->Decode(bytes.data() + i - 1, 2).text[0];
        if (kChineseOnlyCharacters.find(ch) != std::u16string_view::npos)
            return ForeignText::ChineseOnlyWord;
        // Japanese writes the suffix 的 after a noun and the noun 的 (target) after の; after
        // another hiragana (した的, 大きい的) it is Chinese's particle left untranslated.
        if (ch == u'的' && before >= 0x3041 && before <= 0x309F && before != u'の')
            return ForeignText::ChineseOnlyWord;
        before = ch;
        // The first level of JIS kanji (889F to 9872) is what Japanese writes every day; among
        // the rarer second level are the forms that Chinese keeps and Japanese replaced (說 for
        // 説, 們, 幾's 几).
        if (code >= 0x989F && transfer::IsKanji(ch) &&
            (tables.Map(CharMap::SimplifiedToJapanese, ch) != ch ||
             tables.Map(CharMap::TraditionalToJapanese, ch) != ch))
            return ForeignText::ChineseOnlyForm;
    }
    return ForeignText::None;
}

const char* ForeignTextName(ForeignText foreign) {
    switch (foreign) {
    case ForeignText::None: return "none";
    case ForeignText::Kana: return "kana";
    case ForeignText::OutsideCodePage: return "outside the code page";
    case ForeignText::Unencodable: return "a character the code page lacks";
    case ForeignText::ChineseOnlyWord: return "a Chinese-only word";
    case ForeignText::ChineseOnlyForm: return "a Chinese-only form";
    }
    return "?";
}

void ForeignShare::Add(ForeignText found, const std::string& lineUtf8) {
    ++lines;
    if (found == ForeignText::None)
        return;
    ++foreign;
    if (example.empty()) {
        example = lineUtf8;
        exampleKind = found;
    }
}
