// Chinese words in Japanese order.
#include "ChineseToJapanese.h"

#include "CharacterTables.h"
#include "Conjugation.h"
#include "JapaneseInflection.h"
#include "JapanesePoliteEndings.h"
#include "Punctuation.h"
#include "SourceText.h"

#include <bitset>
#include <initializer_list>
#include <unordered_set>

namespace transfer {

namespace {

using C = ChineseFunction;

// text lies in the grammar tables or is a literal.
Piece Inserted(PieceText text) {
    Piece p;
    p.text = text;
    return p;
}

void Append(Pieces& to, const Pieces& from) {
    if (!from.empty())
        to.insert(to.end(), from.begin(), from.end());
}

// A list of words a rule asks about at nearly every clause, found by their hash rather than
// compared one after another.
class CWordSet {
public:
    CWordSet(std::initializer_list<std::u16string_view> words) : m_words(words) {}
    bool Has(std::u16string_view word) const { return m_words.count(word) != 0; }

private:
    std::unordered_set<std::u16string_view> m_words;
};

// A part of a clause, empty, from the room kept between translations; given back at the end of
// the scope. Clauses nest, so the parts are given back in the reverse order of their lending.
class CClausePart {
public:
    explicit CClausePart(ChineseToJapaneseBuffers& buffers) : m_buffers(buffers) {
        if (buffers.lent == buffers.parts.size())
            buffers.parts.push_back(std::make_unique<Pieces>());
        m_pieces = buffers.parts[buffers.lent++].get();
        m_pieces->clear();
    }
    ~CClausePart() { --m_buffers.lent; }
    CClausePart(const CClausePart&) = delete;
    CClausePart& operator=(const CClausePart&) = delete;
    Pieces& Get() { return *m_pieces; }

private:
    ChineseToJapaneseBuffers& m_buffers;
    Pieces* m_pieces;
};

class CCjTransfer {
public:
    CCjTransfer(const std::vector<ChineseToken>& tokens, std::u16string_view source,
                const CCharacterTables& tables, const ChineseOptions& options, TextArena& arena, Pieces& out,
                ChineseToJapaneseBuffers& buffers)
        : m_tokens(tokens), m_source(source), m_tables(tables), m_options(options), m_arena(arena), m_out(out),
          m_buffers(buffers) {
        m_buffers.verbs.assign(tokens.size(), -1);
        NoteRareWords();
    }

    void Run() {
        size_t from = 0;
        bool saidWhy = false; // 因为…，所以: the first clause took ので, the second drops 所以
        uint32_t asked = 0; // 请先关闭…，然后重新启动: the request goes on to the next clause
        bool thenNext = false; // 先找到钥匙，再打开: the first clause took てから, the second drops 再
        for (size_t i = 0; i <= m_tokens.size(); ++i) {
            if (i < m_tokens.size() && (!EndsClause(m_tokens[i]) || (m_bMore && MoreOnBothSides(from, i))))
                continue;
            if (saidWhy && from < i && IsOpening(from, kThenWords))
                ++from;
            if (thenNext && from < i && IsThenAgain(from))
                ++from;
            saidWhy = false;
            thenNext = false;
            const uint32_t extra = asked;
            asked = 0;
            bool stop = false;
            const size_t clauseStart = m_out.size();
            // A clause before a comma and another clause of the sentence goes on to it.
            const size_t next = NextClause(i);
            if (i == from + 1 && m_tokens[from].Is(C::Final) && m_tokens[from].function->surface == u"啊") {
                // 啊，原来是这样: 啊 alone before a comma is the exclamation, ああ.
                m_out.push_back(Inserted(u"ああ"));
            } else if (i == from + 2 && from > 0 && m_tokens[from + 1].Is(C::Final) &&
                       m_tokens[from + 1].function->surface == u"呢" && IsPersonalPronoun(from)) {
                // 我喜欢苹果，你呢: and you, asked after what was said, あなたは？
                m_out.push_back(WordPiece(m_tokens[from], 0, false));
                Piece topic = Inserted(u"は");
                topic.word = false;  // the question ends here: no ending is made of it
                m_out.push_back(std::move(topic));
            } else if (IsFoundOut(from, i)) {
                // 原来是你啊: what turns out to be so, なんだ、あなただったのか.
                m_out.push_back(Inserted(u"なんだ、"));
                Nominal(from + 2, BeforeFinals(from + 2, i), m_out);
                m_out.push_back(Inserted(u"だったのか"));
            } else if (from == 0 && i == 1 && next != i && IsWord(0, u"那么")) {
                // 那么，我们走吧: then, opening what follows, それでは.
                m_out.push_back(Inserted(u"それでは"));
            } else if (from == 0 && next != i && IsAgreeing(i)) {
                // 好，出发！: 好 alone before what follows is agreement, よし; 好的 is yes, はい.
                m_out.push_back(Inserted((i == 2 && m_source[m_tokens[1].start] == u'的') || IsWord(0, u"好的") ? u"はい" : u"よし"));
            } else if (from == 0 && i == 1 && next != i && m_tokens[0].type == TokenType::Word && IsWord(0, u"看")) {
                // 你看，天快黑了: look, said to draw the eye, ほら.
                m_out.push_back(Inserted(u"ほら"));
            } else if (next == i) {
                Clause(from, i, m_out, false, extra);
            } else if (const std::u16string_view when = TimeOfClause(from, i); !when.empty()) {
                // 下载完成后，…: ダウンロードが完成した後、; 当…时: …とき.
                // 在保存之前: 在 framing the time says nothing of its own (保存する前に).
                // 等他醒过来的时候: 等 framing the time waits for nothing, とき alone says it.
                const size_t start =
                    (m_tokens[from].Is(C::Preposition) && m_tokens[from].function->japanese.empty()) ||
                            (IsWord(from, u"等") && from + 2 < i && !IsPlainVerb(from + 1)) ||
                            (m_tokens[from].type == TokenType::Function && m_tokens[from].function->surface == u"在" &&
                             from + 1 < i && IsPlainVerb(from + 1))
                        ? from + 1
                        : from;
                // 天亮的时候: the 的 before the time belongs to neither.
                const size_t end = i - 2 > start && m_tokens[i - 2].Is(C::De) ? i - 2 : i - 1;
                Clause(start, end, m_out, true, when == u"後" ? uint32_t(kFormPast) : 0u);
                m_out.push_back(Inserted(when == u"前" ? u"前に" : when));
            } else if (const size_t want = IsWord(from, u"若") && from + 1 < i ? from + 1 : from;
                       want + 1 < i && next != i && m_tokens[want].Is(C::Modal) &&
                       m_tokens[want].function->surface == u"要" && IsRequest(next) && HasPredicate(want + 1, i)) {
                // 要保存文件，请…; 若要…: what one wants to do, ファイルを保存するには、….
                Clause(want + 1, i, m_out, true);
                m_out.push_back(Inserted(u"には"));
            } else if (from < i && (IsRequest(next) || Asks(next)) && !Subordinator(from) &&
                       HasPredicate(from, i) && !m_tokens[from].Is(C::Preposition)) {
                // 安装已完成，请重新启动: a request or a question after a statement is a sentence
                // of its own.
                Clause(from, i, m_out, false, extra);
                stop = true;
            } else if (m_bAgain && from < i && next != i && IsThenAgain(next) && HasPredicate(from, i) && HasPredicate(next + 1, NextEnd(next)) &&
                       !Subordinator(from) && !m_tokens[from].Is(C::Preposition) && !m_tokens[i - 1].Is(C::Final)) {
                // 先找到钥匙，再打开宝箱: the first done, then the next, 鍵を見つけてから、宝箱を開ける.
                Clause(from, i, m_out, false, kFormTe);
                m_out.push_back(Inserted(u"から"));
                if (IsRequest(from))
                    asked = kFormRequest;
                thenNext = true;
            } else if (from < i && next != i && IsRequest(from) && m_tokens[next].Is(C::Progressive)) {
                // 请稍等，正在加载: what is going on is said on its own, 読み込んでいます.
                Clause(from, i, m_out, false, extra);
                stop = true;
            } else if (from < i && IsRequest(from) && !IsRequest(next) &&
                       !IsOpening(next, kButWords)) {
                // 请先关闭…，然后…: 閉じて、それから…てください.
                Clause(from, i, m_out, false, kFormTe);
                asked = kFormRequest;
            } else if (from + 1 < i && next != i && m_tokens[from].type == TokenType::Word && m_tokens[from].length == 1 &&
                       m_source[m_tokens[from].start] == u'一' && IsPlainVerb(from + 1) && ThenFollows(next)) {
                // 一打开门，冷风就吹了进来: as soon as the first is done, the next, 開けるとすぐに、….
                Clause(from + 1, i, m_out, true);
                m_out.push_back(Inserted(u"とすぐに"));
            } else if (m_bOnly && from + 1 < i && IsOnly(from) && IsThen(next)) {
                // 只有努力，才能成功: only by doing it, 努力してこそ、成功できる.
                OnlyByDoing(from + 1, i, m_out);
            } else if (from + 1 < i && next != i && IsWord(i - 1, u"的话") &&
                       HasPredicate(from, i - 1)) {
                // 明天下雨的话，…; 如果…的话，…: the condition, 明日雨が降るなら.
                const std::u16string_view* sub = Subordinator(from);
                Clause(sub ? from + 1 : from, i - 1, m_out, true);
                m_out.push_back(Inserted(u"なら"));
            } else if (from + 1 < i && next != i && m_tokens[from].Is(C::Preposition) &&
                       m_tokens[from].function->surface == u"为了") {
                // 为了不忘记，…: what the next is done for, 忘れないように、; 为了赢，…: 勝つために、;
                // 为了健康: 健康のために.
                if (IsVerbAfter(from + 1, i)) {
                    Clause(from + 1, i, m_out, true);
                    m_out.push_back(Inserted(m_tokens[from + 1].Is(C::Negation) ? u"ように" : u"ために"));
                } else {
                    Nominal(from + 1, i, m_out);
                    m_out.push_back(Inserted(u"のために"));
                }
            } else if (const size_t at = next != i ? SubordinatorAfterSubject(from, i) : i; at < i) {
                // 我因为太累了，…: the subject, then the reason, 私は疲れすぎたので、….
                const std::u16string_view* sub = Subordinator(at);
                Nominal(from, at, m_out);
                m_out.push_back(Inserted(u"は"));
                const bool predicate = HasPredicate(at + 1, i);
                Clause(at + 1, i, m_out, true);
                m_out.push_back(Inserted(predicate ? sub[0] : sub[1]));
                saidWhy = sub[0] == u"ので" || sub[0] == u"ため" || sub[0] == u"が";
            } else if (const std::u16string_view* sub = from < i ? Subordinator(from) : nullptr) {
                // 因为下雨，…: the clause, then ので, ため, なら or が.
                const bool predicate = HasPredicate(from + 1, i);
                Clause(from + 1, i, m_out, true);
                m_out.push_back(Inserted(predicate ? sub[0] : sub[1]));
                saidWhy = sub[0] == u"ので" || sub[0] == u"ため" || sub[0] == u"が";
            } else if (from < i && m_tokens[next].Is(C::Modal) && m_tokens[next].function->surface == u"就" &&
                       HasPredicate(from, i) && !m_tokens[from].Is(C::Preposition) && !m_tokens[i - 1].Is(C::Final)) {
                // 把宝石交给村长，就能打开大门: what is done first, then 就: 渡すと、….
                Clause(from, i, m_out, true);
                m_out.push_back(Inserted(u"と"));
            } else if (!HasPredicate(from, i) || m_tokens[from].Is(C::Preposition) ||
                       m_tokens[i - 1].Is(C::Final)) {
                Clause(from, i, m_out, false);
            } else if (IsOpening(next, kSoWords) || IsOpening(next, kButWords)) {
                // …，所以: …ので; …，但是: …が.
                Clause(from, i, m_out, false);
                m_out.push_back(Inserted(IsOpening(next, kSoWords) ? u"ので" : u"が"));
                saidWhy = true;
            } else if (next + 1 < m_tokens.size() && m_tokens[next].type == TokenType::Word &&
                       m_tokens[next].wordClass == 'I' && EndsClause(m_tokens[next + 1])) {
                // 我吃饱了，谢谢: thanks or a word alike after a comma is a sentence of its own.
                Clause(from, i, m_out, false, extra);
                stop = true;
            } else {
                // 起床，然后喝咖啡: 起き、それから; 是首都，也是: 首都であり、また.
                Clause(from, i, m_out, false, kFormConnective);
            }
            if (m_bSeem)
                SayItSeems(clauseStart);
            if (i < m_tokens.size()) {
                Piece mark = Mark(m_tokens[i]);
                if (stop)
                    mark.text = u"。";
                m_out.push_back(std::move(mark));
            }
            from = i + 1;
        }
    }

    // 她好像还没来, 似乎已损坏: what seems so is said after the predicate, まだ来ていないようだ,
    // 破損したようだ; where the clause ends in no plain predicate, in front, どうやら.
    void SayItSeems(size_t first) {
        size_t seeming = first;
        while (seeming < m_out.size() && !IsSeeming(m_out[seeming]))
            ++seeming;
        if (seeming == m_out.size())
            return;
        size_t last = m_out.size();
        while (last > seeming + 1 && (m_out[last - 1].text.empty() || !m_out[last - 1].word))
            --last;
        // 好きである is an adjective's: 好きなようだ, not 好きのようだ. A copula apart from its
        // word takes a noun (学生 + である: のようだ), not a word in kana (このような + である).
        const Piece& predicate = m_out[last - 1];
        const bool copulaApart = predicate.text == u"である" || predicate.text == u"であった";
        const bool afterKana = copulaApart && last - 2 > seeming && !m_out[last - 2].text.empty() &&
                               ClassOf(m_out[last - 2].text.back()) == CharClass::Hiragana;
        const std::u16string seems = last > seeming + 1 && !afterKana
                                         ? SeemingPredicate(predicate.text, !copulaApart && IsAdjectiveAt(predicate.sourceStart))
                                         : std::u16string();
        if (seems.empty()) {
            m_out[seeming].text = u"どうやら";
            return;
        }
        m_out[last - 1].text = m_arena.Keep(seems);
        m_out.erase(m_out.begin() + long(seeming));
    }

    // Whether the word at the place of the source is an adjective in Japanese.
    bool IsAdjectiveAt(uint32_t sourceStart) const {
        for (const ChineseToken& t : m_tokens)
            if (t.start == sourceStart)
                return t.type == TokenType::Word && !t.senses.empty() && t.senses[0].kind.wordClass == kAdjectiveClass;
        return false;
    }

    bool IsSeeming(const Piece& p) const {
        if (p.sourceLength != 2 || (p.text != u"ようだ" && p.text != u"らしい"))
            return false;
        const std::u16string_view w = m_source.substr(p.sourceStart, 2);
        return w == u"好像" || w == u"似乎" || w == u"好似";
    }

    // A plain predicate with ようだ after it (来たようだ, 学生のようだ, 好きなようだ), or nothing
    // where the text ends otherwise (a request, a question, a form that goes on).
    static std::u16string SeemingPredicate(std::u16string_view said, bool adjective) {
        std::u16string out(said);
        if (EndsWith(said, u"であった")) {
            out.replace(out.size() - 4, 4, u"だったようだ");
        } else if (EndsWith(said, u"ようである")) {
            out.replace(out.size() - 3, 3, u"だ");  // 是这样: このようだ
        } else if (EndsWith(said, u"である")) {
            out.replace(out.size() - 3, 3, adjective ? u"なようだ" : u"のようだ");
        } else if (EndsWith(said, u"のだ")) {
            out.replace(out.size() - 1, 1, u"ようだ");
        } else if (EndsWith(said, u"だ") && said.size() > 1) {
            out.replace(out.size() - 1, 1, u"なようだ");
        } else if (!said.empty() && std::u16string_view(u"るうくすつぬむぶぐいた").find(said.back()) != std::u16string_view::npos &&
                   !EndsWith(said, u"さい") && !IsVolitionalEnding(said)) {
            out += u"ようだ";
        } else {
            out.clear();
        }
        return out;
    }

    // 行こう, しよう: a suggestion, which nothing seems.
    static bool IsVolitionalEnding(std::u16string_view said) {
        return said.size() >= 2 && said.back() == u'う' &&
               std::u16string_view(u"おこごそぞとどのぼもよろょ").find(said[said.size() - 2]) != std::u16string_view::npos;
    }

    // 经过漫长的旅行，…: what was gone through, 長い旅行を経て; 经过一定时间后…: after it, 一定時間の
    // 後、…. 经过 before a verb is the verb (经过检查).
    bool PassedThrough(size_t from, size_t to, Pieces& out, uint32_t extra) {
        if (from + 1 >= to || !IsWord(from, u"经过"))
            return false;
        // What was gone through: nouns, with what describes them (漫长的旅行, 三天的努力).
        size_t end = from + 1;
        while (end < to && TimeWord(end) != u"後" &&
               (IsNounLike(end) || IsAdjective(end) || m_tokens[end].Is(C::De) ||
                (m_tokens[end - 1].Is(C::De) && m_tokens[end].type == TokenType::Word)))
            ++end;
        if (end == from + 1)
            return false;
        if (end == to) {
            Nominal(from + 1, to, out);
            out.push_back(Inserted(u"を経て"));
            return true;
        }
        if (TimeWord(end) != u"後")
            return false;
        Nominal(from + 1, m_tokens[end - 1].Is(C::De) ? end - 1 : end, out);
        out.push_back(Inserted(u"の後"));
        if (end + 1 < to) {
            out.push_back(Inserted(u"、"));
            Clause(end + 1, to, out, false, extra);
        }
        return true;
    }

    // Whether the word stands in the sentence before token i.
    template <size_t N> bool SaidBefore(size_t i, const char16_t (&word)[N]) const {
        for (size_t k = 0; k < i; ++k)
            if (IsWord(k, word))
                return true;
        return false;
    }

    // 谁, 什么, 哪儿: a question word that 都 or 也 make none or any.
    bool IsAskedWord(size_t i) const {
        return IsWord(i, u"谁") || IsWord(i, u"什么") || IsWord(i, u"哪儿") || IsWord(i, u"哪里");
    }

    // 我什么也没说: the doer apart from the question word after it, 私は何も言わなかった.
    static void SplitAskedFromSubject(Pieces& subject) {
        if (subject.size() >= 2 && subject.back().word && subject[subject.size() - 2].word)
            subject.insert(subject.end() - 1, Inserted(u"は"));
    }

    // A verb whose Japanese is an adjective of liking or disliking: 好き, 嫌い.
    bool IsLiking(size_t i) const {
        return m_tokens[i].type == TokenType::Word && !m_tokens[i].senses.empty() &&
               m_tokens[i].senses[0].kind.wordClass == kAdjectiveClass && IsPlainVerb(i);
    }

    // 再 before a verb: then, after what was done first (先…再).
    bool IsThenAgain(size_t i) const {
        return i < m_tokens.size() && m_tokens[i].wordClass == 'F' && IsWord(i, u"再");
    }

    // The end of the clause from i.
    size_t NextEnd(size_t i) const {
        while (i < m_tokens.size() && !EndsClause(m_tokens[i]))
            ++i;
        return i;
    }

    // 就 among the words of the clause from i.
    bool ThenFollows(size_t i) const {
        for (; i < m_tokens.size() && !EndsClause(m_tokens[i]); ++i)
            if (m_tokens[i].Is(C::Modal) && m_tokens[i].function->surface == u"就")
                return true;
        return false;
    }

    // 只有 opening a clause.
    bool IsOnly(size_t i) const { return m_tokens[i].Is(C::Existence) && m_tokens[i].function->surface == u"只有"; }

    // 才 opening a clause: only then.
    bool IsThen(size_t i) const {
        return i < m_tokens.size() && m_tokens[i].Is(C::Modal) && m_tokens[i].function->surface == u"才";
    }

    // What is done, or the way, that alone lets the next clause happen: してこそ, こうしてこそ,
    // 努力でこそ.
    void OnlyByDoing(size_t from, size_t to, Pieces& out) {
        if (HasPredicate(from, to)) {
            Clause(from, to, out, true, kFormTe);
            out.push_back(Inserted(u"こそ"));
        } else if (from + 1 == to && (IsWord(from, u"这样") || IsWord(from, u"那样"))) {
            out.push_back(Inserted(IsWord(from, u"这样") ? u"こうしてこそ" : u"そうしてこそ"));
        } else {
            Nominal(from, to, out);
            out.push_back(Inserted(u"でこそ"));
        }
    }

    // 是否 inside the clause a verb of finding out takes: whether it is done.
    bool AsksWhether(size_t verb, size_t from, size_t to) const {
        static const CWordSet kFindingOut = {u"检查", u"询问", u"确认", u"确定", u"决定", u"设置", u"选择",
                                             u"知道", u"判断", u"测试", u"问",   u"查看", u"检测", u"验证"};
        if (m_tokens[verb].type != TokenType::Word || !kFindingOut.Has(Surface(verb)))
            return false;
        for (size_t k = from; k < to; ++k)
            if (m_tokens[k].Is(C::Modal) && m_tokens[k].function->surface.substr(0, 2) == u"是否")
                return true;
        return false;
    }

    // Whether the clause from i asks: 是否, 吗, a question mark.
    bool Asks(size_t i) const {
        for (; i < m_tokens.size(); ++i) {
            const ChineseToken& t = m_tokens[i];
            if (EndsClause(t))
                return m_source[t.start] == u'？' || m_source[t.start] == u'?';
            if (t.function && (t.function->features & kZhQuestion))
                return true;
        }
        return false;
    }

    // A clause that asks the reader: 请 opening it, or after 你, 您.
    bool IsRequest(size_t i) const {
        while (i < m_tokens.size() && (IsWord(i, u"你") || IsWord(i, u"您")))
            ++i;
        // 别, 不要 ask too, but only for the clause they open.
        return i < m_tokens.size() && m_tokens[i].Is(C::Modal) &&
               (m_tokens[i].function->features & kZhRequest) && !(m_tokens[i].function->features & kZhMustNot);
    }

private:
    static constexpr std::u16string_view kSoWords[] = {u"所以"};
    static constexpr std::u16string_view kButWords[] = {u"但是", u"但", u"可是", u"不过"};
    // What 所以 and 但是 add after a clause that said why or what stands against.
    static constexpr std::u16string_view kThenWords[] = {u"所以", u"但是", u"但", u"可是", u"不过"};

    template <size_t N> bool IsOpening(size_t i, const std::u16string_view (&words)[N]) const {
        if (i >= m_tokens.size() || !m_tokens[i].Is(C::Conjunction))
            return false;
        for (std::u16string_view w : words)
            if (m_tokens[i].function->surface == w)
                return true;
        return false;
    }

    // The start of the clause after a comma at i that the same sentence goes on with, or i.
    size_t NextClause(size_t i) const {
        if (i >= m_tokens.size() ||
            (m_source[m_tokens[i].start] != u'，' && m_source[m_tokens[i].start] != u','))
            return i;
        size_t k = i + 1;
        while (k < m_tokens.size() && m_tokens[k].type == TokenType::Space)
            ++k;
        if (k >= m_tokens.size() || EndsClause(m_tokens[k]) ||
            m_tokens[k].type == TokenType::Punctuation)
            return i;
        return k;
    }

    // 后, 前, 时 ending a clause with a verb before a comma: the time of the next clause, 後, 前
    // or とき after the verb.
    std::u16string_view TimeOfClause(size_t from, size_t to) const {
        if (to < from + 2)
            return {};
        const std::u16string_view when = TimeWord(to - 1);
        return !when.empty() && HasPredicate(from, to - 1) ? when : std::u16string_view();
    }

    // 后, 前, 时 after a clause: 後, 前, とき.
    std::u16string_view TimeWord(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        if ((t.type != TokenType::Word && t.type != TokenType::UnknownKanji) || t.length > 2)
            return {};
        const std::u16string_view w = Surface(i);
        if (w.back() != u'后' && w.back() != u'前' && w.back() != u'时' && w.back() != u'候')
            return {};
        if (w == u"后" || w == u"之后" || w == u"以后")
            return u"後";
        if (w == u"前" || w == u"之前" || w == u"以前")
            return u"前";
        if (w == u"时" || w == u"时候")
            return u"とき";
        return {};
    }

    // Conjunctions that make their clause lead to the next, with their Japanese after the
    // clause: after a predicate and after a noun.
    const std::u16string_view* Subordinator(size_t i) const {
        static constexpr std::u16string_view kBecause[] = {u"ので", u"のため"};
        static constexpr std::u16string_view kOwing[] = {u"ため", u"のため"};
        static constexpr std::u16string_view kIf[] = {u"なら", u"なら"};
        static constexpr std::u16string_view kThough[] = {u"が", u"であるが"};
        static constexpr std::u16string_view kNotOnly[] = {u"だけでなく", u"だけでなく"};
        // 不但便宜，而且好吃: not only, said after what it opens (安いだけでなく).
        if (m_tokens[i].type == TokenType::Word && m_tokens[i].length == 2 &&
            (IsWord(i, u"不但") || IsWord(i, u"不仅")))
            return kNotOnly;
        if (!m_tokens[i].Is(C::Conjunction))
            return nullptr;
        const std::u16string_view w = m_tokens[i].function->surface;
        if (w == u"因为")
            return kBecause;
        if (w == u"由于")
            return kOwing;
        if (w == u"如果" || w == u"要是")
            return kIf;
        if (w == u"虽然" || w == u"尽管")
            return kThough;
        if (w == u"不但" || w == u"不仅")
            return kNotOnly;
        return nullptr;
    }

    // 他的话让我很感动: what moves someone, who feels it, 彼の話に私はとても感動する.
    bool MovedBy(size_t from, size_t to, Pieces& out, uint32_t extra) {
        size_t cause = from + 1;
        while (cause < to && !m_tokens[cause].Is(C::Causative))
            ++cause;
        if (cause + 2 >= to || !(IsPersonalPronoun(cause + 1) || IsNounLike(cause + 1)))
            return false;
        for (size_t k = from; k < cause; ++k)
            if (IsVerb(k) && !InModifier(k, cause))
                return false;
        const size_t feeling = cause + 2;
        size_t end = to;
        while (end > feeling && (m_tokens[end - 1].Is(C::Final) || m_tokens[end - 1].Is(C::Aspect)))
            --end;
        size_t word = feeling;
        while (word + 1 < end && m_tokens[word].type == TokenType::Word && m_tokens[word].wordClass == 'F')
            ++word;
        static constexpr std::u16string_view kFeelings[] = {
            u"感动", u"高兴", u"开心", u"失望", u"生气", u"担心", u"吃惊", u"惊讶", u"难过", u"伤心",
            u"害怕", u"满意", u"激动", u"兴奋", u"放心", u"紧张", u"不安", u"后悔", u"着急", u"感慨"};
        if (word + 1 != end || m_tokens[word].type != TokenType::Word || !IsOneOf(Surface(word), kFeelings))
            return false;
        Nominal(from, cause, out);
        out.push_back(Inserted(u"に"));
        Nominal(cause + 1, cause + 2, out);
        out.push_back(Inserted(u"は"));
        Clause(feeling, to, out, false, extra);
        return true;
    }

    // 我因为太累了，…, 他虽然很累，…: where a subordinating conjunction follows the subject
    // that opens the clause; else to.
    size_t SubordinatorAfterSubject(size_t from, size_t to) const {
        size_t k = from;
        // 这家店的饺子虽然贵: the subject may hold 的 and a demonstrative.
        while (k < to && (IsNounLike(k) || IsSuruNoun(k) || (k > from && m_tokens[k].Is(C::De)) ||
                          m_tokens[k].Is(C::Demonstrative) || m_tokens[k].Is(C::Measure)) &&
               !m_tokens[k].Is(C::Conjunction))
            ++k;
        return k > from && k + 1 < to && Subordinator(k) && HasPredicate(k + 1, to) ? k : to;
    }

    // 比赛因为下雨取消了: a reason between the subject and its verb, 試合は雨が降ったので中止した.
    bool ReasonInside(size_t from, size_t to, Pieces& out, uint32_t extra) {
        size_t because = from + 1;
        while (because < to && !m_tokens[because].Is(C::Conjunction))
            ++because;
        const std::u16string_view* after = because < to ? Subordinator(because) : nullptr;
        if (after == nullptr || (after[0] != u"ので" && after[0] != u"ため"))
            return false;
        // 比赛因为…: an action named alone may be the subject; 终止提交因为… is a verb and its object.
        for (size_t k = from; k < because; ++k)
            if (!IsNounLike(k) && !(IsSuruNoun(k) && because == from + 1))
                return false;
        // The reason is a noun (由于天气原因推迟了), or one verb with what follows it up to the
        // next verb, adverb or negation.
        size_t reasonVerb = because + 1;
        while (reasonVerb < to && !IsVerb(reasonVerb) && !IsAdjective(reasonVerb))
            ++reasonVerb;
        const bool nounReason = reasonVerb > because + 1 && AllNounLike(because + 1, reasonVerb);
        size_t rest = nounReason ? reasonVerb : reasonVerb + 1;
        while (rest < to && !IsVerb(rest) && !IsAdjective(rest) && !IsAdjunctStart(rest) &&
               !m_tokens[rest].Is(C::Conjunction))
            ++rest;
        // 因为准备节日而很忙: 而 closes the reason.
        const size_t reasonEnd = rest;
        if (rest < to && m_tokens[rest].Is(C::Conjunction))
            ++rest;
        if (rest >= to || !HasPredicate(rest, to))
            return false;
        // 了 at the end puts the reason in the past with its outcome.
        size_t end = BeforeFinals(rest, to);
        bool done = IsDoneMark(end - 1);
        for (size_t k = rest; k < end && !done; ++k)
            done = m_tokens[k].Is(C::Negation) && (m_tokens[k].function->features & kZhPast);  // 没来
        Nominal(from, because, out);
        out.push_back(Inserted(u"は"));
        if (nounReason) {
            Nominal(because + 1, reasonEnd, out);
            out.push_back(Inserted(after[1]));
        } else {
            Clause(because + 1, reasonEnd, out, true, done ? uint32_t(kFormPast) : 0u);
            out.push_back(Inserted(after[0]));
        }
        out.push_back(Inserted(u"、"));
        Clause(rest, to, out, false, extra);
        return true;
    }

    // 寻找失踪的孩子: a predicate before 的 only describes the noun after it.
    bool PredicateOutsideModifier(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if ((IsVerb(k) || IsAdjective(k)) && !HasDe(k + 1, to))
                return true;
        return false;
    }

    bool HasPredicate(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (IsVerb(k) || IsAdjective(k))
                return true;
        return false;
    }

    bool EndsClause(const ChineseToken& t) const {
        if (t.type == TokenType::Space)
            return false;
        if (t.type != TokenType::Punctuation)
            return false;
        // Hyphens, slashes and brackets belong to the words around them (--strict, 移动/还原).
        switch (m_source[t.start]) {
        case u'，': case u'。': case u'；': case u'：': case u'！': case u'？':
        case u',': case u'.': case u';': case u':': case u'!': case u'?': case u'\n':
            return true;
        default:
            return false;
        }
    }

    static bool IsThing(std::u16string_view demonstrative) {
        return demonstrative == u"この" || demonstrative == u"その" || demonstrative == u"あの";
    }

    // A demonstrative standing alone: これ, それ, あれ for この, その, あの; すべて, これら for すべての,
    // これらの (一切都会好的: すべては).
    Piece Demonstrative(const ChineseToken& t) const {
        Piece p = WordPiece(t, 0, false);
        const std::u16string_view d = t.function->japanese;
        if (IsThing(d))
            p.text = m_arena.Join(d.substr(0, 1), u"れ");
        else if (d.size() > 2 && d.back() == u'の')
            p.text = d.substr(0, d.size() - 1);
        return p;
    }

    // Punctuation in its Japanese form.
    std::u16string_view Punctuated(std::u16string_view text) const {
        char16_t* at = m_arena.Allocate(text.size());
        for (size_t k = 0; k < text.size(); ++k)
            at[k] = JapanesePunctuation(text[k]);
        return {at, text.size()};
    }

    Piece Mark(const ChineseToken& t) const {
        Piece p;
        p.text = Punctuated(m_source.substr(t.start, t.length));
        p.sourceStart = t.start;
        p.sourceLength = t.length;
        p.word = false;
        return p;
    }

    // A word between quotation marks names a label (点击“删除”按钮), not an action.
    bool IsQuoted(size_t i) const {
        if (i == 0 || i + 1 >= m_tokens.size() || m_tokens[i - 1].type != TokenType::Punctuation ||
            m_tokens[i + 1].type != TokenType::Punctuation)
            return false;
        const char16_t open = m_source[m_tokens[i - 1].start + m_tokens[i - 1].length - 1];
        const char16_t close = m_source[m_tokens[i + 1].start];
        return (open == u'“' || open == u'「' || open == u'『' || open == u'‘') &&
               (close == u'”' || close == u'」' || close == u'』' || close == u'’');
    }

    // Asked of most words many times over by the rules: answered once a translation.
    bool IsVerb(size_t i) const {
        int8_t& known = m_buffers.verbs[i];
        if (known < 0)
            known = ActsAsVerb(i);
        return known != 0;
    }

    bool ActsAsVerb(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        // 见面: a noun of the data whose Japanese is a verb acts as one.
        if (t.type == TokenType::Word) {
            if (IsPassingBy(i))
                return true;
            if ((t.wordClass != 'V' && t.wordClass != 'N') || t.senses.empty())
                return false;
            if (t.length == 2 && m_source[t.start] == u'到' && IsArrival(i))
                return true;
            if (IsWorkAt(i))
                return true;
            const WordKind kind = t.senses[0].kind;
            return (t.wordClass == 'V' ? IsPredicateKind(kind) : IsJapaneseVerb(kind)) && !IsQuoted(i);
        }
        return t.Is(C::Copula) || t.Is(C::Existence) || IsMissing(i) ||
               (t.Is(C::Preposition) && IsArrival(i));
    }

    // 再过五分钟就到了: after so much more time, あと五分で着く.
    bool InSoMuchTime(size_t from, size_t to, Pieces& out, uint32_t extra) {
        size_t start = to;
        if (IsWord(from, u"再过"))
            start = from + 1;
        else if (from + 1 < to && Surface(from) == u"再" && Surface(from + 1) == u"过")
            start = from + 2;
        size_t then = start;
        while (then < to && !(m_tokens[then].Is(C::Modal) && m_tokens[then].function->surface == u"就"))
            ++then;
        if (then + 1 >= to || !IsDuration(start, then))
            return false;
        out.push_back(Inserted(u"あと"));
        Words(start, then, out);
        out.push_back(Inserted(u"で"));
        size_t end = BeforeFinals(then + 1, to);
        // 就到了: what will have come by then, not what has, 着く.
        if (end == then + 2 && (IsWord(then + 1, u"到了") || IsWord(then + 1, u"到"))) {
            Piece arrive = WordPiece(m_tokens[then + 1], 0, false);
            arrive.text = Inflected(u"着く", {kVerbClass, 2, 2}, extra);
            out.push_back(std::move(arrive));
            return true;
        }
        // 就出发了: 了 tells what will have happened by then, not the past.
        if (end > then + 2 && IsDoneMark(end - 1))
            --end;
        Clause(then + 1, end, out, false, extra);
        return true;
    }

    // 国王命令士兵们守卫城堡, 村长请求你去森林: what someone is told or asked to do, 兵士たちに城を
    // 守るように命じる.
    bool AsksToDo(size_t from, size_t to, Pieces& out, uint32_t extra) {
        static constexpr std::pair<std::u16string_view, std::u16string_view> kAsks[] = {
            {u"命令", u"命じる"}, {u"请求", u"頼む"}, {u"要求", u"求める"}, {u"吩咐", u"言いつける"}};
        size_t ask = from + 1;
        std::u16string_view japanese;
        for (; ask + 2 < to && japanese.empty(); ++ask)
            for (const auto& [word, said] : kAsks)
                if (m_tokens[ask].type == TokenType::Word && Surface(ask) == word)
                    japanese = said;
        if (japanese.empty())
            return false;
        --ask;
        const size_t who = ask + 1;
        // 士兵们: the plural belongs to the ones told.
        const size_t whoEnd = who + 1 < to && Surface(who + 1) == u"们" ? who + 2 : who + 1;
        if (!(IsPersonalPronoun(who) || IsLivingNoun(who)) || !IsVerbAfter(whoEnd, to))
            return false;
        if (!OnlyNamesAndAdverbs(from, ask))
            return false;
        size_t end = BeforeFinals(who + 1, to);
        Nominal(from, ask, out);
        out.push_back(Inserted(u"は"));
        Nominal(who, whoEnd, out);
        out.push_back(Inserted(u"に"));
        Clause(whoEnd, end, out, true);
        out.push_back(Inserted(u"ように"));
        Piece told = WordPiece(m_tokens[ask], 0, false);
        // 了 in the clause, or a story's past before it, is the telling's own past.
        bool done = false;
        for (size_t k = ask + 1; k < end && k < ask + 2; ++k)
            done = done || IsDoneMark(k);
        told.text = Inflected(japanese, {kVerbClass, 2, japanese == u"頼む" ? uint8_t(9) : uint8_t(1)},
                              extra | (done ? uint32_t(kFormPast) : 0u));
        out.push_back(std::move(told));
        return true;
    }

    // 明天要是晴天就好了, 要是你在这里就好了: a wish, 晴れだといいね, ここにいたらいいのに.
    bool IfOnly(size_t from, size_t to, Pieces& out) {
        size_t end = BeforeFinals(from + 3, to);
        if (end < from + 4 || !IsWord(end - 2, u"好") || !m_tokens[end - 1].Is(C::Aspect) ||
            !(m_tokens[end - 3].Is(C::Modal) && m_tokens[end - 3].function->surface == u"就"))
            return false;
        size_t wish = from;
        while (wish < end - 3 && !(m_tokens[wish].Is(C::Conjunction) &&
                                   (m_tokens[wish].function->surface == u"要是" || m_tokens[wish].function->surface == u"如果")))
            ++wish;
        if (wish + 1 >= end - 3)
            return false;
        for (size_t k = from; k < wish; ++k)
            if (!IsNounLike(k) && !(m_tokens[k].type == TokenType::Word && m_tokens[k].wordClass == 't'))
                return false;
        if (wish > from) {
            Words(from, wish, out);
            out.push_back(Inserted(u"、"));
        }
        size_t at = wish + 1;
        while (at < end - 3 && !(m_tokens[at].Is(C::Preposition) && m_tokens[at].function->surface == u"在"))
            ++at;
        if (HasPredicate(wish + 1, end - 3)) {
            Clause(wish + 1, end - 3, out, true);
            out.push_back(Inserted(u"といいね"));
        } else if (at > wish + 1 && at + 1 < end - 3) {
            // 要是你在这里就好了: someone somewhere, あなたがここにいたらいいのに.
            Nominal(wish + 1, at, out);
            out.push_back(Inserted(u"が"));
            Nominal(at + 1, end - 3, out);
            out.push_back(Inserted(IsPersonalPronoun(at - 1) || IsLivingNoun(at - 1) ? u"にいたらいいのに"
                                                                                     : u"にあったらいいのに"));
        } else {
            Nominal(wish + 1, end - 3, out);
            out.push_back(Inserted(u"だといいね"));
        }
        return true;
    }

    // 她什么也没说就走了, 他没吃早饭就去上学了: done without doing the first, 何も言わずに行った.
    bool WithoutDoing(size_t from, size_t to, Pieces& out, uint32_t extra) {
        size_t negation = from;
        while (negation < to && !(m_tokens[negation].Is(C::Negation) && (m_tokens[negation].function->features & kZhPast)))
            ++negation;
        size_t then = negation + 1;
        while (then < to && !(m_tokens[then].Is(C::Modal) && m_tokens[then].function->surface == u"就"))
            ++then;
        if (then >= to || !IsVerbAfter(negation + 1, then) || !IsVerbAfter(then + 1, to))
            return false;
        const size_t first = out.size();
        Clause(from, then, out, false);
        // The first clause's verb closes it: 言わなかった becomes 言わずに, しなかった せずに.
        for (size_t k = out.size(); k-- > first;) {
            const std::u16string_view said = out[k].text;
            if (said.empty())
                continue;
            if (said.size() < 4 || said.substr(said.size() - 4) != u"なかった") {
                out.resize(first);
                return false;
            }
            const bool suru = said.size() >= 5 && said[said.size() - 5] == u'し';
            out[k].text = m_arena.Join(said.substr(0, said.size() - (suru ? 5 : 4)), suru ? u"せずに" : u"ずに");
            break;
        }
        Clause(then + 1, to, out, false, extra);
        return true;
    }

    // 他不可能说那种话, 钥匙不可能在这里: what cannot be so, 言うはずがない.
    bool CannotBe(size_t from, size_t to, Pieces& out) {
        size_t end = BeforeFinals(from + 1, to);
        size_t k = from;
        while (k < end && !IsWord(k, u"不可能"))
            ++k;
        const bool there = k + 1 < end && m_tokens[k + 1].Is(C::Preposition) && m_tokens[k + 1].function->surface == u"在";
        // 不可能的长行, 不可能出现的条件: impossible as a modifier of a noun.
        if (k + 1 >= end || !(HasPredicate(k + 1, end) || there) || HasDe(k + 1, end))
            return false;
        for (size_t j = from; j < k; ++j)
            if (!IsNounLike(j) && !IsPersonalPronoun(j))
                return false;
        // 钥匙不可能在这里: where it is, ここにある; of a person, いる.
        if (there && !HasPredicate(k + 2, end)) {
            if (k > from) {
                Nominal(from, k, out);
                out.push_back(Inserted(u"が"));
            }
            Nominal(k + 2, end, out);
            const bool living = k > from && (IsPersonalPronoun(k - 1) || IsLivingNoun(k - 1));
            out.push_back(Inserted(living ? u"にいるはずがない" : u"にあるはずがない"));
            return true;
        }
        if (k > from) {
            Nominal(from, k, out);
            out.push_back(Inserted(u"が"));
        }
        Clause(k + 1, end, out, true);
        out.push_back(Inserted(u"はずがない"));
        return true;
    }

    // 请再说慢一点, 请说得再慢一点: how it should be done, a little more so, もう少しゆっくり話して
    // ください.
    bool ALittleMore(size_t from, size_t to, Pieces& out, uint32_t extra) {
        size_t end = BeforeFinals(from + 2, to);
        if (end < from + 3 || !(IsWord(end - 1, u"一点") || IsWord(end - 1, u"一点儿")))
            return false;
        const size_t how = end - 2;
        static constexpr std::pair<std::u16string_view, std::u16string_view> kWays[] = {
            {u"慢", u"ゆっくり"}, {u"快", u"早く"}, {u"大声", u"大きな声で"}, {u"小声", u"小さな声で"}};
        std::u16string_view way;
        for (const auto& [word, japanese] : kWays)
            if (m_tokens[how].type == TokenType::Word && Surface(how) == word)
                way = japanese;
        if (way.empty())
            return false;
        size_t start = from;
        const bool asked = IsRequest(from);
        if (asked)
            ++start;
        // The verb, with only 再 or 得 between it and the way.
        size_t verb = to;
        bool again = false;  // 再说: said again, not the word of putting off
        for (size_t k = start; k < how; ++k) {
            if (IsWord(k, u"再说") && verb == to) {
                verb = k;
                again = true;
            } else if (IsPlainVerb(k) && verb == to)
                verb = k;
            else if (!IsWord(k, u"再") && !m_tokens[k].Is(C::Complement) && Surface(k) != u"得" &&
                     !(m_tokens[k].type == TokenType::Function && m_tokens[k].function->surface == u"再"))
                return false;
        }
        if (verb == to)
            return false;
        // 走快一点！: told to the one spoken to, 歩いて.
        const uint32_t told = asked ? uint32_t(kFormRequest)
                              : start == from && Urges(to) ? uint32_t(kFormRequest | kFormPlainRequest)
                                                           : 0u;
        out.push_back(Inserted(u"もう少し"));
        out.push_back(Inserted(way));
        Piece done = WordPiece(m_tokens[verb], extra | told, true);
        if (again)
            done.text = Inflected(u"言う", {kVerbClass, 2, 12}, extra | told);
        out.push_back(std::move(done));
        return true;
    }

    // 可以拍照吗: asked by 吗, not a description of whether (是否可以编辑).
    bool AsksWithMa(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (m_tokens[k].Is(C::Final) && m_tokens[k].function->surface == u"吗")
                return true;
        return false;
    }

    // 你可以帮我吗: 你 before the verb, which the reading of speech may have taken out of the tokens.
    bool SaidToYou(size_t verb) const {
        for (size_t k = m_tokens[verb].start; k > 0 && k + 24 > m_tokens[verb].start; --k) {
            const char16_t c = m_source[k - 1];
            if (c == u'你' || c == u'您')
                return true;
            if (c == u'。' || c == u'？' || c == u'！' || c == u'，')
                return false;
        }
        return false;
    }

    // 你读读看, 你试试看, 试着和村里的人说话吧: doing it to see, 読んでみて, 話してみよう.
    bool TriesIt(size_t from, size_t to, Pieces& out) {
        size_t end = BeforeFinals(from + 1, to);
        const bool offer = end < to && m_tokens[end].function->surface == u"吧";
        size_t start = from;
        // 你 opening the sentence may have been left out already.
        const size_t at = m_tokens[from].start;
        bool toYou = at > 0 && (m_source[at - 1] == u'你' || m_source[at - 1] == u'您');
        if (start + 1 < end && (IsWord(start, u"你") || IsWord(start, u"您"))) {
            toYou = true;
            ++start;
        }
        size_t tried = end;  // where what is tried ends
        // 我试着做了一下: who tried, then what.
        // 试着, in traditional script 試著.
        const auto tryTo = [&](size_t k) { return IsWord(k, u"试着") || IsWord(k, u"试著"); };
        const bool who = !toYou && start + 1 < end && IsPersonalPronoun(start) && tryTo(start + 1);
        if (who) {
            Nominal(start, start + 1, out);
            out.push_back(Inserted(u"は"));
            ++start;
        }
        if (tryTo(start) && start + 1 < end && HasPredicate(start + 1, end)) {
            start += 1;
        } else if (end == start + 2 && IsWord(end - 1, u"看") && m_tokens[start].type == TokenType::Word &&
                   m_tokens[start].length == 2 && m_source[m_tokens[start].start] == m_source[m_tokens[start].start + 1] &&
                   IsPlainVerb(start) && !EndsWith(m_tokens[start].senses[0].text, u"みる")) {
            tried = end - 1;
        } else {
            return false;
        }
        bool done = false;
        for (size_t k = start; k < tried; ++k)
            done = done || IsDoneMark(k);
        Clause(start, tried, out, false, kFormTe);
        out.push_back(Inserted(offer ? u"みよう" : done ? u"みた" : toYou ? u"みて" : u"みる"));
        return true;
    }

    // The end of what is said before the particles closing it (吧, 呢, 啊), not before floor.
    size_t BeforeFinals(size_t floor, size_t to) const {
        while (to > floor && m_tokens[to - 1].Is(C::Final))
            --to;
        return to;
    }

    // 了 as the aspect of what is done.
    bool IsDoneMark(size_t k) const {
        return m_tokens[k].Is(C::Aspect) && m_tokens[k].function->surface == u"了";
    }

    // Who acts, before the verb of a rule: nouns and adverbs only, no clause of their own.
    bool OnlyNamesAndAdverbs(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (!IsNounLike(k) && !(m_tokens[k].type == TokenType::Word && m_tokens[k].wordClass == 'F'))
                return false;
        return true;
    }

    // 他听到有人在哭, 我看见他走进了房间: what is heard or seen going on, 誰かが泣いているのが
    // 聞こえた, 彼が部屋に入るのを見た.
    bool Perceives(size_t from, size_t verb, size_t to, Pieces& out, uint32_t extra) {
        const bool hears = IsWord(verb, u"听到") || IsWord(verb, u"听见");
        const bool sees = IsWord(verb, u"看到") || IsWord(verb, u"看见");
        if ((!hears && !sees) || verb + 2 >= to)
            return false;
        size_t end = BeforeFinals(verb + 2, to);
        const size_t who = verb + 1;
        if (!(IsWord(who, u"有人") || IsPersonalPronoun(who) || IsLivingNoun(who)) || !HasPredicate(who + 1, end))
            return false;
        if (!OnlyNamesAndAdverbs(from, verb))
            return false;
        if (verb > from) {
            Nominal(from, verb, out);
            out.push_back(Inserted(u"は"));
        }
        Clause(who, end, out, true);
        out.push_back(Inserted(hears ? u"のが" : u"のを"));
        Piece p = WordPiece(m_tokens[verb], 0, false);
        p.text = hears ? Inflected(u"聞こえる", {kVerbClass, 2, 1}, extra | kFormPast)
                       : Inflected(u"見る", {kVerbClass, 2, 1}, extra | kFormPast);
        out.push_back(std::move(p));
        return true;
    }

    // 听说明天会下雪, 我听说他结婚了: what is heard said, 明日雪が降るそうだ.
    bool HeardSaid(size_t from, size_t verb, size_t to, Pieces& out, uint32_t extra) {
        if (!IsWord(verb, u"听说") || !(verb == from || (verb == from + 1 && IsWord(from, u"我"))))
            return false;
        size_t end = BeforeFinals(verb + 1, to);
        if (!HasPredicate(verb + 1, end))
            return false;
        Clause(verb + 1, end, out, false, extra);
        out.push_back(Inserted(u"そうだ"));
        return true;
    }

    // 少年受到了老师的表扬: an action received from someone is done to the subject, 先生に褒め
    // られた.
    bool ReceivesAction(size_t from, size_t verb, size_t to, Pieces& out, uint32_t extra) {
        if (!(IsWord(verb, u"受到") || IsWord(verb, u"得到")) || verb == from)
            return false;
        size_t end = BeforeFinals(verb + 1, to);
        size_t k = verb + 1;
        bool done = false;
        if (k < end && IsDoneMark(k)) {
            done = true;
            ++k;
        }
        // The one who acts, with 的, then the action itself as the last word.
        if (k + 3 != end || !m_tokens[k + 1].Is(C::De) || !(IsPersonalPronoun(k) || IsLivingNoun(k)))
            return false;
        const size_t action = end - 1;
        static constexpr std::u16string_view kActions[] = {u"表扬", u"批评", u"欢迎", u"帮助", u"支持",
                                                           u"称赞", u"邀请", u"攻击", u"照顾", u"关注"};
        if (m_tokens[action].type != TokenType::Word || !IsOneOf(Surface(action), kActions))
            return false;
        if (!OnlyNamesAndAdverbs(from, verb))
            return false;
        Nominal(from, verb, out);
        out.push_back(Inserted(u"は"));
        Nominal(k, k + 1, out);
        out.push_back(Inserted(u"に"));
        out.push_back(WordPiece(m_tokens[action], extra | kFormPassive | (done ? uint32_t(kFormPast) : 0u), true));
        return true;
    }

    // The clause ending at to is said with ！ or 吧: an urging, not a statement.
    bool Urges(size_t to) const {
        if (to > 0 && m_tokens[to - 1].Is(C::Final))
            return m_tokens[to - 1].function->surface == u"吧";
        // 快到了: 了 tells what is about to happen, no urging.
        if (to > 0 && m_tokens[to - 1].Is(C::Aspect))
            return false;
        for (size_t k = to; k < m_tokens.size(); ++k) {
            if (m_tokens[k].Is(C::Final))
                return m_tokens[k].function->surface == u"吧";
            if (m_tokens[k].type == TokenType::Punctuation) {
                const char16_t mark = m_source[m_tokens[k].start];
                return mark == u'！' || mark == u'!' || mark == u'。';
            }
        }
        return false;
    }

    // 冬天过去了, 一切都会过去的: 过去 as what a time or a trouble does, 過ぎ去る, not the past.
    bool IsPassingBy(size_t i) const {
        if (!m_bPassBy || i == 0 || !IsWord(i, u"过去"))
            return false;
        const bool ends = i + 1 == m_tokens.size() || m_tokens[i + 1].Is(C::Aspect) || m_tokens[i + 1].Is(C::De) ||
                          m_tokens[i + 1].Is(C::Final) || m_tokens[i + 1].type == TokenType::Punctuation;
        if (!ends)
            return false;
        if (m_tokens[i - 1].Is(C::Modal) || m_tokens[i - 1].Is(C::Perfect)) {
            // 我马上就过去: a person goes over, 行く.
            for (size_t k = i - 1; k > 0 && m_tokens[k - 1].type != TokenType::Punctuation; --k)
                if (IsPersonalPronoun(k - 1) || IsLivingNoun(k - 1))
                    return false;
            return true;
        }
        // Only the time or the thing that passes before it: 冬天, 困难的日子.
        const auto named = [&](size_t k) {
            return (IsNounLike(k) && !m_tokens[k].Is(C::Demonstrative)) || m_tokens[k].Is(C::De) ||
                   IsAdjective(k) || (m_tokens[k].type == TokenType::Word && m_tokens[k].wordClass == 't');
        };
        for (size_t k = i; k > 0 && m_tokens[k - 1].type != TokenType::Punctuation; --k)
            if (!named(k - 1))
                return false;
        return true;
    }

    // 在银行工作: 工作 after the place where it is done is working, 働く, not the work.
    bool IsWorkAt(size_t i) const {
        // 工作区, 工作目录: a noun after it makes a compound.
        if (!m_bWork || !IsWord(i, u"工作") || (i + 1 < m_tokens.size() && m_tokens[i + 1].type == TokenType::Word &&
                                    m_tokens[i + 1].wordClass == 'N'))
            return false;
        // 在东京的一家公司工作: the place may have its own modifiers.
        for (size_t k = i; k > 0 && k + 8 > i; --k) {
            const ChineseToken& before = m_tokens[k - 1];
            if (before.Is(C::Preposition))
                return before.function->surface == u"在";
            const bool placeWord = before.type == TokenType::Word ? !IsVerb(k - 1) && before.wordClass != 'F'
                                                                  : before.Is(C::De) || before.Is(C::Measure) ||
                                                                        before.Is(C::Demonstrative) ||
                                                                        before.type == TokenType::Number;
            if (!placeWord)
                return false;
        }
        return false;
    }

    // 没有 before a noun: there is none.
    bool IsMissing(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        return t.Is(C::Negation) && t.function->surface == u"没有" && i + 1 < m_tokens.size() &&
               IsNounLike(i + 1);
    }

    // 时间到了: the time that has come, 時間になった.
    bool TimeComes(size_t verb, size_t subjectLast) const {
        return verb < m_tokens.size() && subjectLast < m_tokens.size() && IsArrival(verb) &&
               (IsWord(subjectLast, u"时间") || IsWord(subjectLast, u"时候"));
    }

    // 到 with no place after it: the arrival itself, 着く (我到了; 到了 is also a word of the
    // data, at last).
    bool IsArrival(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        if (m_source[t.start] != u'到' ||
            (!(t.Is(C::Preposition) && t.length == 1) && !IsWord(i, u"到了")))
            return false;
        size_t n = i + 1;
        // 你是什么时候到的: 的 ending what is said after it.
        if (n < m_tokens.size() && m_tokens[n].Is(C::De) &&
            (n + 1 == m_tokens.size() || m_tokens[n + 1].Is(C::Final) || m_tokens[n + 1].type == TokenType::Punctuation))
            ++n;
        // 到了以后: arriving, then what follows it.
        return n == m_tokens.size() || m_tokens[n].Is(C::Aspect) || m_tokens[n].Is(C::Final) ||
               m_tokens[n].type == TokenType::Punctuation || !TimeWord(n).empty();
    }

    static bool IsJapaneseVerb(WordKind kind) {
        return kind.wordClass == kVerbClass && kind.conjugation != 0;
    }

    bool IsAdjective(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        return t.type == TokenType::Word && t.wordClass == 'A' && !t.senses.empty();
    }

    bool HasDe(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (m_tokens[k].Is(C::De))
                return true;
        return false;
    }

    // 要导出的(文件): 要 and a verb closed by 的 name what is to be done to the noun after.
    bool IsToBeDone(size_t i, size_t to) const {
        if (!m_tokens[i].Is(C::Modal) || m_tokens[i].function->surface != u"要" || i + 2 >= to || !IsPlainVerb(i + 1))
            return false;
        // 要触发信号的对象: the verb may have its object inside, a plain noun.
        for (size_t k = i + 2; k < to && k < i + 5; ++k) {
            if (m_tokens[k].Is(C::De))
                return k + 1 < to;
            if (m_tokens[k].type != TokenType::Word || m_tokens[k].wordClass != 'N' || IsVerb(k))
                return false;
        }
        return false;
    }

    bool IsVerbAfter(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (IsVerb(k))
                return true;
        return false;
    }

    // Nouns that a clause before them tells the content of: 受教育的权利, 学习的方法.
    bool IsContent(size_t i) const {
        const std::u16string_view w = Surface(i);
        static constexpr std::u16string_view kWords[] = {
            u"权利", u"自由", u"目的", u"方法", u"能力", u"机会", u"义务", u"方式", u"手段",
            u"责任", u"条件", u"过程", u"需要", u"必要", u"权",   u"时候", u"时间", u"理由"};
        for (std::u16string_view n : kWords)
            if (w == n)
                return true;
        return false;
    }

    // Verbs of a lasting state or use rather than a deed done.
    bool IsState(size_t i) const {
        const std::u16string_view w = Surface(i);
        static constexpr std::u16string_view kWords[] = {
            u"喜欢", u"爱",   u"知道", u"认识", u"需要", u"希望", u"想",   u"认为",
            u"觉得", u"相信", u"属于", u"包括", u"包含", u"支持", u"使用", u"用",
            u"具有", u"拥有", u"住",   u"提供", u"管理", u"适用", u"代表", u"表示",
            u"负责", u"依赖", u"存在", u"懂",   u"会",   u"在",   u"要",   u"能",
            u"看",   u"听",   u"关心", u"担心", u"怕"};
        for (std::u16string_view v : kWords)
            if (w == v)
                return true;
        return false;
    }

    // Words of time and times of the clock only: 下午两点.
    bool OnlyTime(size_t from, size_t to) const {
        for (size_t k = from; k < to;) {
            if (const size_t end = ClockTime(k); end > k)
                k = end;
            else if (m_tokens[k].type == TokenType::Word && m_tokens[k].wordClass == 't')
                ++k;
            else
                return false;
        }
        return true;
    }

    // A length of time and nothing else: 三年, 两个小时.
    bool IsDuration(size_t from, size_t to) const {
        if (to < from + 2 || !IsDurationUnit(to - 1))
            return false;
        size_t k = to - 1;
        if (m_tokens[k - 1].Is(C::Measure))
            --k;
        while (k > from && IsNumeral(k - 1))
            --k;
        return k == from && k + 1 < to && IsNumeral(k);
    }

    // 每隔十分钟自动保存: every so long, 十分ごとに自動保存する.
    bool EveryStretch(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        // 每隔, cut as 每 and 隔 or read as one.
        const size_t start = Surface(from) == u"每隔" ? from + 1
                             : Surface(from) == u"每" && from + 1 < to && Surface(from + 1) == u"隔" ? from + 2
                                                                                                     : to;
        size_t k = start;
        while (k < to && (IsNumeral(k) || m_tokens[k].Is(C::Measure)))
            ++k;
        if (k >= to || !IsDurationUnit(k) || !IsDuration(start, k + 1) || !HasPredicate(k + 1, to))
            return false;
        Words(start, k + 1, out);
        out.push_back(Inserted(u"ごとに"));
        Clause(k + 1, to, out, modifier, extra);
        return true;
    }

    // 进来, 过来, 坐 alone from i to end: what is asked of a guest.
    bool ComesOrSits(size_t i, size_t end) const {
        if (i + 1 == end)
            return IsWord(i, u"进来") || IsWord(i, u"过来") || IsWord(i, u"坐");
        return i + 2 == end && (IsWord(i, u"进") || IsWord(i, u"过")) && m_tokens[i + 1].Is(C::Complement) &&
               Surface(i + 1) == u"来";
    }

    // A person counted with 个 in 人: 两个哥哥, 三个学生.
    bool IsCountedPerson(size_t i) const {
        if (m_tokens[i].type != TokenType::Word || m_tokens[i].wordClass != 'N' || m_tokens[i].length > 2)
            return false;
        static constexpr std::u16string_view kWords[] = {
            u"人",   u"哥哥", u"姐姐", u"弟弟", u"妹妹", u"孩子", u"学生", u"朋友", u"老师", u"男人",
            u"女人", u"儿子", u"女儿", u"客人", u"同学", u"医生", u"小孩", u"男孩", u"女孩", u"士兵"};
        return IsOneOf(Surface(i), kWords);
    }

    // Units a length of time is counted in: 三年, 两个小时.
    bool IsDurationUnit(size_t i) const {
        if (m_tokens[i].type != TokenType::Word || m_tokens[i].length > 2)
            return false;
        const std::u16string_view w = Surface(i);
        if (std::u16string_view(u"年天小分星周秒个").find(w[0]) == std::u16string_view::npos)
            return false;
        static constexpr std::u16string_view kWords[] = {u"年", u"天", u"小时", u"分钟", u"星期",
                                                         u"周", u"秒", u"秒钟", u"个月"};
        return IsOneOf(w, kWords);
    }

    static bool EndsWith(std::u16string_view w, std::u16string_view end) {
        return w.size() >= end.size() && w.substr(w.size() - end.size()) == end;
    }

    template <typename Words> static bool IsOneOf(std::u16string_view w, const Words& words) {
        for (std::u16string_view word : words)
            if (w == word)
                return true;
        return false;
    }

    std::u16string_view Surface(size_t i) const {
        return m_source.substr(m_tokens[i].start, m_tokens[i].length);
    }

    // The literal's length is known when compiled, not counted at each call.
    // The length first: most words asked about are not the one named.
    template <size_t N> bool IsWord(size_t i, const char16_t (&w)[N]) const {
        const ChineseToken& t = m_tokens[i];
        return t.type == TokenType::Word && t.length == N - 1 && Surface(i) == std::u16string_view(w, N - 1);
    }

    // “保存”按钮: a word between quotation marks is a label, a name rather than a verb.
    bool InLabel(size_t k) const {
        if (k == 0 || k + 1 >= m_tokens.size() || m_tokens[k - 1].type != TokenType::Punctuation ||
            m_tokens[k + 1].type != TokenType::Punctuation)
            return false;
        const char16_t open = m_source[m_tokens[k - 1].start], close = m_source[m_tokens[k + 1].start];
        return (open == u'“' && close == u'”') || (open == u'「' && close == u'」');
    }

    // Nouns, with labels in quotation marks among them (点击“保存”按钮).
    // 跑到院子里玩: 到 straight after a way of going names where it ends, and what is done
    // there follows (庭に走って遊ぶ).
    bool GoesTo(size_t verb, size_t after) const {
        return after == verb + 1 && m_tokens[after].Is(C::Preposition) && m_tokens[after].length == 1 &&
               m_source[m_tokens[after].start] == u'到' && IsMotionVerb(verb);
    }

    bool NamesThings(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (!IsNounLike(k) && !InLabel(k) && !(k + 1 < to && InLabel(k + 1)) && !(k > from && InLabel(k - 1)))
                return false;
        return true;
    }

    // 按, 点击: pressing, the way to what is done next (使用 takes its tool with で).
    bool IsPressing(size_t i) const {
        return IsWord(i, u"按") || IsWord(i, u"按下") || IsWord(i, u"点击") || IsWord(i, u"单击") ||
               IsWord(i, u"双击");
    }

    bool HasVerb(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (IsVerb(k))
                return true;
        return false;
    }

    // Nouns, with 的 between them: 你的名字.
    bool NounPhrase(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (!IsNounLike(k) && !m_tokens[k].Is(C::De))
                return false;
        return from < to && !m_tokens[to - 1].Is(C::De);
    }

    bool AllNounLike(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (!IsNounLike(k))
                return false;
        return true;
    }

    bool IsPersonalPronoun(size_t i) const {
        static constexpr std::u16string_view kWords[] = {u"我",   u"你",   u"您",   u"他",   u"她",
                                                         u"我们", u"你们", u"他们", u"她们", u"咱们"};
        return m_tokens[i].type == TokenType::Word && m_tokens[i].wordClass == 'R' &&
               m_tokens[i].source == WordSource::System && IsOneOf(Surface(i), kWords);
    }

    bool IsAlso(size_t i) const { return m_tokens[i].wordClass == 'F' && IsWord(i, u"也"); }

    bool IsAll(size_t i) const { return m_tokens[i].wordClass == 'F' && IsWord(i, u"都"); }

    // 每, 每天, 所有, 任何 before i.
    bool EveryBefore(size_t from, size_t i) const {
        for (size_t k = from; k < i; ++k) {
            const std::u16string_view w = Surface(k);
            if (w.size() >= 1 &&
                (w[0] == u'每' || w == u"所有" || w == u"任何" || w == u"一切" || w == u"大家"))
                return true;
        }
        return false;
    }

    // 怎么, 这么, 那么 before i: asking why so, or saying so much (这么晚才来).
    bool SoLateBefore(size_t from, size_t i) const {
        for (size_t k = from; k < i; ++k)
            if (IsWord(k, u"怎么") || IsWord(k, u"这么") || IsWord(k, u"那么"))
                return true;
        return false;
    }

    // Only aspects, complements and final particles from i to the end: 看过吗, 吃完了.
    bool OnlyEndsAfter(size_t i, size_t to) const {
        for (; i < to; ++i)
            if (!m_tokens[i].Is(C::Aspect) && !m_tokens[i].Is(C::Complement) && !m_tokens[i].Is(C::Final))
                return false;
        return true;
    }

    // Something to read among the words: 书, 小说, 报纸, 杂志, 信.
    // 门, 窗户, 宝箱: what is opened by hand, 開ける; a file or a program is opened as 開く.
    bool OpenedByHand(size_t from, size_t to) const {
        static constexpr std::u16string_view kThings[] = {u"门",   u"大门", u"窗",   u"窗户", u"宝箱", u"箱子",
                                                          u"盒子", u"抽屉", u"盖子", u"瓶子", u"柜子", u"房门"};
        return to > from && m_tokens[to - 1].type == TokenType::Word && IsOneOf(Surface(to - 1), kThings);
    }

    // 灯, 电视, 空调: what is switched on (つける) and off (消す).
    bool SwitchedOn(size_t from, size_t to) const {
        static constexpr std::u16string_view kThings[] = {u"灯", u"电灯", u"电视", u"空调", u"收音机", u"暖气", u"台灯"};
        return to > from && m_tokens[to - 1].type == TokenType::Word && IsOneOf(Surface(to - 1), kThings);
    }

    // A lamp switched on or off is a light, 明かり.
    void CallLampLight(Pieces& out, size_t thing) const {
        for (Piece& p : out)
            if (p.text == u"灯" && p.sourceLength == 1 && p.sourceStart == m_tokens[thing].start)
                p.text = u"明かり";
    }

    bool ReadThing(size_t from, size_t to) const {
        static constexpr std::u16string_view kRead[] = {u"小说", u"报纸", u"杂志", u"信", u"漫画", u"文章", u"报告"};
        for (size_t k = from; k < to; ++k)
            if (m_tokens[k].type == TokenType::Word && (Surface(k).back() == u'书' || IsOneOf(Surface(k), kRead)))
                return true;
        return false;
    }

    // 都 at i: after 每, 所有, 一切 in its clause nothing, as they say it (一切都会好的); after
    // people all of them, みんな (我们都, 村里的人都, 他们俩都); otherwise all of it, 全部 (我都吃完了,
    // 这些书都).
    std::u16string_view AllOf(size_t i) const {
        size_t k = i;
        while (k > 0 && !EndsClause(m_tokens[k - 1]))
            --k;
        if (EveryBefore(k, i))
            return {};
        for (; k < i; ++k) {
            const std::u16string_view w = Surface(k);
            if (m_tokens[k].type == TokenType::Word &&
                (w.back() == u'们' || w.back() == u'人' || w == u"俩" || w == u"大伙儿"))
                return u"みんな";
        }
        return u"全部";
    }

    // 我们, 咱们 among the words before the verb: 明天我们一起去吧.
    bool AmongWe(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (IsWord(k, u"我们") || IsWord(k, u"咱们"))
                return true;
        return false;
    }

    // A subject other than us, or a modal of supposing, among the words before the verb.
    bool NamesSomeoneElse(size_t from, size_t to) const {
        static constexpr std::u16string_view kOthers[] = {u"你", u"您", u"你们", u"他", u"她", u"它", u"他们",
                                                         u"她们", u"我", u"会", u"应该", u"大概", u"可能"};
        for (size_t k = from; k < to; ++k) {
            if (m_tokens[k].type == TokenType::Word && (m_tokens[k].wordClass == 'N' || m_tokens[k].wordClass == 'M'))
                return true;
            for (std::u16string_view w : kOthers)
                if (Surface(k) == w)
                    return true;
        }
        return false;
    }

    // 我给你打电话吧: the speaker before the verb offers to do it (電話をかけよう); 会, 可能, 应该
    // would suppose instead.
    bool SpeakerOffers(size_t from, size_t to) const {
        if (from >= to || !IsWord(from, u"我"))
            return false;
        for (size_t k = from + 1; k < to; ++k)
            if (m_tokens[k].Is(C::Modal) && (m_tokens[k].function->surface == u"会" ||
                                             (m_tokens[k].function->features & (kZhMay | kZhShould))))
                return false;
        return true;
    }

    bool HasStill(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k)
            if (IsWord(k, u"还"))
                return true;
        return false;
    }

    // Question words that ask how or why: adverbs before the verb, no subject.
    bool IsQuestionAdverb(size_t i) const {
        const char16_t first = m_source[m_tokens[i].start];
        return m_tokens[i].type == TokenType::Word && m_tokens[i].wordClass == 'R' &&
               (first == u'为' || first == u'怎' || first == u'如') &&
               (IsWord(i, u"为什么") || IsWord(i, u"怎么") || IsWord(i, u"怎样") ||
                IsWord(i, u"如何"));
    }

    // 最好 before a verb: had better.
    bool IsBetter(size_t i) const {
        return m_tokens[i].wordClass == 'A' && IsWord(i, u"最好") && i + 1 < m_tokens.size() &&
               (IsVerb(i + 1) || IsAdjunctStart(i + 1));
    }

    // Only the reader before 请: nothing, 你 or 您.
    bool AddressesReader(size_t from, size_t at) const {
        for (size_t k = from; k < at; ++k)
            if (!IsWord(k, u"你") && !IsWord(k, u"您") && !IsWord(k, u"你们"))
                return false;
        return true;
    }

    // Words of a time gone by, which put the clause in the past: 昨天买的电脑.
    bool IsPastTime(size_t i) const {
        if (m_tokens[i].type != TokenType::Word || m_tokens[i].wordClass != 't')
            return false;
        const std::u16string_view w = Surface(i);
        static constexpr std::u16string_view kWords[] = {u"昨天", u"前天", u"昨晚",   u"昨天晚上", u"去年",
                                                         u"前年", u"上周", u"上个月", u"刚才",     u"小时候"};
        return IsOneOf(w, kWords);
    }

    // A number in figures or in Chinese numerals: 7, 七, 两, 十二.
    bool IsNumeral(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        if (t.type == TokenType::Number)
            return true;
        if (t.type != TokenType::Word || t.wordClass != 'U')
            return false;
        for (char16_t c : Surface(i))
            if (std::u16string_view(u"〇零一二三四五六七八九十百千万两几").find(c) ==
                std::u16string_view::npos)
                return false;
        return true;
    }

    // A time of the clock, with the part of the day before it: 下午两点, 七点半, 三点十分. The end,
    // or i when there is none.
    size_t ClockTime(size_t i) const {
        size_t k = i;
        if (m_tokens[k].type == TokenType::Word && m_tokens[k].wordClass == 't' &&
            k + 1 < m_tokens.size() && IsNumeral(k + 1))
            ++k;
        if (!IsNumeral(k) || k + 1 >= m_tokens.size() ||
            !(IsWord(k + 1, u"点") || IsWord(k + 1, u"点钟")))
            return i;
        k += 2;
        if (k < m_tokens.size() && IsWord(k, u"半"))
            ++k;
        else if (k + 1 < m_tokens.size() && IsNumeral(k) && IsWord(k + 1, u"分"))
            k += 2;
        return k;
    }

    // Where the adverbs of degree before the word at i begin.
    size_t DegreeOf(size_t from, size_t i) const {
        while (i > from && m_tokens[i - 1].type == TokenType::Word &&
               m_tokens[i - 1].wordClass == 'F')
            --i;
        return i;
    }

    // An adjective before its noun: 多い, 明確な, 健康の.
    Piece AttributiveAdjective(size_t i) const {
        const Sense& s = m_tokens[i].senses[0];
        Piece p = WordPiece(m_tokens[i], 0, false);
        if (s.kind.wordClass == kAdjectiveClass && s.kind.conjugation != kAdjectiveType)
            p.text = m_arena.Join(p.text, u"な");
        else if (s.kind.wordClass != kAdjectiveClass && s.kind.wordClass != kVerbClass)
            p.text = m_arena.Join(p.text, u"の"); // an adjective that is a noun in Japanese: 健康の
        return p;
    }

    // An adjective as an adverb: 詳しく, 簡単に.
    Piece AdverbialAdjective(size_t i) const {
        Piece p = WordPiece(m_tokens[i], 0, false);
        const Sense& s = m_tokens[i].senses[0];
        if (s.kind.wordClass == kAdjectiveClass && s.kind.conjugation == kAdjectiveType &&
            p.text.size() > 1 && p.text.back() == u'い')
            p.text = m_arena.Join(p.text.substr(0, p.text.size() - 1), u"く");
        else if (s.kind.wordClass != kAdverbClass)
            p.text = m_arena.Join(p.text, u"に");
        return p;
    }

    // A verb as a word of the dictionary, not 是 or 有.
    bool IsPlainVerb(size_t i) const { return m_tokens[i].type == TokenType::Word && IsVerb(i); }

    // What may stand between verbs that share one object: 、, 和, 与, 及, 或 and, between bare
    // verbs, 并 and 而.
    bool JoinsVerbs(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        if (t.type == TokenType::Punctuation)
            return m_source[t.start] == u'、';
        return t.Is(C::Join) || IsClauseLink(i);
    }

    // 并, 并且, 而: "and" between clauses, which Japanese says with the first verb's
    // continuative form.
    bool IsClauseLink(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        if (!t.Is(C::Conjunction))
            return false;
        const std::u16string_view w = t.function->surface;
        return w == u"并" || w == u"并且" || w == u"而";
    }

    // 而, 而且, 并且 between two adjectives: one quality and another (简单而有效).
    bool LinksAdjectives(size_t i) const {
        if (i == 0 || i + 1 >= m_tokens.size() || !m_tokens[i].Is(C::Conjunction) || !IsAdjective(i - 1) ||
            !IsAdjective(i + 1))
            return false;
        const std::u16string_view w = m_tokens[i].function->surface;
        return w == u"而" || w == u"而且" || w == u"并且";
    }

    // An adjective written to go on to the next one: 簡単で, 高く.
    Piece LinkedAdjective(size_t i) const {
        Piece p = WordPiece(m_tokens[i], 0, false);
        const Sense s = m_tokens[i].senses[0];
        if (s.kind.wordClass == kAdjectiveClass && s.kind.conjugation == kAdjectiveType)
            p.text = Inflected(s.text, s.kind, kFormConnective);
        else
            p.text = m_arena.Join(p.text, u"で");
        return p;
    }

    // Nouns of time and place that end a clause rather than name a thing: 受侵害时.
    bool IsPlace(size_t i) const {
        const std::u16string_view w = m_source.substr(m_tokens[i].start, m_tokens[i].length);
        static constexpr std::u16string_view kWords[] = {
            u"时",   u"时候", u"前",   u"后",   u"以前", u"以后", u"中",   u"上",
            u"下",   u"里",   u"内",   u"外",   u"间",   u"时期", u"期间", u"之前",
            u"之后", u"之下", u"之中", u"之间", u"之内", u"之外", u"附近", u"周围", u"旁边", u"对面",
            u"前面", u"后面", u"上面", u"下面", u"里面", u"外面", u"中间", u"深处"};
        for (std::u16string_view p : kWords)
            if (w == p)
                return true;
        return false;
    }

    bool IsTime(size_t i) const {
        const std::u16string_view w = m_source.substr(m_tokens[i].start, m_tokens[i].length);
        static constexpr std::u16string_view kWords[] = {u"时",   u"时候", u"以前", u"以后",
                                                         u"时期", u"期间", u"之后"};
        for (std::u16string_view p : kWords)
            if (w == p)
                return true;
        return false;
    }

    // Before an adjective with 的: nothing, an adverb of degree, or numbers, measures and
    // demonstratives (一个丰富的, 非常清晰的), not a noun of its own.
    bool OnlyDeterminers(size_t from, size_t to) const {
        for (size_t k = from; k < to; ++k) {
            const ChineseToken& t = m_tokens[k];
            if (((t.type == TokenType::Word && (t.wordClass == 'F' || IsWord(k, u"这么") || IsWord(k, u"那么"))) ||
                 t.Is(C::Perfect)) &&
                k + 1 == to)
                continue;
            if (t.type == TokenType::Number || t.Is(C::Demonstrative) || t.Is(C::Measure) ||
                (t.type == TokenType::Word && (t.wordClass == 'U' || t.wordClass == 'M')))
                continue;
            return false;
        }
        return true;
    }

    // A word that can stand in a noun phrase.
    bool IsNounLike(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        if (t.type == TokenType::UnknownKanji || t.type == TokenType::Latin || t.type == TokenType::Number)
            return true;
        if (t.type == TokenType::Function)
            return t.Is(C::Demonstrative) || t.Is(C::Measure);
        // A verb whose Japanese is a plain noun names a thing: 比赛, コンクール.
        if (t.type == TokenType::Word && t.wordClass == 'V' && !t.senses.empty())
            return !IsPredicateKind(t.senses[0].kind);
        return t.type == TokenType::Word && !t.senses.empty() &&
               !IsJapaneseVerb(t.senses[0].kind) && t.wordClass != 'V' && t.wordClass != 'A' &&
               t.wordClass != 'F' && t.wordClass != 'd' && t.wordClass != 'J' && t.wordClass != 't';
    }

    // 火车, 船, 公交车: what carries people, which 开 sets going (出る).
    bool IsVehicle(size_t i) const {
        static const CWordSet kVehicles = {u"火车", u"车",   u"船",   u"飞机", u"公交车", u"公共汽车",
                                           u"电车", u"汽车", u"列车", u"地铁", u"巴士",   u"大巴"};
        return m_tokens[i].type == TokenType::Word && kVehicles.Has(Surface(i));
    }

    // 导出为, 转换为, 设置为: what the thing is made into takes に (SVG形式にエクスポートする),
    // what it is taken as と (無罪と見なす).
    bool TurnsInto(size_t verb) const {
        static const CWordSet kMaking = {u"导出", u"转换", u"设置", u"设", u"保存", u"存", u"更改", u"改",
                                         u"修改", u"重命名", u"变", u"改变", u"翻译", u"调整", u"还原",
                                         u"恢复", u"缩小", u"放大", u"切换", u"改名", u"输出", u"编码"};
        return m_tokens[verb].type == TokenType::Word && kMaking.Has(Surface(verb));
    }

    // 原来是 with a noun and nothing else: it was that all along.
    bool IsFoundOut(size_t from, size_t to) const {
        if (from + 2 >= to || !IsWord(from, u"原来") || !m_tokens[from + 1].Is(C::Copula) ||
            m_tokens[from + 1].function->surface != u"是")
            return false;
        size_t end = BeforeFinals(from + 2, to);
        return end > from + 2 && AllNounLike(from + 2, end);
    }

    // 好, 好吧, 好啦, 好的 opening the sentence up to the comma at end: yes, agreed.
    bool IsAgreeing(size_t end) const {
        if (end == 0 || !(IsWord(0, u"好") || IsWord(0, u"好的") || IsWord(0, u"好吧") || IsWord(0, u"好啦")))
            return false;
        for (size_t k = 1; k < end; ++k)
            if (!m_tokens[k].Is(C::Final) && !m_tokens[k].Is(C::De))
                return false;
        return true;
    }

    // 按住, or 按 with the result 住: holding a key or a button down.
    bool HoldsDown(size_t verb) const {
        return IsWord(verb, u"按住") || (IsWord(verb, u"按") && verb + 1 < m_tokens.size() &&
                                         m_tokens[verb + 1].Is(C::Complement) && Surface(verb + 1) == u"住");
    }

    // 走, 跑, 飞, 爬: ways of going somewhere.
    bool IsMotionVerb(size_t i) const {
        static const CWordSet kWays = {u"走", u"跑", u"飞", u"爬", u"游", u"冲", u"逃", u"赶", u"搬"};
        return m_tokens[i].type == TokenType::Word && kWays.Has(Surface(i));
    }

    // 坐下, 站起来, 跑过来: a motion that ends where the next action begins.
    bool IsMotionDone(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        // 走过去看看, 跑回来拿: going across, back, in or out, then what is done there.
        if (t.type == TokenType::Word && (IsWord(i, u"走") || IsWord(i, u"跑")) && i + 1 < m_tokens.size() &&
            m_tokens[i + 1].Is(C::Complement) && m_tokens[i + 1].length == 2 &&
            std::u16string_view(u"过回进出").find(m_source[m_tokens[i + 1].start]) != std::u16string_view::npos)
            return true;
        if (t.type != TokenType::Word || t.length < 2 || t.length > 3)
            return false;
        const char16_t last = m_source[t.start + t.length - 1];
        if ((last != u'来' && last != u'下' && last != u'起') || !IsPlainVerb(i))
            return false;
        const std::u16string_view w = Surface(i);
        static constexpr std::u16string_view kEnds[] = {u"下来", u"起来", u"过来", u"进来", u"出来", u"回来"};
        if (w.size() == 3 && IsOneOf(w.substr(1), kEnds))
            return true;
        return w.size() == 2 && (w == u"坐下" || w == u"躺下" || w == u"蹲下" || w == u"跪下" || w == u"站起");
    }

    // A noun of a thing that has a top and an underside: not a person, a place word already
    // (门口) nor a field or a gathering (世界上, 会议上, 历史上: 世界で).
    bool IsLocatedThing(size_t i) const {
        static const CWordSet kAbstract = {u"世界", u"网",   u"网络", u"会议", u"会",   u"历史", u"事实",
                                           u"实际", u"基本", u"理论", u"原则", u"表面", u"社会", u"市场",
                                           u"路",   u"晚",   u"早",   u"线",   u"身",   u"手",   u"面"};
        const ChineseToken& t = m_tokens[i];
        return t.type == TokenType::Word && t.wordClass == 'N' && IsNounLike(i) && !IsPersonalPronoun(i) &&
               !IsPlace(i) && !IsPlaceWord(i) && !kAbstract.Has(Surface(i));
    }

    // Verbs whose object is itself a verb with its object: 开始写信, 喜欢看电影. After the
    // others, a verb straight before a noun modifies it: 删除指定文件, 指定したファイルを削除する.
    bool TakesVerbObject(size_t i) const {
        const std::u16string_view v = m_source.substr(m_tokens[i].start, m_tokens[i].length);
        static const CWordSet kWords = {
            u"开始", u"继续", u"喜欢", u"爱",   u"希望", u"决定", u"停止", u"学习", u"学",
            u"准备", u"同意", u"拒绝", u"试图", u"尝试", u"打算", u"计划", u"帮助", u"帮",
            u"请",   u"要求", u"允许", u"禁止", u"负责", u"去",   u"来",   u"忘记", u"忘",
            u"记得", u"需要", u"用",   u"使用", u"保证", u"注意", u"避免", u"敢",   u"习惯",
            u"考虑", u"建议", u"鼓励", u"教",   u"叫",   u"让",   u"使",   u"进行", u"加以",
            u"觉得", u"认为", u"知道", u"看见", u"听见", u"发现", u"感到", u"享有", u"享受",
            u"受",   u"受到", u"遭受", u"得到", u"获得", u"给予", u"予以", u"实行", u"实现",
            u"包括", u"包含", u"要",   u"待",   u"有",   u"丧失", u"失去"};
        return kWords.Has(v);
    }

    // 标准输出, 目录更改: a verb that is a noun in Japanese, last after a noun, ends the compound.
    bool EndsCompound(size_t k, size_t from, size_t end) const {
        if (k + 1 != end || k == from || !IsSuruNoun(k) || IsOutcome(k))
            return false;
        const ChineseToken& before = m_tokens[k - 1];
        // 法律的平等保护: an adjective after 的 as well.
        if (IsAdjective(k - 1) && k >= from + 2 && m_tokens[k - 2].Is(C::De))
            return true;
        return before.type == TokenType::Word && before.wordClass == 'N' && IsNounLike(k - 1);
    }

    // 按回车键确认: pressing a key or a button, then the action it does, エンターキーを押して確認する.
    bool PressesKey(size_t verb, size_t k) const {
        if (!(IsWord(verb, u"按") || IsWord(verb, u"按下") || IsWord(verb, u"点击") || IsWord(verb, u"单击")))
            return false;
        const std::u16string_view key = Surface(k - 1);
        return !key.empty() && (key.back() == u'键' || key.back() == u'钮');
    }

    bool IsSuruNoun(size_t k) const {
        const ChineseToken& t = m_tokens[k];
        return t.type == TokenType::Word && !t.senses.empty() && t.senses[0].kind.wordClass == kNounClass &&
               t.senses[0].kind.subclass == kSuruNounSubclass;
    }

    // 通过修改配置文件来改变: where an action after 通过 is the means of the verb after 来, where
    // that 来 stands; else end.
    size_t MeansLinkAfter(size_t i, size_t end) const {
        if (!m_bThrough || i == 0 || !m_tokens[i - 1].Is(C::Preposition) || m_tokens[i - 1].function->surface != u"通过" ||
            !IsPlainVerb(i))
            return end;
        for (size_t k = i + 1; k + 1 < end; ++k) {
            if (m_tokens[k].type == TokenType::Punctuation)
                return end;
            if (IsWord(k, u"来") && IsPlainVerb(k + 1))
                return k;
        }
        return end;
    }

    // 拖动滑块来调整音量: 来 between the means and the verb it serves says nothing of coming;
    // the verb after it is the next clause's.
    size_t PastMeansLink(size_t k, size_t end) const {
        return IsWord(k, u"来") && k + 1 < end && IsPlainVerb(k + 1) ? k + 1 : k;
    }

    bool IsInstrument(size_t k) const {
        return IsWord(k, u"用") || IsWord(k, u"使用") || IsWord(k, u"利用");
    }

    // 失败, 成功 after another verb: that action is what fails.
    // A noun of a thing, not a person's name or a pronoun.
    bool IsThingNoun(size_t k) const {
        const ChineseToken& t = m_tokens[k];
        // 设置已更改: an action standing as the subject is a thing too (設定).
        return t.type == TokenType::Word && (t.wordClass == 'N' || t.wordClass == 'V') &&
               !t.senses.empty() && t.senses[0].kind.wordClass == kNounClass;
    }

    // Actions that happen of themselves: 操作已完成, 处理已中断.
    bool IsSelfAction(size_t k) const {
        const std::u16string_view w = Surface(k);
        static constexpr std::u16string_view kWords[] = {
            u"完成", u"成功", u"失败", u"结束", u"开始", u"存在", u"发生", u"中断",
            u"停止", u"出现", u"到达", u"登录", u"启动", u"运行", u"过期", u"变化",
            u"增加", u"减少", u"毕业", u"出发", u"损坏", u"崩溃", u"失效"};
        for (std::u16string_view a : kWords)
            if (w == a)
                return true;
        return false;
    }

    bool IsCompletion(size_t k) const {
        return m_tokens[k].type == TokenType::Word &&
               (IsWord(k, u"完成") || IsWord(k, u"结束") || IsWord(k, u"完毕"));
    }

    bool IsOutcome(size_t k) const {
        const std::u16string_view w = m_source.substr(m_tokens[k].start, m_tokens[k].length);
        return m_tokens[k].type == TokenType::Word && (w == u"失败" || w == u"成功");
    }

    // A verb that modifies a noun through 的 before the next verb: 我读的书.
    bool InModifier(size_t i, size_t end) const {
        // 是 is the verb of its own clause: 这是我的书.
        if (m_tokens[i].Is(C::Copula))
            return false;
        // 有权享受法律的保护: after a modal the verb is the clause's own.
        if (i > 0 && m_tokens[i - 1].Is(C::Modal))
            return IsToBeDone(i - 1, end);
        // 有自己的技能: what is there is the owner's thing, 自分のスキルがある.
        if (m_tokens[i].Is(C::Existence) && i + 2 < end && m_tokens[i + 2].Is(C::De) &&
            (IsPersonalPronoun(i + 1) || IsWord(i + 1, u"自己")))
            return false;
        // Only an adjective, with its adverbs, before 的: it modifies the noun after it, and the
        // verb takes the two as its object (具有丰富的经验).
        bool adjectiveOnly = false;
        // 看见一只白色的猫: a count or a demonstrative after the verb opens its object.
        size_t first = i + 1;
        while (first < end && (m_tokens[first].Is(C::Aspect) || m_tokens[first].Is(C::Complement)))
            ++first;
        // 收到了朋友的信: 了 after the verb tells what was done, by the clause's own verb.
        for (size_t k = i + 1; k < first; ++k)
            if (IsDoneMark(k))
                return false;
        if (first < end &&
            (m_tokens[first].Is(C::Demonstrative) ||
             (IsNumeral(first) && first + 1 < end && m_tokens[first + 1].Is(C::Measure))))
            return false;
        // 见过这么大的鱼: the aspect after the verb, and 这么 as an adverb of degree.
        auto isDegree = [&](size_t k) {
            const ChineseToken& t = m_tokens[k];
            return t.type == TokenType::Word &&
                   (t.wordClass == 'F' || (t.length == 2 && m_source[t.start + 1] == u'么' &&
                                           (m_source[t.start] == u'这' || m_source[t.start] == u'那')));
        };
        for (size_t k = first; k < end; ++k) {
            // 找不到我的手机: a pronoun before 的 owns the object, 私の携帯電話.
            if (m_tokens[k].Is(C::De) && k == first + 1 && IsPersonalPronoun(first))
                return false;
            if (m_tokens[k].Is(C::De))
                return !adjectiveOnly;
            if (IsAdjective(k))
                adjectiveOnly = k == first || adjectiveOnly || (k == first + 1 && isDegree(first));
            else if (!(isDegree(k) && k == first) && !LinksAdjectives(k))
                adjectiveOnly = false;
            if (IsVerb(k) || m_tokens[k].Is(C::Preposition) || m_tokens[k].Is(C::Modal) ||
                m_tokens[k].Is(C::Negation))
                return false;
        }
        return false;
    }

    // The word inflected, after the lead if there is one (と思う, 必要がある), kept in the arena.
    PieceText Inflected(std::u16string_view lead, std::u16string_view word, WordKind kind, uint32_t forms) const {
        if (forms == 0 && lead.empty() && IsDictionaryForm(word, kind))
            return word;
        std::u16string& text = m_buffers.inflection;
        text.assign(lead);
        InflectJapanese(word, kind, forms, text);
        return m_arena.Keep(text);
    }

    // A verb in the form the data gives, which no form asked for changes.
    static bool IsDictionaryForm(std::u16string_view word, WordKind kind) {
        if (kind.wordClass != kVerbClass)
            return false;
        if (!IsConjugationType(kind.conjugation) || kind.conjugation >= kAdjectiveType)
            return true;
        const Ending* terminal = EndingIn(kind.conjugation, Form::Terminal);
        return !terminal || EndsWith(word, terminal->text);
    }

    PieceText Inflected(std::u16string_view word, WordKind kind, uint32_t forms) const {
        return Inflected({}, word, kind, forms);
    }

    // The translation of a word with the other translations asked for.
    Piece WordPiece(const ChineseToken& t, uint32_t forms, bool predicate) const {
        Piece p;
        p.sourceStart = t.start;
        p.sourceLength = t.length;
        const std::u16string_view surface = m_source.substr(t.start, t.length);
        switch (t.type) {
        case TokenType::Word: {
            const Sense& s = t.senses[0];
            p.text = predicate ? Inflected(s.text, s.kind, forms) : PieceText(s.text);
            if (t.wordClass == 'F' && t.length == 1 && m_source[t.start] == u'都' && &t >= m_tokens.data() &&
                &t < m_tokens.data() + m_tokens.size() && t.source == WordSource::System)
                p.text = AllOf(size_t(&t - m_tokens.data()));
            const size_t wanted = m_options.alternatives <= 1 ? 1 : size_t(m_options.alternatives);
            if (wanted > 1 && t.senses.size() > 1) {
                std::u16string others;
                for (size_t k = 1; k < t.senses.size() && k < wanted; ++k) {
                    if (!others.empty())
                        others += u'／';
                    others += t.senses[k].text;
                }
                p.text = m_arena.Join(p.text, u'（' + others + u'）');
            }
            break;
        }
        case TokenType::UnknownKanji:
            p.text = m_tables.Map(CharMap::SimplifiedToJapanese, surface, m_arena);
            if (predicate)
                p.text = Inflected(p.text, {kNounClass, kSuruNounSubclass, 0}, forms);
            break;
        case TokenType::Punctuation:
            p.text = Punctuated(surface);
            p.word = false;
            break;
        case TokenType::Space:
            p.text = m_arena.Keep(surface);
            p.word = false;
            break;
        case TokenType::Function:
            p.text = t.function->japanese;
            break;
        default:
            p.text = m_arena.Keep(surface);
            break;
        }
        return p;
    }

    // A nominal span: nouns with their modifiers, 的 as の or as the end of a modifier.
    void Nominal(size_t from, size_t to, Pieces& out) {
        // 你看这个: a demonstrative alone is the thing itself, これ.
        if (to == from + 1 && m_tokens[from].Is(C::Demonstrative) && IsThing(m_tokens[from].function->japanese)) {
            out.push_back(Demonstrative(m_tokens[from]));
            return;
        }
        size_t segment = from;
        for (size_t i = from; i < to; ++i) {
            const ChineseToken& t = m_tokens[i];
            if (t.Is(C::De)) {
                // 安全的、健康的: the comma between two modifiers stays.
                while (segment < i && m_tokens[segment].type == TokenType::Punctuation) {
                    out.push_back(WordPiece(m_tokens[segment], 0, false));
                    ++segment;
                }
                // 很多危险的怪物: many, then the modifier, たくさんの危険な魔物.
                const size_t many = segment + 1 < i && IsWord(segment, u"很") && IsWord(segment + 1, u"多") ? segment + 2
                                    : IsWord(segment, u"很多") || IsWord(segment, u"许多") || IsWord(segment, u"好多") ? segment + 1
                                                                                                    : segment;
                if (many > segment && many < i) {
                    out.push_back(Inserted(u"たくさんの"));
                    segment = many;
                }
                bool clause = false;
                for (size_t k = segment; k < i; ++k)
                    clause = clause || IsVerb(k) || m_tokens[k].Is(C::Preposition);
                // 简单而有效的: adjectives linked by 而, all but the last going on to the next.
                size_t run = i;
                while (run >= segment + 3 && IsAdjective(run - 1) && LinksAdjectives(run - 2))
                    run -= 2;
                if (!clause && run < i && IsAdjective(run - 1) && OnlyDeterminers(segment, run - 1)) {
                    Words(segment, run - 1, out);
                    for (size_t k = run - 1; k + 1 < i; k += 2)
                        out.push_back(LinkedAdjective(k));
                    segment = i - 1;
                }
                if (clause) {
                    // 那把失落的剑: a demonstrative and its measure before the clause are the
                    // noun's, その失われた剣.
                    size_t start = segment;
                    while (start < i && (m_tokens[start].Is(C::Demonstrative) ||
                                         (start > segment && m_tokens[start].Is(C::Measure))))
                        ++start;
                    // 一个穿红衣服的女孩: one, which Japanese leaves unsaid, is nobody's subject.
                    if (start > segment && start < i) {
                        if (!m_tokens[segment].function->japanese.empty())
                            Words(segment, start, out);
                        segment = start;
                    }
                    // A relative clause: Japanese puts it before the noun as it stands.
                    m_bRelative = true;
                    m_bRelativeThing = i + 1 < to && !IsContent(i + 1);
                    // 你说的那家店: the one spoken to, left out where a sentence opens with 你,
                    // is who did it.
                    if (AfterYouLeftOut(segment))
                        out.push_back(Inserted(u"あなたが"));
                    Clause(segment, i, out, true);
                    m_bRelative = false;
                } else if (i > segment && IsAdjective(i - 1) && OnlyDeterminers(segment, i - 1)) {
                    // 丰富的, 非常清晰的: the adjective's own attributive form.
                    Words(segment, i - 1, out);
                    out.push_back(AttributiveAdjective(i - 1));
                } else if (const size_t degree = i > segment ? DegreeOf(segment, i - 1) : segment;
                           i > segment && IsAdjective(i - 1) && degree > segment &&
                           m_tokens[degree - 1].type == TokenType::Word && IsNounLike(degree - 1) &&
                           (degree < i - 1 ||
                            m_tokens[i - 1].senses[0].kind.conjugation == kAdjectiveType)) {
                    // 人口最多的城市: a noun and its adjective before 的, 人口が最も多い都市; a
                    // place before them takes で (世界上: 世界で). After 和 the adjective is one
                    // more noun of a list (权利和自由的); one that is a noun in Japanese too,
                    // without an adverb, makes a compound (基本自由).
                    size_t owner = segment;
                    for (size_t k = segment + 1; k + 1 < degree; ++k) {
                        if (m_tokens[k].type == TokenType::Word && IsPlace(k)) {
                            const bool bare = IsWord(k, u"上") || IsWord(k, u"里");
                            Nominal(segment, bare ? k : k + 1, out);
                            out.push_back(Inserted(IsTime(k) ? u"に" : u"で"));
                            owner = k + 1;
                        }
                    }
                    Nominal(owner, degree, out);
                    if (degree > owner)
                        out.push_back(Inserted(u"が"));
                    Words(degree, i - 1, out);
                    out.push_back(AttributiveAdjective(i - 1));
                } else if (i == segment + 1 && m_tokens[segment].type == TokenType::Word &&
                           !m_tokens[segment].senses.empty() &&
                           m_tokens[segment].senses[0].kind.wordClass == kAdjectiveClass &&
                           m_tokens[segment].senses[0].kind.conjugation != kAdjectiveType &&
                           !IsVerb(segment)) {
                    // 自由的国家: a word that is an adjectival noun in Japanese takes な.
                    Piece p = WordPiece(m_tokens[segment], 0, false);
                    p.text = m_arena.Join(p.text, u"な");
                    out.push_back(std::move(p));
                } else {
                    const size_t before = out.size();
                    Words(segment, i, out);
                    Piece no = WordPiece(t, 0, false);
                    // 所有的: a word whose Japanese ends in の already (すべての) takes no other.
                    if (out.size() > before && !out.back().text.empty() && out.back().text.back() == u'の')
                        no.text = {};
                    out.push_back(std::move(no));
                }
                segment = i + 1;
            }
        }
        Words(segment, to, out);
    }

    // 很多书, 许多人: many before a noun, たくさんの本; 你说的话: the words said are what was said,
    // 言ったこと; 桌子上 ending a phrase of place: the thing's top, 机の上. Before 的 the compound
    // stays (地图上的图标: 地図上の); abstract places take none; 下 is mostly a condition (这种情况下:
    // 情況下で). True where the word at i, or the two from i on, were said; i is then the last.
    bool ManySaidOrTop(size_t& i, size_t from, size_t to, Pieces& out) {
        const ChineseToken& t = m_tokens[i];
        static constexpr std::u16string_view kMany[] = {u"许多", u"好多", u"不少", u"好些"};
        const std::u16string_view w = Surface(i);
        const bool many = i + 1 < to && w.size() == 2 && IsOneOf(w, kMany) && IsNounLike(i + 1) &&
                          m_tokens[i + 1].type == TokenType::Word;
        const bool veryMany = w.size() == 1 && w[0] == u'很' && i + 2 < to && IsWord(i + 1, u"多") &&
                              IsNounLike(i + 2) && m_tokens[i + 2].type == TokenType::Word;
        if (many || veryMany) {
            out.push_back(WordPiece(t, 0, false));
            out.back().text = u"たくさんの";
            if (veryMany)
                ++i;
            return true;
        }
        if (w.size() == 1 && w[0] == u'话' && i >= 2 && m_tokens[i - 1].Is(C::De) &&
            (IsWord(i - 2, u"说") || IsWord(i - 2, u"讲"))) {
            out.push_back(WordPiece(t, 0, false));
            out.back().text = u"こと";
            return true;
        }
        if (w.size() == 1 && w[0] == u'上' && i > from && i + 1 == to && t.source == WordSource::System &&
            IsLocatedThing(i - 1) && !(to < m_tokens.size() && m_tokens[to].Is(C::De))) {
            out.push_back(Inserted(u"の"));
            out.push_back(WordPiece(t, 0, false));
            out.back().text = u"上";
            return true;
        }
        return false;
    }

    // 窗户旁边, 桌子下面: a side of a thing named before it is the thing's, 窓のそば, 机の下.
    bool SideOfThing(size_t i, size_t from) const {
        static constexpr std::u16string_view kSides[] = {u"旁边", u"下面", u"前面", u"后面", u"对面",
                                                         u"外面", u"上面", u"附近", u"里面", u"旁"};
        return i > from && m_tokens[i].source == WordSource::System && m_tokens[i - 1].type == TokenType::Word &&
               (m_tokens[i - 1].wordClass == 'N' || IsPersonalPronoun(i - 1)) && IsNounLike(i - 1) &&
               IsOneOf(Surface(i), kSides);
    }

    // Words in their own order, function words by their Japanese form.
    void Words(size_t from, size_t to, Pieces& out) {
        for (size_t i = from; i < to; ++i) {
            const ChineseToken& t = m_tokens[i];
            if (t.type == TokenType::Function) {
                const ChineseFunction f = t.function->function;
                if (f == C::Measure) {
                    // 这本书: この本; 三本书: 三冊の本; 所: nothing.
                    const bool afterNumber = i > from && IsNumeral(i - 1);
                    // 本宣言, 本条: this one.
                    if (t.function->surface == u"本" && !afterNumber &&
                        !(i > from && m_tokens[i - 1].Is(C::Demonstrative)) && i + 1 < to && IsNounLike(i + 1) &&
                        m_tokens[i + 1].type != TokenType::Function) {
                        out.push_back(Inserted(u"この"));
                        continue;
                    }
                    // 两个小时: a unit of time takes no counter, 二時間.
                    if (afterNumber && i + 1 < to && t.function->surface == u"个" &&
                        (IsWord(i + 1, u"小时") || IsWord(i + 1, u"月") || IsWord(i + 1, u"星期")))
                        continue;
                    // 两个哥哥: people are counted in 人, 二人の兄.
                    if (afterNumber && i + 1 < to && t.function->surface == u"个" && IsCountedPerson(i + 1)) {
                        out.push_back(Inserted(u"人"));
                        out.push_back(Inserted(u"の"));
                        continue;
                    }
                    // 一座古塔: a count with no counter of its own before a thing, 一つの古い塔.
                    if (afterNumber && t.function->japanese.empty() && i + 1 < to && IsNounLike(i + 1) &&
                        m_tokens[i - 1].length == 1 &&
                        std::u16string_view(u"一二三四五六七八九两").find(m_source[m_tokens[i - 1].start]) !=
                            std::u16string_view::npos) {
                        out.push_back(Inserted(u"つの"));
                        continue;
                    }
                    // 看了两遍: a count of times ending the phrase takes no の.
                    if (afterNumber && !t.function->japanese.empty()) {
                        out.push_back(WordPiece(t, 0, false));
                        if (i + 1 < to)
                            out.push_back(Inserted(u"の"));
                    }
                    continue;
                }
                if (f == C::Complement || f == C::Aspect || f == C::Final)
                    continue;
                if (f == C::Copula || f == C::Existence || f == C::Negation || f == C::Modal ||
                    f == C::Progressive)
                    continue;
            }
            // 院子里, 商店里: 里 after a noun only says inside, which the particle after it says.
            if (t.type == TokenType::Word && i > from && IsWord(i, u"里") && IsNounLike(i - 1) &&
                t.source == WordSource::System)
                continue;
            // Asked of few words: their first character tells them apart before anything else.
            if (t.type == TokenType::Word && t.length <= 2) {
                switch (m_source[t.start]) {
                case u'许': case u'好': case u'不': case u'很': case u'话': case u'上':
                    if (ManySaidOrTop(i, from, to, out))
                        continue;
                    if (SideOfThing(i, from))
                        out.push_back(Inserted(u"の"));
                    break;
                case u'旁': case u'下': case u'前': case u'后': case u'对': case u'外': case u'附': case u'里':
                    if (SideOfThing(i, from))
                        out.push_back(Inserted(u"の"));
                    break;
                default:
                    break;
                }
            }
            // 我妈妈, 我们学校: a pronoun before a noun owns it, 私の母.
            if (IsPersonalPronoun(i) && i + 1 < to && m_tokens[i + 1].type == TokenType::Word &&
                m_tokens[i + 1].wordClass == 'N' && IsNounLike(i + 1)) {
                out.push_back(WordPiece(t, 0, false));
                out.push_back(Inserted(u"の"));
                continue;
            }
            // 这家餐厅: a measure word of the data after a demonstrative, as 个 there, says
            // nothing.
            if (t.type == TokenType::Word && t.wordClass == 'S' && i > from &&
                m_tokens[i - 1].Is(C::Demonstrative) && i + 1 < to)
                continue;
            if (t.type == TokenType::Word && IsVerb(i) && t.senses[0].kind.wordClass != kNounClass) {
                out.push_back(WordPiece(t, 0, true));
                continue;
            }
            Piece p = WordPiece(t, 0, false);
            // Chinese numerals are Japanese ones, 两 counting as 二; 点 after a number tells the
            // hour, 七時.
            if (t.type == TokenType::Word && (t.wordClass == 'U' || t.wordClass == 'S')) {
                if (IsWord(i, u"两") && i + 1 < to && !IsVerb(i + 1))
                    p.text = u"二";
                else if (IsNumeral(i) && Surface(i).find(u'两') == std::u16string_view::npos &&
                         Surface(i).find(u'几') == std::u16string_view::npos)
                    p.text = m_arena.Keep(Surface(i));
                else if ((IsWord(i, u"点") || IsWord(i, u"点钟")) && i > from && IsNumeral(i - 1))
                    p.text = u"時";
                else if (IsWord(i, u"天") && i > from && IsNumeral(i - 1))
                    p.text = u"日";  // 三天: 三日
            }
            out.push_back(std::move(p));
        }
    }

    // extra: forms the clause's own verb takes besides its words' (the continuative before
    // the next clause).
    void Clause(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra = 0) {
        const bool relative = m_bRelative;
        const bool relativeThing = m_bRelativeThing;
        const bool meanwhile = m_bMeanwhile;
        m_bRelative = false;
        m_bMeanwhile = false;
        if (from >= to)
            return;
        // Clauses inside clauses inside clauses: past a few, the words stand as they are.
        if (m_nDepth > 16) {
            Words(from, to, out);
            return;
        }
        if (m_source[m_tokens[from].start] == u'每' && EveryStretch(from, to, out, modifier, extra))
            return;
        struct Deeper {
            int& depth;
            explicit Deeper(int& d) : depth(d) { ++depth; }
            ~Deeper() { --depth; }
        } deeper(m_nDepth);
        // 他说：“没关系。”: a quotation mark opening the clause stands before it, not as its
        // subject; a label in quotation marks (“保存”按钮) stays with its words.
        while (from + 1 < to && m_tokens[from].type == TokenType::Punctuation &&
               (m_source[m_tokens[from].start] == u'“' || m_source[m_tokens[from].start] == u'「') &&
               !IsQuoted(from + 1)) {
            out.push_back(Mark(m_tokens[from]));
            ++from;
        }
        if (m_bThen && !modifier && IfOnly(from, to, out))
            return;
        // A conjunction opens the clause as it stands.
        while (from < to && m_tokens[from].Is(C::Conjunction)) {
            out.push_back(WordPiece(m_tokens[from], 0, false));
            if (m_tokens[from].function->japanese != u"もし")
                out.push_back(Inserted(u"、"));
            ++from;
        }
        if (m_bThanks && !modifier && ThanksFor(from, to, out))
            return;
        if (m_bRight && !modifier && RightAsSaid(from, to, out))
            return;
        if (m_bMotion && !modifier && LooksSo(from, to, out))
            return;
        // 这是我第一次坐飞机: the first time one does it, 飛行機に乗るのは初めてだ.
        if (m_bIs && !modifier && from + 3 < to && m_tokens[from].Is(C::Demonstrative) && m_tokens[from + 1].Is(C::Copula)) {
            size_t first = from + 2;
            if (IsPersonalPronoun(first))
                ++first;
            size_t end = BeforeFinals(first + 1, to);
            if (first + 1 < end && IsWord(first, u"第一次") && IsPlainVerb(first + 1)) {
                Clause(first + 1, end, out, true);
                out.push_back(Inserted(u"のは初めてだ"));
                return;
            }
        }
        // 累死了, 热死了: a state so strong one could die of it, 疲れて死にそうだ.
        if (m_bDeath && !modifier) {
            size_t end = BeforeFinals(from, to);
            if (end > from + 2 && IsDoneMark(end - 1) &&
                IsWord(end - 2, u"死") && (IsAdjective(end - 3) || IsPlainVerb(end - 3))) {
                const size_t first = out.size();
                Clause(from, end - 2, out, false, IsAdjective(end - 3) ? kFormConnective : kFormTe);
                // An adjective said alone keeps its plain form: 暑い, 暑くて.
                if (out.size() > first && !out.back().text.empty()) {
                    const std::u16string_view said = out.back().text;
                    if (said.back() == u'い')
                        out.back().text = m_arena.Join(said.substr(0, said.size() - 1), u"くて");
                    else if (said.back() == u'く')
                        out.push_back(Inserted(u"て"));
                }
                out.push_back(Inserted(u"死にそうだ"));
                return;
            }
        }
        // 我们到的时候, 他到了: 到 with nothing after it is the arrival, 着く.
        if (to > from + 1) {
            const bool done = IsDoneMark(to - 1);
            const size_t at = done ? to - 2 : to - 1;
            if (at > from && m_tokens[at].Is(C::Preposition) && m_tokens[at].function->surface == u"到" &&
                AllNounLike(from, at)) {
                // 时间到了: the time has come, 時間になった.
                const bool time = IsWord(at - 1, u"时间") || IsWord(at - 1, u"时候");
                Nominal(from, at, out);
                out.push_back(Inserted(time ? u"に" : modifier ? u"が" : u"は"));
                Piece arrive = WordPiece(m_tokens[at], 0, false);
                arrive.text = time ? Inflected(u"なる", {kVerbClass, 2, 10}, extra | (done ? uint32_t(kFormPast) : 0u))
                                   : Inflected(u"着く", {kVerbClass, 2, 2}, extra | (done ? uint32_t(kFormPast) : 0u));
                out.push_back(std::move(arrive));
                return;
            }
        }
        // 请问您需要帮助吗: a word said to the listener opens the clause before a comma, すみません、.
        if (!modifier && from + 1 < to && m_tokens[from].type == TokenType::Word && m_tokens[from].wordClass == 'I' &&
            !m_tokens[from].senses.empty() && m_tokens[from].senses[0].kind.wordClass == kPhraseClass && m_tokens[from].senses[0].kind.subclass == 1 &&
            m_tokens[from + 1].type != TokenType::Punctuation && !m_tokens[from + 1].Is(C::Final) &&
            !m_tokens[from + 1].Is(C::De)) {
            out.push_back(WordPiece(m_tokens[from], 0, false));
            out.push_back(Inserted(u"、"));
            ++from;
        }
        // 保存文件时发生错误: a clause ending in 时, 后 or 前 inside the sentence is the time of
        // the rest, ファイルを保存するとき、エラーが発生する.
        if (m_bPass && !modifier && PassedThrough(from, to, out, extra))
            return;
        if (m_bBecause && !modifier && ReasonInside(from, to, out, extra))
            return;
        if (m_bCause && !modifier && MovedBy(from, to, out, extra))
            return;
        for (size_t k = from + 1; m_bWhen && k + 1 < to; ++k) {
            const std::u16string_view when = TimeWord(k);
            if (when.empty())
                continue;
            const size_t end = m_tokens[k - 1].Is(C::De) ? k - 1 : k;
            if (end == from || !HasPredicate(from, end) || !HasPredicate(k + 1, to))
                continue;
            // 启动时检查更新, 退出前询问: an action named alone, as a label says it, 起動時に.
            // Not before 的 (解码后的内容) nor a number (保持前两行: the first two).
            const bool named = end == from + 1 && k == end && IsSuruNoun(from) && m_tokens[k].length == 1 &&
                               !m_tokens[k + 1].Is(C::De) && !IsNumeral(k + 1) && !m_tokens[k + 1].Is(C::Measure);
            // 锁定前最后一次机会: a bare 前 inside a clause is as often the noun's.
            if (IsWord(k, u"前") && !named)
                continue;
            if (named) {
                out.push_back(WordPiece(m_tokens[from], 0, false));
                out.push_back(Inserted(when == u"とき" ? u"時に" : when == u"後" ? u"後に" : u"前に"));
                Clause(k + 1, to, out, modifier, extra);
                return;
            }
            Clause(from, end, out, true, when == u"後" ? uint32_t(kFormPast) : 0u);
            out.push_back(Inserted(when == u"前" ? u"前に" : when));
            out.push_back(Inserted(u"、"));
            Clause(k + 1, to, out, modifier, extra);
            return;
        }
        if (m_bWait && !modifier && WaitAMoment(from, to, out))
            return;
        if (m_bHelp && !modifier && HelpsUs(from, to, out))
            return;
        if (m_bTry && !modifier && TriesIt(from, to, out))
            return;
        if (m_bLittle && !modifier && ALittleMore(from, to, out, extra))
            return;
        if (m_bMaybe && !modifier && CannotBe(from, to, out))
            return;
        if (m_bThen && !modifier && WithoutDoing(from, to, out, extra))
            return;
        if (m_bTell && !modifier && AsksToDo(from, to, out, extra))
            return;
        if (m_bThen && m_bPassBy && !modifier && InSoMuchTime(from, to, out, extra))
            return;
        if (m_bOutcome && !modifier && ActionOutcome(from, to, out, extra))
            return;
        if (m_bAgain && !modifier) {
            // 先吃饭再走, 我先刷牙再洗脸: what is done first, then 再 and the next, 食べてから行く.
            for (size_t k = from + 1; k + 1 < to; ++k) {
                if (IsThenAgain(k) && HasPredicate(from, k) && HasPredicate(k + 1, to) &&
                    !m_tokens[k - 1].Is(C::Preposition)) {
                    Clause(from, k, out, false, kFormTe);
                    out.push_back(Inserted(u"から"));
                    Clause(k + 1, to, out, false, extra | (IsRequest(from) ? uint32_t(kFormRequest) : 0u));
                    return;
                }
            }
        }
        if (m_bOne && AsSoonAs(from, to, out, modifier, extra))
            return;
        if (m_bWish && ThinksSo(from, to, out, modifier, extra))
            return;
        if (m_bThink && !modifier && HowDoYouFind(from, to, out))
            return;
        if ((m_bModal || m_bIn) && DoingLeadsTo(from, to, out, modifier, extra))
            return;
        if (m_bNeed && NeedClause(from, to, out, modifier, extra))
            return;
        if (m_bIs && !modifier && extra == 0 && HowItWasDone(from, to, out))
            return;
        if (m_bOnly && OnlyWho(from, to, out, modifier, extra))
            return;
        if (m_bMore && TheMoreTheMore(from, to, out, modifier, extra))
            return;
        if (m_bWhile && WhileDoing(from, to, out, modifier, extra))
            return;
        if (m_bState && !modifier && PlaceHolds(from, to, out, extra))
            return;
        // 你喝咖啡还是喝茶: one action or the other asked, コーヒーを飲む？それともお茶を飲む.
        if (m_bOr && !modifier) {
            for (size_t k = from + 1; k + 1 < to; ++k) {
                if (m_tokens[k].type == TokenType::Word && m_tokens[k].wordClass == 'J' && IsWord(k, u"还是") &&
                    HasPredicate(from, k) && HasPredicate(k + 1, to)) {
                    Clause(from, k, out, false, extra);
                    out.push_back(Inserted(u"？それとも"));
                    Clause(k + 1, to, out, false, extra);
                    return;
                }
            }
        }
        size_t verb = to;
        const size_t lead = IsRequest(from) && m_tokens[from].Is(C::Modal) ? from + 1 : from;
        for (size_t i = from; i < to; ++i) {
            // 列出位置中的内容: a clause opening with its verb gives orders; the verb is its own.
            // 在下面输入您的名字: so does one after the place it is done in.
            const bool opens = (i == from || (i > lead + 1 && m_tokens[lead].Is(C::Preposition) &&
                                              m_tokens[i - 1].type == TokenType::Word &&
                                              m_tokens[i - 1].wordClass == 'L')) &&
                               i + 1 < to && !m_tokens[i + 1].Is(C::De) && IsPlainVerb(i);
            // 下载完成: an action before 完成, 结束 is what comes to its end,
            // ダウンロードが完成する.
            if (i == from && IsSuruNoun(i) && i + 1 < to && IsCompletion(i + 1))
                continue;
            // 操作已完成: an action before 已, 不 or a modal and another verb is what the clause is
            // about.
            const bool opening = i == from || (i == from + 1 && m_tokens[from].Is(C::Demonstrative));
            if (opening && IsSuruNoun(i) && i + 2 < to && IsAdjunctStart(i + 1) &&
                !IsAlso(i + 1) && !IsBetter(i + 1) && m_tokens[i + 1].type == TokenType::Function &&
                IsVerbAfter(i + 2, to) && !IsToBeDone(i + 1, to))
                continue;
            // 更改此设置: an action after 此, 这 is the thing named, この設定.
            if (i > from && (m_tokens[i - 1].Is(C::Demonstrative) || m_tokens[i - 1].Is(C::De)) && IsSuruNoun(i))
                continue;
            // 在设置中更改: an action named after 在 and before 中 or 里 is where, 設定で.
            if (i > from && i + 1 < to && m_tokens[i - 1].Is(C::Preposition) &&
                m_tokens[i - 1].function->surface == u"在" && IsSuruNoun(i) && (IsWord(i + 1, u"中") || IsWord(i + 1, u"里")))
                continue;
            // 通过修改文件来改变设置: the action after 通过 is the means; the verb is after 来.
            if (const size_t link = MeansLinkAfter(i, to); link < to) {
                i = link;
                continue;
            }
            if (IsVerb(i) && (modifier || opens || !InModifier(i, to))) {
                verb = i;
                break;
            }
        }
        if (verb == to) {
            AdjectiveClause(from, to, out, modifier, extra);
            return;
        }
        if (!modifier && HeardSaid(from, verb, to, out, extra))
            return;
        if (m_bThought && !modifier && SaysThat(from, verb, to, out, extra))
            return;
        if (!modifier && Perceives(from, verb, to, out, extra))
            return;
        if (!modifier && ReceivesAction(from, verb, to, out, extra))
            return;
        // 笑着说, 看着我笑了: the action going on while the next is done, 笑って言う, 私を見て笑った.
        if (!modifier && verb + 2 < to && m_tokens[verb + 1].Is(C::Aspect) &&
            m_tokens[verb + 1].function->surface == u"着") {
            for (size_t k = verb + 2; k < to && !m_tokens[k].Is(C::De); ++k) {
                if (IsPlainVerb(k)) {
                    m_bMeanwhile = true;
                    Clause(from, k, out, false, kFormTe);
                    Clause(k, to, out, false, extra);
                    return;
                }
            }
        }
        // 坐下来开始写信, 站起来走了: a motion, then what is done after it, 座って書き始める.
        if (m_bMotion && !modifier && verb + 1 < to && IsMotionDone(verb)) {
            size_t then = verb + 1;
            if (IsWord(then, u"来") || m_tokens[then].Is(C::Complement))
                ++then;
            if (then < to && IsPlainVerb(then)) {
                // 跑回来拿: the coming or going stays with the motion, 走って来て.
                const bool way = m_tokens[verb + 1].Is(C::Complement) && m_tokens[verb + 1].function->features;
                Clause(from, way ? then : verb + 1, out, false, kFormTe);
                Clause(then, to, out, false, extra);
                return;
            }
        }
        // 躺在沙发上睡着了, 坐在窗前看书: where one settles, then what is done there, ソファの上に
        // 横になって眠った.
        if (!modifier && verb + 3 < to && m_tokens[verb + 1].Is(C::Preposition) &&
            m_tokens[verb + 1].function->surface == u"在" && !IsLiking(verb)) {
            size_t k = verb + 2;
            while (k < to && IsNounLike(k) && !IsPlainVerb(k))
                ++k;
            if (k > verb + 2 && k < to && IsPlainVerb(k)) {
                Clause(from, k, out, false, kFormTe);
                Clause(k, to, out, false, extra);
                return;
            }
        }
        // 你可以按空格键跳跃, 可以点击这里下载: what can be done is the second verb's, reached by the
        // first, スペースキーを押して跳躍できる.
        if (!modifier && verb > from && m_tokens[verb - 1].Is(C::Modal) &&
            (m_tokens[verb - 1].function->features & kZhPotential) &&
            !(m_tokens[verb - 1].function->features & (kZhNegative | kZhQuestion)) && IsPressing(verb)) {
            size_t k = verb + 1;
            while (k < to && IsNounLike(k))
                ++k;
            if (k > verb + 1 && k < to && IsPlainVerb(k) && !HasVerb(k + 1, to)) {
                Clause(verb, k, out, false, kFormTe);
                Clause(k, to, out, false, extra | kFormPotential);
                return;
            }
        }
        // 创建、修改和删除文件: verbs side by side share the object that follows the last; the
        // others take their continuative form (作成し、修正し、削除する).
        std::vector<size_t> shared;
        const size_t firstVerb = verb;
        while (verb + 2 < to && JoinsVerbs(verb + 1) && IsPlainVerb(verb) && IsPlainVerb(verb + 2)) {
            shared.push_back(verb);
            verb += 2;
        }
        // 打印版本信息并退出: two clauses side by side, the second opening with its conjunction;
        // not one governing the other. 并 and 而 become the first verb's continuative form.
        if (!modifier) {
            for (size_t k = verb + 1; k < to; ++k) {
                if (m_tokens[k].Is(C::Conjunction) && !LinksAdjectives(k)) {
                    if (IsClauseLink(k) && k + 1 < to) {
                        Clause(from, k, out, false, kFormConnective);
                        out.push_back(Inserted(u"、"));
                        Clause(k + 1, to, out, false, extra);
                        return;
                    }
                    Clause(from, k, out, false);
                    out.push_back(Inserted(u"、"));
                    Clause(k, to, out, false, extra);
                    return;
                }
            }
        }
        uint32_t forms = 0;
        CClausePart subjectPart(m_buffers), adjunctsPart(m_buffers), beforeObjectPart(m_buffers);
        Pieces& subject = subjectPart.Get();
        Pieces& adjuncts = adjunctsPart.Get();
        Pieces& beforeObject = beforeObjectPart.Get();
        bool thingFirst = false;  // a thing said before who does it (这本书你看过吗)
        size_t i = from;
        bool sawAdjunct = false;
        bool onlyTime = true; // 昨天我: the subject after words of time
        bool anySubject = false;
        bool everySubject = false;  // 谁都: 誰でも
        bool about = false;      // 要 before the verb: about to, with 了 at the end
        bool speaks = false;     // 说汉语: a language spoken, 話す
        size_t saying = to;      // 跑步跑得: the verb said again alone, whose Japanese is said
        bool perfect = false;    // 已, 已经 before the verb
        size_t subjectLast = to; // the subject's last word
        size_t subjectFirst = to;
        bool notNow = false;     // 不 before the verb, or cannot after it: 了 then tells a change, not the past
        bool doneAfterVerb = false; // 了 straight after the verb
        bool afterExperience = false; // 过 straight after the verb, then 了 (吃过了, 吃过饭了)
        bool asksWho = false;    // 谁来了: a subject that asks takes が, never は
        bool readThing = false;  // 看 of a book said before the verb: 読む
        bool justDone = false;   // 刚 before the verb: 着いたところだ
        bool mayI = false;       // 可以 before the verb: in a question, asking leave
        while (i < firstVerb) {
            const ChineseToken& t = m_tokens[i];
            // 要删除的文件已不存在: what is to be done, opening the clause, names its subject.
            const bool toBeDone = subject.empty() && !sawAdjunct && IsToBeDone(i, firstVerb);
            // 快跑！, 快过来帮忙！: 快 opening the clause urges, 早く走って.
            // 快到了, 快下雨了: 快 before a verb and 了 is what is about to happen, もうすぐ着く.
            if (Surface(i) == u"快" && i + 1 == firstVerb && firstVerb < to && t.type == TokenType::Word &&
                (Surface(firstVerb).back() == u'了' ||
                 (firstVerb + 1 < to && m_tokens[firstVerb + 1].Is(C::Aspect) &&
                  m_tokens[firstVerb + 1].function->surface == u"了"))) {
                adjuncts.push_back(WordPiece(t, 0, false));
                adjuncts.back().text = u"もうすぐ";
                forms |= kZhSoon;
                sawAdjunct = true;
                onlyTime = false;
                ++i;
                continue;
            }
            if (Surface(i) == u"快" && i == from && i + 1 == firstVerb && !modifier && Urges(to) &&
                Surface(firstVerb).back() != u'了') {
                adjuncts.push_back(WordPiece(t, 0, false));
                adjuncts.back().text = u"早く";
                forms |= kZhRequest | kZhPlainRequest;
                sawAdjunct = true;
                onlyTime = false;
                ++i;
                continue;
            }
            if (t.type == TokenType::Function && !toBeDone) {
                const ChineseFunction f = t.function->function;
                if (f == C::Negation || f == C::Modal || f == C::Progressive || f == C::Perfect) {
                    uint32_t features = t.function->features;
                    notNow = notNow || ((features & kZhNegative) && !(features & kZhPast));
                    // 请 asks the reader, opening the clause or after 你: 他请我吃饭 is an
                    // invitation.
                    if ((features & kZhRequest) && !AddressesReader(from, i))
                        features &= ~uint32_t(kZhRequest);
                    // 我会说日语, 会游泳: 会 before a skill is being able to (話せる); elsewhere it
                    // is what will be.
                    if ((t.function->surface == u"会" || t.function->surface == u"不会") && i + 1 == firstVerb && firstVerb < to && IsSkill(firstVerb))
                        features |= kZhPotential;
                    // 怎么才来, 这么晚才回家: what came only now has happened, 来た.
                    if (t.function->surface == u"才" && i + 1 == firstVerb && SoLateBefore(from, i))
                        features |= kZhPast;
                    // 要导出的文件, 进程要使用的内存: in a clause before a noun, 要 names what is to
                    // be done, エクスポートするファイル; a wish only of a person (我要买的东西).
                    // 明天要下雨: weather to come is no wish, 雨が降る.
                    static constexpr std::u16string_view kWeather[] = {u"下雨", u"下雪", u"刮风", u"打雷", u"天黑", u"天亮"};
                    if (t.function->surface == u"要" && firstVerb < to && m_tokens[firstVerb].type == TokenType::Word &&
                        IsOneOf(Surface(firstVerb), kWeather))
                        features &= ~uint32_t(kZhWant);
                    if (relative && t.function->surface == u"要" &&
                        (subject.empty() || subjectLast >= to || !IsPersonalPronoun(subjectLast)))
                        features &= ~uint32_t(kZhWant);
                    forms |= features;
                    about = about || t.function->surface == u"要";
                    mayI = mayI || t.function->surface == u"可以";
                    // 已经: もう, and the verb in the past.
                    if (f == C::Perfect) {
                        adjuncts.push_back(WordPiece(t, 0, false));
                        perfect = true;
                    }
                    sawAdjunct = true;
                    onlyTime = false;
                    ++i;
                    continue;
                }
                // 在看书: 在 straight before the verb is the action going on.
                if (f == C::Preposition && t.function->surface == u"在" && i + 1 == firstVerb) {
                    forms |= kZhProgressive;
                    sawAdjunct = true;
                    onlyTime = false;
                    ++i;
                    continue;
                }
                // 将在…锁定, 将删除: 将 before a verb or a preposition tells the future.
                if (f == C::Disposal && t.function->surface == u"将" && i + 1 < firstVerb + 1 &&
                    (i + 1 == firstVerb || IsAdjunctStart(i + 1))) {
                    sawAdjunct = true;
                    onlyTime = false;
                    ++i;
                    continue;
                }
                // 和村长说话: 和 opening the clause is with whom, 村長と話す.
                const bool with = f == C::Join && i == from && t.function->surface == u"和";
                if (f == C::Preposition || f == C::Passive || f == C::Causative || f == C::Disposal || with) {
                    size_t end = i + 1;
                    // 在下次启动时, 在周末: 在 before a time says nothing of its own, 次回起動するとき.
                    const auto isTime = [&](size_t k) {
                        return m_tokens[k].type == TokenType::Word && m_tokens[k].wordClass == 't';
                    };
                    const bool timeOnly = f == C::Preposition && t.function->surface == u"在" &&
                                          end < firstVerb && isTime(end);
                    while (end < firstVerb && (timeOnly ? isTime(end) : !IsAdjunctStart(end)))
                        ++end;
                    CClausePart npPart(m_buffers);
                    Pieces& np = npPart.Get();
                    // 在菜单中: 中 after a thing says only where, which で says (メニューで).
                    const bool inside = f == C::Preposition && t.function->surface == u"在" && end > i + 2 &&
                                        (IsWord(end - 1, u"中") || IsWord(end - 1, u"里")) &&
                                        m_tokens[end - 2].type == TokenType::Word &&
                                        ((m_tokens[end - 2].wordClass == 'N' && IsNounLike(end - 2)) ||
                                         (end == i + 3 && IsSuruNoun(end - 2)));
                    const bool means = firstVerb < to && MeansLinkAfter(i + 1, firstVerb + 1) + 1 == firstVerb;
                    if (means) {
                        Clause(i + 1, firstVerb - 1, np, true);
                        np.push_back(Inserted(u"ことで"));
                        Append(adjuncts, np);
                        sawAdjunct = true;
                        onlyTime = false;
                        i = firstVerb;
                        continue;
                    }
                    Nominal(i + 1, inside ? end - 1 : end, np);
                    // The phrases before the verb keep their Chinese order: 将文件从源复制到目标,
                    // ファイルを源から目標にコピーする.
                    Pieces& into = adjuncts;
                    Append(into, np);
                    Piece post = WordPiece(t, 0, false);
                    if (f == C::Preposition && t.function->surface == u"在" && verb < to &&
                        m_tokens[verb].Is(C::Existence))
                        post.text = u"に";
                    // 给我做饭: made for someone, 私のために.
                    if (f == C::Preposition && t.function->surface == u"给" && end == firstVerb &&
                        IsDoneForSomeone(firstVerb))
                        post.text = u"のために";
                    // 被截断: a passive without its agent has no particle.
                    if (!(f == C::Passive && !HasWords(np)) && !timeOnly)
                        into.push_back(std::move(post));
                    if (i > from && IsOnlyWord(i - 1))
                        into.push_back(Inserted(u"のみ"));
                    if (f == C::Passive)
                        forms |= kFormPassive;
                    if (f == C::Causative)
                        forms |= kFormCausative;
                    // 连…都: the も after the noun says the 都 or 也 too.
                    if (f == C::Preposition && t.function->surface == u"连" && end < firstVerb &&
                        (IsAll(end) || IsAlso(end)))
                        ++end;
                    sawAdjunct = true;
                    onlyTime = false;
                    i = end;
                    continue;
                }
            }
            // 谁都不知道, 什么都没吃: 都 after a question word before a negation is none, as 也 there
            // (誰も知らない, 何も食べていない); before anything else, any (誰でも知っている).
            if (IsAll(i) && !subject.empty() && i > from && subjectLast + 1 == i && IsAskedWord(i - 1) && i + 1 < to) {
                if (m_tokens[i + 1].function && (m_tokens[i + 1].function->features & kZhNegative))
                    anySubject = true;
                else
                    everySubject = true;
                SplitAskedFromSubject(subject);
                sawAdjunct = true;
                onlyTime = false;
                ++i;
                continue;
            }
            if (IsAll(i) && EveryBefore(from, i)) {
                // 每天都: the all is said by 每 already.
                sawAdjunct = true;
                onlyTime = false;
                ++i;
                continue;
            }
            if (IsAlso(i)) {
                // 我也: the subject takes も; 也 alone: また.
                if (subject.empty()) {
                    adjuncts.push_back(Inserted(u"また"));
                } else {
                    anySubject = true;
                    if (i > from && subjectLast + 1 == i && IsAskedWord(i - 1))
                        SplitAskedFromSubject(subject);
                }
                sawAdjunct = true;
                onlyTime = false;
                ++i;
                continue;
            }
            if (IsBetter(i)) {
                forms |= kZhBetter;
                sawAdjunct = true;
                onlyTime = false;
                ++i;
                continue;
            }
            if (const size_t end = ClockTime(i); end > i) {
                // 下午两点: 午後二時に.
                Words(i, end, adjuncts);
                adjuncts.push_back(Inserted(u"に"));
                sawAdjunct = true;
                i = end;
                continue;
            }
            // 昨天买的电脑: a time before a verb and 的 belongs to the clause before the noun.
            const bool timeOfModifier =
                subject.empty() && !sawAdjunct && t.type == TokenType::Word && t.wordClass == 't' &&
                i + 1 < firstVerb && IsVerb(i + 1) && HasDe(i + 1, firstVerb);
            // 她高兴地笑了: an adjective before 地 tells how, 嬉しく笑った.
            if (IsAdjective(i) && i + 2 < firstVerb + 1 && m_tokens[i + 1].Is(C::Adverbial)) {
                adjuncts.push_back(AdverbialAdjective(i));
                sawAdjunct = true;
                onlyTime = false;
                i += 2;
                continue;
            }
            if (IsAdjective(i) && (i + 1 == firstVerb || (i + 2 == firstVerb && IsThen(i + 1)))) {
                // 详细说明: an adjective straight before the verb tells how, 詳しく説明する; 容易
                // and 难 how easily it is done, 使いやすい.
                if (IsWord(i, u"多")) {
                    adjuncts.push_back(WordPiece(t, 0, false));
                    adjuncts.back().text = u"もっと";  // 多穿点衣服: もっと服を着て
                } else if (IsWord(i, u"容易"))
                    forms |= kFormEasy;
                else if (IsWord(i, u"难"))
                    forms |= kFormHard;
                else
                    adjuncts.push_back(AdverbialAdjective(i));
                sawAdjunct = true;
                onlyTime = false;
                ++i;
                continue;
            }
            // 冬天过去了: the time that passes is the subject, 冬は過ぎ去った.
            const bool timePasses = t.wordClass == 't' && i == from && firstVerb < to && IsPassingBy(firstVerb);
            if (t.type == TokenType::Word && !timeOfModifier && !timePasses &&
                (t.wordClass == 'F' || t.wordClass == 'd' || t.wordClass == 'J' ||
                 t.wordClass == 't' || IsQuestionAdverb(i))) {
                // 没想到那家伙竟然是犯人: the surprise is said once, by 没想到.
                if ((IsWord(i, u"竟然") || IsWord(i, u"居然")) && SaidBefore(i, u"没想到")) {
                    ++i;
                    continue;
                }
                // 仅在专业版中提供: only is said after the phrase it limits, プロ版でのみ.
                if (IsOnlyWord(i) && i + 1 < firstVerb && m_tokens[i + 1].Is(C::Preposition)) {
                    ++i;
                    continue;
                }
                // 我们也刚到, 我刚吃完饭: just done, 着いたところだ.
                if ((IsWord(i, u"刚") || IsWord(i, u"刚刚")) && i + 1 == firstVerb && !modifier) {
                    justDone = true;
                    sawAdjunct = true;
                    onlyTime = false;
                    ++i;
                    continue;
                }

                adjuncts.push_back(WordPiece(t, 0, false));
                // 你怎么又迟到了: 怎么 before an adverb or a negation asks why, どうして.
                if (IsWord(i, u"怎么") && i + 1 < firstVerb &&
                    (m_tokens[i + 1].Is(C::Negation) ||
                     (m_tokens[i + 1].type == TokenType::Word && m_tokens[i + 1].wordClass == 'F')))
                    adjuncts.back().text = u"どうして";
                if (IsPastTime(i))
                    forms |= kZhPast;
                // 你几点起床: the hour asked for takes に, 何時に起きる.
                if (IsWord(i, u"几点"))
                    adjuncts.push_back(Inserted(u"に"));
                onlyTime = onlyTime && t.wordClass == 't';
                sawAdjunct = true;
                ++i;
                continue;
            }
            if (!sawAdjunct || (subject.empty() && onlyTime)) {
                size_t end = timeOfModifier || toBeDone ? i + 1 : i;
                // 他突然站了起来: an adjective straight before the verb tells how, not who.
                while (end < firstVerb && !IsAdjunctStart(end) && !(end > i && end + 1 == firstVerb && IsAdjective(end)))
                    ++end;
                if (end == i)
                    end = i + 1;
                if (end == i + 1 && t.Is(C::Demonstrative) && !t.function->japanese.empty()) {
                    // 这是: a demonstrative alone is the thing itself, これ.
                    subject.push_back(Demonstrative(t));
                    i = end;
                    continue;
                }
                // 任何人不得…: いかなる人も.
                anySubject = anySubject || (subject.empty() && t.Is(C::Demonstrative) &&
                                            t.function->surface == u"任何");
                // 法律之前人人平等: the place before the subject is where, not who.
                size_t place = end;
                for (size_t k = i + 1; k + 1 < end; ++k)
                    if (m_tokens[k].type == TokenType::Word && IsPlace(k) && !m_tokens[k + 1].Is(C::De))
                        place = k;
                if (place < end) {
                    Nominal(i, place + 1, adjuncts);
                    adjuncts.push_back(Inserted(IsTime(place) ? u"に" : u"で"));
                    i = place + 1;
                    continue;
                }
                // 这本书你看过吗: a thing said first, then who does it, is what is done to it,
                // あなたはこの本を読んだことがある.
                // 你说的话我都听懂了: so is a thing named by what was done to it, あなたが言ったことを.
                if (const size_t doer = end - 1; !modifier && end > i + 2 && IsPersonalPronoun(doer) &&
                                                 !IsPersonalPronoun(doer - 1) && IsPlainVerb(verb) &&
                                                 OnlyEndsAfter(verb + 1, to) &&
                                                 ((t.Is(C::Demonstrative) && !HasPredicate(i, doer)) ||
                                                  (m_tokens[doer - 2].Is(C::De) && IsNounLike(doer - 1) &&
                                                   !m_tokens[doer - 1].Is(C::Measure)))) {
                    Nominal(i, doer, beforeObject);
                    beforeObject.push_back(Inserted(u"を"));
                    readThing = ReadThing(i, doer);
                    thingFirst = true;
                    Nominal(doer, end, subject);
                    subjectFirst = subjectLast = doer;
                    i = end;
                    continue;
                }
                Nominal(i, end, subject);
                subjectFirst = i;
                subjectLast = end - 1;
                asksWho = asksWho || (m_bWho && AsksWho(i, end));
                i = end;
                continue;
            }
            adjuncts.push_back(WordPiece(t, 0, false));
            ++i;
        }
        // 还没吃: not yet, まだ食べていない.
        if ((forms & kZhNegative) && (forms & kZhPast) && HasStill(from, firstVerb))
            forms = (forms & ~uint32_t(kZhPast)) | kZhProgressive;
        // Aspect after the verb, then its object up to the end of the clause.
        size_t after = verb + 1;
        while (after < to && (m_tokens[after].Is(C::Aspect) || m_tokens[after].Is(C::Complement))) {
            forms |= m_tokens[after].function->features;
            notNow = notNow || (m_tokens[after].Is(C::Complement) && (m_tokens[after].function->features & kZhNegative));
            doneAfterVerb = doneAfterVerb || m_tokens[after].function->surface == u"了";
            afterExperience = afterExperience || m_tokens[after].function->surface == u"过";
            ++after;
        }
        // 找不到, 看不见 as words of the data: cannot.
        if (m_tokens[verb].type == TokenType::Word && m_tokens[verb].length == 3 && m_source[m_tokens[verb].start + 1] == u'不')
            notNow = true;
        // 跑得很快: how the action goes, after 得, comes before the verb, とても速く走る (得很 is
        // a word of the data too).
        // 他说汉语说得很好: the verb said again before 得 has its object between, which comes
        // before the verb with を, 中国語をとても上手に話す.
        const size_t said = m_bHow ? SaidAgainBeforeDe(verb, after, to) : verb;
        if (said + 1 < to && ((m_tokens[said + 1].Is(C::Complement) &&
                               m_tokens[said + 1].function->surface == u"得") ||
                              IsWord(said + 1, u"得很"))) {
            size_t end = BeforeFinals(after, to);
            const size_t start = IsWord(said + 1, u"得很") ? said + 2 : said == verb ? after : said + 2;
            // 比我跑得快多了: by far, ずっと速く; the 了 of a comparison says no past.
            const size_t stop = end;
            size_t far = end;
            if (far > start + 1 && IsDoneMark(far - 1))
                --far;
            const bool byFar = far > start + 1 && (IsWord(far - 1, u"多") || IsWord(far - 1, u"多了")) &&
                               IsAdjective(far - 2);
            if (byFar)
                end = far - 1;
            else if (far < end && far > start && IsAdjective(far - 1))
                end = far;  // 跑得比以前快了: the 了 after the quality is the verb's
            if (end > start && IsAdjective(end - 1) && DegreeOf(start, end - 1) == start) {
                if (IsWord(said + 1, u"得很"))
                    adjuncts.push_back(Inserted(u"とても"));
                if (byFar)
                    adjuncts.push_back(Inserted(u"ずっと"));
                Words(start, end - 1, adjuncts);
                // 说得很好, 唱得好: a skill done well, 上手に.
                if (IsWord(end - 1, u"好") && IsSkill(verb))
                    adjuncts.push_back(Inserted(u"上手に"));
                else
                    adjuncts.push_back(AdverbialAdjective(end - 1));
                if (said > after) {
                    Nominal(after, said, beforeObject);
                    beforeObject.push_back(Inserted(u"を"));
                    speaks = SpeaksLanguage(verb, said - 1);
                } else if (said == after) {
                    saying = said;  // 跑步跑得很快: the verb said alone, 走る
                }
                // 他汉语说得很好: the language before the verb is the one spoken.
                speaks = speaks || (subjectLast < verb && SpeaksLanguage(verb, subjectLast));
                after = byFar ? stop : end;
            }
        }
        // 视为无罪, 解释为…, 宣布为…: what the thing is taken as takes と.
        bool takenAs = false;
        if (after < to && IsPlainVerb(verb) && m_tokens[after].Is(C::Copula) &&
            m_tokens[after].function->surface == u"为") {
            takenAs = true;
            ++after;
        } else if (IsPlainVerb(verb) && m_tokens[verb].length == 2 && m_source[m_tokens[verb].start + 1] == u'为') {
            const std::u16string_view w = m_source.substr(m_tokens[verb].start, 2);
            takenAs = w != u"成为" && w != u"作为" && w != u"认为" && w != u"以为" && w != u"因为" && w != u"行为";
        }
        bool question =
            (forms | (m_tokens[verb].function ? m_tokens[verb].function->features : 0)) &
            kZhQuestion;
        size_t objectEnd = to;
        // 吃饭了: 了 after the object too ends the action.
        bool endsDone = false; // 了 after the object
        while (objectEnd > after &&
               (m_tokens[objectEnd - 1].Is(C::Final) || m_tokens[objectEnd - 1].Is(C::Aspect))) {
            if (m_tokens[objectEnd - 1].Is(C::Aspect)) {
                forms |= m_tokens[objectEnd - 1].function->features;
                endsDone = endsDone || m_tokens[objectEnd - 1].function->surface == u"了";
            }
            question = question || (m_tokens[objectEnd - 1].function->features & kZhQuestion);
            // 我们去吧: let us, 行こう; 早点回去休息吧 with nobody named suggests it too, but
            // 他已经到了吧, 会下雨吧 suppose (だろう).
            // 你先走吧: told to the one spoken to, 先に行って.
            // 进来吧, 坐吧: coming in or sitting down is asked of the one spoken to, 入って.
            if (m_tokens[objectEnd - 1].Is(C::Final) &&
                ((m_tokens[objectEnd - 1].function->features & kZhRequest) ||
                 (m_tokens[objectEnd - 1].function->surface == u"吧" && firstVerb == from && ComesOrSits(verb, objectEnd - 1))) &&
                !(forms & (kZhPast | kZhNegative | kZhMay | kZhShould)) && objectEnd == to && !question) {
                forms |= kFormRequest | kFormPlainRequest;
                for (Piece& p : adjuncts)
                    if (p.text == u"まず")
                        p.text = u"先に";
            } else if (m_tokens[objectEnd - 1].Is(C::Final) &&
                m_tokens[objectEnd - 1].function->surface == u"吧" && !(forms & kZhPlainRequest) &&
                (AmongWe(from, firstVerb) || ((!NamesSomeoneElse(from, firstVerb) || SpeakerOffers(from, firstVerb)) &&
                                              !(forms & (kZhPast | kZhNegative | kZhMay | kZhShould)) &&
                                              objectEnd == to && !question)))
                forms |= kFormVolitional;
            --objectEnd;
        }
        // 我们走吧: let us go, 行こう; the one suggesting says who goes.
        if ((forms & kFormVolitional) && subjectFirst == subjectLast && !anySubject &&
            subjectFirst < to && (IsWord(subjectFirst, u"我们") || IsWord(subjectFirst, u"咱们")))
            subject.clear();
        // 不应该发生: should not, which the negation would otherwise lose, 発生してはいけない.
        if ((forms & kZhShould) && (forms & kZhNegative))
            forms = (forms & ~uint32_t(kZhShould | kZhNegative)) | kZhMustNot;
        // 已经不存在: 已经 with 不 is no longer, もう存在しない.
        if (perfect && notNow)
            forms &= ~uint32_t(kZhPast);
        // 没见过: never done, 見たことがない.
        if ((forms & kZhExperience) && (forms & kZhNegative))
            forms &= ~uint32_t(kZhPast);
        // 已经吃过饭了: 过 after 已经 with 了 at the end says the action is done, not that it was
        // ever done (我已经看过这部电影: 見たことがある).
        // 你吃过早饭了吗: 过 with 了 after it, the verb's or the object's, is done as well.
        if ((perfect || afterExperience) && (endsDone || doneAfterVerb) && (forms & kZhExperience) && !(forms & kZhNegative))
            forms = (forms & ~uint32_t(kZhExperience)) | kZhPast;
        // 吃过晚饭之后: 过 before 后 is done first, not ever done (晩ご飯を食べた後).
        if ((extra & kFormPast) && (forms & kZhExperience) && !(forms & kZhNegative))
            forms &= ~uint32_t(kZhExperience);
        // 我们就不去了, 找不到了, 该走了: 了 at the end after 不, cannot or should tells what has
        // come to be so, 行かない, 見つからない, 行くべきだ.
        if ((endsDone || doneAfterVerb) && (notNow || (forms & kZhShould)) && !(forms & kZhExperience))
            forms &= ~uint32_t(kZhPast);
        // 要迟到了, 要下雨了: 要 with 了 at the end is what is about to happen, 遅刻する.
        if (about && (forms & kZhPast)) {
            size_t end = BeforeFinals(verb + 1, to);
            if (IsDoneMark(end - 1))
                forms &= ~uint32_t(kZhWant | kZhPast);
        }
        // A second verb after the object makes its own clause, which the first one governs.
        size_t next = objectEnd;
        for (size_t k = after; k < objectEnd; ++k) {
            // 法律的保护: a verb after 的 is the thing the phrase names.
            // 很多朋友: many, before the noun (たくさんの友達).
            if (k > after && k + 1 < objectEnd && IsWord(k, u"多") && IsWord(k - 1, u"很") && IsNounLike(k + 1))
                continue;
            if (IsVerb(k) && !InLabel(k) && !InModifier(k, objectEnd) && !(k > after && m_tokens[k - 1].Is(C::De)) &&
                !(k > after && m_tokens[k - 1].Is(C::Demonstrative) && IsSuruNoun(k)) &&
                (!EndsCompound(k, after, objectEnd) || PressesKey(verb, k) || IsWord(verb, u"回"))) {
                next = k;
                break;
            }
        }
        // 预定下午两点开始: a time before the second verb is that verb's.
        size_t secondVerb = next;
        if (next < objectEnd && next > after && OnlyTime(after, next))
            next = after;
        // 按ESC键返回主菜单, 找到钥匙打开门: an action with its object and then another, done one
        // after the other, ESCキーを押してメインメニューに戻る; not a verb that takes an action as
        // its object (开始写信), nor a tool (用), nor going somewhere to do it (去买).
        // 坐飞机来, 开车去: riding or driving, then coming, 飛行機に乗って来る, 車を運転して行く.
        const bool rides = next == after && next < objectEnd && (IsWord(next, u"来") || IsWord(next, u"去")) &&
                           m_tokens[verb].type == TokenType::Word &&
                           (EndsWith(m_tokens[verb].senses[0].text, u"乗る") ||
                            EndsWith(m_tokens[verb].senses[0].text, u"運転"));
        if (!modifier && (next > after || rides) && next < objectEnd && IsPlainVerb(next) && m_tokens[verb].type == TokenType::Word &&
            !TakesVerbObject(verb) && !IsInstrument(verb) && !IsWord(verb, u"去") && !IsWord(verb, u"来") &&
            !HasDe(after, next) && !IsDuration(after, next) && shared.empty() &&
            (!m_tokens[after].Is(C::Preposition) || (GoesTo(verb, after) && after + 1 < next)) &&
            (rides || !OnlyTime(after, next)) && NamesThings(GoesTo(verb, after) ? after + 1 : after, next) &&
            !(next + 1 == objectEnd && IsOutcome(next))) {
            m_bMeanwhile = (forms & kZhProgressive) != 0;
            if (HoldsDown(verb)) {
                // 按住Ctrl键单击: the key held down while the next is done, 押しながらクリックする.
                Pieces holding;
                Clause(from, next, holding, false, kFormConnective);
                if (!holding.empty())
                    SaidMeanwhile(holding.back());
                Append(out, holding);
            } else {
                Clause(from, next, out, false, kFormTe);
            }
            Clause(rides ? next : PastMeansLink(next, objectEnd), to, out, false, extra);
            return;
        }
        // 学习日语已经三年了: the time the action has gone on, 勉強してもう三年になる.
        size_t lasted = objectEnd;
        if (objectEnd < to && m_tokens[objectEnd].Is(C::Aspect) && next == objectEnd && !modifier) {
            size_t k = objectEnd;
            if (k > after && IsDurationUnit(k - 1)) {
                --k;
                if (k > after && m_tokens[k - 1].Is(C::Measure))
                    --k;
                const size_t unit = k;
                while (k > after && IsNumeral(k - 1))
                    --k;
                if (k > after && m_tokens[k - 1].Is(C::Perfect))
                    --k;
                if (k < unit && IsNumeral(unit - 1))
                    lasted = k;
            }
        }
        if (lasted < objectEnd) {
            forms &= ~uint32_t(kZhPast);
            Append(out, subject);
            if (!subject.empty())
                out.push_back(Inserted(anySubject ? u"も" : everySubject ? u"でも" : u"は"));
            Append(out, adjuncts);
            if (lasted > after) {
                Nominal(after, lasted, out);
                out.push_back(Inserted(u"を"));
            }
            out.push_back(WordPiece(m_tokens[verb], kFormTe, true));
            Words(lasted, objectEnd, out);
            out.push_back(Inserted(Inflected(u"に", u"なる", {kVerbClass, 2, 10}, extra & kFormConnective)));
            return;
        }
        // 去日本旅行: the place one goes to takes に, and so does what one goes for,
        // 日本に旅行に行く.
        // 去吃饭: what one goes for alone, 食べに行く.
        // 去公园散步: an action named last, after the place, is what one goes for too, 公園に散歩に行く.
        const bool going = IsWord(verb, u"去") || IsWord(verb, u"来");
        const size_t purpose = going && next == objectEnd && objectEnd > after + 1 && IsSuruNoun(objectEnd - 1) &&
                                       m_tokens[objectEnd - 2].type == TokenType::Word && IsNounLike(objectEnd - 2) &&
                                       !m_tokens[after].Is(C::Preposition)
                                   ? objectEnd - 1
                                   : next;
        if (going && after <= purpose && purpose < objectEnd &&
            (IsPlainVerb(purpose) || purpose != next) && (after == purpose || !m_tokens[after].Is(C::Preposition)) &&
            !(IsWord(verb, u"去") ? PredicateOutsideModifier(purpose + 1, objectEnd) : HasPredicate(purpose + 1, objectEnd))) {
            const size_t next = purpose;
            Append(out, subject);
            if (!subject.empty())
                out.push_back(Inserted(anySubject ? u"も" : everySubject ? u"でも" : modifier || asksWho ? u"が" : u"は"));
            Append(out, adjuncts);
            if (after < next) {
                Nominal(after, next, out);
                out.push_back(Inserted(u"に"));
            }
            if (next + 1 < objectEnd) {
                Nominal(next + 1, objectEnd, out);
                out.push_back(Inserted(u"を"));
            }
            out.push_back(IsSuruNoun(next) && next + 1 == objectEnd
                              ? WordPiece(m_tokens[next], 0, false)
                              : WordPiece(m_tokens[next], kFormConnective, true));
            out.push_back(Inserted(u"に"));
            out.push_back(
                WordPiece(m_tokens[verb], (forms & ~uint32_t(kZhQuestion)) | extra, true));
            if (question && !modifier)
                out.push_back(Inserted(u"か"));
            return;
        }
        // 住在东京: 東京に住む; the place after the verb takes the preposition's postposition.
        // Only a clause with an object asks what its verb's object takes.
        const bool hasObject = after < objectEnd;
        std::u16string_view objectParticle = takenAs ? (TurnsInto(verb) ? u"に" : u"と")
                                             : hasObject && (TakesPartnerWithNi(m_tokens[verb]) || AsksPerson(verb, after) ||
                                                             TakenWhere(from, verb, after, objectEnd))
                                                 ? u"に"
                                                 : u"を";
        // 喜欢音乐, 找不到文件: a verb whose Japanese is an adjective takes が (音楽が好きである),
        // but for one whose partner takes に (電車に間に合わない).
        if (m_tokens[verb].type == TokenType::Word && !m_tokens[verb].senses.empty() &&
            m_tokens[verb].senses[0].kind.wordClass == kAdjectiveClass && objectParticle != u"に")
            objectParticle = u"が";
        // 等了两个小时: a length of time takes no particle.
        if (hasObject && IsDuration(after, next))
            objectParticle = u"";
        // 喜欢在家里做饭: what one likes doing may open with where it is done, 家で料理するのが好きだ.
        if (after < next && next < objectEnd && IsLiking(verb) && m_tokens[after].Is(C::Preposition) &&
            IsPlainVerb(next) && m_tokens[after].function->surface == u"在") {
            next = after;
        } else if (after < next && m_tokens[after].Is(C::Preposition)) {
            objectParticle = u"に";
            ++after;
            // 推荐给了朋友: the aspect after the preposition is the verb's.
            while (after < next && m_tokens[after].Is(C::Aspect)) {
                forms |= m_tokens[after].function->features;
                ++after;
            }
        } else if (hasObject && !takenAs && IsOccurrence(m_tokens[verb])) {
            // 发生错误: what happens takes が, エラーが発生する.
            objectParticle = u"が";
        }
        CClausePart objectPart(m_buffers), tailPart(m_buffers);
        Pieces& object = objectPart.Get();
        Pieces& tail = tailPart.Get();
        bool verbModifiesNoun = next == after && next < objectEnd && IsPlainVerb(next) &&
                                m_tokens[next].length == 2 && !TakesVerbObject(verb) && next + 1 < objectEnd &&
                                !IsPlace(objectEnd - 1);
        for (size_t k = next + 1; verbModifiesNoun && k < objectEnd; ++k)
            verbModifiesNoun = IsNounLike(k) && m_tokens[k].type != TokenType::Function;
        bool verbClauseObject = false;
        std::u16string_view stemThen;  // 始める or 続ける after the stem of the verb before
        size_t verbIndex = saying < to ? saying : verb;
        if (verbModifiesNoun) {
            // 删除指定文件: the second verb modifies the noun after it, in the past form.
            object.push_back(WordPiece(m_tokens[next], kFormPast, true));
            Nominal(next + 1, objectEnd, object);
        } else if (next + 1 == objectEnd && IsOutcome(next) && IsSuruNoun(verb) && !modifier) {
            // 创建文件失败: ファイルの作成に失敗する.
            Nominal(after, next, object);
            if (HasWords(object))
                object.push_back(Inserted(u"の"));
            object.push_back(WordPiece(m_tokens[verb], 0, false));
            objectParticle = u"に";
            verbIndex = next;
        } else if (next + 1 == objectEnd && after == next && IsSuruNoun(next) && !IsClauseLink(next)) {
            // 需要认证, 受保护: a lone action is the object itself.
            object.push_back(WordPiece(m_tokens[next], 0, false));
        } else if (after + 1 < next && IsPersonalPronoun(after) && NounPhrase(after + 1, next) &&
                   (IsWord(verb, u"告诉") || IsWord(verb, u"给") || IsWord(verb, u"教") || IsWord(verb, u"问") ||
                    IsWord(verb, u"送") || IsWord(verb, u"还") || IsWord(verb, u"借"))) {
            // 告诉我你的名字: the one told takes に, what is told を, 私にあなたの名前を知らせる.
            Nominal(after, after + 1, object);
            object.push_back(Inserted(u"に"));
            Nominal(after + 1, next, object);
            objectParticle = u"を";
        } else {
            Nominal(after, next, object);
            if (next < objectEnd) {
                Clause(next, objectEnd, tail, true);
                verbClauseObject = !HasWords(object) && HasWords(tail) && IsPlainVerb(secondVerb);
                // 开始写信, 继续工作: the verb's stem, then 始める or 続ける, 書き始める.
                if (verbClauseObject && !modifier && (IsWord(verb, u"开始") || IsWord(verb, u"继续"))) {
                    tail.clear();
                    Clause(next, objectEnd, tail, false, kFormConnective);
                    stemThen = IsWord(verb, u"开始") ? u"始める" : u"続ける";
                }
                // 点击“删除”按钮: a mark before the clause is its own, not lost with an empty object.
                if (!HasWords(object) && HasWords(tail)) {
                    tail.insert(tail.begin(), object.begin(), object.end());
                    object.clear();
                }
            }
        }

        const ChineseToken& v = m_tokens[verbIndex];
        if (!subject.empty()) {
            Append(out, subject);
            // 桌子上有书: a place before 有 takes に, 卓上に本がある.
            // 天上有星星: so does a word of place alone.
            const bool where = v.Is(C::Existence) && firstVerb > from &&
                               m_tokens[firstVerb - 1].type == TokenType::Word &&
                               (firstVerb > from + 1 ? IsPlace(firstVerb - 1) : IsPlaceWord(firstVerb - 1));
            // 有人在敲门: someone, not yet known, takes が.
            const bool someone = subjectFirst == subjectLast && subjectFirst < to && IsWord(subjectFirst, u"有人");
            out.push_back(Inserted(anySubject ? u"も" : everySubject ? u"でも" : where || TimeComes(verb, subjectLast) ? u"に" : modifier || asksWho || someone ? u"が" : u"は"));
        }
        // 你说的话我都听懂了: 都 is said of the thing said first, 言ったことを全部.
        if (thingFirst) {
            Append(out, beforeObject);
            Append(out, adjuncts);
        } else {
            Append(out, adjuncts);
            Append(out, beforeObject);
        }
        // 使用树状格式列出内容: the tool with で, the second verb the clause's own.
        if (IsInstrument(verb) && shared.empty() && HasWords(object) && HasWords(tail) && !verbClauseObject) {
            Append(out, object);
            out.push_back(Inserted(u"で"));
            Clause(PastMeansLink(next, objectEnd), objectEnd, out, modifier, (forms & ~uint32_t(kZhQuestion)) | extra);
            if (question && !modifier)
                out.push_back(Inserted(u"か"));
            return;
        }
        Append(out, tail);
        // 快要到了: about to happen, not done.
        const bool soon = (forms & kZhSoon) != 0;
        if (soon)
            forms &= ~uint32_t(kZhPast | kZhSoon);
        uint32_t inflection = (forms & ~uint32_t(kZhQuestion)) | extra;
        if (meanwhile)
            inflection &= ~uint32_t(kFormProgressive);
        if (justDone)
            inflection |= kFormPast;
        // 我可以进来吗: leave asked for oneself, 入ってもいいですか.
        const bool leave = mayI && question && !modifier && (inflection & kZhPotential) &&
                           (subjectFirst == to ||
                            (subjectFirst == subjectLast && (IsWord(subjectFirst, u"我") || IsWord(subjectFirst, u"我们")))) &&
                           !SaidToYou(verb) && AsksWithMa(verb, to);
        if (leave)
            inflection = (inflection & ~uint32_t(kZhPotential)) | kFormTe;
        // “你怎么了？”他问道: the words of a story that tell who spoke are in its past, 尋ねた.
        static constexpr std::u16string_view kNarrated[] = {u"问道", u"说道", u"答道", u"喊道", u"叫道", u"回答说"};
        if (!modifier && m_tokens[verb].type == TokenType::Word && IsOneOf(Surface(verb), kNarrated))
            inflection |= kFormPast;
        // 我知道: knowing is a state, 知っている; not knowing is 知らない.
        if ((IsWord(verbIndex, u"知道") || IsWord(verbIndex, u"认识")) &&
            !(inflection & (kFormNegative | kFormPast | kFormPotential | kFormWant | kFormTe | kFormConnective |
                            kFormVolitional | kFormRequest | kFormMustNot | kFormMust | kFormShould)))
            inflection |= kFormProgressive;
        // 预定两点开始, 打算去: what is planned, 二時に始まる予定である, 行くつもりである.
        if (verbClauseObject &&
            (IsWord(verb, u"预定") || IsWord(verb, u"计划") || IsWord(verb, u"打算"))) {
            Piece plan = WordPiece(m_tokens[verb], 0, false);
            plan.text = Inflected(IsWord(verb, u"打算") ? u"つもり" : u"予定", u"", {kNounClass, 1, 0}, inflection);
            out.push_back(std::move(plan));
            if (question && !modifier)
                out.push_back(Inserted(u"か"));
            return;
        }
        // 开始写信: a clause as the object is named by こと.
        // 喜欢看书: a liking of what is done takes のが, 本を読むのが好きだ.
        // 询问是否保存: whether, 保存するかどうかを尋ねる.
        if (verbClauseObject && IsPlainVerb(verb) && stemThen.empty())
            out.push_back(Inserted(IsLiking(verb)                ? u"のが"
                                   : AsksWhether(verb, after, objectEnd) ? u"かどうかを"
                                                                   : u"ことを"));
        // 我买的书, 输入的密码: what was done to the thing, 私が買った本, 入力したパスワード; not a
        // lasting state (我喜欢的书), nor the right or the aim the clause tells (受教育的权利).
        // 要导出的文件: what is still to be done stays plain.
        if (relative && inflection == 0 && !about && IsPlainVerb(verbIndex) && !IsState(verbIndex) &&
            (!subject.empty() || (relativeThing && verbIndex + 1 == to)))
            inflection = kFormPast;
        // 文件已删除: a thing that has had the action done to it, ファイルは削除された.
        // 进度会自动保存: so is one that has it done by itself, 自動的に保存される.
        // 自动保存 is one word of the data.
        bool automatic = m_tokens[verbIndex].type == TokenType::Word && m_tokens[verbIndex].length > 2 &&
                         Surface(verbIndex).substr(0, 2) == u"自动";
        for (size_t k = subjectLast + 1; k < verbIndex && subjectLast < to && !automatic; ++k)
            automatic = IsWord(k, u"自动");
        if ((perfect || automatic) && subjectLast < to && object.empty() && tail.empty() &&
            IsThingNoun(subjectLast) && IsSuruNoun(verbIndex) && !IsSelfAction(verbIndex))
            inflection |= kFormPassive;
        if (v.Is(C::Copula)) {
            inflection |= v.function->features;
            if (!object.empty()) {
                Append(out, object);
                Piece copula = WordPiece(v, 0, false);
                copula.text = Inflected(u"", {kNounClass, 1, 0}, inflection);
                out.push_back(std::move(copula));
            }
        } else if (v.Is(C::Existence) || v.Is(C::Negation)) {
            if (v.Is(C::Negation))
                inflection |= kZhNegative;

            // 只有一个苹果: there is only that, りんごしかない.
            const bool only = v.Is(C::Existence) && v.function->surface == u"只有" && HasWords(object);
            if (only)
                inflection |= kZhNegative;
            if (!object.empty()) {
                Append(out, object);
                out.push_back(Inserted(only ? u"しか" : u"が"));
            }
            Piece aru = WordPiece(v, 0, false);
            // 有我呢, 有人吗: a person is there, いる.
            // 我有两个哥哥: people, いる.
            const bool someone = (after + 1 == objectEnd && (IsPersonalPronoun(after) || IsWord(after, u"人"))) ||
                                 (objectEnd > after + 1 && IsCountedPerson(objectEnd - 1)) ||
                                 (objectEnd > after && IsLivingNoun(objectEnd - 1));
            aru.text = someone ? Inflected(u"いる", {kVerbClass, 2, 1}, inflection)
                             : Inflected(u"ある", {kVerbClass, 2, 10}, inflection);
            out.push_back(std::move(aru));
        } else {
            if (HasWords(object)) {
                Append(out, object);
                // 不受任何歧视: いかなる差別も受けない.
                const bool anyObject = after < next && m_tokens[after].Is(C::Demonstrative) &&
                                       m_tokens[after].function->surface == u"任何";
                out.push_back(Inserted(anyObject && objectParticle == u"を" &&
                                               (inflection & (kFormNegative | kFormMustNot))
                                           ? u"も"
                                           : objectParticle));
            }
            // 获取或设置: actions offered as alternatives are nouns, the last one inflected
            // (取得又は設定する).
            const bool either = !shared.empty() && m_tokens[verb - 1].Is(C::Join) &&
                                (m_tokens[verb - 1].function->surface == u"或" ||
                                 m_tokens[verb - 1].function->surface == u"或者");
            bool alternatives = either && IsSuruNoun(verb);
            for (size_t k : shared)
                alternatives = alternatives && IsSuruNoun(k);
            for (size_t k : shared) {
                if (alternatives) {
                    out.push_back(WordPiece(m_tokens[k], 0, false));
                    out.push_back(Inserted(k + 2 == verb ? u"又は" : u"、"));
                    continue;
                }
                // 丢掉或卖掉: one or the other, 捨てるか売る.
                if (either) {
                    out.push_back(WordPiece(m_tokens[k], inflection & (kFormPassive | kFormCausative), true));
                    out.push_back(Inserted(u"か"));
                    continue;
                }
                out.push_back(WordPiece(m_tokens[k], (inflection & (kFormPassive | kFormCausative)) | kFormConnective, true));
                out.push_back(Inserted(u"、"));
            }
            Piece done = WordPiece(v, inflection, true);
            if (speaks || (m_bSay && next == objectEnd && objectEnd > after && SpeaksLanguage(verbIndex, objectEnd - 1)))
                done.text = Inflected(u"話す", {kVerbClass, 2, 5}, inflection);
            // 会议开始: 开始 without an object is what begins, 始まる.
            if (IsArrival(verbIndex))
                done.text = Inflected(TimeComes(verbIndex, subjectLast) ? u"なる" : u"着く",
                                      {kVerbClass, 2, TimeComes(verbIndex, subjectLast) ? uint8_t(10) : uint8_t(2)},
                                      inflection | (IsWord(verbIndex, u"到了") && !soon ? uint32_t(kFormPast) : 0u));
            else if (IsWord(verbIndex, u"开") && !HasWords(object) && tail.empty() && objectEnd == after &&
                     subjectLast < to && IsVehicle(subjectLast))
                done.text = Inflected(u"出る", {kVerbClass, 2, 1}, inflection); // 火车开了: 列車が出た
            else if (IsWord(verbIndex, u"走") && !modifier && !HasWords(object) && tail.empty() && objectEnd == after &&
                     !GoesInOrOut(verbIndex) && !(verbIndex > 0 && (IsWord(verbIndex - 1, u"很久") || IsWord(verbIndex - 1, u"好久"))))
                done.text = Inflected(u"行く", {kVerbClass, 2, 3}, inflection); // 走吧, 怎么走: leaving, going, 行こう
            else if (IsWord(verbIndex, u"看") && (readThing || ReadThing(after, objectEnd)))
                done.text = Inflected(u"読む", {kVerbClass, 2, 9}, inflection); // 看书, 看小说: 本を読む
            else if (m_source[v.start] == u'打' && IsWord(verbIndex, u"打开") && OpenedByHand(after, objectEnd))
                done.text = Inflected(u"開ける", {kVerbClass, 2, 1}, inflection); // 打开门: ドアを開ける
            else if ((IsWord(verbIndex, u"打开") || IsWord(verbIndex, u"开")) && SwitchedOn(after, objectEnd)) {
                done.text = Inflected(u"つける", {kVerbClass, 2, 1}, inflection); // 打开灯: 明かりをつける
                CallLampLight(out, objectEnd - 1);
            } else if ((IsWord(verbIndex, u"关") || IsWord(verbIndex, u"关掉") || IsWord(verbIndex, u"关上")) &&
                       SwitchedOn(after, objectEnd)) {
                done.text = Inflected(u"消す", {kVerbClass, 2, 5}, inflection); // 关灯: 明かりを消す
                CallLampLight(out, objectEnd - 1);
            } else if (!stemThen.empty())
                done.text = Inflected(stemThen, {kVerbClass, 2, 1}, inflection);
            else if (IsWord(verbIndex, u"做") && objectEnd > after && IsWord(objectEnd - 1, u"梦"))
                done.text = Inflected(u"見る", {kVerbClass, 2, 1}, inflection); // 做了一个梦: 夢を見た
            else if (IsWorkAt(verbIndex))
                done.text = Inflected(u"働く", {kVerbClass, 2, 2}, inflection);
            else if (IsWord(verbIndex, u"不见") && subjectLast < to &&
                     (IsPersonalPronoun(subjectLast) || IsLivingNoun(subjectLast)))
                done.text = Inflected(u"いなくなる", {kVerbClass, 2, 10}, inflection); // 女孩不见了
            else if (IsPassingBy(verbIndex))
                done.text = Inflected(u"過ぎ去る", {kVerbClass, 2, 10}, inflection); // 冬天过去了
            else if (IsWord(verbIndex, u"开始") && !HasWords(object) && tail.empty())
                done.text = (inflection & kFormVolitional) ? Inflected(u"始める", {kVerbClass, 2, 1}, inflection)
                                                            : Inflected(u"始まる", {kVerbClass, 2, 10}, inflection);
            else if (relative && inflection == 0 && v.type == TokenType::Word &&
                     v.senses[0].kind.wordClass == kAdjectiveClass &&
                     v.senses[0].kind.conjugation != kAdjectiveType)
                done = AttributiveAdjective(verbIndex);  // 我喜欢的音乐: 私が好きな音楽
            out.push_back(std::move(done));
            if (justDone)
                out.push_back(Inserted(u"ところだ"));
            if (leave)
                out.push_back(Inserted(u"もいい"));
            // 删除”: marks with no word after the verb stay, after it.
            if (!HasWords(object))
                Append(out, object);
        }
        if (question && !modifier)
            out.push_back(Inserted(u"か"));
    }

    static bool HasWords(const Pieces& pieces) {
        for (const Piece& p : pieces)
            if (p.word && !p.text.empty())
                return true;
        return false;
    }

    // Verbs of what happens, whose object is what happens: 発生, 起こる.
    static bool IsOccurrence(const ChineseToken& t) {
        if (t.type != TokenType::Word || t.senses.empty())
            return false;
        const std::u16string_view j = t.senses[0].text;
        if (j.empty() || std::u16string_view(u"発出現起生").find(j[0]) == std::u16string_view::npos)
            return false;
        return j == u"発生" || j == u"出現" || j == u"現れる" || j == u"起こる" || j == u"生じる";
    }

    // Verbs whose place takes に: 去学校, 学校に行く.
    // A 你 or 您 opening the sentence or a clause comes before the token at i, and no token holds it.
    bool AfterYouLeftOut(size_t i) const {
        const size_t start = m_tokens[i].start;
        if (start == 0 || (m_source[start - 1] != u'你' && m_source[start - 1] != u'您') ||
            (i > 0 && m_tokens[i - 1].start + m_tokens[i - 1].length >= start))
            return false;
        return start == 1 || std::u16string_view(u"，。！？；：,.!?;: 「“").find(m_source[start - 2]) !=
                                 std::u16string_view::npos;
    }

    // 走了进来: the verb took the senses of the compound with its direction (入る).
    bool GoesInOrOut(size_t verb) const {
        size_t d = verb + 1;
        if (d < m_tokens.size() && m_tokens[d].Is(C::Aspect))
            ++d;
        if (d >= m_tokens.size() || !m_tokens[d].Is(C::Complement) || m_tokens[d].length != 2)
            return false;
        const char16_t way = m_source[m_tokens[d].start];
        return way == u'进' || way == u'出' || way == u'回';
    }

    // 问老师: the one asked takes に (先生に聞く), a thing asked を.
    bool AsksPerson(size_t verb, size_t object) const {
        return m_source[m_tokens[verb].start] == u'问' && IsWord(verb, u"问") && object < m_tokens.size() &&
               (IsPersonalPronoun(object) || IsCountedPerson(object));
    }

    // Verbs of motion, and others whose partner takes に: 法律に違反する, 団体に属する, 結果に満足する.
    // 把她带回了家: after 把 has named what is moved, the noun after the verb is where it goes,
    // 家に連れて帰った.
    bool TakenWhere(size_t from, size_t verb, size_t after, size_t objectEnd) const {
        bool moved = false;
        for (size_t k = from; k < verb && !moved; ++k)
            moved = m_tokens[k].Is(C::Disposal) && m_tokens[k].function->surface == u"把";
        return moved && objectEnd == after + 1 && IsNounLike(after) && m_tokens[verb].type == TokenType::Word &&
               m_tokens[verb].length == 2 &&
               std::u16string_view(u"回进到").find(m_source[m_tokens[verb].start + 1]) != std::u16string_view::npos;
    }

    static bool TakesPartnerWithNi(const ChineseToken& t) {
        static const CWordSet kWords = {
            u"行く",     u"来る",     u"帰る",   u"入る",   u"着く",   u"到着", u"住む", u"参加",
            u"違反",     u"反する",   u"属する", u"参与",   u"従事",   u"適応", u"適合", u"反対",
            u"会う",     u"似る",     u"頼る",   u"乗る",   u"答える", u"勝つ", u"違背", u"接続",
            u"知らせる", u"アクセス", u"連絡",   u"近づく", u"戻る",   u"渡す",   u"入れる", u"出会う", u"出くわす",
            u"間に合う", u"位置",     u"満足",   u"注目",   u"役立つ", u"協力", u"感心", u"一致",
            u"依存",     u"対応",     u"影響",   u"慣れる", u"気づく", u"合格", u"出席", u"到達",
            u"従う",     u"就任",     u"通じる",   u"間に合わない", u"飛び込む", u"合う"};
        return t.type == TokenType::Word && !t.senses.empty() && kWords.Has(t.senses[0].text);
    }

    bool IsAdjunctStart(size_t i) const {
        const ChineseToken& t = m_tokens[i];
        // 城市的冬天: a word after 的 is the noun it describes.
        if (i > 0 && m_tokens[i - 1].Is(C::De) && t.type == TokenType::Word)
            return false;
        // 高兴地笑: an adjective before 地 tells how.
        if (t.wordClass == 'A' && t.type == TokenType::Word && i + 1 < m_tokens.size() && m_tokens[i + 1].Is(C::Adverbial))
            return !t.senses.empty();
        if (t.type == TokenType::Function) {
            const ChineseFunction f = t.function->function;
            return f == C::Negation || f == C::Modal || f == C::Progressive ||
                   f == C::Preposition || f == C::Passive || f == C::Causative ||
                   f == C::Disposal || f == C::Perfect;
        }
        return t.type == TokenType::Word &&
               (t.wordClass == 'F' || t.wordClass == 'd' || t.wordClass == 't' || IsBetter(i) ||
                IsQuestionAdverb(i));
    }

    // 我觉得这个办法不错, 他说明天会来, 你知道他住在哪里吗: a verb of thinking, saying or knowing
    // before a clause of its own subject takes it with と, or with か where the clause asks:
    // この方法は良いと私は思う, 彼がどこに住むか知っている.
    bool SaysThat(size_t from, size_t verb, size_t to, Pieces& out, uint32_t extra) {
        static constexpr std::u16string_view kThinking[] = {u"觉得", u"认为", u"说", u"相信", u"希望", u"听说",
                                                           u"以为", u"知道", u"问", u"发现", u"记得", u"忘记",
                                                           u"告诉"};
        static constexpr std::u16string_view kFirsts = u"觉认说相希听以知问发记忘告";
        if (m_tokens[verb].type != TokenType::Word ||
            kFirsts.find(m_source[m_tokens[verb].start]) == kFirsts.npos ||
            !IsOneOf(Surface(verb), kThinking))
            return false;
        size_t start = verb + 1;
        while (start < to && m_tokens[start].Is(C::Aspect))
            ++start;
        // 他告诉我他明天要走: the one told, then what: 彼は明日行くと私に言う.
        const bool tells = IsWord(verb, u"告诉");
        const size_t told = start;
        if (tells) {
            if (start + 1 >= to || !IsPersonalPronoun(start))
                return false;
            ++start;
        }
        // 说得很好, 说汉语说得很好: how well it is said, not what.
        if (m_bHow && start < to && (IsWord(start, u"得很") || (m_tokens[start].Is(C::Complement) && Surface(start) == u"得") ||
                                     SaidAgainBeforeDe(verb, start, to) != verb))
            return false;
        const bool subject = start < to && (IsPersonalPronoun(start) || m_tokens[start].Is(C::Demonstrative) ||
                                            (m_bWho && IsAskingWord(start)) ||
                                            (m_tokens[start].type == TokenType::Word &&
                                             (m_tokens[start].wordClass == 'N' || m_tokens[start].wordClass == 't')));
        // 你知道他在哪儿吗: where someone is is a clause too (彼がどこにいるか).
        const bool whereIs = start + 2 < to && m_tokens[start + 1].type == TokenType::Function &&
                             m_tokens[start + 1].function->surface == u"在";
        if (!subject || (!HasPredicate(start + 1, to) && !whereIs))
            return false;
        size_t end = to;
        bool asks = false;
        while (end > start && m_tokens[end - 1].Is(C::Final)) {
            asks = asks || (m_tokens[end - 1].function->features & kZhQuestion);
            --end;
        }
        bool inner = false;  // a question word inside: 哪里, 什么, 为什么, 谁
        for (size_t k = start; k < end && !inner; ++k) {
            const std::u16string_view w = Surface(k);
            inner = w == u"哪里" || w == u"哪儿" || w == u"什么" || w == u"为什么" || w == u"谁" || w == u"怎么" ||
                    w == u"什么时候" || w == u"多少";
        }
        // 她说她要去北京: the one who says it, named again inside, is said once, 彼女は北京に行くと言う.
        const bool namedAgain = from + 1 == verb && start + 1 < end && IsPersonalPronoun(from) &&
                                Surface(from) == Surface(start) && !inner && !asks;
        if (tells) {
            if (from < verb) {
                Nominal(from, verb, out);
                out.push_back(Inserted(u"は"));
            }
            Clause(namedAgain ? start + 1 : start, end, out, true);
            out.push_back(Inserted(inner ? u"か" : u"と"));
            Nominal(told, told + 1, out);
            out.push_back(Inserted(u"に"));
            Piece say = WordPiece(m_tokens[verb], 0, false);
            say.text = Inflected(u"言う", {kVerbClass, 2, 12}, extra | (told > verb + 1 ? uint32_t(kFormPast) : 0u));
            out.push_back(std::move(say));
            if (asks)
                out.push_back(Inserted(u"か"));
            return true;
        }
        if (namedAgain) {
            Nominal(from, verb, out);
            out.push_back(Inserted(u"は"));
            Clause(start + 1, end, out, true);
            out.push_back(Inserted(u"と"));
            Clause(verb, start, out, false, extra);
            return true;
        }
        Clause(start, end, out, true);
        // 我发现钱包不见了: what one finds is so, 財布がなくなったことに気づく; a message's 发现 is
        // what was found (…と発見する).
        if (IsWord(verb, u"发现") && !inner && verb > from && !m_tokens[verb - 1].Is(C::Modal) &&
            !m_tokens[verb - 1].Is(C::Negation) && HasVerb(start + 1, end) && !ReadsAsMessage(m_source)) {
            out.push_back(Inserted(u"ことに"));
            const size_t said = out.size();
            Clause(from, start, out, false, extra);
            for (size_t k = said; k < out.size(); ++k) {
                if (out[k].sourceStart != m_tokens[verb].start || out[k].sourceLength != m_tokens[verb].length)
                    continue;
                const std::u16string_view found = out[k].text;
                if (found == u"発見する" || found == u"発見した")
                    out[k].text = found.back() == u'た' ? u"気づいた" : u"気づく";
            }
            if (asks)
                out.push_back(Inserted(u"か"));
            return true;
        }
        // 你觉得哪个好: what one thinks, asked, takes と all the same (どれが良いと思う).
        const bool thinks = IsWord(verb, u"觉得") || IsWord(verb, u"认为");
        out.push_back(Inserted((inner && !thinks) || IsWord(verb, u"问") ? u"か" : u"と"));
        Clause(from, start, out, false, extra);
        if (asks)
            out.push_back(Inserted(u"か"));
        return true;
    }

    // 按下空格键可以跳跃, 打倒敌人就能获得经验值: an action with its object, then a modal and
    // another verb, is what leads to the second, スペースキーを押すとジャンプできる.
    bool DoingLeadsTo(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        size_t verb = from;
        if (verb < to && IsAdjective(verb))
            ++verb;  // 长按: how it is done
        // 和商人说话可以买东西: with whom, then the action, 商人と話すと買い物できる.
        const bool with = verb + 2 < to && m_tokens[verb].Is(C::Join) && m_tokens[verb].function->surface == u"和" &&
                          IsNounLike(verb + 1);
        if (with) {
            verb += 2;
            while (verb < to && IsNounLike(verb) && !IsPlainVerb(verb))
                ++verb;
        }
        if (verb + 2 >= to || (!with && verb + 3 >= to) || !IsPlainVerb(verb) || m_tokens[verb + 1].Is(C::De))
            return false;
        // 战斗中无法保存: the action and 中 opening the clause are the time of the rest, 戦闘中は.
        if (verb == from && IsSuruNoun(verb) && IsWord(verb + 1, u"中") && HasPredicate(verb + 2, to)) {
            Words(from, verb + 2, out);
            out.push_back(Inserted(u"は"));
            Clause(verb + 2, to, out, modifier, extra);
            return true;
        }
        size_t modal = verb + 1;
        // 点击地图上的图标: 的 inside the object joins its nouns.
        while (modal < to &&
               (IsNounLike(modal) || m_tokens[modal].Is(C::Aspect) || m_tokens[modal].Is(C::Complement) ||
                (m_tokens[modal].Is(C::De) && modal > verb + 1 && modal + 1 < to && IsNounLike(modal + 1))) &&
               !m_tokens[modal].Is(C::Modal)) {
            // 战斗中无法保存: a verb before 中, 时 names the time, not an action done first.
            if (m_tokens[modal].type == TokenType::Word && IsPlace(modal) &&
                (modal == verb + 1 || modal + 1 >= to || !m_tokens[modal + 1].Is(C::De)))
                return false;
            ++modal;
        }
        if ((modal == verb + 1 && !with) || modal + 1 >= to || !m_tokens[modal].Is(C::Modal) ||
            (m_tokens[modal].function->features & (kZhRequest | kZhMustNot | kZhWant)))
            return false;
        bool verbAfter = false;
        for (size_t k = modal + 1; k < to && !verbAfter; ++k)
            verbAfter = IsVerb(k);
        if (!verbAfter)
            return false;
        Clause(from, modal, out, true);
        out.push_back(Inserted(u"と"));
        Clause(modal, to, out, modifier, extra);
        return true;
    }

    // Words that ask what, who, where or how much.
    bool IsAskingWord(size_t i) const {
        static constexpr std::u16string_view kWords[] = {u"多少钱", u"多少", u"什么", u"谁", u"哪里", u"哪儿",
                                                         u"什么时候", u"几点", u"怎么样", u"哪个"};
        return m_tokens[i].type == TokenType::Word && IsOneOf(Surface(i), kWords);
    }

    // The verb at verb said again after its object and before 得 (说汉语说得), or verb.
    size_t SaidAgainBeforeDe(size_t verb, size_t after, size_t to) const {
        if (!m_bHow || after >= to || m_tokens[verb].type != TokenType::Word)
            return verb;
        // 唱歌唱得, 跑步跑得: a verb with its object in one word, said again alone.
        if (m_tokens[after].type == TokenType::Word && after + 1 < to && Surface(after).size() < Surface(verb).size() &&
            Surface(verb).substr(0, Surface(after).size()) == Surface(after) &&
            (IsWord(after + 1, u"得很") || (m_tokens[after + 1].Is(C::Complement) && Surface(after + 1) == u"得")))
            return after;
        size_t k = after;
        while (k < to && IsNounLike(k))
            ++k;
        if (k == after || k + 1 >= to || m_tokens[k].type != TokenType::Word || Surface(k) != Surface(verb))
            return verb;
        return k;
    }

    // Verbs done well or badly as a skill: 说, 写, 唱 … 得好 is 上手に.
    bool IsSkill(size_t verb) const {
        static constexpr std::u16string_view kWords[] = {u"说", u"讲", u"写", u"唱", u"画", u"跳", u"弹",
                                                         u"做", u"打", u"踢", u"游", u"开", u"说话", u"唱歌",
                                                         u"跳舞", u"画画", u"写字", u"游泳", u"做饭", u"开车"};
        return m_tokens[verb].type == TokenType::Word && IsOneOf(Surface(verb), kWords);
    }

    // 说 or 讲 with a language as its object (汉语, 日文, 中国话): to speak it, 話す.
    bool SpeaksLanguage(size_t verb, size_t object) const {
        const char16_t c = m_source[m_tokens[verb].start];
        if ((c != u'说' && c != u'讲') || m_tokens[verb].length != 1 || m_tokens[verb].type != TokenType::Word)
            return false;
        const std::u16string_view w = Surface(object);
        return m_tokens[object].type == TokenType::Word && w.size() >= 2 &&
               (w.back() == u'语' || w.back() == u'文' || w == u"中国话" || w == u"普通话");
    }

    // 谁, 哪个人, 什么 among the words of a subject: the one asked about, which takes が.
    bool AsksWho(size_t from, size_t to) const {
        for (size_t k = from; m_bWho && k < to; ++k) {
            if (m_tokens[k].type != TokenType::Word || m_tokens[k].wordClass != 'R')
                continue;
            const char16_t first = m_source[m_tokens[k].start];
            if ((first == u'谁' && m_tokens[k].length == 1) || IsWord(k, u"什么") || IsWord(k, u"哪个") ||
                IsWord(k, u"哪些") || IsWord(k, u"哪位"))
                return true;
        }
        return false;
    }

    // Verbs of making or doing for someone, whose person after 给 is who it is for (给我做了晚饭),
    // not who receives it (给你打电话: あなたに).
    bool IsDoneForSomeone(size_t i) const {
        static constexpr std::u16string_view kWords[] = {u"做", u"买", u"画", u"唱", u"准备", u"煮", u"找", u"修",
                                                         u"弹", u"做饭", u"洗", u"织", u"拍"};
        return m_tokens[i].type == TokenType::Word && IsOneOf(Surface(i), kWords);
    }

    // 他一回家就睡觉了: 一 before an action and 就 before the next, the second done as soon as
    // the first is, 彼は家に帰るとすぐに寝た.
    bool AsSoonAs(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        size_t one = from;
        while (one + 3 < to && !(m_tokens[one].length == 1 && m_source[m_tokens[one].start] == u'一' &&
                                 m_tokens[one].type == TokenType::Word && IsPlainVerb(one + 1)))
            ++one;
        if (one + 3 >= to)
            return false;
        size_t then = one + 2;
        while (then + 1 < to && !(m_tokens[then].Is(C::Modal) && m_tokens[then].function->surface == u"就"))
            ++then;
        if (then + 1 >= to || !HasPredicate(then + 1, to))
            return false;
        if (one > from) {
            Nominal(from, one, out);
            out.push_back(Inserted(modifier ? u"が" : u"は"));
        }
        Clause(one + 1, then, out, true);
        out.push_back(Inserted(u"とすぐに"));
        Clause(then + 1, to, out, modifier, extra);
        return true;
    }

    // 文件保存成功: a thing, the action done to it and 成功 or 失败, ファイルの保存に成功した; the
    // action alone too (验证成功: 検証に成功した).
    bool ActionOutcome(size_t from, size_t to, Pieces& out, uint32_t extra) {
        size_t end = to;
        while (end > from && (m_tokens[end - 1].Is(C::Final) || m_tokens[end - 1].Is(C::Aspect)))
            --end;
        if (end < from + 2 || !IsOutcome(end - 1) || !IsSuruNoun(end - 2))
            return false;
        const bool thing = end > from + 2;
        if (thing && (!AllNounLike(from, end - 2) || m_tokens[end - 3].type != TokenType::Word))
            return false;
        if (thing) {
            Nominal(from, end - 2, out);
            out.push_back(Inserted(u"の"));
        }
        out.push_back(WordPiece(m_tokens[end - 2], 0, false));
        out.push_back(Inserted(u"に"));
        out.push_back(WordPiece(m_tokens[end - 1], kFormPast | extra, true));
        return true;
    }

    // 等一下, 等等我, 你等一下: asking to wait, ちょっと待って, 待って; 等等 is otherwise など after a list.
    bool WaitAMoment(size_t from, size_t to, Pieces& out) {
        size_t k = from;
        while (k < to && (IsWord(k, u"你") || IsWord(k, u"您") || IsWord(k, u"你们")))
            ++k;
        if (k >= to)
            return false;
        const bool twice = IsWord(k, u"等等");
        if (!twice && !IsWord(k, u"等"))
            return false;
        size_t end = k + 1;
        // 等等我, 等我一下: who is waited for says nothing more.
        if (end < to && IsPersonalPronoun(end))
            ++end;
        const bool moment = end < to && m_tokens[end].Is(C::Complement) && m_tokens[end].function->surface == u"一下";
        if (moment)
            ++end;
        if (!twice && !moment)
            return false;
        while (end < to && m_tokens[end].Is(C::Final))
            ++end;
        if (end != to)
            return false;
        Piece wait = WordPiece(m_tokens[k], 0, false);
        wait.sourceStart = m_tokens[from].start;
        wait.sourceLength = m_tokens[to - 1].start + m_tokens[to - 1].length - wait.sourceStart;
        wait.text = moment ? u"ちょっと待って" : u"待って";
        out.push_back(std::move(wait));
        return true;
    }

    // 只有你才能帮我: only the one named before 才 can, あなただけが私を手伝える.
    bool OnlyWho(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        if (!m_bOnly || !IsOnly(from))
            return false;
        size_t then = from + 1;
        while (then < to && IsNounLike(then))
            ++then;
        if (then == from + 1 || !IsThen(then) || !HasPredicate(then + 1, to))
            return false;
        Nominal(from + 1, then, out);
        out.push_back(Inserted(u"だけが"));
        Clause(then, to, out, modifier, extra);
        return true;
    }

    // 越来越 is a word of its own; 越…越 with an action or a quality after each: the more one,
    // the more the other, 見れば見るほど好きになる, 早ければ早いほど良い.
    bool TheMoreTheMore(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        if (!m_bMore)
            return false;
        size_t first = from;
        while (first < to && !IsMore(first))
            ++first;
        if (first + 3 >= to)
            return false;
        size_t second = first + 2;
        while (second < to && !IsMore(second))
            ++second;
        if (second + 1 >= to)
            return false;
        // 你越说我越生气: the subject of the second half stands before its 越; after a comma,
        // all that stands before it (难度越高，获得的经验值越多).
        size_t comma = first + 1;
        while (comma < second && m_tokens[comma].type != TokenType::Punctuation)
            ++comma;
        size_t otherSubject = second;
        if (comma + 1 < second)
            otherSubject = comma + 1;
        else if (otherSubject > first + 2 && (IsPersonalPronoun(otherSubject - 1) ||
                                         (m_tokens[otherSubject - 1].type == TokenType::Word &&
                                          m_tokens[otherSubject - 1].wordClass == 'N' && IsPlainVerb(otherSubject - 2))))
            --otherSubject;
        Pieces condition;
        // 雨越下越大: 下 of the rain is its falling.
        const bool rains = otherSubject == first + 2 && IsWord(first + 1, u"下") && first > from && IsWord(first - 1, u"雨");
        if (rains)
            condition.push_back(Inserted(u"降る"));
        else
            Clause(first + 1, std::min(otherSubject, comma), condition, true);
        if (condition.empty() || condition.back().text.empty())
            return false;
        const std::u16string_view plain = condition.back().text;
        const std::u16string provided = ProvidedForm(plain);
        if (provided.empty())
            return false;
        condition.back().text = m_arena.Keep(provided + std::u16string(plain) + u"ほど");
        if (first > from) {
            Nominal(from, first, out);
            out.push_back(Inserted(modifier || otherSubject < second ? u"が" : u"は"));
        }
        Append(out, condition);
        if (comma < otherSubject)
            out.push_back(Inserted(u"、"));
        if (otherSubject < second) {
            Nominal(otherSubject, second, out);
            out.push_back(Inserted(modifier ? u"が" : u"は"));
        }
        size_t end = to;
        while (end > second + 2 && (m_tokens[end - 1].Is(C::Final) || m_tokens[end - 1].Is(C::Aspect)))
            --end;
        // 越跑越快, 越看越喜欢: a quality after an action is what one comes to, 速くなる, 好きになる.
        if (end == second + 2 && (IsPlainVerb(first + 1) || rains || comma < otherSubject) &&
            (IsAdjective(second + 1) || (IsState(second + 1) && m_tokens[second + 1].type == TokenType::Word &&
                                         m_tokens[second + 1].senses[0].kind.wordClass == kAdjectiveClass))) {
            Piece p = AdverbialAdjective(second + 1);
            p.text = Inflected(p.text, u"なる", {kVerbClass, 2, 10}, extra);
            out.push_back(std::move(p));
            return true;
        }
        Clause(second + 1, to, out, modifier, extra);
        return true;
    }

    // 难度越高，经验值越多: 越 before the comma at i and after it make one sentence of the two.
    bool MoreOnBothSides(size_t from, size_t i) const {
        if (NextClause(i) == i)
            return false;
        bool before = false;
        for (size_t k = from; k < i && !before; ++k)
            before = IsMore(k);
        if (!before)
            return false;
        for (size_t k = i + 1; k < m_tokens.size() && !EndsClause(m_tokens[k]); ++k)
            if (IsMore(k))
                return true;
        return false;
    }

    bool IsMore(size_t i) const {
        return m_tokens[i].type == TokenType::Word && m_tokens[i].length == 1 && m_source[m_tokens[i].start] == u'越';
    }

    // 一边笑一边挥手: the two done at once, 笑いながら手を振る.
    // A verb in its connective form made one that goes on while the next is done: 笑いながら;
    // the continuative, not the te-form, takes ながら (笑い, 食べ).
    void SaidMeanwhile(Piece& verb) {
        std::u16string_view last = verb.text;
        if (last.size() >= 2 && last.back() == u'て')
            last.remove_suffix(1);
        verb.text = m_arena.Join(last, u"ながら");
    }

    // 别边走边看: 边 alone says it too.
    bool IsWhileMark(size_t i) const {
        return IsWord(i, u"一边") ||
               (m_tokens[i].length == 1 && m_source[m_tokens[i].start] == u'边' && i + 1 < m_tokens.size() &&
                IsPlainVerb(i + 1));
    }

    bool WhileDoing(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        size_t first = from;
        while (first < to && !IsWhileMark(first))
            ++first;
        size_t second = first + 2;
        while (second < to && !IsWhileMark(second))
            ++second;
        if (second + 1 >= to || !IsPlainVerb(first + 1) || !HasPredicate(second + 1, to))
            return false;
        // 别边走路边看手机: the request is of the whole, and ends the second (見ないで).
        if (first == from + 1 && m_tokens[from].Is(C::Modal) && (m_tokens[from].function->features & kZhRequest)) {
            extra |= m_tokens[from].function->features;
            ++from;
        }
        if (first > from) {
            Nominal(from, first, out);
            out.push_back(Inserted(modifier ? u"が" : u"は"));
        }
        Pieces doing;
        Clause(first + 1, second, doing, true, kFormConnective);
        if (doing.empty())
            return false;
        SaidMeanwhile(doing.back());
        Append(out, doing);
        Clause(second + 1, to, out, modifier, extra);
        return true;
    }

    // The form before ば of a plain predicate (言う: 言えば, 早い: 早ければ, 簡単だ: 簡単なら), or
    // nothing where it has no such ending.
    static std::u16string ProvidedForm(std::u16string_view plain) {
        static constexpr std::u16string_view kU = u"うくぐすつぬぶむる";
        static constexpr std::u16string_view kE = u"えけげせてねべめれ";
        std::u16string out;
        if (plain.size() < 2)
            return out;
        if (plain.size() > 3 && plain.substr(plain.size() - 3) == u"である") {
            out.assign(plain.substr(0, plain.size() - 3));
            out += u"であれば";
        } else if (plain.back() == u'い') {
            out.assign(plain.substr(0, plain.size() - 1));
            out += u"ければ";
        } else if (const size_t at = kU.find(plain.back()); at != std::u16string_view::npos) {
            out.assign(plain.substr(0, plain.size() - 1));
            out += kE[at];
            out += u'ば';
        }
        return out;
    }

    // 我是昨天来的, 这本书是我买的: 是 and 的 around what was done tell when, where, how or by
    // whom it was done, in the past, 私は昨日来たのだ; the subject, then the clause and のである,
    // which the ending of speech makes のだ and of messages のです.
    bool HowItWasDone(size_t from, size_t to, Pieces& out) {
        if (!m_bIs)
            return false;
        size_t end = to;
        bool asks = false;
        while (end > from + 3 && m_tokens[end - 1].Is(C::Final)) {
            asks = asks || (m_tokens[end - 1].function->features & kZhQuestion);
            --end;
        }
        if (end < from + 3 || !m_tokens[end - 1].Is(C::De))
            return false;
        size_t is = from;
        while (is < end && !m_tokens[is].Is(C::Copula))
            ++is;
        if (is + 2 >= end || (m_tokens[is].function->surface != u"是" && m_tokens[is].function->surface != u"不是") ||
            HasDe(is + 1, end - 1) || !IsVerbAfter(is + 1, end - 1))
            return false;
        for (size_t k = from; k < is; ++k)
            if (!IsNounLike(k) && !(m_tokens[k].type == TokenType::Word && m_tokens[k].wordClass == 'R'))
                return false;
        if (is == from + 1 && m_tokens[from].Is(C::Demonstrative) && IsThing(m_tokens[from].function->japanese))
            out.push_back(Demonstrative(m_tokens[from]));  // 这是谁做的: これは
        else if (is > from)
            Nominal(from, is, out);
        if (is > from)
            out.push_back(Inserted(AsksWho(from, is) ? u"が" : u"は"));
        // 是坐飞机来的: an action opening the clause is how, and goes on to the next one.
        Clause(is + 1, end - 1, out, !IsPlainVerb(is + 1), kFormPast);
        out.push_back(Inserted(m_tokens[is].function->features & kZhNegative ? u"のではない" : u"のである"));
        if (asks)
            out.push_back(Inserted(u"か"));
        return true;
    }

    // 我想她还在公司, 他想明天会下雨: 想 before a clause with its own subject is thinking so,
    // 彼女はまだ会社にいると思う.
    bool ThinksSo(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        if (from >= to || (!m_tokens[from].Is(C::Modal) && !(from + 1 < to && m_tokens[from + 1].Is(C::Modal))))
            return false;
        const size_t at = IsPersonalPronoun(from) ? from + 1 : from;
        if (at + 2 >= to || !m_tokens[at].Is(C::Modal) || m_tokens[at].function->surface != u"想" ||
            !(IsPersonalPronoun(at + 1) || (m_tokens[at + 1].type == TokenType::Word && m_tokens[at + 1].wordClass == 'N' &&
                                            at + 2 < to && m_tokens[at + 2].type == TokenType::Word &&
                                            m_tokens[at + 2].wordClass == 'F')))
            return false;
        if (at > from) {
            Nominal(from, at, out);
            out.push_back(Inserted(modifier ? u"が" : u"は"));
        }
        Clause(at + 1, to, out, true);
        Piece think = WordPiece(m_tokens[at], 0, false);
        think.text = Inflected(u"と", u"思う", {kVerbClass, 2, 12}, extra);
        out.push_back(std::move(think));
        return true;
    }

    // 你觉得这本书怎么样: asking what one thinks of it, この本をどう思う; 我觉得很好: what one
    // thinks, 私はとても良いと思う.
    bool HowDoYouFind(size_t from, size_t to, Pieces& out) {
        if (from >= to)
            return false;
        const size_t at = from + 1 < to && IsPersonalPronoun(from) ? from + 1 : from;
        if (m_tokens[at].type != TokenType::Word || m_tokens[at].wordClass != 'V' || !IsWord(at, u"觉得"))
            return false;
        size_t end = BeforeFinals(at + 1, to);
        if (end < at + 2)
            return false;
        const bool how = IsWord(end - 1, u"怎么样") && AllNounLike(at + 1, end - 1);
        if (!how && (end != to || !HasPredicate(at + 1, end)))
            return false;
        Piece think = WordPiece(m_tokens[at], 0, false);
        if (!how) {
            // この方法が良いと私は思う: what is thought first, then who thinks it.
            Clause(at + 1, end, out, true);
            out.push_back(Inserted(u"と"));
        }
        if (at > from) {
            Nominal(from, at, out);
            out.push_back(Inserted(u"は"));
        }
        if (how && end - 1 > at + 1) {
            Nominal(at + 1, end - 1, out);
            out.push_back(Inserted(u"を"));
        }
        think.text = how ? u"どう思う" : u"思う";
        out.push_back(std::move(think));
        return true;
    }

    // 需要 with what is needed after it: the thing takes が before 必要である (代理需要认证:
    // 代理は認証が必要である), an action 必要がある (需要输入密码: パスワードを入力する必要がある).
    bool NeedClause(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        size_t need = to;
        for (size_t i = from; i + 1 < to && need == to; ++i)
            if (IsWord(i, u"需要") && !m_tokens[i + 1].Is(C::De) &&
                m_tokens[i + 1].type != TokenType::Punctuation)
                need = i;
        if (need == to)
            return false;
        // 需要 inside a clause of another verb is that verb's; a verb that is a noun in Japanese
        // (连接: 接続) may name the thing that needs. An action before it is what needs:
        // 获取序列号需要认证, 通し番号を取得するには認証が必要である.
        const bool actionNeeds = IsPlainVerb(from) && from + 1 < need && !InModifier(from, need);
        for (size_t i = actionNeeds ? need : from; i < need; ++i)
            if (IsVerb(i) && !(m_tokens[i].type == TokenType::Word && !m_tokens[i].senses.empty() &&
                               m_tokens[i].senses[0].kind.wordClass == kNounClass))
                return false;
        uint32_t forms = extra;
        size_t subjectEnd = need;
        while (subjectEnd > from && m_tokens[subjectEnd - 1].type == TokenType::Function &&
               (m_tokens[subjectEnd - 1].Is(C::Negation) || m_tokens[subjectEnd - 1].Is(C::Modal))) {
            --subjectEnd;
            forms |= m_tokens[subjectEnd].function->features;
        }
        if (actionNeeds && subjectEnd > from) {
            Clause(from, subjectEnd, out, true);
            out.push_back(Inserted(u"には"));
        } else if (subjectEnd > from) {
            Nominal(from, subjectEnd, out);
            out.push_back(Inserted(modifier ? u"が" : u"は"));
        }
        size_t end = BeforeFinals(need + 1, to);
        // An action opens with its verb: 需要输入密码; a thing may hold a clause (一种…不支持的方法).
        const bool action = need + 2 < end && IsPlainVerb(need + 1) && !InModifier(need + 1, to);
        forms &= ~uint32_t(kZhQuestion);
        Piece needed = WordPiece(m_tokens[need], 0, false);
        if (action) {
            Clause(need + 1, to, out, true);
            needed.text = Inflected(u"必要が", u"ある", {kVerbClass, 2, 10}, forms);
        } else {
            // 我需要帮助: an action alone is needed as a thing, its verb's stem (助けが必要だ).
            if (end == need + 2 && IsPlainVerb(need + 1) && m_tokens[need + 1].senses[0].kind.wordClass == kVerbClass)
                out.push_back(WordPiece(m_tokens[need + 1], kFormConnective, true));
            else
                Nominal(need + 1, end, out);
            out.push_back(Inserted(u"が"));
            needed.text = Inflected(u"必要", {kAdjectiveClass, 0, kAdjectivalNounType}, forms);
        }
        out.push_back(needed);
        return true;
    }

    // 桌子上放着一本书, 门口站着一个人: a place, a verb with 着 and what is there, 机の上に本が
    // 一冊置いてある, 入り口に人が立っている. Things put somewhere are left so (てある); others
    // stay so (ている).
    bool PlaceHolds(size_t from, size_t to, Pieces& out, uint32_t extra) {
        // 在一个小村庄里住着…: 在 before the place says nothing more.
        if (from + 1 < to && m_tokens[from].Is(C::Preposition) && m_tokens[from].function->surface == u"在")
            ++from;
        size_t verb = from;
        // 那座山丘上: a demonstrative and its measure may open the place.
        if (verb < to && m_tokens[verb].Is(C::Demonstrative)) {
            ++verb;
            if (verb < to && m_tokens[verb].Is(C::Measure))
                ++verb;
        }
        const size_t place = verb;
        // 一个小村庄里: an adjective before a noun of the place is the place's.
        while (verb < to && (IsNounLike(verb) || (IsAdjective(verb) && verb + 1 < to && IsNounLike(verb + 1))) &&
               !m_tokens[verb].Is(C::Demonstrative))
            ++verb;
        if (verb == place || verb + 2 >= to || !IsPlainVerb(verb) || !m_tokens[verb + 1].Is(C::Aspect) ||
            m_tokens[verb + 1].function->surface != u"着" || !IsPlaceWord(verb - 1))
            return false;
        size_t end = BeforeFinals(verb + 2, to);
        if (end == verb + 2)
            return false;
        // 住着一位老爷爷: one, which Japanese leaves unsaid, may open what is there.
        for (size_t k = verb + 2; k < end; ++k)
            if (!IsNounLike(k) && !m_tokens[k].Is(C::Join) &&
                !(k == verb + 2 && m_tokens[k].Is(C::Demonstrative) && m_tokens[k].function->japanese.empty()))
                return false;
        // 桌子上, 床下: the noun's place, 机の上, ベッドの下; 房间里 is the room itself.
        const size_t last = verb - 1;
        if (last > from && (IsWord(last, u"上") || IsWord(last, u"下"))) {
            Nominal(from, last, out);
            out.push_back(Inserted(u"の"));
            out.push_back(WordPiece(m_tokens[last], 0, false));
            out.back().text = IsWord(last, u"上") ? u"上" : u"下";
        } else {
            Nominal(from, last > from && IsWord(last, u"里") ? last : verb, out);
        }
        out.push_back(Inserted(u"に"));
        Nominal(verb + 2, end, out);
        out.push_back(Inserted(u"が"));
        static constexpr std::u16string_view kPut[] = {u"放", u"挂", u"贴", u"写", u"摆", u"停", u"种", u"堆", u"印", u"留"};
        out.push_back(WordPiece(m_tokens[verb], kFormTe, true));
        Piece state = WordPiece(m_tokens[verb + 1], 0, false);
        state.text = IsOneOf(Surface(verb), kPut) ? Inflected(u"ある", {kVerbClass, 2, 10}, extra)
                                                  : Inflected(u"いる", {kVerbClass, 2, 1}, extra);
        out.push_back(std::move(state));
        return true;
    }

    // A word that names a place: 上, 里, 门口, 房间里, 墙上.
    bool IsPlaceWord(size_t i) const {
        if (m_tokens[i].type != TokenType::Word)
            return false;
        const std::u16string_view w = Surface(i);
        return IsPlace(i) || w.back() == u'上' || w.back() == u'里' || w.back() == u'口' || w.back() == u'边' ||
               w.back() == u'外' || w.back() == u'前' || w.back() == u'后';
    }

    // 仅, 只: only, said after the phrase it limits where one follows (仅在…中: …でのみ).
    bool IsOnlyWord(size_t k) const {
        const std::u16string_view w = Surface(k);
        return w == u"仅" || w == u"只" || w == u"仅仅";
    }

    // 前面有怪物, 有很多人: a noun of something alive, which is somewhere (いる); 桌子, 椅子 are not.
    bool IsLivingNoun(size_t k) const {
        if (m_tokens[k].type != TokenType::Word)
            return false;
        const std::u16string_view w = Surface(k);
        static constexpr std::u16string_view kLiving = u"们人猫狗兽龙鬼鸟鱼兵者敌孩爷奶妈爸哥姐弟妹友师";
        static constexpr std::u16string_view kWords[] = {u"怪物", u"动物", u"生物", u"魔物", u"宠物", u"孩子",
                                                         u"学生", u"老师", u"朋友", u"医生", u"客人", u"士兵",
                                                         u"经理", u"老板", u"主人", u"家人", u"邻居", u"同事"};
        return kLiving.find(w.back()) != std::u16string_view::npos || IsOneOf(w, kWords);
    }

    // 朋友们, 老师, 猫: a word of people or animals, who are somewhere (いる) where things lie (ある).
    static bool EndsLiving(std::u16string_view word) {
        static constexpr std::u16string_view kLiving = u"们人猫狗妈爸哥姐弟妹爷奶子师友生长员兽龙敌鬼鸟鱼兵士者理";
        return !word.empty() && kLiving.find(word.back()) != std::u16string_view::npos;
    }

    // 她还在公司, 书不在桌子上: 在 with its place after a subject and no verb is where the
    // subject is, 会社にいる, 机の上にない.
    bool WhereSomeoneIs(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        while (from < to && m_tokens[from].type == TokenType::Space)
            ++from;
        size_t at = from + 1;
        while (at + 1 < to && !(m_tokens[at].Is(C::Preposition) && m_tokens[at].function->surface == u"在"))
            ++at;
        if (at + 1 >= to)
            return false;
        size_t subjectEnd = at;
        while (subjectEnd > from && (IsAdjunctStart(subjectEnd - 1) || m_tokens[subjectEnd - 1].Is(C::Negation)))
            --subjectEnd;
        // 不在索引中: not there, with nobody named, 索引の中にない.
        bool nobody = subjectEnd == from && at == from + 1 && m_tokens[from].Is(C::Negation);
        if (nobody) {
            bool named = false;  // a place of words, not a mark cut off by a format directive
            for (size_t k = at + 1; k < to && !named; ++k)
                named = m_tokens[k].type == TokenType::Word && IsNounLike(k);
            nobody = named;
        }
        // %s 不在 %s 中: a format directive stands as a name, subject or place.
        const auto directive = [&](size_t k) {
            const bool percent = m_tokens[k].type == TokenType::Punctuation && Surface(k) == u"%";
            return percent || (k > 0 && m_tokens[k].type == TokenType::Latin && m_tokens[k - 1].type == TokenType::Punctuation &&
                               Surface(k - 1) == u"%");
        };
        if (!nobody && (subjectEnd == from || (m_tokens[from].type == TokenType::Punctuation && !directive(from)) ||
                        m_tokens[from].type == TokenType::Space))
            return false;
        for (size_t k = at + 1; k < to; ++k)
            if ((!IsNounLike(k) && !m_tokens[k].Is(C::De) && !m_tokens[k].Is(C::Final) && !m_tokens[k].Is(C::Aspect) &&
                 !directive(k) && m_tokens[k].type != TokenType::Space &&
                 !(nobody && m_tokens[k].type == TokenType::Punctuation)) ||
                (m_tokens[k].type == TokenType::Word && (m_tokens[k].wordClass == 'V' || IsSuruNoun(k))))
                return false;
        // With a directive or a blank in it, the place must end in its side (%s 中, %s 上), or the
        // words after it may be a verb the data takes for a noun (在 %ld 天内过期).
        bool loose = false;
        size_t lastWord = at;
        for (size_t k = at + 1; k < to; ++k) {
            loose = loose || directive(k) || m_tokens[k].type == TokenType::Space;
            if (m_tokens[k].type == TokenType::Word && IsNounLike(k))
                lastWord = k;
        }
        if (loose && !m_tokens[at - 1].Is(C::Negation) &&
            (lastWord == at || std::u16string_view(u"中上内里外下").find(Surface(lastWord).back()) == std::u16string_view::npos))
            return false;
        // 他不在吗: a place must be named; 不在索引中的文件: what is not there is the noun after 的
        // (索引中にないファイル).
        size_t placeEnd = at + 1;
        while (placeEnd < to && !(nobody && m_tokens[placeEnd].Is(C::De)) && !m_tokens[placeEnd].Is(C::Final) &&
               !m_tokens[placeEnd].Is(C::Aspect))
            ++placeEnd;
        const bool relative = placeEnd < to && m_tokens[placeEnd].Is(C::De);
        if (placeEnd == at + 1 || (relative && placeEnd + 1 >= to))
            return false;
        // People and animals are (いる); things lie (ある).
        const std::u16string_view last = nobody ? std::u16string_view() : Surface(subjectEnd - 1);
        // 谁在门外: who asks, and takes が.
        const bool who = subjectEnd == from + 1 && last == u"谁";
        const bool living = !nobody && (who || IsPersonalPronoun(subjectEnd - 1) || EndsLiving(last));
        uint32_t forms = extra;
        if (!nobody) {
            Nominal(from, subjectEnd, out);
            out.push_back(Inserted(modifier || who ? u"が" : u"は"));
        }
        for (size_t k = subjectEnd; k < at; ++k) {
            if (m_tokens[k].type == TokenType::Function)
                forms |= m_tokens[k].function->features;
            else
                out.push_back(WordPiece(m_tokens[k], 0, false));
        }
        size_t end = to;
        while (end > at + 1 && (m_tokens[end - 1].Is(C::Final) || m_tokens[end - 1].Is(C::Aspect)))
            forms |= m_tokens[--end].function->features;
        Nominal(at + 1, placeEnd, out);
        out.push_back(Inserted(u"に"));
        Piece is = WordPiece(m_tokens[at], 0, false);
        const bool question = (forms & kZhQuestion) && !modifier;
        forms &= ~uint32_t(kZhQuestion | kZhPast);
        is.text = living ? Inflected(u"いる", {kVerbClass, 2, 1}, forms)
                         : Inflected(u"ある", {kVerbClass, 2, 10}, forms);
        out.push_back(std::move(is));
        if (relative)
            Nominal(placeEnd + 1, to, out);
        if (question)
            out.push_back(Inserted(u"か"));
        return true;
    }

    // 他不在, 他不在吗: not there, with no place named (彼はいない).
    bool NotThere(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        size_t end = to;
        uint32_t forms = extra;
        while (end > from && (m_tokens[end - 1].Is(C::Final) || m_tokens[end - 1].Is(C::Aspect)))
            forms |= m_tokens[--end].function->features;
        while (end > from && m_tokens[end - 1].type == TokenType::Space)
            --end;
        while (from < end && m_tokens[from].type == TokenType::Space)
            ++from;
        if (end < from + 2 || !m_tokens[end - 1].Is(C::Preposition) || m_tokens[end - 1].function->surface != u"在" ||
            !m_tokens[end - 2].Is(C::Negation))
            return false;
        // %s 不在 %s 中: cut off by directives on both sides, the word of absence itself (不在).
        if (end == from + 2) {
            Piece absent = WordPiece(m_tokens[end - 2], 0, false);
            absent.text = u"不在";
            absent.sourceLength = uint32_t(m_tokens[end - 1].start + m_tokens[end - 1].length - m_tokens[end - 2].start);
            out.push_back(std::move(absent));
            return true;
        }
        const size_t subjectEnd = end - 2;
        for (size_t k = from; k < subjectEnd; ++k)
            if (!IsNounLike(k) && !IsPersonalPronoun(k))
                return false;
        const std::u16string_view last = Surface(subjectEnd - 1);
        const bool living = IsPersonalPronoun(subjectEnd - 1) || last == u"谁" || EndsLiving(last);
        Nominal(from, subjectEnd, out);
        out.push_back(Inserted(modifier ? u"が" : u"は"));
        forms |= kZhNegative;
        const bool question = (forms & kZhQuestion) && !modifier;
        forms &= ~uint32_t(kZhQuestion | kZhPast);
        Piece is = WordPiece(m_tokens[end - 1], 0, false);
        is.text = living ? Inflected(u"いる", {kVerbClass, 2, 1}, forms) : Inflected(u"ある", {kVerbClass, 2, 10}, forms);
        out.push_back(std::move(is));
        if (question)
            out.push_back(Inserted(u"か"));
        return true;
    }

    // 他看起来很累, 听起来不错: how a thing looks or sounds, 疲れているようだ, 良さそうだ.
    bool LooksSo(size_t from, size_t to, Pieces& out) {
        // 看 or 听 with 起来 after it, which the complements make a token of its own.
        size_t look = from;
        while (look + 1 < to && !((IsWord(look, u"看") || IsWord(look, u"听")) && m_tokens[look + 1].Is(C::Complement) &&
                                  Surface(look + 1) == u"起来"))
            ++look;
        size_t end = BeforeFinals(look + 2, to);
        if (look + 2 >= end || !AllNounLike(from, look))
            return false;
        size_t quality = look + 2;
        // 很, 非常, 真: the degree is lost in the guess; 不 stays a word of its own (不错).
        while (quality + 1 < end && m_tokens[quality].type == TokenType::Word && m_tokens[quality].wordClass == 'F' &&
               !IsWord(quality, u"不"))
            ++quality;
        if (quality + 1 != end || m_tokens[quality].type != TokenType::Word || m_tokens[quality].senses.empty() ||
            !(IsAdjective(quality) || IsPlainVerb(quality)))
            return false;
        if (look > from) {
            Nominal(from, look, out);
            out.push_back(Inserted(u"は"));
        }
        Piece p = WordPiece(m_tokens[quality], 0, false);
        const Sense& s = m_tokens[quality].senses[0];
        const std::u16string_view said = p.text;
        if (s.kind.wordClass == kAdjectiveClass && s.kind.conjugation == kAdjectiveType && said.size() > 1 &&
            said.back() == u'い')
            p.text = said == u"良い" || said == u"いい" ? u"良さそうだ" : m_arena.Join(said.substr(0, said.size() - 1), u"そうだ");
        else if (s.kind.wordClass == kAdjectiveClass)
            p.text = m_arena.Join(said, u"そうだ");
        else
            p.text = m_arena.Join(Inflected(said, s.kind, kFormProgressive), u"ようだ");
        out.push_back(std::move(p));
        return true;
    }

    // 你能帮我开一下门吗, 请帮我拿一下: help given to the speaker is the action done for them,
    // ドアを開けてくれる？, 持ってください.
    bool HelpsUs(size_t from, size_t to, Pieces& out) {
        size_t help = from;
        while (help < to && !(IsWord(help, u"帮") || IsWord(help, u"帮帮")))
            ++help;
        if (help + 2 >= to)
            return false;
        // 我帮你拿吧: done for the one spoken to, 持ってあげる.
        if ((IsWord(help + 1, u"你") || IsWord(help + 1, u"您")) && IsPlainVerb(help + 2) &&
            (help == from || (help == from + 1 && IsWord(from, u"我")))) {
            size_t end = BeforeFinals(help + 2, to);
            Clause(help + 2, end, out, false, kFormTe);
            const bool offer = end < to && m_tokens[end].function->surface == u"吧";
            out.push_back(Inserted(offer ? u"あげよう" : u"あげる"));
            return true;
        }
        if (!(IsWord(help + 1, u"我") || IsWord(help + 1, u"我们")))
            return false;
        // 帮我一个忙: the favour itself, 手伝う.
        size_t favour = help + 2;
        if (favour < to && m_tokens[favour].Is(C::Demonstrative) && m_tokens[favour].function->japanese.empty())
            ++favour;
        const bool favourOnly = favour < to && IsWord(favour, u"忙");
        if (!favourOnly && !IsPlainVerb(help + 2))
            return false;
        bool asked = false;
        size_t helper = to;  // 他帮我: one other than the listener is named
        for (size_t k = from; k < help; ++k) {
            if (IsWord(k, u"你") || IsWord(k, u"您") || IsWord(k, u"你们"))
                continue;
            if (IsPersonalPronoun(k) && helper == to && k == from) {
                helper = k;
                continue;
            }
            if (!(m_tokens[k].Is(C::Modal)))
                return false;
            asked = asked || (m_tokens[k].function->features & kZhRequest);
        }
        size_t end = to;
        bool question = false;
        while (end > help + 2 && m_tokens[end - 1].Is(C::Final)) {
            question = question || (m_tokens[end - 1].function->features & kZhQuestion);
            --end;
        }
        question = question || (end < m_tokens.size() && Asks(end));
        if (favourOnly && favour + 1 != end)
            return false;
        if (helper < to) {
            Nominal(helper, helper + 1, out);
            out.push_back(Inserted(u"は"));
        }
        // 他帮我搬了箱子: done already, くれた.
        bool done = false;
        for (size_t k = help + 2; k < end; ++k)
            done = done || IsDoneMark(k);
        if (favourOnly)
            out.push_back(Inserted(u"手伝って"));
        else
            Clause(help + 2, end, out, false, kFormTe);
        // 帮我拿一下: asked straight out, 持って.
        if (asked || question || help > from)
            out.push_back(Inserted(asked ? u"ください" : done && !question ? u"くれた" : u"くれる"));
        return true;
    }

    // 谢谢你来看我: thanks for what the listener did, 会いに来てくれてありがとう.
    bool ThanksFor(size_t from, size_t to, Pieces& out) {
        // 谢谢你 and 谢谢您 are words of their own.
        const bool one = IsWord(from, u"谢谢你") || IsWord(from, u"谢谢您");
        const size_t done = one ? from + 1 : from + 2;
        if (done >= to || !IsPlainVerb(done) ||
            (!one && (!(IsWord(from, u"谢谢") || IsWord(from, u"感谢")) ||
                      !(IsWord(from + 1, u"你") || IsWord(from + 1, u"您") || IsWord(from + 1, u"你们")))))
            return false;
        size_t end = BeforeFinals(done, to);
        Clause(done, end, out, false, kFormTe);
        out.push_back(Inserted(u"くれて"));
        out.push_back(WordPiece(m_tokens[from], 0, false));
        return true;
    }

    // 他说得对, 你是对的: what the one named says is right, 彼の言う通りだ; a 你 left out where
    // the sentence opens is the one spoken to (你说得对 alone is その通りだ). Said of a thing
    // (这是对的) it is right, 正しい.
    bool RightAsSaid(size_t from, size_t to, Pieces& out) {
        size_t end = BeforeFinals(from, to);
        if (end == from || m_tokens[end - 1].type != TokenType::Word || m_tokens[end - 1].length != 3 ||
            !(IsWord(end - 1, u"说得对") || IsWord(end - 1, u"是对的")))
            return false;
        if (end == from + 1 && AfterYouLeftOut(from) && IsWord(from, u"是对的"))
            out.push_back(Inserted(u"あなた"));
        else if (end == from + 2 && IsPersonalPronoun(from))
            out.push_back(WordPiece(m_tokens[from], 0, false));
        else
            return false;
        Piece said = WordPiece(m_tokens[end - 1], 0, false);
        said.text = u"の言う通りだ";
        out.push_back(std::move(said));
        return true;
    }

    // 他给了我一把钥匙: 给 with no verb after it is the giving itself, a person and a thing
    // after it; to me or us くれる, to others あげる.
    bool Gives(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        size_t give = from;
        while (give < to && !(m_tokens[give].Is(C::Preposition) && m_tokens[give].function->surface == u"给"))
            ++give;
        size_t person = give + 1;
        uint32_t forms = extra;
        while (person < to && m_tokens[person].Is(C::Aspect))
            forms |= m_tokens[person++].function->features;
        if (person + 1 >= to || !(IsPersonalPronoun(person) || IsNounLike(person)))
            return false;
        size_t end = to;
        bool suggests = false;  // 吧 at the end
        while (end > person + 1 && (m_tokens[end - 1].Is(C::Final) || m_tokens[end - 1].Is(C::Aspect))) {
            suggests = suggests || m_tokens[end - 1].function->surface == u"吧";
            forms |= m_tokens[--end].function->features;
        }
        if (end <= person + 1 || !AllNounLike(person + 1, end))
            return false;
        for (size_t k = from; k < give; ++k)
            if (!IsNounLike(k))
                return false;
        if (give > from) {
            Nominal(from, give, out);
            out.push_back(Inserted(modifier ? u"が" : u"は"));
        }
        const bool toUs = IsWord(person, u"我") || IsWord(person, u"我们") || IsWord(person, u"咱们");
        // 给我一杯咖啡吧, 给我两杯咖啡: asked of the listener, コーヒーをください.
        const bool asks = toUs && give == from && (suggests || (end == to && !(forms & kZhQuestion))) && !modifier &&
                          !(forms & (kZhPast | kZhNegative));
        if (!asks) {
            Nominal(person, person + 1, out);
            out.push_back(Inserted(u"に"));
        }
        Nominal(person + 1, end, out);
        out.push_back(Inserted(u"を"));
        const bool question = (forms & kZhQuestion) && !modifier;
        Piece given = WordPiece(m_tokens[give], 0, false);
        given.text = Inflected(toUs ? u"くれる" : u"あげる", {kVerbClass, 2, 1},
                                                  forms & ~uint32_t(kZhQuestion));
        if (asks)
            given.text = u"ください";
        out.push_back(std::move(given));
        if (question)
            out.push_back(Inserted(u"か"));
        return true;
    }

    // 我叫小明, 我的名字叫王芳: with no verb after it 叫 gives a person's name, which keeps its
    // characters (小明と言う) rather than being read as words (小さい明).
    bool Named(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        size_t k = from + 1;
        while (k + 1 < to && !(m_tokens[k].Is(C::Causative) && m_tokens[k].function->surface == u"叫"))
            ++k;
        if (k + 1 >= to || !(IsPersonalPronoun(k - 1) || IsWord(k - 1, u"名字")))
            return false;
        size_t end = BeforeFinals(k + 1, to);
        if (end - (k + 1) > 2)
            return false;
        for (size_t j = k + 1; j < end; ++j)
            if ((m_tokens[j].type != TokenType::Word && m_tokens[j].type != TokenType::UnknownKanji) ||
                IsAskingWord(j) || IsPersonalPronoun(j))
                return false;
        Nominal(from, k, out);
        out.push_back(Inserted(modifier ? u"が" : u"は"));
        Piece name;
        name.sourceStart = m_tokens[k + 1].start;
        name.sourceLength = m_tokens[end - 1].start + m_tokens[end - 1].length - name.sourceStart;
        name.text = m_tables.Map(CharMap::SimplifiedToJapanese, m_source.substr(name.sourceStart, name.sourceLength), m_arena);
        out.push_back(std::move(name));
        Piece says = WordPiece(m_tokens[k], 0, false);
        says.text = Inflected(u"と言う", {kVerbClass, 2, 12}, extra);
        out.push_back(std::move(says));
        Nominal(end, to, out);
        return true;
    }

    // The one who wants (from..modal), then the thing wanted (thing..to) with が and 欲しい.
    void WantedThing(size_t from, size_t modal, size_t thing, size_t to, Pieces& out, bool modifier, uint32_t extra) {
        if (modal > from) {
            Nominal(from, modal, out);
            out.push_back(Inserted(modifier ? u"が" : u"は"));
        }
        size_t end = BeforeFinals(thing, to);
        // 一个 before the thing: Japanese wants the thing itself.
        size_t first = thing;
        if (first + 1 < end && IsWord(first, u"一个"))
            ++first;
        Nominal(first, end, out);
        out.push_back(Inserted(u"が"));
        Piece wants = WordPiece(m_tokens[modal], 0, false);
        wants.text = Inflected(u"欲しい", {kAdjectiveClass, 0, kAdjectiveType}, extra);
        out.push_back(std::move(wants));
        Nominal(end, to, out);
    }

    // A clause without a verb: a noun phrase, or a subject and an adjective.
    void AdjectiveClause(size_t from, size_t to, Pieces& out, bool modifier, uint32_t extra = 0) {
        if (Named(from, to, out, modifier, extra))
            return;
        size_t adjective = to;
        // 便宜一点吧: the quality alone opening the clause, asked for.
        if (from + 1 < to && IsAdjective(from) &&
            (IsWord(from + 1, u"一点") || IsWord(from + 1, u"一点儿") || IsWord(from + 1, u"一些")))
            adjective = from;
        for (size_t i = from + 1; i < to && adjective == to; ++i) {
            // Adjectives linked by 而 before 的 modify the noun after them.
            size_t last = i;
            while (IsAdjective(last) && last + 2 < to && LinksAdjectives(last + 1))
                last += 2;
            if (IsAdjective(i) && (last + 1 == to || !m_tokens[last + 1].Is(C::De))) {
                adjective = i;
                break;
            }
        }
        if (adjective == to) {
            // 到车站要多长时间: 要 before an amount, with no verb, is what it takes, かかる.
            for (size_t k = from; k + 1 < to; ++k) {
                if (!m_tokens[k].Is(C::Modal))
                    continue;
                // 我想要一个新手机: a thing wanted, with no verb, 携帯電話が欲しい; 我不要这个,
                // 我不想要这个: これが欲しくない.
                const std::u16string_view modal = m_tokens[k].function->surface;
                const bool notWantTo = modal == u"不想" && m_tokens[k + 1].Is(C::Modal) &&
                                       m_tokens[k + 1].function->surface == u"要";
                if (modal == u"想要" || modal == u"不要" || notWantTo) {
                    const size_t thing = notWantTo ? k + 2 : k + 1;
                    if (thing < to) {
                        WantedThing(from, k, thing, to, out, modifier,
                                    extra | (modal == u"想要" ? 0u : uint32_t(kFormNegative)));
                        return;
                    }
                }
                if (m_tokens[k].function->surface != u"要" || IsToBeDone(k, to))
                    continue;
                if (k > from) {
                    const bool phrase = m_tokens[from].Is(C::Preposition);
                    Nominal(phrase ? from + 1 : from, k, out);
                    out.push_back(phrase ? WordPiece(m_tokens[from], 0, false)
                                         : Inserted(modifier ? u"が" : u"は"));
                }
                // 我要拉面: a thing chosen, ラーメンにする; an amount of time or money is what it takes.
                size_t end = BeforeFinals(k + 1, to);
                bool amount = false;
                for (size_t j = k + 1; j < end && !amount; ++j) {
                    const std::u16string_view w = Surface(j);
                    amount = IsNumeral(j) || IsDurationUnit(j) || w.find(u'时') != std::u16string_view::npos ||
                             w.find(u'多') != std::u16string_view::npos || w.find(u'久') != std::u16string_view::npos ||
                             w.find(u'钱') != std::u16string_view::npos;
                }
                Nominal(k + 1, amount ? to : end, out);
                Piece takes = WordPiece(m_tokens[k], 0, false);
                takes.text = amount ? Inflected(u"かかる", {kVerbClass, 2, 10}, extra)
                                    : Inflected(u"に", u"する", {kVerbClass, 2, kSuruType}, extra);
                out.push_back(std::move(takes));
                return;
            }
            if (from >= to) {
                Nominal(from, to, out);
                return;
            }
            if (WhereSomeoneIs(from, to, out, modifier, extra) || NotThere(from, to, out, modifier, extra))
                return;
            if (Gives(from, to, out, modifier, extra))
                return;
            // 你妹妹叫什么名字: the name asked for is the one's, 妹の名前は何ですか.
            if (IsWord(to - 1, u"叫什么名字") || (to > from + 1 && m_tokens[to - 1].Is(C::Final) && IsWord(to - 2, u"叫什么名字"))) {
                const size_t asked = IsWord(to - 1, u"叫什么名字") ? to - 1 : to - 2;
                if (asked > from && AllNounLike(from, asked)) {
                    Nominal(from, asked, out);
                    out.push_back(Inserted(u"の"));
                    out.push_back(WordPiece(m_tokens[asked], 0, false));
                    return;
                }
            }
            // 这件衣服多少钱: the thing before the price asked is what is asked about, この服は.
            if (to > from + 1 && IsWord(to - 1, u"多少钱") && AllNounLike(from, to - 1) &&
                !(to == from + 2 && m_tokens[from].Is(C::Demonstrative))) {
                Nominal(from, to - 1, out);
                out.push_back(Inserted(modifier ? u"が" : u"は"));
                out.push_back(WordPiece(m_tokens[to - 1], 0, false));
                return;
            }
            // 这个多少钱: a demonstrative before a question word is the thing asked about, これは.
            if (from + 1 < to && m_tokens[from].Is(C::Demonstrative) && IsThing(m_tokens[from].function->japanese) &&
                IsAskingWord(from + 1)) {
                out.push_back(Demonstrative(m_tokens[from]));
                out.push_back(Inserted(modifier ? u"が" : u"は"));
                Nominal(from + 1, to, out);
                return;
            }
            // 在这种秩序中，作为社会的一员，无论婚生或非婚生: a phrase of its own, the
            // postposition after its noun.
            const ChineseToken& first = m_tokens[from];
            const std::u16string_view w = m_source.substr(first.start, first.length);
            if (to > from + 1 && (first.Is(C::Preposition) ||
                                  (first.type == TokenType::Word && (w == u"无论" || w == u"不论")))) {
                Nominal(from + 1, to, out);
                out.push_back(WordPiece(first, 0, false));
                return;
            }
            Nominal(from, to, out);
            return;
        }
        uint32_t forms = 0;
        size_t subjectEnd = adjective;
        while (subjectEnd > from && (IsAdjunctStart(subjectEnd - 1) ||
                                     m_tokens[subjectEnd - 1].Is(C::Negation))) {
            --subjectEnd;
        }
        // 此功能仅在专业版中可用: the subject ends where the phrases before the quality begin,
        // unless one of them is inside a modifier with 的.
        for (size_t k = from + 1; k < subjectEnd; ++k) {
            if (m_tokens[k].Is(C::De))
                break;
            if (m_tokens[k].Is(C::Preposition) && m_tokens[k].function->surface == u"在" &&
                !HasDe(k, adjective)) {
                subjectEnd = k > from + 1 && IsOnlyWord(k - 1) ? k - 1 : k;
                break;
            }
        }
        // 他比我高: the subject ends at the preposition, whose noun comes with its postposition.
        // 今天比昨天热: a word of time before 比 is the subject too.
        bool already = false;  // 已, 已经 before the quality
        bool compared = false;
        for (size_t k = from + 1; k < adjective; ++k)
            if (m_tokens[k].Is(C::Preposition) && m_tokens[k].function->surface == u"比") {
                compared = true;
                if (k < subjectEnd || subjectEnd == from)
                    subjectEnd = k;
                break;
            }
        // 法律之前人人平等: the place before the subject, with its particle, comes after it.
        CClausePart wherePart(m_buffers);
        Pieces& where = wherePart.Get();
        for (size_t k = from + 1; k + 1 < subjectEnd; ++k) {
            if (m_tokens[k].type == TokenType::Word && IsPlace(k) && !m_tokens[k + 1].Is(C::De)) {
                where.clear();
                Nominal(from, k + 1, where);
                where.push_back(Inserted(IsTime(k) ? u"に" : u"で"));
                from = k + 1;
            }
        }
        // 今天天气真好: the time the quality holds, then what has it, 今日は天気が本当に良い.
        size_t when = from;
        while (when < subjectEnd && m_tokens[when].type == TokenType::Word && m_tokens[when].wordClass == 't')
            ++when;
        const bool timeFirst = when > from && when < subjectEnd && !modifier && AllNounLike(when, subjectEnd) &&
                               m_tokens[when].type == TokenType::Word && m_tokens[when].wordClass == 'N';
        if (timeFirst) {
            Nominal(from, when, out);
            out.push_back(Inserted(u"は"));
            Nominal(when, subjectEnd, out);
        } else if (subjectEnd == from + 1 && m_tokens[from].Is(C::Demonstrative) &&
                   (IsThing(m_tokens[from].function->japanese) || EndsWith(m_tokens[from].function->japanese, u"の"))) {
            // 这太高: a demonstrative alone is the thing itself, これ.
            out.push_back(Demonstrative(m_tokens[from]));
        } else {
            Nominal(from, subjectEnd, out);
        }
        bool also = false;
        for (size_t i = subjectEnd; i < adjective; ++i)
            also = also || IsAlso(i);
        if (subjectEnd > from)
            out.push_back(Inserted(also ? u"も" : timeFirst || modifier || (m_bWho && AsksWho(from, subjectEnd)) ? u"が" : u"は"));
        Append(out, where);
        for (size_t i = subjectEnd; i < adjective; ++i) {
            const ChineseToken& t = m_tokens[i];
            if (IsPastTime(i))
                forms |= kZhPast;
            if (IsAlso(i)) {
                if (subjectEnd == from)
                    out.push_back(Inserted(u"また"));
            } else if (IsOnlyWord(i) && i + 1 < adjective && m_tokens[i + 1].Is(C::Preposition)) {
                continue;  // said after the phrase it limits, でのみ
            } else if (t.Is(C::Preposition) && i + 1 < adjective) {
                // 比昨天热: the preposition's noun may be a word of time.
                size_t end = i + 2;
                while (end < adjective && !IsAdjunctStart(end))
                    ++end;
                // 在专业版中: 中 after the thing says only where, which で says.
                const bool inside = t.function->surface == u"在" && end > i + 2 &&
                                    (IsWord(end - 1, u"中") || IsWord(end - 1, u"里") || IsWord(end - 1, u"上"));
                // 比那个好: a demonstrative alone is the thing, それ.
                if (end == i + 2 && m_tokens[i + 1].Is(C::Demonstrative) && IsThing(m_tokens[i + 1].function->japanese))
                    out.push_back(Demonstrative(m_tokens[i + 1]));
                else
                    Nominal(i + 1, inside ? end - 1 : end, out);
                out.push_back(WordPiece(t, 0, false));
                if (i > subjectEnd && IsOnlyWord(i - 1))
                    out.push_back(Inserted(u"のみ"));
                i = end - 1;
            } else if (t.type == TokenType::Function) {
                forms |= t.function->features & ~uint32_t(kZhSoon);
                if (t.Is(C::Perfect)) {
                    out.push_back(WordPiece(t, 0, false));
                    already = true;
                }
            } else {
                out.push_back(WordPiece(t, 0, false));
            }
        }
        // 他比我高一点: a little, 少し高い.
        if (compared && adjective + 1 < to &&
            (Surface(adjective + 1) == u"一点" || Surface(adjective + 1) == u"一些" ||
             Surface(adjective + 1) == u"一点儿")) {
            out.push_back(Inserted(u"少し"));
            out.push_back(WordPiece(m_tokens[adjective], (forms & ~uint32_t(kZhQuestion | kZhPast)) | extra, true));
            return;
        }
        // 我比他大三岁: the amount of the difference before the adjective, 三歳大きい.
        if (compared && adjective + 2 < to && IsNumeral(adjective + 1)) {
            size_t end = to;
            while (end > adjective + 2 && (m_tokens[end - 1].Is(C::Final) || m_tokens[end - 1].Is(C::Aspect)))
                --end;
            Words(adjective + 1, end, out);
            out.push_back(WordPiece(m_tokens[adjective], (forms & ~uint32_t(kZhQuestion | kZhPast)) | extra, true));
            return;
        }
        // 热多了, 热得多: by far, ずっと暑い.
        if (compared && adjective + 1 < to &&
            (IsWord(adjective + 1, u"多了") || IsWord(adjective + 1, u"得多") ||
             (IsWord(adjective + 1, u"多") && (adjective + 2 == to || m_tokens[adjective + 2].Is(C::Aspect))) ||
             (m_tokens[adjective + 1].Is(C::Complement) && adjective + 2 < to && IsWord(adjective + 2, u"多")))) {
            out.push_back(Inserted(u"ずっと"));
            out.push_back(WordPiece(m_tokens[adjective], (forms & ~uint32_t(kZhQuestion | kZhPast)) | extra, true));
            return;
        }
        // 便宜一点吧, 快一点: a little more of the quality, asked for, 少し安くして; said, 少し安い.
        if (!compared && adjective + 1 < to &&
            (IsWord(adjective + 1, u"一点") || IsWord(adjective + 1, u"一点儿") || IsWord(adjective + 1, u"一些"))) {
            size_t end = adjective + 2;
            bool asks = false;
            while (end < to && m_tokens[end].Is(C::Final)) {
                asks = asks || m_tokens[end].function->surface == u"吧";
                ++end;
            }
            if (end == to) {
                out.push_back(Inserted(u"少し"));
                if (asks || (subjectEnd == from && !(forms & (kZhPast | kZhNegative)) && !modifier)) {
                    Piece p = AdverbialAdjective(adjective);
                    p.text = m_arena.Join(p.text, u"して");
                    out.push_back(std::move(p));
                } else {
                    out.push_back(WordPiece(m_tokens[adjective], (forms & ~uint32_t(kZhQuestion)) | extra, true));
                }
                return;
            }
        }
        // 天气冷了: 了 after an adjective is the change to it, 寒くなった.
        if (!(forms & kZhExcess) && adjective + 1 < to && m_tokens[adjective + 1].Is(C::Aspect) &&
            (m_tokens[adjective + 1].function->features & kZhPast) &&
            !LinksAdjectives(adjective + 1)) {
            Piece p = AdverbialAdjective(adjective);
            p.text = Inflected(p.text, u"なる", {kVerbClass, 2, 10}, (forms & ~uint32_t(kZhQuestion)) | kFormPast | extra);
            out.push_back(std::move(p));
            Words(adjective + 2, to, out);
            return;
        }
        // 聪明而且勤奋: 聡明で、しかも勤勉である; the last adjective is the predicate.
        while (adjective + 2 < to && LinksAdjectives(adjective + 1)) {
            out.push_back(LinkedAdjective(adjective));
            out.push_back(Inserted(u"、"));
            if (m_tokens[adjective + 1].function->surface != u"而")
                out.push_back(WordPiece(m_tokens[adjective + 1], 0, false));
            adjective += 2;
        }
        bool asked = false;
        for (size_t k = adjective + 1; k < to; ++k)
            asked = asked || (m_tokens[k].function && (m_tokens[k].function->features & kZhQuestion));
        // 背包已满: 已 before a quality without 了 says it is so now, すでにいっぱいだ.
        if (already && !(forms & kZhNegative) && !m_tokens[adjective].senses.empty() &&
            m_tokens[adjective].senses[0].kind.wordClass != kVerbClass)
            forms &= ~uint32_t(kZhPast);
        out.push_back(WordPiece(m_tokens[adjective], (forms & ~uint32_t(kZhQuestion)) | extra, true));
        Words(adjective + 1, to, out);
        if (asked && !modifier)
            out.push_back(Inserted(u"か"));
    }

    const std::vector<ChineseToken>& m_tokens;
    std::u16string_view m_source;
    const CCharacterTables& m_tables;
    ChineseOptions m_options;
    TextArena& m_arena;
    Pieces& m_out;
    ChineseToJapaneseBuffers& m_buffers;
    int m_nDepth = 0;
    bool m_bRelative = false;      // the clause to come modifies a noun through 的
    bool m_bRelativeThing = false; // and the noun is a thing, not what the clause is about
    bool m_bMeanwhile = false;     // the clause to come is done while the next one is (笑着说)
    // Words the rarer rules look for, noted once a sentence so that other sentences pass them by.
    bool m_bMore = false;    // 越
    bool m_bOnly = false;    // 只有
    bool m_bIs = false;      // 是, 不是
    bool m_bHow = false;     // 得, 得很
    bool m_bWho = false;     // 谁, 什么, 哪…
    bool m_bSay = false;     // 说, 讲
    bool m_bWhile = false;   // 一边
    bool m_bAgain = false;   // 再
    bool m_bWait = false;    // 等
    bool m_bOutcome = false; // 成功, 失败
    bool m_bThink = false;   // 觉得
    bool m_bOr = false;      // 还是
    bool m_bWhen = false;    // 后, 前, 时, 候
    bool m_bState = false;   // 着
    bool m_bOne = false;     // 一 and 就
    bool m_bWish = false;    // 想
    bool m_bNeed = false;    // 需要
    bool m_bIn = false;      // 中
    bool m_bModal = false;   // a modal among the tokens
    bool m_bThought = false; // the first characters of 觉得, 认为, 说, 知道 …
    bool m_bMotion = false;  // 下, 起, 来: 坐下, 站起来
    bool m_bHelp = false;    // 帮
    bool m_bThanks = false;  // 谢
    bool m_bRight = false;   // 对
    bool m_bDeath = false;   // 死: 累死了
    bool m_bSeem = false;    // 好像, 似乎
    bool m_bPass = false;    // 经过
    bool m_bBecause = false; // 因为, 由于
    bool m_bCause = false;   // 让, 使
    bool m_bPassBy = false;  // 过去
    bool m_bThrough = false; // 通过
    bool m_bWork = false;    // 工作
    bool m_bThen = false;    // 就
    bool m_bTry = false;     // 试着, 读读看
    bool m_bLittle = false;  // 慢一点
    bool m_bMaybe = false;   // 不可能
    bool m_bTell = false;    // 命令, 请求, 要求, 吩咐

    // By the characters of the sentence, cheaper than its tokens.
    void NoteRareWords() {
        if (m_tokens.empty())
            return;
        // The characters looked for, in a table: most others fail this test alone.
        static const std::bitset<0x10000> kLooked = [] {
            std::bitset<0x10000> looked;
            for (char16_t c : std::u16string_view(u"越只是得谁什哪说讲边再等功败觉还后前时候一就想需中认相希听以知问发记忘着著下起来帮谢死对像似经告因由让使过回进通工试看点可命求吩"))
                looked.set(c);
            return looked;
        }();
        bool one = false, then = false;
        const size_t end = m_tokens.back().start + m_tokens.back().length;
        for (size_t k = m_tokens.front().start; k < end; ++k) {
            if (!kLooked[m_source[k]])
                continue;
            switch (m_source[k]) {
            case u'越': m_bMore = true; break;
            case u'只': m_bOnly = true; break;
            case u'是': m_bIs = true; break;
            case u'得': m_bHow = true; break;
            case u'谁': case u'什': case u'哪': m_bWho = true; break;
            case u'说': m_bSay = m_bThought = true; break;
            case u'讲': m_bSay = true; break;
            case u'边': m_bWhile = true; break;
            case u'再': m_bAgain = true; break;
            case u'等': m_bWait = true; break;
            case u'功': case u'败': m_bOutcome = true; break;
            case u'觉': m_bThink = m_bThought = true; break;
            case u'还': m_bOr = true; break;
            case u'后': case u'前': case u'时': case u'候': m_bWhen = true; break;
            case u'一': one = true; break;
            case u'就': then = m_bThen = true; break;
            case u'试': case u'看': m_bTry = true; break;
            case u'点': m_bLittle = true; break;
            case u'可': m_bMaybe = true; break;
            case u'命': case u'求': case u'吩': m_bTell = true; break;
            case u'想': m_bWish = true; break;
            case u'需': m_bNeed = true; break;
            case u'中': m_bIn = true; break;
            case u'着': case u'著': m_bState = true; break;
            case u'下': case u'起': case u'来': case u'回': case u'进': m_bMotion = true; break;
            case u'过': m_bMotion = m_bPassBy = true; break;
            case u'通': m_bThrough = true; break;
            case u'工': m_bWork = true; break;
            case u'帮': m_bHelp = true; break;
            case u'谢': m_bThanks = true; break;
            case u'死': m_bDeath = true; break;
            case u'对': m_bRight = true; break;
            case u'像': case u'似': m_bSeem = true; break;
            case u'经': m_bPass = true; break;
            case u'因': case u'由': m_bBecause = true; break;
            case u'让': case u'使': m_bCause = true; break;
            case u'认': case u'相': case u'希': case u'听': case u'以': case u'知': case u'问': case u'发': case u'记':
            case u'忘': case u'告': m_bThought = true; break;
            default: break;
            }
        }
        m_bOne = one && then;
        for (const ChineseToken& t : m_tokens)
            m_bModal = m_bModal || t.Is(C::Modal);
    }
};

} // namespace

void TranslateChineseTokens(const std::vector<ChineseToken>& tokens, std::u16string_view source,
                            const CCharacterTables& tables, const ChineseOptions& options, TextArena& arena,
                            Pieces& out, ChineseToJapaneseBuffers& buffers) {
    CCjTransfer(tokens, source, tables, options, arena, out, buffers).Run();
}

} // namespace transfer
