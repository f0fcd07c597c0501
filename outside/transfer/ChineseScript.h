// Chinese output kept to what a Chinese reader reads: no kana, no kanji that only Japanese
// writes, nothing outside GB2312 (simplified) or Big5 (traditional).
#pragma once

#include "JapaneseAnalyzer.h"
#include "TargetText.h"

#include <vector>

namespace transfer {

class CCharacterTables;
class TextArena;

// Rewrites the pieces from first on in the script of targetCodePage: katakana that reached
// them written by their sounds, hiragana (endings and particles no rule took) left out, 々 as
// the character it repeats, kanji and marks converted or, where Chinese has no form of them,
// left out. Words of the user dictionaries among tokens stay as their users wrote them.
void KeepToChineseScript(Pieces& pieces, size_t first, const std::vector<JapaneseToken>& tokens,
                         int32_t targetCodePage, const CCharacterTables& tables, TextArena& arena);

} // namespace transfer
