// The four part-of-speech tables and how stored codes are shown again.
#include "PartOfSpeech.h"

#include <algorithm>

// Each table is a function-local static built on the first call. Its row order is the combo order,
// and the kJcSource row constants index into it.
const std::vector<JcSourcePos>& JcSourceTable() {
    // A row holds a name, a word class, a subclass and a conjugation. The nouns share class 6 and
    // differ by subclass; the adjectives share class 3 and differ by conjugation 18 or 21.
    static const std::vector<JcSourcePos> table = {
        {"普通名詞", 6, 1, 0}, {"サ変名詞", 6, 2, 0}, {"固有名詞", 6, 3, 0}, {"人名", 6, 5, 0},
        {"地名", 6, 4, 0},     {"組織名", 6, 6, 0},   {"時間名詞", 6, 10, 0}, {"動詞", 2, 1, 0},
        {"形容詞", 3, 0, 18},  {"形容動詞", 3, 0, 21}, {"副詞", 8, 0, 0},     {"連体詞", 11, 0, 0},
        {"接続詞", 10, 0, 0},  {"感嘆詞", 12, 1, 0},  {"擬声語", 12, 2, 0},   {"成語", 12, 3, 0},
    };
    return table;
}

const std::vector<CodedPos>& JcTargetTable() {
    static const std::vector<CodedPos> table = {
        {"名詞", "N"},   {"人名", "M"},   {"地名", "C"},   {"動詞", ""},     {"形容詞", "A"}, {"副詞", "F"},
        {"連体詞", "O"}, {"接続詞", "J"}, {"感嘆詞", "K"}, {"擬声語", "H"}, {"擬態語", "B"}, {"成語", "Y"},
    };
    return table;
}

const std::vector<CodedPos>& CjSourceTable() {
    static const std::vector<CodedPos> table = {
        {"名詞", "N"}, {"人名", "M"},   {"地名", "C"},     {"動詞", "V"},   {"形容詞", "A"},
        {"代詞", "R"}, {"方位詞", "L"}, {"副詞", "F"},     {"介詞", "I"},   {"接続詞", "J"},
        {"数詞", "U"}, {"量詞", "S"},   {"時間名詞", "t"}, {"助詞", "E"},   {"成語", "Y"},
        {"熟語・俗語", "X"}, {"擬声語", "H"}, {"擬態語", "B"}, {"感嘆詞", "K"},
    };
    return table;
}

const std::vector<CodedPos>& CjTargetTable() {
    static const std::vector<CodedPos> table = {
        {"一般名詞", "N0000"}, {"代名詞", "DN000"}, {"地名", "CHIME"},   {"人名", "NAMAE"},
        {"方位詞", "HOI00"},   {"数詞", "SUSHI"},   {"助数詞", "RYOSI"}, {"時間名詞", ""},
        {"動詞", ""},          {"形容詞", "KYOSI"}, {"形容動詞", "KYODO"}, {"副詞", "FUKU0"},
        {"助詞", "ZYOSI"},     {"連体詞", "RETAI"}, {"接続詞", "SETU0"}, {"擬声語", "GION0"},
        {"擬態語", "GITAI"},   {"感嘆詞", "KANTN"}, {"成語・熟語", "SEIGO"},
    };
    return table;
}

// ShowCjTarget maps any code in this list to the verb row of CjTargetTable, whose own code is
// empty.
const std::vector<std::string>& JapaneseVerbCodes() {
    static const std::vector<std::string> codes = {
        "TG000", "TG001", "TG002", "TG003", "ZG000", "ZG001", "ZG002", "ZG003", "TZG00", "TZG01", "TZG02",
        "TZG03", "TI000", "ZI000", "TZI00", "SHT00", "SHZ00", "SHTZ0", "ZHT00", "ZHZ00", "ZHTZ0", "KH000",
        "VZNAI", "VTNAI", "VSNAI", "DOKU1", "DOKU0", "DOKU3", "KHT00", "KHZ00", "KHTZ0",
    };
    return codes;
}

namespace {

// The helper pairs the JC source table's name at a row with that row number.
ShownPos Row(int row) { return {JcSourceTable()[size_t(row)].name, row}; }

} // namespace

// The stored word class picks the case. Example: class 6 with subclass 4 scans rows 0 to 6 and
// stops at row 4, 地名. A noun subclass not in those rows shows the unknown name on row 6.
ShownPos ShowJcSource(uint8_t wordClass, uint8_t subclass, uint8_t conjugation) {
    switch (wordClass) {
    case 2:
        return Row(kJcSourceVerbRow);
    case 3:
        // The name and the row read the conjugation differently; both are kept as they were.
        return {JcSourceTable()[conjugation > 20 ? kJcSourceAdjVerbRow : kJcSourceAdjectiveRow].name,
                conjugation == 18 ? kJcSourceAdjectiveRow : kJcSourceAdjVerbRow};
    case 6:
        for (int row = 0; row <= 6; ++row)
            if (JcSourceTable()[size_t(row)].subclass == subclass)
                return Row(row);
        return {kUnknownPosName, 6};
    case 8:
        return Row(10);
    case 10:
        return Row(12);
    case 11:
        return Row(11);
    case 12:
        // In class 12, subclasses 1 and 2 give rows 13 and 14. Subclass 3 shows row 15's name, and
        // any other subclass shows the unknown name but still selects row 15.
        if (subclass == 1)
            return Row(13);
        if (subclass == 2)
            return Row(14);
        return {subclass == 3 ? JcSourceTable()[15].name : kUnknownPosName, 15};
    // An unknown word class shows the unknown name and selects row 0.
    default:
        return {kUnknownPosName, 0};
    }
}

ShownPos ShowJcTarget(const std::string& code) {
    static const char kLetters[] = "NMCVAFOJKHBY";  // the rows' first letters, verbs included
    // Only the code's first letter counts, and its position in kLetters is the row. Example:
    // "F..." gives index 5, 副詞. An empty code or a letter not listed gives the unknown name on row
    // 0.
    const char* at = code.empty() ? nullptr : std::find(kLetters, kLetters + 12, code[0]);
    if (!at || at == kLetters + 12)
        return {kUnknownPosName, 0};
    const int row = int(at - kLetters);
    return {JcTargetTable()[size_t(row)].name, row};
}

// The stored letter is compared with the first character of each row's code; the time noun's
// letter is a lowercase 't'. The digits '0' to '4' select the verb row without a name. Any other
// letter gives row -1.
ShownPos ShowCjSource(char code) {
    const std::vector<CodedPos>& table = CjSourceTable();
    for (size_t row = 0; row < table.size(); ++row)
        if (table[row].code[0] == code)
            return {table[row].name, int(row)};
    if (code >= '0' && code <= '4')
        return {kUnknownPosName, kCjSourceVerbRow};
    return {kUnknownPosName, -1};
}

// The two time-noun codes and the 31 verb codes are checked before the table, because those rows
// store an empty code. The skip on empty codes keeps an empty stored code from matching them.
ShownPos ShowCjTarget(const std::string& code) {
    const std::vector<CodedPos>& table = CjTargetTable();
    if (code == "NJ000" || code == "NJN00")
        return {table[kCjTargetTimeNounRow].name, kCjTargetTimeNounRow};
    const std::vector<std::string>& verbs = JapaneseVerbCodes();
    if (std::find(verbs.begin(), verbs.end(), code) != verbs.end())
        return {table[kCjTargetVerbRow].name, kCjTargetVerbRow};
    for (size_t row = 0; row < table.size(); ++row)
        if (*table[row].code && code == table[row].code)
            return {table[row].name, int(row)};
    // An unmatched code yields an empty name rather than kUnknownPosName.
    return {"", -1};
}

// The width is counted in bytes, and a name at or beyond the width is returned whole, not cut.
// Example: a 4-byte Shift-JIS name padded to 8 gets 4 blanks.
std::string PaddedPosName(const std::string& name, size_t width) {
    std::string padded = name;
    if (padded.size() < width)
        padded.append(width - padded.size(), ' ');
    return padded;
}
