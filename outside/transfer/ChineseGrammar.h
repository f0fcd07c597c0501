// Chinese function words — structural particles, aspect markers, negation, modal verbs,
// prepositions, conjunctions and final particles — with their Japanese counterparts: the
// hand-written grammar of the Chinese-to-Japanese engine.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace transfer {

enum class ChineseFunction : uint8_t {
    De,            // 的, 之: の after a noun, nothing after a clause
    Adverbial,     // 地: に after an adjective
    Complement,    // 得: dropped
    Aspect,        // 了, 过, 着 after the verb
    Negation,      // 不, 没, 没有 before the verb
    Modal,         // 想, 能, 可以, 应该, 必须 before the verb
    Progressive,   // 正在 before the verb
    Perfect,       // 已经, 已 before the verb: the adverb, and the verb in the past
    Copula,        // 是
    Existence,     // 有
    Passive,       // 被: its noun takes に, the verb られる
    Causative,     // 让, 使: its noun takes に, the verb させる
    Disposal,      // 把, 将: its noun takes を
    Preposition,   // 在, 从, 对, 关于 …: the noun, then the postposition
    Join,          // 和, 与, 及: と between nouns
    Conjunction,   // 但是, 而且, 所以 …: at the clause start, in Japanese form; 因为, 如果 …
                   // before a comma: their Japanese after the clause
    Final,         // 吗, 吧, 呢, 啊
    Demonstrative, // 这, 那, 每, 各, 所有, 任何: before a noun
    Measure,       // 个, 种: dropped after a number or demonstrative
};

// What a modal, negation or aspect word adds to the verb.
enum ChineseFeature : uint32_t {
    kZhNegative = 1u << 0,
    kZhPast = 1u << 1,        // 了, 没
    kZhExperience = 1u << 2,  // 过
    kZhProgressive = 1u << 3, // 着, 正在, 在
    kZhWant = 1u << 4,        // 想, 要
    kZhPotential = 1u << 5,   // 能, 可以, 会
    kZhShould = 1u << 6,      // 应该, 应当
    kZhMust = 1u << 7,        // 必须
    kZhMustNot = 1u << 8,     // 不得
    kZhQuestion = 1u << 9,    // 吗
    kZhMay = 1u << 10,        // 可能
    kZhRight = 1u << 11,      // 有权: …する権利を有する
    kZhExcess = 1u << 12,     // 太: …すぎる
    kZhRequest = 1u << 13,    // 请 opening a clause: …てください
    kZhBetter = 1u << 14,     // 最好: …たほうがいい
    kZhSoon = 1u << 22,       // 快要: もうすぐ, the verb not in the past whatever 了 says
    kZhFinish = 1u << 23,     // 读完: 読み終わる
    kZhPlainRequest = 1u << 24, // 别: ないで, asked without ください
    kZhNeedNot = 1u << 25,    // 不用, 不必: なくてもいい
    kZhComing = 1u << 26,     // 走进来: 入ってくる
    kZhGoing = 1u << 27,      // 跑出去: 走り出ていく
    kZhBegin = 1u << 28,      // 玩了起来: 遊び始める
};

struct ChineseFunctionWord {
    std::u16string_view surface;   // simplified
    ChineseFunction function;
    uint32_t features;
    std::u16string_view japanese;  // the postposition, the conjunction, the demonstrative …
};

// Entries whose surface is a prefix of the text, longest first.
void FindChineseFunctionWords(std::u16string_view text, std::vector<const ChineseFunctionWord*>& out);
// The first of them alone, or nullptr: the one the longest match takes.
const ChineseFunctionWord* LongestChineseFunctionWord(std::u16string_view text);

// A word that the table reads otherwise as it stands after a number: 一把钥匙 counts with 把,
// which before a noun and a verb is the disposal. Null for other words.
const ChineseFunctionWord* ChineseMeasureAfterNumber(std::u16string_view word);
// The table's entry of exactly word, or null.
const ChineseFunctionWord* ChineseFunctionWordOf(std::u16string_view word);

} // namespace transfer
