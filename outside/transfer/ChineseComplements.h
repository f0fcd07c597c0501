// What follows a Chinese verb and changes it rather than adds a word: complements of result and
// direction (偷走, 站起来), the potential (听不懂), the question by a verb and its negation
// (喜欢不喜欢), and the spoken endings (点儿, 没问题的). They become complement tokens that carry
// their meaning to the verb, so that the transfer writes one Japanese verb.
#pragma once

#include "ChineseAnalyzer.h"

#include <string_view>
#include <vector>

namespace transfer {

// source is the sentence the tokens point into, in simplified characters. Words of the user
// dictionaries stay as they are.
void JoinChineseComplements(std::vector<ChineseToken>& tokens, std::u16string_view source);

} // namespace transfer
