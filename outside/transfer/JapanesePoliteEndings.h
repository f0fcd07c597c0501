// The polite style of help and option texts: a Chinese sentence that speaks to nobody in
// particular (no pronoun, no particle of speech) ends in です and ます in Japanese, as the
// messages of applications and games do; dialogue and narration keep the plain style.
#pragma once

#include "ChineseAnalyzer.h"
#include "TargetText.h"

#include <string_view>

namespace transfer {

// Whether the Chinese source of a sentence reads as an instruction or message rather than speech.
bool ReadsAsMessage(std::u16string_view chineseSentence);

// Whether a greeting or thanks among tokens is said politely (谢谢您: ありがとうございます, 请问:
// すみません): the rest of its sentence keeps that style.
bool SaysPolitely(const std::vector<ChineseToken>& tokens);

// Rewrites the plain ending of each sentence among pieces from first on in the polite style
// (する: します, である: です, ない: ません), keeping what is kept in arena. A word of a user
// dictionary among tokens stays as its user wrote it.
void MakeEndingsPolite(Pieces& pieces, size_t first, const std::vector<ChineseToken>& tokens, TextArena& arena);

// The plain style of speech and narration: である ending a statement is だ, a question asks without
// か (食べた？, 君の本？), and the final particles are said as Japanese says them (呢, 啊: よ; 呢 in
// a question: の; 吧 supposing: だろう).
void MakeEndingsSpoken(Pieces& pieces, size_t first, const std::vector<ChineseToken>& tokens, TextArena& arena);

} // namespace transfer
