// Complements of the Chinese verb as tokens that carry their meaning to it.
#include "ChineseComplements.h"

#include <algorithm>
#include <bitset>

namespace transfer {

namespace {

using C = ChineseFunction;

// What the complement tokens carry; their surface is the source text they cover.
const ChineseFunctionWord kSilent{u"", C::Complement, 0, u""};
const ChineseFunctionWord kAsks{u"", C::Complement, kZhQuestion, u""};
const ChineseFunctionWord kCannot{u"", C::Complement, kZhPotential | kZhNegative, u""};
const ChineseFunctionWord kCan{u"", C::Complement, kZhPotential, u""};
const ChineseFunctionWord kFinished{u"", C::Complement, kZhFinish, u""};
const ChineseFunctionWord kBeginning{u"", C::Complement, kZhBegin, u""};
const ChineseFunctionWord kComing{u"", C::Complement, kZhComing, u""};
const ChineseFunctionWord kGoing{u"", C::Complement, kZhGoing, u""};
const ChineseFunctionWord kSaid{u"", C::Final, 0, u""};
// 比较 before a quality: fairly, an adverb before the predicate as 已经 is.
const ChineseFunctionWord kFairly{u"比较", C::Perfect, 0, u"比較的"};
// 等一下再去: after waiting a while, then: later, an adverb before the verb as 已经 is.
const ChineseFunctionWord kLater{u"等一下再", C::Perfect, 0, u"後で"};
// 很多人 opening a clause: many people, the subject, 多くの人.
const ChineseFunctionWord kMany{u"很多", C::Demonstrative, 0, u"多くの"};
// 一定 before a noun: a certain amount of it (一定数值, 一定的时间), 一定の; before a verb surely.
const ChineseFunctionWord kCertain{u"一定", C::Demonstrative, 0, u"一定の"};
// 吧 ending what the one spoken to is told after a thing said first (这个问题你问老师吧): asked
// of them, 聞いて.
const ChineseFunctionWord kAskedOfYou{u"吧", C::Final, kZhRequest | kZhPlainRequest, u""};
// 该 before a verb: should, as 应该; before a noun it is this (该文件).
const ChineseFunctionWord kShould{u"该", C::Modal, kZhShould, u""};
// 得 between the one who acts and a verb: must (我得走了, 我们得马上出发).
const ChineseFunctionWord kMustDo{u"得", C::Modal, kZhMust, u""};
// 再说一遍, 再试一次: once more, said before the verb (もう一度言って); the count goes unsaid.
const ChineseFunctionWord kOnceMore{u"再", C::Perfect, 0, u"もう一度"};
// 这么做, 那么说: in this or that way, said before the verb (こうする, そう言う); before a
// quality they say how much (这么贵 こんなに高い); 那么 opening a clause is then.
const ChineseFunctionWord kThisWay{u"这么", C::Perfect, 0, u"こう"};
const ChineseFunctionWord kThatWay{u"那么", C::Perfect, 0, u"そう"};
// 可 before a verb: can, as 可以 (可获得经验值); elsewhere but or indeed (可他不知道, 可不浅).
const ChineseFunctionWord kMayDo{u"可", C::Modal, kZhPotential, u""};

// The first characters of the words of speech read apart (Spoken): most tokens are none of these.
const std::bitset<0x10000> kSpokenFirsts = [] {
    std::bitset<0x10000> firsts;
    for (char16_t c : std::u16string_view(u"你您马很了"))
        firsts.set(c);
    return firsts;
}();

// Asked after most verbs: the first character and the length tell most words apart.
template <typename Words> bool IsOneOf(std::u16string_view w, const Words& words) {
    if (w.empty())
        return false;
    for (std::u16string_view word : words)
        if (word.size() == w.size() && word[0] == w[0] && w == word)
            return true;
    return false;
}

// Results a verb reaches, said after 不 or 得 as what can or cannot be done: 听不懂, 做不到,
// 回答不了, 看得见.
// 来 and 去 alone after 不 are as often a verb of their own (他说不去).
constexpr std::u16string_view kResults[] = {u"懂",   u"到",   u"完",   u"见",   u"动",   u"了",   u"清楚",
                                            u"起",   u"开",   u"出",   u"住",   u"着",   u"上",   u"起来",
                                            u"出来", u"下去", u"过来", u"进去", u"进来", u"出去", u"回来",
                                            u"回去", u"过去", u"下来", u"上来"};
// Results said after the verb alone, which the Japanese verb says by itself: 卖掉, 看懂; after
// a verb of one character, or at the end, also 偷走, 记住.
constexpr std::u16string_view kPlainResults[] = {u"掉", u"懂", u"清楚", u"光", u"开"};
constexpr std::u16string_view kShortResults[] = {u"走", u"住", u"够"};
// Directions of the motion: 站起来, 跑过去, 拿出来.
constexpr std::u16string_view kDirections[] = {u"来",   u"去",   u"起来", u"下来", u"上来", u"出来",
                                               u"过来", u"过去", u"下去", u"上去", u"进来", u"进去",
                                               u"出去", u"回来", u"回去", u"起"};
// Verbs of feeling, which 这么 and 那么 say how much of (这么喜欢 こんなに好きだ).
constexpr std::u16string_view kFeelings[] = {u"喜欢", u"爱",   u"想",   u"担心", u"害怕", u"讨厌", u"需要",
                                             u"希望", u"相信", u"在乎", u"关心", u"怕",   u"恨",   u"想念",
                                             u"生气", u"着急", u"紧张", u"难过", u"高兴", u"激动", u"兴奋",
                                             u"伤心", u"失望", u"感动", u"吃惊", u"努力", u"重视", u"在意"};
// Having or lacking, before 可 and a verb: what there is that can be done (没有可安装的).
constexpr std::u16string_view kHaving[] = {u"有", u"没有", u"无", u"非", u"不"};
// Activities that 起来 sets going rather than raises (站起来 stands up; 笑起来 starts laughing).
constexpr std::u16string_view kActivities[] = {u"玩",   u"笑",   u"哭",   u"聊",   u"唱",   u"吵",   u"忙",
                                               u"响",   u"叫",   u"喊",   u"跑",   u"打",   u"喝",   u"吃",
                                               u"干",   u"写",   u"读",   u"谈",   u"讨论", u"争论", u"咳嗽",
                                               u"发抖", u"颤抖", u"工作", u"动",   u"燃烧", u"烧",   u"转",
                                               u"跳舞", u"练习", u"学习", u"战斗", u"下",   u"飘",   u"流"};
// Directions that go on to an object or an adverb (拿出来一本书), not only at the end.
constexpr std::u16string_view kOpenDirections[] = {u"起来", u"下来", u"出来", u"起"};

// The tokens kept, written over the ones read: a complement never takes more tokens than it
// reads, so the writing never overtakes the reading.
class CTokenWriter {
public:
    explicit CTokenWriter(std::vector<ChineseToken>& tokens) : m_tokens(tokens) {}
    void push_back(const ChineseToken& t) {
        if (&m_tokens[m_size] != &t)
            m_tokens[m_size] = t;
        ++m_size;
    }
    bool empty() const { return m_size == 0; }
    size_t size() const { return m_size; }
    const ChineseToken& back() const { return m_tokens[m_size - 1]; }
    void pop_back() { --m_size; }
    const ChineseToken& operator[](size_t k) const { return m_tokens[k]; }

private:
    std::vector<ChineseToken>& m_tokens;
    size_t m_size = 0;
};

class CComplements {
public:
    CComplements(std::vector<ChineseToken>& tokens, std::u16string_view source) : m_in(tokens), m_source(source) {}

    void Run() {
        CTokenWriter out(m_in);
        const size_t n = m_in.size();
        for (size_t k = 0; k < n; ++k) {
            const ChineseToken& t = m_in[k];
            if (!Ours(k)) {
                out.push_back(t);
                continue;
            }
            const char16_t first = m_source[t.start];
            // 点儿, 玩儿: the r of the spoken north says nothing.
            if (t.length == 1 && first == u'儿' && !out.empty() &&
                out.back().start + out.back().length == t.start &&
                (out.back().type == TokenType::Word || out.back().type == TokenType::Function)) {
                out.push_back(Made(k, k + 1, kSilent));
                continue;
            }
            // 看著: traditional script writes the aspect 着 as 著, which the simplified keeps for
            // 著作; after a verb it is the aspect.
            if (t.length == 1 && first == u'著' && !out.empty() && out.back().type == TokenType::Word &&
                out.back().wordClass == 'V' && out.back().start + out.back().length == t.start) {
                ChineseToken aspect = t;
                aspect.type = TokenType::Function;
                aspect.function = Aspect();
                aspect.senses = SenseList();
                aspect.source = WordSource::Grammar;
                out.push_back(aspect);
                continue;
            }
            // 好不好 cut as 好不 and 好: the second word spans the three and asks.
            if (t.type == TokenType::Word && t.length >= 2 && Surface(k).back() == u'不' && k + 1 < n && Ours(k + 1) &&
                m_in[k + 1].type == TokenType::Word && Surface(k + 1) == Surface(k).substr(0, t.length - 1)) {
                ChineseToken said = m_in[k + 1];
                said.start = t.start;
                said.length = t.length + m_in[k + 1].length;
                out.push_back(said);
                ChineseToken asks = Made(k + 1, k + 2, kAsks);
                asks.start = said.start + said.length;
                asks.length = 0;
                out.push_back(asks);
                ++k;
                continue;
            }
            if (t.length == 2 && first == u'一' && k + 1 < n && Surface(k) == u"一定" && CertainAmountOf(k + 1)) {
                const size_t end = m_in[k + 1].Is(C::De) ? k + 2 : k + 1;  // 一定的时间: 的 goes with it
                out.push_back(Made(k, end, kCertain));
                k = end - 1;
                continue;
            }
            if (t.length == 2 && (first == u'这' || first == u'那') && k + 1 < n && IsVerb(k + 1) &&
                (Surface(k) == u"这么" ||
                 (Surface(k) == u"那么" && !out.empty() && out.back().type != TokenType::Punctuation)) &&
                !IsOneOf(Surface(k + 1), kFeelings)) {
                out.push_back(Made(k, k + 1, first == u'这' ? kThisWay : kThatWay));
                continue;
            }
            if (t.length == 1 && first == u'再' && k + 2 < n && IsVerb(k + 1) && Ours(k + 2) &&
                (Surface(k + 2) == u"一遍" || Surface(k + 2) == u"一次")) {
                out.push_back(Made(k, k + 1, kOnceMore));
                out.push_back(m_in[k + 1]);
                out.push_back(Made(k + 2, k + 3, kSilent));
                k += 2;
                continue;
            }
            if (t.length == 1 && first == u'得' && k + 1 < n && (out.empty() || IsActor(out.back())) &&
                (IsVerb(k + 1) || (k + 2 < n && m_in[k + 1].type == TokenType::Word && m_in[k + 1].wordClass == 'F' &&
                                   IsVerb(k + 2)))) {
                out.push_back(Made(k, k + 1, kMustDo));
                continue;
            }
            // 可获得经验值: can, as 可以; not 可访问的 nor 可见性 (accessible, visibility), where the
            // two name a quality, nor 没有可安装的 (nothing that can be).
            if (t.length == 1 && first == u'可' && k + 1 < n && IsVerb(k + 1) &&
                !(k + 2 < n && (m_in[k + 2].Is(C::De) || Surface(k + 2) == u"性")) &&
                !(!out.empty() && (out.back().Is(C::Negation) || IsOneOf(Text(out.back()), kHaving)))) {
                out.push_back(Made(k, k + 1, kMayDo));
                continue;
            }
            if (IsVerb(k) || IsAdjective(k)) {
                if (k + 3 < n && m_in[k + 1].Is(C::Complement) && ComparedAfterDe(k)) {
                    --k;  // read again from the comparison, now first
                    continue;
                }
                // 等一下再去, 等会儿再说: later, 後で行く.
                if (first == u'等' && t.length == 1 && k + 2 < n && Ours(k + 1) && Ours(k + 2) &&
                    m_in[k + 2].length == 1 && m_source[m_in[k + 2].start] == u'再' &&
                    (Surface(k + 1) == u"一下" || Surface(k + 1) == u"一会儿" || Surface(k + 1) == u"会儿" ||
                     Surface(k + 1) == u"一会")) {
                    out.push_back(Made(k, k + 3, kLater));
                    k += 2;
                    continue;
                }
                // 比较便宜: fairly cheap; 比较两个文件 compares.
                if (t.length == 2 && first == u'比' && k + 1 < n && IsAdjective(k + 1) &&
                    Surface(k) == u"比较") {
                    out.push_back(Made(k, k + 1, kFairly));
                    continue;
                }
                out.push_back(t);
                if (const size_t end = Joined(k, out); end > k + 1)
                    k = end - 1;
                continue;
            }
            // 我们该走了: should; 该文件 is this file.
            if (t.type == TokenType::Function && t.length == 1 && first == u'该' && k + 1 < n && IsVerb(k + 1)) {
                out.push_back(Made(k, k + 1, kShould));
                continue;
            }
            // 没问题的, 我会去的: 的 ending what is said stresses it, and says nothing itself.
            if (t.Is(C::De) && !out.empty() && EndsSaying(k + 1) && SaysWithDe(out)) {
                out.push_back(Made(k, k + 1, kSaid));
                continue;
            }
            if (kSpokenFirsts[first] && t.length <= 2 && k + 1 < n) {
                if (const size_t next = Spoken(k, out); next > k) {
                    k = next - 1;
                    continue;
                }
            }
            out.push_back(t);
        }
        m_in.resize(out.size());
    }

private:
    // 他跑得比我快: the comparison after 得 is said before the verb, as in 他比我跑得快, which the
    // transfer reads (私より速く走る). True where the verb at k and its 得 went after it.
    bool ComparedAfterDe(size_t k) {
        const size_t n = m_in.size();
        if (Surface(k + 1) != u"得" || !IsVerb(k) || !m_in[k + 2].Is(C::Preposition) || Surface(k + 2) != u"比")
            return false;
        size_t adjective = k + 3;
        while (adjective < n && adjective < k + 6 && m_in[adjective].type == TokenType::Word &&
               !IsAdjective(adjective) && !IsVerb(adjective))
            ++adjective;
        if (adjective == k + 3 || adjective >= n || !IsAdjective(adjective))
            return false;
        std::rotate(m_in.begin() + long(k), m_in.begin() + long(k) + 2, m_in.begin() + long(adjective));
        return true;
    }

    // Words of speech at k, a token of one or two characters with another after it: the index
    // after what they took, or k where they are none of these.
    size_t Spoken(size_t k, CTokenWriter& out) {
        const size_t n = m_in.size();
        const ChineseToken& t = m_in[k];
        const char16_t first = m_source[t.start];
        switch (first) {
        case u'了':
            // 点了点头, 摇了摇头: a verb with its object said after its own first character and
            // 了 is the verb once, done: うなずいた.
            if (t.length == 1 && t.Is(C::Aspect) && !out.empty() && out.back().type == TokenType::Word &&
                out.back().length == 1 && out.back().source == WordSource::System &&
                out.back().start + 1 == t.start && Ours(k + 1) && IsVerb(k + 1) &&
                m_in[k + 1].length == 2 && m_source[m_in[k + 1].start] == m_source[out.back().start]) {
                out.pop_back();
                out.push_back(m_in[k + 1]);
                out.push_back(t);
                return k + 2;
            }
            return k;
        case u'你': case u'您': {
            // 这个问题你问老师吧: the one spoken to, after a thing said first, is told to do it.
            if (t.type != TokenType::Word || t.length != 1 || out.empty() || out.back().type != TokenType::Word || out.back().wordClass != 'N' ||
                k + 2 >= n || !IsVerb(k + 1))
                return k;
            size_t end = k + 2;
            while (end < n && m_in[end].type != TokenType::Punctuation && m_in[end].type != TokenType::Function)
                ++end;
            if (end < n && m_in[end].Is(C::Final) && Surface(end) == u"吧" &&
                (end + 1 == n || m_in[end + 1].type == TokenType::Punctuation)) {
                m_in[end].function = &kAskedOfYou;
                return k + 1;
            }
            return k;
        }
        case u'马':
            // 马上就要开始了: soon, which 就要 says already (もうすぐ始まる).
            if (t.type == TokenType::Word && t.length == 2 && m_in[k + 1].type == TokenType::Function && m_in[k + 1].function &&
                (m_in[k + 1].function->features & kZhSoon) && Surface(k) == u"马上")
                return k + 1;
            return k;
        case u'很':
            // 很多人喜欢: many, before the noun that opens the clause.
            if (t.type == TokenType::Word && t.length == 1 && k + 2 < n && Ours(k + 1) && Surface(k + 1) == u"多" &&
                m_in[k + 2].type == TokenType::Word && m_in[k + 2].wordClass == 'N' &&
                (out.empty() || out.back().type == TokenType::Punctuation || out.back().Is(C::Conjunction))) {
                out.push_back(Made(k, k + 2, kMany));
                return k + 2;
            }
            return k;
        default:
            return k;
        }
    }

    // 我, 我们, 你: a pronoun of a person, before 得 and a verb.
    bool IsActor(const ChineseToken& t) const {
        static constexpr std::u16string_view kPeople[] = {u"我", u"我们", u"你", u"你们", u"他", u"她", u"他们",
                                                          u"她们", u"咱们", u"大家", u"您"};
        return t.type == TokenType::Word && IsOneOf(Text(t), kPeople);
    }

    // 一定数值, 一定的时间: a noun after 一定, with or without 的.
    bool CertainAmountOf(size_t k) const {
        if (m_in[k].Is(C::De))
            ++k;
        return k < m_in.size() && m_in[k].type == TokenType::Word && m_in[k].wordClass == 'N' && !m_in[k].senses.empty();
    }

    // The aspect 着 of the grammar table.
    static const ChineseFunctionWord* Aspect() {
        static const ChineseFunctionWord* const aspect = [] {
            std::vector<const ChineseFunctionWord*> found;
            FindChineseFunctionWords(u"着", found);
            for (const ChineseFunctionWord* w : found)
                if (w->surface == u"着")
                    return w;
            return found.front();
        }();
        return aspect;
    }

    std::u16string_view Surface(size_t k) const { return Text(m_in[k]); }
    std::u16string_view Text(const ChineseToken& t) const { return m_source.substr(t.start, t.length); }

    // Not a word of the user dictionaries, which stays as its user wrote it.
    bool Ours(size_t k) const {
        return m_in[k].source == WordSource::System || m_in[k].source == WordSource::Grammar;
    }

    bool IsVerb(size_t k) const {
        const ChineseToken& t = m_in[k];
        return t.type == TokenType::Word && t.wordClass == 'V' && !t.senses.empty();
    }

    bool IsAdjective(size_t k) const {
        const ChineseToken& t = m_in[k];
        return t.type == TokenType::Word && t.wordClass == 'A' && !t.senses.empty();
    }

    bool IsNegation(size_t k) const {
        return m_in[k].Is(C::Negation) && (Surface(k) == u"不" || Surface(k) == u"没");
    }

    // The end of a clause at k: nothing more, a punctuation mark, an aspect or a final particle.
    bool EndsSaying(size_t k) const {
        return k >= m_in.size() || m_in[k].type == TokenType::Punctuation || m_in[k].Is(C::Final);
    }

    // 时, 后, 以后, 之前: a time word after a clause.
    bool IsTimeAfter(size_t k) const {
        static constexpr std::u16string_view kTimes[] = {u"时", u"时候", u"后", u"以后", u"之后", u"前", u"以前", u"之前"};
        return IsOneOf(Surface(k), kTimes);
    }

    bool EndsOrGoesOn(size_t k) const { return EndsSaying(k) || m_in[k].Is(C::Aspect); }

    ChineseToken Made(size_t from, size_t to, const ChineseFunctionWord& what) const {
        ChineseToken t;
        t.type = TokenType::Function;
        t.start = m_in[from].start;
        t.length = m_in[to - 1].start + m_in[to - 1].length - t.start;
        t.source = WordSource::Grammar;
        t.function = &what;
        return t;
    }

    // The complements after the verb or adjective at k, appended to out; the index after them.
    size_t Joined(size_t k, CTokenWriter& out) const {
        const size_t n = m_in.size();
        // Most verbs go on to a word no complement begins with.
        static const std::bitset<0x10000> kFirsts = [] {
            std::bitset<0x10000> firsts;
            for (char16_t c : std::u16string_view(u"不没得一了懂到完见动清起开出住着上来去下过进回走掉光够好点"))
                firsts.set(c);
            return firsts;
        }();
        if (k + 1 >= n || !kFirsts.test(m_source[m_in[k + 1].start]))
            return k + 1;
        const std::u16string_view word = Surface(k);
        // 喜欢不喜欢, 好不好, 去没去: the verb and its negation ask.
        if (k + 2 < n && IsNegation(k + 1) && Ours(k + 2) && Surface(k + 2) == word) {
            out.push_back(Made(k + 1, k + 3, kAsks));
            return k + 3;
        }
        if (k + 1 < n && Ours(k + 1) && m_in[k + 1].type == TokenType::Word &&
            Surface(k + 1).size() == word.size() + 1 && Surface(k + 1).substr(1) == word &&
            (Surface(k + 1)[0] == u'不' || Surface(k + 1)[0] == u'没')) {
            out.push_back(Made(k + 1, k + 2, kAsks));
            return k + 2;
        }
        // 安静了下来, 冷了起来: a quality coming to be, which the Japanese なる says.
        if (IsAdjective(k)) {
            const size_t d = k + 1 < n && m_in[k + 1].Is(C::Aspect) && Surface(k + 1) == u"了" ? k + 2 : k + 1;
            if (d < n && Ours(d) && (Surface(d) == u"下来" || Surface(d) == u"起来") && EndsOrGoesOn(d + 1)) {
                for (size_t j = k + 1; j < d; ++j)
                    out.push_back(m_in[j]);
                out.push_back(Made(d, d + 1, kSilent));
                return d + 1;
            }
        }
        if (!IsVerb(k))
            return k + 1;
        // 听不懂, 回答不了: cannot; 看得见: can.
        if (k + 2 < n && (IsNegation(k + 1) || (m_in[k + 1].Is(C::Complement) && Surface(k + 1) == u"得")) &&
            Ours(k + 2) && IsOneOf(Surface(k + 2), kResults) && Surface(k + 2) != u"下" &&
            (IsNegation(k + 1) || Surface(k + 2) != u"了")) {
            out.push_back(Made(k + 1, k + 3, IsNegation(k + 1) ? kCannot : kCan));
            return k + 3;
        }
        if (k + 1 < n && Ours(k + 1) && m_in[k + 1].type == TokenType::Word && Surface(k + 1).size() >= 2 &&
            Surface(k + 1)[0] == u'不' && IsOneOf(Surface(k + 1).substr(1), kResults)) {
            out.push_back(Made(k + 1, k + 2, kCannot));
            return k + 2;
        }
        // 看了看, 看一看: a verb said again is said once.
        if (k + 2 < n && Ours(k + 2) && Surface(k + 2) == word &&
            ((m_in[k + 1].Is(C::Aspect) && Surface(k + 1) == u"了") || Surface(k + 1) == u"一")) {
            if (Surface(k + 1) == u"了")
                out.push_back(m_in[k + 1]);
            out.push_back(Made(Surface(k + 1) == u"了" ? k + 2 : k + 1, k + 3, kSilent));
            return k + 3;
        }
        // 读完: 読み終わる; 偷走, 记住: the verb alone.
        if (k + 1 < n && Ours(k + 1) && Surface(k + 1) == u"完" && m_in[k + 1].type != TokenType::Punctuation) {
            out.push_back(Made(k + 1, k + 2, kFinished));
            return k + 2;
        }
        if (k + 1 < n && Ours(k + 1) &&
            (IsOneOf(Surface(k + 1), kPlainResults) ||
             (IsOneOf(Surface(k + 1), kShortResults) && (word.size() == 1 || EndsOrGoesOn(k + 2))))) {
            out.push_back(Made(k + 1, k + 2, kSilent));
            return k + 2;
        }
        if (k + 2 < n && Ours(k + 1) && Surface(k + 1) == u"好" && EndsOrGoesOn(k + 2)) {
            out.push_back(Made(k + 1, k + 2, kSilent));
            return k + 2;
        }
        // 站起来, 站了起来, 跑过去: the direction of the motion, which the Japanese verb holds.
        size_t d = k + 1;
        if (d < n && m_in[d].Is(C::Aspect) && Surface(d) == u"了")
            ++d;
        // 笑了起来, 玩了起来: an activity that sets in, 笑い始めた.
        if (d < n && Ours(d) && Surface(d) == u"起来" && IsOneOf(word, kActivities) && EndsSaying(d + 1)) {
            for (size_t j = k + 1; j < d; ++j)
                out.push_back(m_in[j]);
            out.push_back(Made(d, d + 1, kBeginning));
            return d + 1;
        }
        // 走过来 cut as 走, the aspect 过 and 来: the two are one direction.
        size_t dEnd = d + 1;
        if (d + 1 < n && Ours(d) && Ours(d + 1) && m_in[d].length == 1 && m_in[d + 1].length == 1 &&
            m_in[d].start + 1 == m_in[d + 1].start && IsOneOf(m_source.substr(m_in[d].start, 2), kDirections))
            dEnd = d + 2;
        const std::u16string_view direction = m_source.substr(m_in[d < n ? d : k].start,
                                                              d < n ? m_in[dEnd - 1].start + m_in[dEnd - 1].length - m_in[d].start : 0);
        // 醒过来的时候: a direction toward the one who tells it, before 的 or a time word, ends the
        // verb too (选择过去的 is the past).
        if (d < n && Ours(d) && IsOneOf(direction, kDirections) &&
            (EndsOrGoesOn(dEnd) || IsOneOf(direction, kOpenDirections) ||
             (dEnd < n && direction.back() == u'来' &&
              ((m_in[dEnd].Is(C::De) && !EndsSaying(dEnd + 1)) || IsTimeAfter(dEnd))) ||
             (dEnd < n && direction.size() == 2 && IsVerb(dEnd)))) {  // 走过去看看: then what is done there
            for (size_t j = k + 1; j < d; ++j)
                out.push_back(m_in[j]);
            out.push_back(Made(d, dEnd, TowardOrAway(k, direction)));
            return dEnd;
        }
        // 吃点什么, 喝一点: a little of it, which Japanese leaves unsaid.
        // 多穿一点: more of it, which 多 says (もっと着て).
        const bool more = k > 0 && m_in[k - 1].type == TokenType::Word && m_in[k - 1].length == 1 &&
                          m_source[m_in[k - 1].start] == u'多';
        if (k + 1 < n && Ours(k + 1) && (Surface(k + 1) == u"点" || Surface(k + 1) == u"一点") &&
            ((k + 2 < n && m_in[k + 2].type == TokenType::Word) || (more && EndsSaying(k + 2)))) {
            out.push_back(Made(k + 1, k + 2, kSilent));
            return k + 2;
        }
        return k + 1;
    }

    // 走了进来, 跑了出去: a way of going in, out, back or across comes toward the one who tells it
    // (入って来た) or goes away (出て行った); other directions the Japanese verb holds.
    const ChineseFunctionWord& TowardOrAway(size_t verb, std::u16string_view direction) const {
        static constexpr std::u16string_view kWaysOfGoing[] = {u"走", u"跑", u"飞", u"跳", u"爬", u"冲", u"逃", u"游", u"滚"};
        if (direction.size() != 2 || !IsOneOf(Surface(verb), kWaysOfGoing) ||
            std::u16string_view(u"进出回过").find(direction[0]) == std::u16string_view::npos)
            return kSilent;
        // 走过来: 走 is 行く, and 行って来る is going and coming back.
        if (direction[0] == u'过' && Surface(verb) == u"走")
            return kSilent;
        return direction[1] == u'来' ? kComing : kGoing;
    }

    // A clause with a verb or an adjective before 的, with no 是 in it (这是我的 owns): 没问题的,
    // 我会保护你的.
    bool SaysWithDe(const CTokenWriter& out) const {
        bool said = false;
        for (size_t k = out.size(); k-- > 0;) {
            const ChineseToken& t = out[k];
            if (t.type == TokenType::Punctuation)
                break;
            if (t.Is(C::Copula))
                return false;
            said = said || (t.type == TokenType::Word && (t.wordClass == 'V' || t.wordClass == 'A')) ||
                   t.Is(C::Complement) || t.Is(C::Aspect) || t.Is(C::Modal);
        }
        return said;
    }

    std::vector<ChineseToken>& m_in;
    std::u16string_view m_source;
};

} // namespace

void JoinChineseComplements(std::vector<ChineseToken>& tokens, std::u16string_view source) {
    CComplements(tokens, source).Run();
}

} // namespace transfer
