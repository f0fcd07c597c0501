// Japanese words in the forms the Chinese-to-Japanese engine writes: negative, past, passive,
// causative, desire, potential, progressive and the connective form, built on the engine's
// conjugation types.
#pragma once

#include "Lexicon.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace transfer {

enum JapaneseForm : uint32_t {
    kFormNegative = 1u << 0,
    kFormPast = 1u << 1,
    kFormExperience = 1u << 2,
    kFormProgressive = 1u << 3,
    kFormWant = 1u << 4,
    kFormPotential = 1u << 5,
    kFormShould = 1u << 6,
    kFormMust = 1u << 7,
    kFormMustNot = 1u << 8,
    kFormMay = 1u << 10,
    kFormRight = 1u << 11,       // 移動する権利を有する
    kFormExcess = 1u << 12,      // 長すぎる, 読みすぎる
    kFormRequest = 1u << 13,     // 読んでください, 読まないでください
    kFormBetter = 1u << 14,      // 読んだほうがいい, 読まないほうがいい
    kFormTe = 1u << 15,          // 読んで, before what follows the action
    kFormPassive = 1u << 16,
    kFormCausative = 1u << 17,
    kFormConnective = 1u << 18,  // 書いて, 高くて, であり
    kFormVolitional = 1u << 19,  // 書こう, 行こう
    kFormEasy = 1u << 20,        // 書きやすい
    kFormHard = 1u << 21,        // 書きにくい
    kFormFinish = 1u << 23,      // 読み終わる
    kFormPlainRequest = 1u << 24, // 読んで, 読まないで: a request without ください
    kFormNeedNot = 1u << 25,     // 読まなくてもいい
    kFormComing = 1u << 26,      // 入って来る: toward the one who tells it
    kFormGoing = 1u << 27,       // 出て行く: away from them
    kFormBegin = 1u << 28,       // 遊び始める
};

// word is a dictionary form of the kind given; a noun is given a copula (である …). A verb
// phrase written as "noun + する" is inflected on する.
std::u16string InflectJapanese(std::u16string_view word, WordKind kind, uint32_t forms);
// The same written onto the end of out.
void InflectJapanese(std::u16string_view word, WordKind kind, uint32_t forms, std::u16string& out);
// Whether the kind inflects as a predicate of its own (verbs, adjectives, adjectival nouns).
bool IsPredicateKind(WordKind kind);

} // namespace transfer
