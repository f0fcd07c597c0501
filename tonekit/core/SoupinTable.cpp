// The double-pinyin table: for each of 30 keys an initial and up to two finals, and which
// finals a key may carry together without spelling two syllables.
#include "SoupinTable.h"

#include <cstring>
#include <string>

namespace {

// The index of a spelling here is what the file stores, so the entries must keep their order.
// Index 0 is none, and index 24 is the zero initial.
const char* const kInitials[kInitialCount] = {"<なし>", "b", "c", "ch", "d", "f",  "g", "h", "j",
                                              "k",      "l", "m", "n",  "p", "q",  "r", "s", "sh",
                                              "t",      "w", "x", "y",  "z", "zh", "`"};

// As with the initials, a final's index here is the byte stored in the file. FinalIndex and the
// syllable lists both resolve spellings against this order.
const char* const kFinals[kFinalCount] = {
    "<なし>", "a",    "ai",  "an",   "ang", "ao",  "e",    "ei", "en", "eng", "er",  "i",  "ia",
    "ian",    "iang", "iao", "ie",   "in",  "ing", "iong", "iu", "ng", "o",   "ong", "ou", "u",
    "ua",     "uai",  "uan", "uang", "ue",  "ui",  "un",   "uo", "v",  "ve",  "`"};

// The valid finals of initials 1 to 24, as the syllables of Mandarin allow them.
const char* const kSyllableFinals[kInitialCount - 1] = {
    "a ai an ang ao ei en eng i ian iao ie in ing o u",
    "a ai an ang ao e en eng i ong ou u uan ui un uo",
    "a ai an ang ao e en eng i ong ou u ua uai uan uang ui un uo",
    "a ai an ang ao e ei en eng i ia ian iao ie ing iu ong ou u uan ui un uo",
    "a an ang ei en eng o ou u",
    "a ai an ang ao e ei en eng ong ou u ua uai uan uang ui un uo",
    "a ai an ang ao e ei en eng ng ong ou u ua uai uan uang ui un uo",
    "i ia ian iang iao ie in ing iong iu u uan ue un",
    "a ai an ang ao e ei en eng ong ou u ua uai uan uang ui un uo",
    "a ai an ang ao e ei eng i ia ian iang iao ie in ing iu ong ou u uan un uo v ve",
    "a ai an ang ao e ei en eng i ian iao ie in ing iu o ou u `",
    "a ai an ang ao e ei en eng i ian iang iao ie in ing iu ong ou u uan uo v ve `",
    "a ai an ang ao ei en eng i ian iao ie in ing o ou u",
    "i ia ian iang iao ie in ing iong iu u uan ue un",
    "an ang ao e en eng i ong ou u ua uan ui un uo `",
    "a ai an ang ao e en eng i ong ou u uan ui un uo",
    "a ai an ang ao e ei en eng i ou u ua uai uan uang ui un uo",
    "a ai an ang ao e ei eng i ian iao ie ing ong ou u uan ui un uo",
    "a ai an ang ei en eng o u",
    "i ia ian iang iao ie in ing iong iu u uan ue un",
    "a an ang ao e i in ing o ong ou u uan ue un",
    "a ai an ang ao e ei en eng i ong ou u uan ui un uo",
    "a ai an ang ao e ei en eng i ong ou u ua uai uan uang ui un uo",
    "a ai an ang ao e ei en eng er ng o ou",
};

// The search starts at 1, so an empty or unknown spelling gives 0 (none). This is how an empty
// entry in a preset row becomes no final.
int FinalIndex(const std::string& spelling) {
    for (int final = 1; final < kFinalCount; ++final)
        if (spelling == kFinals[final])
            return final;
    return 0;
}

// One bit per final, bit n for final n, per initial.
struct SyllableTable {
    // Final indices run to 36, so one 64-bit mask per initial holds them all. finalsOf[0] stays 0,
    // so initial 0 makes no syllable.
    uint64_t finalsOf[kInitialCount] = {};
    SyllableTable() {
        for (int initial = 1; initial < kInitialCount; ++initial) {
            const char* list = kSyllableFinals[initial - 1];
            std::string word;
            // Scans up to and including the terminating NUL, so the last word of a list is
            // completed at '\0' just as the others are at a space.
            for (const char* p = list;; ++p) {
                if (*p == ' ' || *p == '\0') {
                    // Each completed word sets its final's bit. For example, "a ai" sets bits 1
                    // and 2.
                    finalsOf[initial] |= uint64_t(1) << FinalIndex(word);
                    word.clear();
                    if (*p == '\0')
                        break;
                } else {
                    word += *p;
                }
            }
        }
    }
};

const SyllableTable& Syllables() {
    // Built once, on the first call, as a function-local static. Every syllable query after that
    // reads the same masks.
    static const SyllableTable table;
    return table;
}

bool IsFinal(int final) {
    return final >= 1 && final < kFinalCount;
}

// A row is an initial spelling, a first final and a second final. An initial spelling matching
// none of entries 1 to 24 (such as "") leaves the initial 0.
SoupinKeys PresetOf(const char* const (&rows)[kSoupinKeyCount][3]) {
    SoupinKeys keys;
    for (int row = 0; row < kSoupinKeyCount; ++row) {
        for (int initial = 1; initial < kInitialCount; ++initial)
            if (std::strcmp(rows[row][0], kInitials[initial]) == 0)
                keys[row].initial = uint8_t(initial);
        keys[row].firstFinal = uint8_t(FinalIndex(rows[row][1]));
        keys[row].secondFinal = uint8_t(FinalIndex(rows[row][2]));
    }
    return keys;
}

} // namespace

SoupinKeys SoupinKeysFromPayload(const TableBytes& payload) {
    SoupinKeys keys;
    // Three bytes per key. Rows whose bytes lie past the payload's end keep their zero defaults.
    // Out-of-range bytes become 0; for example, a final byte of 40 reads as none.
    for (int row = 0; row < kSoupinKeyCount && size_t(3 * row + 2) < payload.size(); ++row) {
        const uint8_t* p = payload.data() + 3 * row;
        keys[row].initial = p[0] < kInitialCount ? p[0] : 0;
        keys[row].firstFinal = p[1] < kFinalCount ? p[1] : 0;
        keys[row].secondFinal = p[2] < kFinalCount ? p[2] : 0;
    }
    return keys;
}

// Writes 90 bytes in row order, initial first, the layout SoupinKeysFromPayload reads back.
TableBytes PayloadOfSoupinKeys(const SoupinKeys& keys) {
    TableBytes payload;
    payload.reserve(3 * kSoupinKeyCount);
    for (const SoupinKey& key : keys) {
        payload.push_back(key.initial);
        payload.push_back(key.firstFinal);
        payload.push_back(key.secondFinal);
    }
    return payload;
}

const char* InitialSpelling(int initial) {
    // Any index outside the list spells as "<なし>", as index 0 does.
    return initial >= 0 && initial < kInitialCount ? kInitials[initial] : kInitials[0];
}

const char* FinalSpelling(int final) {
    return final >= 0 && final < kFinalCount ? kFinals[final] : kFinals[0];
}

bool MakesSyllable(int initial, int final) {
    if (initial < 1 || initial >= kInitialCount || !IsFinal(final))
        return false;
    // The bit test reads the initial's mask. For example, initial 1 (b) with final 1 (a) gives
    // true, because "a" is in b's list.
    return (Syllables().finalsOf[initial] >> final) & 1;
}

bool FinalsConflict(int first, int second) {
    if (!IsFinal(first) || !IsFinal(second))
        return false;
    // A conflict needs both bits in one initial's mask. When first equals second the mask has one
    // bit, so a final used by any initial conflicts with itself. "a" and "o" conflict through b,
    // but "ia" and "ua" share no initial, so the K type may put them on one key.
    uint64_t both = (uint64_t(1) << first) | (uint64_t(1) << second);
    for (int initial = 1; initial < kInitialCount; ++initial)
        if ((Syllables().finalsOf[initial] & both) == both)
            return true;
    return false;
}

bool IsAmbiguous(const SoupinKey& key) {
    // Both finals must be nonzero, so a key carrying one final is never ambiguous.
    return key.firstFinal && key.secondFinal && FinalsConflict(key.firstFinal, key.secondFinal);
}

// Each final is tested against the first. The first final itself is left out whenever some initial
// uses it. For "ia" (12), "ua" (26) is a candidate.
std::vector<int> SecondFinalCandidates(int firstFinal) {
    std::vector<int> candidates;
    if (!IsFinal(firstFinal))
        return candidates;
    for (int final = 1; final < kFinalCount; ++final)
        if (!FinalsConflict(firstFinal, final))
            candidates.push_back(final);
    return candidates;
}

const SoupinKeys& KTypePreset() {
    // Rows follow kSoupinKeyCharacters: A to Z, then @, ;, "," and ".". The converted preset is
    // built once, on the first call.
    static const char* const rows[kSoupinKeyCount][3] = {
        {"zh", "a", ""},      {"b", "ua", "ia"}, {"c", "ui", "ue"}, {"d", "ao", ""},
        {"", "e", ""},        {"f", "an", ""},   {"g", "ang", ""},  {"h", "iang", "uang"},
        {"sh", "i", ""},      {"j", "ian", ""},  {"k", "iao", ""},  {"l", "in", "uai"},
        {"m", "ie", ""},      {"n", "iu", ""},   {"`", "uo", "o"},  {"p", "ou", ""},
        {"q", "ue", "ve"},    {"r", "en", ""},   {"s", "ai", ""},   {"t", "eng", ""},
        {"ch", "u", ""},      {"", "v", ""},     {"w", "ei", ""},   {"x", "uan", ""},
        {"y", "iong", "ong"}, {"z", "un", ""},   {"", "", ""},      {"", "ing", "ng"},
        {"", "er", ""},       {"", "`", ""},
    };
    static const SoupinKeys preset = PresetOf(rows);
    return preset;
}

const SoupinKeys& MTypePreset() {
    // Laid out like the K type: one row per key in kSoupinKeyCharacters order, with empty
    // spellings read as none.
    static const char* const rows[kSoupinKeyCount][3] = {
        {"", "a", ""},     {"b", "ou", ""},    {"c", "iao", ""},     {"d", "uang", "iang"},
        {"", "e", ""},     {"f", "en", ""},    {"g", "eng", ""},     {"h", "ang", ""},
        {"ch", "i", ""},   {"j", "an", ""},    {"k", "ao", ""},      {"l", "ai", ""},
        {"m", "ian", ""},  {"n", "in", ""},    {"`", "o", "uo"},     {"p", "un", ""},
        {"q", "iu", ""},   {"r", "uan", "er"}, {"s", "ong", "iong"}, {"t", "ue", "ve"},
        {"sh", "u", ""},   {"zh", "ui", "ue"}, {"w", "ia", "ua"},    {"x", "ie", ""},
        {"y", "uai", "v"}, {"z", "ei", ""},    {"", "", ""},         {"", "ing", ""},
        {"", "", ""},      {"", "", ""},
    };
    static const SoupinKeys preset = PresetOf(rows);
    return preset;
}
