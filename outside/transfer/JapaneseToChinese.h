// Japanese words in Chinese order: phrases and their particles become Chinese phrases with
// prepositions, the object follows the verb, auxiliaries become modal words around it.
#pragma once

#include "JapaneseAnalyzer.h"
#include "TargetText.h"

#include <memory>
#include <string_view>
#include <vector>

namespace transfer {

class CCharacterTables;

// The room of a clause's parts, kept by the caller between translations.
struct JapaneseToChinesePhrases;
struct JapaneseToChineseBuffers {
    JapaneseToChineseBuffers();
    ~JapaneseToChineseBuffers();
    Pieces clause, afterVerb, objects, verb, modals;
    std::unique_ptr<JapaneseToChinesePhrases> phrases;  // with the room of their bodies
};

// source is the whole decoded sentence the tokens point into. The pieces are appended to out;
// the text they compose is kept in arena.
void TranslateJapaneseTokens(const std::vector<JapaneseToken>& tokens, std::u16string_view source,
                             const CCharacterTables& tables, TextArena& arena, Pieces& out,
                             JapaneseToChineseBuffers& buffers);

} // namespace transfer
