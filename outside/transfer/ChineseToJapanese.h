// Chinese words in Japanese order: the subject takes は, prepositional phrases become nouns
// with postpositions, the object takes を before the verb, and the verb is inflected by the
// negation, modal and aspect words around it.
#pragma once

#include "ChineseAnalyzer.h"
#include "TargetText.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

class CCharacterTables;

struct ChineseOptions {
    // Translations given where a word has several: 1, 2, 3, or 9999 for all. The first is
    // written as the translation, the others after it as "（訳２／訳３）".
    int32_t alternatives = 1;
};

// The room of the parts of the clauses being built (subject, adjuncts, object …), kept by the
// caller between translations so that building a clause allocates nothing once it has grown.
struct ChineseToJapaneseBuffers {
    std::vector<std::unique_ptr<Pieces>> parts;  // each apart: lending one more moves none lent
    size_t lent = 0;                             // the first parts are in use
    std::u16string inflection;                   // a word as it is inflected
    std::vector<int8_t> verbs;                   // by token: whether it acts as a verb, -1 not yet known
};

// The pieces are appended to out; the text they compose is kept in arena.
void TranslateChineseTokens(const std::vector<ChineseToken>& tokens, std::u16string_view source,
                            const CCharacterTables& tables, const ChineseOptions& options, TextArena& arena,
                            Pieces& out, ChineseToJapaneseBuffers& buffers);

} // namespace transfer
