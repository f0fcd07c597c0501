// Chinese output kept to what a Chinese reader reads: no kana, no kanji that only Japanese
// writes, nothing outside GB2312 (simplified) or Big5 (traditional).
#pragma once

#include "JapaneseAnalyzer.h"
#include "TargetText.h"

#include <cstdint>
#include <vector>

namespace transfer {

class CCharacterTables;
class TextArena;

// The characters a reader of one Chinese script reads as they stand: those of GB2312
// (simplified) or Big5 (traditional) less kana and Japanese marks; worked out once per engine,
// as every character of every translation is looked up.
class CReadableChinese {
public:
    void Build(const CCharacterTables& tables, bool traditional);
    bool IsBuilt() const { return !m_bits.empty(); }
    bool Has(char16_t ch) const { return (m_bits[ch >> 6] >> (ch & 63)) & 1; }

private:
    std::vector<uint64_t> m_bits;
};

// Rewrites the pieces from first on in the script of targetCodePage: katakana that reached
// them written by their sounds, hiragana (endings and particles no rule took) left out, 々 as
// the character it repeats, kanji and marks converted or, where Chinese has no form of them,
// left out. Words of the user dictionaries among tokens stay as their users wrote them.
// readable is the one of targetCodePage's script.
void KeepToChineseScript(Pieces& pieces, size_t first, const std::vector<JapaneseToken>& tokens,
                         int32_t targetCodePage, const CCharacterTables& tables, const CReadableChinese& readable,
                         TextArena& arena);

} // namespace transfer
