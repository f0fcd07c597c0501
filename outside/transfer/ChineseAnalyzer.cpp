// Cuts Chinese text into words by longest match over the dictionaries and the grammar table.
#include "ChineseAnalyzer.h"

#include <bitset>

namespace transfer {

namespace {

// User dictionaries first, then the grammar table, then the system dictionary.
int SourceRank(WordSource source) {
    switch (source) {
    case WordSource::UserDic1: return 0;
    case WordSource::UserDic2: return 1;
    case WordSource::UserDic3: return 2;
    case WordSource::Grammar: return 3;
    default: return 4;
    }
}

void LongestAt(std::u16string_view rest, const DictionaryStack& dics, std::vector<LexiconMatch>& matches,
               ChineseReach& r) {
    r.best = ChineseToken();
    r.length = 0;
    r.lengths.clear();
    int bestRank = 99;
    // Whether a word of the length and rank beats the best so far, which it then becomes.
    auto beats = [&](size_t length, int rank, bool grammar) {
        r.lengths.push_back({length, grammar});
        if (length > r.length || (length == r.length && rank < bestRank)) {
            r.length = length;
            bestRank = rank;
            return true;
        }
        return false;
    };
    // Only the best match is made into a token.
    auto take = [&](size_t length, WordKind kind, WordSource source, SenseList senses) {
        if (!senses.empty() && beats(length, SourceRank(source), false)) {
            r.best.type = TokenType::Word;
            r.best.wordClass = char(kind.wordClass);
            r.best.source = source;
            r.best.senses = senses;
        }
    };
    // The user dictionaries' words first, then the system's, walked without a list of them.
    if (dics.userDics) {
        matches.clear();
        dics.userDics->FindPrefixes(rest, matches);
        for (const LexiconMatch& m : matches)
            take(m.length, m.kind, m.source, m.senses);
    }
    if (dics.system)
        dics.system->ForEachPrefix(rest, [&](size_t length, WordKind kind, SenseList senses) {
            take(length, kind, WordSource::System, senses);
        });
    const ChineseFunctionWord* function = LongestChineseFunctionWord(rest);
    if (function && beats(function->surface.size(), SourceRank(WordSource::Grammar), true)) {
        r.best = ChineseToken();
        r.best.type = TokenType::Function;
        r.best.function = function;
        r.best.source = WordSource::Grammar;
    }
}

// The first characters of the tokens after which the cut is reshaped: 着, 著 (VerbBeforeAspect),
// 进, 出, 回 (GoneInOrOut).
const std::bitset<0x10000> kReshaping = [] {
    std::bitset<0x10000> firsts;
    for (char16_t c : std::u16string_view(u"着著进出回"))
        firsts.set(c);
    return firsts;
}();

// 走了进来, 跑了出去: the verb of a way of going and its direction, parted by 了, are the
// compound the data has (走进: 入る, 跑出: 走り出る); the verb takes its senses, and the
// direction after 了 goes with it as a complement. The direction is the last token.
void GoneInOrOut(std::u16string_view text, size_t offset, const DictionaryStack& dics,
                 std::vector<ChineseToken>& tokens, ChineseAnalysisBuffers& buffers) {
    const size_t k = tokens.size() - 3;
    ChineseToken& verb = tokens[k];
    if (verb.type != TokenType::Word || verb.wordClass != 'V' || verb.length != 1 ||
        verb.source != WordSource::System || !tokens[k + 1].Is(ChineseFunction::Aspect) ||
        tokens[k + 1].length != 1 || text[tokens[k + 1].start - offset] != u'了')
        return;
    const char16_t compound[] = {text[verb.start - offset], text[tokens[k + 2].start - offset]};
    ChineseReach& r = buffers.shorter;
    LongestAt(std::u16string_view(compound, 2), dics, buffers.matches, r);
    if (r.length == 2 && r.best.type == TokenType::Word && r.best.source == WordSource::System &&
        r.best.wordClass == 'V')
        verb.senses = r.best.senses;
}

// 广场上等着: a word of two characters before the aspect 着 (著 in traditional script) that is no
// verb (上等) holds the verb at its end; the two words inside it are taken instead (上, 等). The
// aspect is the last token.
void VerbBeforeAspect(std::u16string_view text, size_t offset, const DictionaryStack& dics,
                      std::vector<ChineseToken>& tokens, ChineseAnalysisBuffers& buffers) {
    const size_t k = tokens.size() - 2;
    const ChineseToken& t = tokens[k];
    if (t.type != TokenType::Word || t.length != 2 || t.wordClass == 'V' || t.source != WordSource::System ||
        t.senses.empty() || t.senses[0].tier == 0 || tokens[k - 1].type != TokenType::Word ||
        tokens[k - 1].wordClass != 'N')
        return;
    const size_t at = t.start - offset;
    ChineseReach& r = buffers.shorter;
    LongestAt(text.substr(at + 1, 1), dics, buffers.matches, r);
    if (r.length != 1 || r.best.type != TokenType::Word || r.best.wordClass != 'V' ||
        r.best.source != WordSource::System)
        return;
    ChineseToken verb = r.best;
    verb.start = t.start + 1;
    verb.length = 1;
    LongestAt(text.substr(at, 1), dics, buffers.matches, r);
    if (r.length != 1 || r.best.type != TokenType::Word || r.best.source != WordSource::System)
        return;
    r.best.start = t.start;
    r.best.length = 1;
    tokens[k] = r.best;
    tokens.insert(tokens.begin() + long(k) + 1, std::move(verb));
}

} // namespace

std::vector<ChineseToken> AnalyzeChinese(std::u16string_view text, size_t offset,
                                         const DictionaryStack& dics) {
    std::vector<ChineseToken> tokens;
    ChineseAnalysisBuffers buffers;
    AnalyzeChinese(text, offset, dics, tokens, buffers);
    return tokens;
}

void AnalyzeChinese(std::u16string_view text, size_t offset, const DictionaryStack& dics,
                    std::vector<ChineseToken>& tokens, ChineseAnalysisBuffers& buffers) {
    tokens.clear();
    tokens.reserve(text.size());
    std::vector<LexiconMatch>& matches = buffers.matches;
    // The reach of the words at each position, found once: the look two words ahead asks for
    // the positions that the cut reaches next.
    std::vector<ChineseReach>& reaches = buffers.reaches;
    if (reaches.size() < text.size() + 1)
        reaches.resize(text.size() + 1);
    std::vector<uint8_t>& known = buffers.known;
    known.assign(text.size() + 1, 0);
    auto reachAt = [&](size_t at) -> const ChineseReach& {
        if (!known[at]) {
            LongestAt(text.substr(at), dics, matches, reaches[at]);
            known[at] = 1;
        }
        return reaches[at];
    };
    // The end of the text bounds a word as a full stop would: a label (部门, 条件) is read as
    // the same words followed by 。, not cut into the grammar words inside it (部 + 门).
    auto longestFrom = [&](size_t at) -> std::pair<size_t, bool> {
        if (at >= text.size())
            return {1, false};
        const ChineseReach& r = reachAt(at);
        return {r.length == 0 ? 1 : r.length, r.best.type == TokenType::Function};
    };
    size_t i = 0;
    while (i < text.size()) {
        const std::u16string_view rest = text.substr(i);
        const ChineseReach& here = reachAt(i);
        size_t bestLength = here.length;
        const ChineseToken* best = &here.best;  // copied only into the tokens
        // A word of the hand-written lists (没问题, 版本) is taken whole: it was written to
        // beat the grammar words inside it (没 + 问题, 版 + 本).
        const bool handWritten = best->type == TokenType::Word && best->source == WordSource::System &&
                                 !best->senses.empty() && best->senses[0].tier == 0;
        // 一个人 is alone before what is done (我一个人去), a person counted after a verb or at
        // the end (来了一个人, 有一个人): then the words inside it are cut.
        const bool counted = handWritten && bestLength == 3 && rest[0] == u'一' && rest[2] == u'人' &&
                             ((!tokens.empty() && (tokens.back().Is(ChineseFunction::Existence) ||
                                                   tokens.back().Is(ChineseFunction::Aspect) ||
                                                   (tokens.back().type == TokenType::Word && tokens.back().wordClass == 'V'))) ||
                              rest.size() == 3 || rest[3] == u'的' || rest[3] == u'，' || rest[3] == u'。');
        // 你说的话: what was said, 的 and 话; 的话 after a clause is its condition (下雨的话).
        // 有人 is someone before what is done (有人在敲门), and a person there at the end (外面有人,
        // 有人吗). 你好像: you and 好像, not the greeting.
        const bool cut = handWritten && bestLength == 2 &&
                         (((rest[0] == u'你' || rest[0] == u'您') && rest[1] == u'好' && rest.size() > 2 && rest[2] == u'像') ||
                          (rest[0] == u'的' && rest[1] == u'话' && !tokens.empty() &&
                           tokens.back().type == TokenType::Word && tokens.back().length == 1 &&
                           (text[i - 1] == u'说' || text[i - 1] == u'讲')) ||
                          (rest[0] == u'有' && rest[1] == u'人' &&
                           (rest.size() == 2 || std::u16string_view(u"。，？！吗呢吧").find(rest[2]) != std::u16string_view::npos)));
        if (counted || cut) {
            size_t longest = 0;
            for (const auto& [length, grammar] : here.lengths)
                if (length < bestLength && length > longest)
                    longest = length;
            ChineseReach& shorter = buffers.shorter;
            if (longest > 0) {
                LongestAt(rest.substr(0, longest), dics, matches, shorter);
                if (shorter.length == longest) {
                    bestLength = longest;
                    best = &shorter.best;
                }
            }
        }
        if (bestLength > 1 && !handWritten) {
            // Two words ahead: a shorter first word wins when the pair reaches further, or as
            // far with more grammar words (受 + 任何, not 受任 + 何).
            auto score = [&](size_t first, bool grammar) {
                const auto next = longestFrom(i + first);
                return std::make_pair(first + next.first, int(grammar) + int(next.second));
            };
            bool longestIsGrammar = best->type == TokenType::Function;
            std::pair<size_t, int> top = score(bestLength, longestIsGrammar);
            size_t chosen = bestLength;
            for (const auto& [length, grammar] : here.lengths) {
                if (length >= bestLength)
                    continue;
                const auto s = score(length, grammar);
                if (s > top || (s == top && length > chosen && chosen != bestLength)) {
                    top = s;
                    chosen = length;
                }
            }
            if (chosen != bestLength) {
                ChineseReach& shorter = buffers.shorter;
                LongestAt(rest.substr(0, chosen), dics, matches, shorter);
                if (shorter.length == chosen) {
                    bestLength = chosen;
                    best = &shorter.best;
                }
            }
        }
        if (bestLength == 0) {
            const UnknownRun run = UnknownRunAt(rest, false);
            const size_t n = run.length;
            ChineseToken t;
            t.type = run.type;
            if (!tokens.empty() && tokens.back().type == t.type && t.type == TokenType::UnknownKanji &&
                tokens.back().start + tokens.back().length == offset + i) {
                tokens.back().length += n;
            } else {
                t.start = offset + i;
                t.length = n;
                tokens.push_back(std::move(t));
            }
            i += n;
            continue;
        }
        tokens.push_back(*best);
        tokens.back().start = offset + i;
        tokens.back().length = bestLength;
        i += bestLength;
        // Asked only after an aspect 着 or a direction of going in or out.
        if (kReshaping[rest[0]] && tokens.size() >= 3) {
            if (bestLength == 1 && (rest[0] == u'着' || rest[0] == u'著'))
                VerbBeforeAspect(text, offset, dics, tokens, buffers);
            else if (bestLength == 2 && (rest[1] == u'来' || rest[1] == u'去') && rest[0] != u'着' && rest[0] != u'著')
                GoneInOrOut(text, offset, dics, tokens, buffers);
        }
    }
}

} // namespace transfer
