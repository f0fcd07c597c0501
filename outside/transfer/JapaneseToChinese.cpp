// Japanese words in Chinese order.
#include "JapaneseToChinese.h"

#include "CharacterTables.h"
#include "Punctuation.h"
#include "SourceText.h"
#include "WordList.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

namespace transfer {

namespace {

bool EndsWith(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

using J = JapaneseFunction;
// Words are compared with literals of a known length: a comparison with a bare u"…" would count
// the literal's characters at every call.
using namespace std::string_view_literals;

// The bodies of a sentence's phrases, kept with their room for the next sentence's: a sentence
// makes many phrases, and each would otherwise ask the heap for its own.
class PhraseBodies {
public:
    Pieces* Next() {
        if (m_used == m_bodies.size())
            m_bodies.push_back(std::make_unique<Pieces>());
        Pieces* body = m_bodies[m_used++].get();
        body->clear();
        return body;
    }
    void Reuse() { m_used = 0; }

private:
    // Each body on its own, so that it stays where it is as more are made.
    std::vector<std::unique_ptr<Pieces>> m_bodies;
    size_t m_used = 0;
};

// A phrase's body, read as the list of pieces it is but kept in PhraseBodies: a phrase moves as
// a few plain values, and two phrases swap their bodies by where they lie.
class PhraseBody {
public:
    using iterator = Pieces::iterator;
    using const_iterator = Pieces::const_iterator;

    explicit PhraseBody(Pieces* pieces) : m_pieces(pieces) {}
    operator Pieces&() { return *m_pieces; }
    operator const Pieces&() const { return *m_pieces; }

    size_t size() const { return m_pieces->size(); }
    bool empty() const { return m_pieces->empty(); }
    Piece& operator[](size_t i) { return (*m_pieces)[i]; }
    const Piece& operator[](size_t i) const { return (*m_pieces)[i]; }
    Piece& front() { return m_pieces->front(); }
    const Piece& front() const { return m_pieces->front(); }
    Piece& back() { return m_pieces->back(); }
    const Piece& back() const { return m_pieces->back(); }
    iterator begin() { return m_pieces->begin(); }
    iterator end() { return m_pieces->end(); }
    const_iterator begin() const { return m_pieces->cbegin(); }
    const_iterator end() const { return m_pieces->cend(); }

    void clear() { m_pieces->clear(); }
    void push_back(const Piece& piece) { m_pieces->push_back(piece); }
    void pop_back() { m_pieces->pop_back(); }
    iterator insert(const_iterator at, const Piece& piece) { return m_pieces->insert(at, piece); }
    iterator insert(const_iterator at, std::initializer_list<Piece> pieces) { return m_pieces->insert(at, pieces); }
    template <typename It> iterator insert(const_iterator at, It first, It last) {
        return m_pieces->insert(at, first, last);
    }
    iterator erase(const_iterator at) { return m_pieces->erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return m_pieces->erase(first, last); }
    void swap(PhraseBody& other) { std::swap(m_pieces, other.m_pieces); }
    void swap(Pieces& other) { m_pieces->swap(other); }

private:
    Pieces* m_pieces;
};

// The pieces a predicate may bring around its clause, kept apart from it for the few that have
// them; the room is the sentence's and taken again by the next.
struct PhraseExtras {
    Pieces clausePrefix;  // 因为 … before the clause
    Pieces nextPrefix;    // 但是 … before the next clause
    Pieces final;         // 吗, 吧
};
const PhraseExtras kNoExtras;

// Its small members lie together between the pointers, with as little room between them as
// their sizes allow: a phrase is made and moved often, and every byte of it is written each time.
struct Phrase {
    explicit Phrase(PhraseBodies* bodies) : body(bodies->Next()) {}
    // Moved, never copied: a phrase moved from shares its body and is not used again.
    Phrase(Phrase&&) = default;
    Phrase& operator=(Phrase&&) = default;

    PhraseBody body;                     // the phrase itself, or the predicate's head
    const JapaneseToken* marker = nullptr;  // the particle after a nominal phrase; set by SetMarker
    // The marker's function kept beside it, as many rules ask it of every phrase; -1 for none.
    int16_t markerFunction = -1;
    void SetMarker(const JapaneseToken* m) {
        marker = m;
        // A marker is always a function word.
        markerFunction = m ? int16_t(m->function->function) : int16_t(-1);
    }
    // Whether the particle after the phrase is f.
    bool MarkedBy(JapaneseFunction f) const { return markerFunction == int16_t(f); }
    enum class Kind : uint8_t { Nominal, Predicate, Adverb, Link, Mark, Blank } kind = Kind::Nominal;
    bool timeNoun = false;
    bool asObject = false;               // follows the verb though it has no を: 問題ない
    bool sentenceEnd = false;            // 。！？

    // Predicates only.
    enum class Head : uint8_t { Verb, Adjective, Noun, AdjectivalNoun } head = Head::Verb;
    uint32_t features = 0;
    // The words that brought the features, in the order they came: a chain through the
    // translation's list of them (places plus one, 0 for none), so that a phrase owns no list.
    uint32_t firstFeatureSource = 0, lastFeatureSource = 0;
    bool existence = false;
    bool attributive = false;
    bool consumedPassive = false;
    bool consumedCausative = false;  // 弟に掃除させた: 让 went before the one made to act (让弟弟打扫)
    const JapaneseToken* copula = nullptr;
    // 因为 before the clause, 但是 before the next, 吗 at the end: few phrases have any, and a
    // phrase without them is cheaper to make, move and let go.
    PhraseExtras* extras = nullptr;
    // Kept as the words they come from, not as pieces, so that a phrase stays cheap to move.
    const JapaneseToken* request = nullptr;      // 请, after the phrases a comma sets off before the verb
    const JapaneseToken* beforeVerb = nullptr;   // 容易, 开始 … straight before the verb
    const JapaneseToken* clauseSuffix = nullptr;  // … 以后, … 的时候 after the clause
    bool quoted = false;   // …と言った: the words a verb of saying or thinking after it says
    bool embeddedQuestion = false;  // 存在するか確認する: quoted as what the verb after it checks
    bool ordered = false;  // 早く帰るように言った: quoted as what the verb after it orders
    bool saysDone = false;  // 設定が保存されました: a message that a thing is done, 已 (设置已保存)
    bool thoughtNow = false;  // …と思う, …と思います: thought by the speaker, in the present
    bool question = false;
    bool degree = false;   // an adverb of the clause stands before the adjective: no 很
    bool placeIsVerb = false;  // 本は机の上にある: 书在桌子上, 在 without 有
    bool bareNoun = false;     // a noun predicate alone in its clause: no 是
    bool forbids = false;      // 心配しないで at the end: 别担心
    bool asksFavour = false;   // 待ってくれない？: 能等吗
    bool keepsPassive = false;  // 保護される権利, 削除される前: an attributive passive that keeps 被
    bool placeAsked = false;   // ここはどこ: the place itself is asked for, 是 and not 在 (这里是哪里)
    bool happens = false;      // 東京で地震があった: ある of an event at a place with で, not of a thing there
    bool thereStands = false;  // 村の入り口に老人が立っていた: the place first, the thing after V着 (村口站着老人)
    bool keepsOn = false;      // ここで待っていて: asked to stay so, V着 (在这里等着)
    // 読んでみる, ちょっと待って: a word after the verb and its aspect (读一下, 等一下), the
    // auxiliary's own or the one an adverb of measure gives; named, not kept as text.
    enum class Tail : uint8_t { None, Auxiliary, Briefly, Again, AWhile } tail = Tail::None;
    const JapaneseToken* comesTo = nullptr;  // the する or なる of 起きるようにする, 走るようになった
    const JapaneseToken* tailSource = nullptr;  // the auxiliary
};

// The phrases of a clause, pointed at where the sentence keeps them rather than moved into a
// list of their own: a phrase is large, and a clause takes each of the sentence's in turn. Read
// as a list of phrases.
class PhraseList {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Phrase;
        using difference_type = std::ptrdiff_t;
        using pointer = Phrase*;
        using reference = Phrase&;

        explicit iterator(Phrase* const* at) : m_at(at) {}
        Phrase& operator*() const { return **m_at; }
        Phrase* operator->() const { return *m_at; }
        iterator& operator++() {
            ++m_at;
            return *this;
        }
        iterator operator++(int) {
            const iterator was = *this;
            ++m_at;
            return was;
        }
        bool operator==(const iterator& o) const { return m_at == o.m_at; }
        bool operator!=(const iterator& o) const { return m_at != o.m_at; }

    private:
        Phrase* const* m_at;
    };
    using const_iterator = iterator;

    iterator begin() const { return iterator(m_phrases.data()); }
    iterator end() const { return iterator(m_phrases.data() + m_phrases.size()); }
    size_t size() const { return m_phrases.size(); }
    bool empty() const { return m_phrases.empty(); }
    Phrase& operator[](size_t i) const { return *m_phrases[i]; }
    Phrase& front() const { return *m_phrases.front(); }
    Phrase& back() const { return *m_phrases.back(); }
    size_t IndexOf(const Phrase& p) const {
        return size_t(std::find(m_phrases.begin(), m_phrases.end(), &p) - m_phrases.begin());
    }
    void push_back(Phrase& p) { m_phrases.push_back(&p); }
    void push_front(Phrase& p) { m_phrases.insert(m_phrases.begin(), &p); }
    void pop_front() { m_phrases.erase(m_phrases.begin()); }
    void pop_back() { m_phrases.pop_back(); }
    void reserve(size_t n) { m_phrases.reserve(n); }
    void clear() { m_phrases.clear(); }
    // The phrases from place from on taken out into to, which holds nothing else.
    void MoveTail(size_t from, PhraseList& to) {
        to.m_phrases.assign(m_phrases.begin() + std::ptrdiff_t(from), m_phrases.end());
        m_phrases.resize(from);
    }

private:
    std::vector<Phrase*> m_phrases;
};

} // namespace

// The phrases of a sentence, of its clause and of a relative clause, and the words that brought
// the predicates' features, kept for their room.
struct JapaneseToChinesePhrases {
    PhraseBodies bodies;
    std::vector<Phrase> phrases;
    PhraseList current, inner;
    std::deque<Phrase> made;  // phrases a clause makes of its own (a modifier left alone, a speaker)
    struct FeatureSource {
        uint32_t bits;  // the features the word brought to the phrase
        const JapaneseToken* token;
        uint32_t next;  // the phrase's next one, its place plus one; 0 for none
    };
    std::vector<FeatureSource> featureSources;
    std::vector<std::unique_ptr<PhraseExtras>> extras;  // the first extrasUsed are the sentence's
    size_t extrasUsed = 0;
    Pieces modifier, nextPrefix, quote, asking;  // of the clauses being assembled
};

JapaneseToChineseBuffers::JapaneseToChineseBuffers() = default;
JapaneseToChineseBuffers::~JapaneseToChineseBuffers() = default;

namespace {

// A list of characters asked about many times, mostly for characters not in it: those are told
// by a bit of their low eight bits without searching the list.
class CharacterList {
public:
    constexpr explicit CharacterList(std::u16string_view characters) : m_characters(characters) {
        for (char16_t c : characters)
            m_bits[(c & 0xFF) >> 6] |= uint64_t(1) << (c & 63);
    }
    bool Has(char16_t c) const {
        return ((m_bits[(c & 0xFF) >> 6] >> (c & 63)) & 1) && m_characters.find(c) != std::u16string_view::npos;
    }

private:
    std::u16string_view m_characters;
    uint64_t m_bits[4] = {};
};

Piece Grammar(PieceText simplified, PieceText traditional,
              const JapaneseToken* source = nullptr) {
    Piece p;
    p.text = simplified;
    // Equal literals are mostly one: the same place is the same text.
    if ((traditional.data() != simplified.data() || traditional.size() != simplified.size()) &&
        traditional != simplified)
        p.alternative = traditional;
    if (source) {
        p.sourceStart = source->start;
        p.sourceLength = source->length;
    }
    return p;
}

// Append for pieces no longer needed where they were. Into an empty list the pieces move with
// their room, which the list from takes over; otherwise one by one: mostly a few pieces, for
// which a range insert's own work costs more than the copies.
void TakeSome(Pieces& to, Pieces& from) {
    if (to.empty())
        to.swap(from);
    else
        for (const Piece& p : from)
            to.push_back(p);
    from.clear();
}

// Room for n pieces; mostly there already, which is told without a call.
inline void Reserve(Pieces& pieces, size_t n) {
    if (pieces.capacity() < n)
        pieces.reserve(n);
}

// Many of the lists taken are empty: told apart where the call is made, before any call.
inline void Take(Pieces& to, Pieces& from) {
    if (!from.empty())
        TakeSome(to, from);
}

// The pieces a clause puts before its verb, built where they end up, at the end of the clause's
// output: they go there first, and made in place they are not copied there from a list of their
// own. Read and changed as the list of them.
class ClauseFront {
public:
    explicit ClauseFront(Pieces& out) : m_out(out), m_start(out.size()) {}

    size_t size() const { return m_out.size() - m_start; }
    bool empty() const { return m_out.size() == m_start; }
    Piece& operator[](size_t i) { return m_out[m_start + i]; }
    Piece& back() { return m_out.back(); }
    Pieces::iterator begin() { return m_out.begin() + std::ptrdiff_t(m_start); }
    Pieces::iterator end() { return m_out.end(); }
    Pieces::const_iterator begin() const { return m_out.cbegin() + std::ptrdiff_t(m_start); }
    Pieces::const_iterator end() const { return m_out.cend(); }

    void push_back(const Piece& piece) { m_out.push_back(piece); }
    Pieces::iterator insert(Pieces::const_iterator at, const Piece& piece) { return m_out.insert(at, piece); }
    template <typename It> Pieces::iterator insert(Pieces::const_iterator at, It first, It last) {
        return m_out.insert(at, first, last);
    }
    Pieces::iterator erase(Pieces::const_iterator at) { return m_out.erase(at); }
    Pieces::iterator erase(Pieces::const_iterator first, Pieces::const_iterator last) {
        return m_out.erase(first, last);
    }
    // The pieces of from after those there, from left empty.
    void Take(Pieces& from) { transfer::Take(m_out, from); }

private:
    Pieces& m_out;
    const size_t m_start;
};

inline void Take(ClauseFront& to, Pieces& from) {
    to.Take(from);
}

// A few characters asked about at every word, told each by one read: no two of them have the
// same low eight bits, where a character is looked for.
class CharactersByLowByte {
public:
    constexpr explicit CharactersByLowByte(std::u16string_view characters) {
        for (char16_t c : characters)
            m_byLowByte[c & 0xFF] = c;
    }
    // Where none of them has c's low byte, 0 is found there, which no character asked about is.
    constexpr bool Has(char16_t c) const { return c != 0 && m_byLowByte[c & 0xFF] == c; }
    constexpr bool HasAll(std::u16string_view characters) const {
        for (char16_t c : characters)
            if (!Has(c))
                return false;
        return true;
    }

private:
    char16_t m_byLowByte[256] = {};
};
// The characters of numbers.
constexpr std::u16string_view kNumerals = u"〇一二三四五六七八九十百0123456789０１２３４５６７８９";
constexpr CharactersByLowByte kNumeralCharacters(kNumerals);
static_assert(kNumeralCharacters.HasAll(kNumerals), "a numeral shares its low byte with another");
// The units of the calendar and the clock a date ends with: 四月, 十五日, 2024年, 三時, 十分.
constexpr std::u16string_view kDateUnits = u"月日年時分";
constexpr CharactersByLowByte kDateUnitCharacters(kDateUnits);
static_assert(kDateUnitCharacters.HasAll(kDateUnits), "a unit shares its low byte with another");
// The first characters of 皆, みんな, 全員, 全部, 全て and すべて.
constexpr std::u16string_view kAllFirsts = u"皆み全す";
constexpr CharactersByLowByte kAllFirstCharacters(kAllFirsts);
static_assert(kAllFirstCharacters.HasAll(kAllFirsts), "a first character shares its low byte with another");
// The marks that end a sentence, and the five of them after which the rules take a word to be the
// last of its sentence.
constexpr std::u16string_view kSentenceEnds = u"。！？!?．\uFF61";
constexpr CharactersByLowByte kSentenceEndCharacters(kSentenceEnds);
static_assert(kSentenceEndCharacters.HasAll(kSentenceEnds), "a mark shares its low byte with another");
constexpr std::u16string_view kClauseEnds = u"？。！?!";
constexpr CharactersByLowByte kClauseEndCharacters(kClauseEnds);
static_assert(kClauseEndCharacters.HasAll(kClauseEnds), "a mark shares its low byte with another");

// The tokens of a sentence as their first and their number: the number is asked at nearly every
// step of the rules, and a vector works it out each time by a division.
class TokenRange {
public:
    explicit TokenRange(const std::vector<JapaneseToken>& tokens)
        : m_first(tokens.data()), m_count(tokens.size()) {}
    size_t size() const { return m_count; }
    const JapaneseToken& operator[](size_t i) const { return m_first[i]; }
    const JapaneseToken* begin() const { return m_first; }
    const JapaneseToken* end() const { return m_first + m_count; }

private:
    const JapaneseToken* m_first;
    size_t m_count;
};

class CJcTransfer {
public:
    CJcTransfer(const std::vector<JapaneseToken>& tokens, std::u16string_view source,
                const CCharacterTables& tables, TextArena& arena, Pieces& out, JapaneseToChineseBuffers& buffers)
        : m_tokens(tokens), m_source(source), m_tables(tables), m_arena(arena), m_out(out), m_clause(buffers.clause),
          m_afterVerb(buffers.afterVerb), m_objects(buffers.objects),
          m_verb(buffers.verb), m_modals(buffers.modals),
          m_kept(Kept(buffers)), m_phrases(m_kept.phrases) {
        m_phrases.clear();
        m_kept.featureSources.clear();
        m_kept.extrasUsed = 0;
        m_kept.bodies.Reuse();
    }

    void Run() {
        Reserve(m_out, m_out.size() + m_tokens.size() + 8);
        m_sentenceStart = m_out.size();
        const size_t first = m_out.size();
        BuildPhrases();
        AssembleClauses();
        DropSecondDe(first);
        // Done while the phrases are still in the cache; the next sentence finds them gone.
        m_phrases.clear();
        m_kept.made.clear();
    }

private:
    const JapaneseToken* At(size_t i) const { return i < m_tokens.size() ? &m_tokens[i] : nullptr; }
    // The extras of a phrase, given it when it takes its first: room of the sentence's pool,
    // emptied when a sentence takes it again.
    PhraseExtras& Extras(Phrase& p) {
        if (!p.extras) {
            std::vector<std::unique_ptr<PhraseExtras>>& pool = m_kept.extras;
            if (m_kept.extrasUsed == pool.size()) {
                pool.push_back(std::make_unique<PhraseExtras>());
            } else {
                PhraseExtras& kept = *pool[m_kept.extrasUsed];
                kept.clausePrefix.clear();
                kept.nextPrefix.clear();
                kept.final.clear();
            }
            p.extras = pool[m_kept.extrasUsed++].get();
        }
        return *p.extras;
    }
    // Those of a phrase that may have none, to read.
    static const PhraseExtras& ExtrasOf(const Phrase& p) { return p.extras ? *p.extras : kNoExtras; }
    static const PhraseExtras& ExtrasOf(const Phrase* p) { return p ? ExtrasOf(*p) : kNoExtras; }
    // Whether a phrase brings nothing around its clause: most have no extras, told by one test.
    static bool WithoutExtras(const Phrase& p) {
        return !p.extras || (p.extras->clausePrefix.empty() && p.extras->nextPrefix.empty() && p.extras->final.empty());
    }

    // A token's characters, which lie inside the source: taken without the check of substr.
    std::u16string_view Surface(const JapaneseToken& t) const {
        return {m_source.data() + t.start, t.length};
    }
    // The characters a piece was made from, which lie inside the source as its token's do.
    std::u16string_view Surface(const Piece& piece) const {
        return {m_source.data() + piece.sourceStart, piece.sourceLength};
    }

    // 本当なの: 真的 takes no second 的 (真的吗, not 真的的吗); a noun such as 目的 keeps it.
    void DropSecondDe(size_t first) {
        // A 的 of its own is looked for by the algorithm, which steps four pieces at a time:
        // most sentences have none after 真的.
        auto isDe = [](const Piece& p) { return p.text.size() == 1 && p.text[0] == u'的'; };
        for (size_t k = first + 1; k < m_out.size(); ++k) {
            k = size_t(std::find_if(m_out.begin() + std::ptrdiff_t(k), m_out.end(), isDe) -
                       m_out.begin());
            if (k == m_out.size())
                break;
            size_t before = k - 1;
            while (before > first && m_out[before].text.empty())
                --before;
            if (m_out[before].text == u"真的"sv)
                m_out.erase(m_out.begin() + std::ptrdiff_t(k--));
        }
    }

    // Most pieces are a dictionary word's first sense: made here, the rest apart, so that this
    // stays a few instructions.
    Piece WordPiece(const JapaneseToken& t) const {
        if (t.type == TokenType::Word && !t.senses.empty()) {
            const Sense sense = t.senses[0];
            if (!sense.text.empty()) {
                Piece p;
                p.sourceStart = t.start;
                p.sourceLength = t.length;
                p.text = sense.text;
                // The system dictionary keeps a text once: the same place is the same text.
                const bool same = sense.alternative.data() == sense.text.data() &&
                                  sense.alternative.size() == sense.text.size();
                if (!sense.alternative.empty() && !same && sense.alternative != sense.text)
                    p.alternative = sense.alternative;
                return p;
            }
        }
        return OtherPiece(t);
    }

    Piece OtherPiece(const JapaneseToken& t) const {
        Piece p;
        p.sourceStart = t.start;
        p.sourceLength = t.length;
        const std::u16string_view surface = Surface(t);
        switch (t.type) {
        case TokenType::Word:
        case TokenType::UnknownKanji:
            p.text = m_tables.Map(CharMap::JapaneseToSimplified, surface, m_arena);
            p.alternative = m_tables.Map(CharMap::JapaneseToTraditional, surface, m_arena);
            if (p.alternative == p.text)
                p.alternative.clear();
            break;
        case TokenType::Punctuation: {
            char16_t* at = m_arena.Allocate(surface.size());
            for (size_t k = 0; k < surface.size(); ++k)
                at[k] = ChinesePunctuation(surface[k]);
            p.text = std::u16string_view(at, surface.size());
            p.word = false;
            break;
        }
        case TokenType::Space:
            p.text = m_arena.Keep(surface);
            p.word = false;
            break;
        default:
            p.text = m_arena.Keep(surface);
            break;
        }
        return p;
    }

    static bool IsNominal(const JapaneseToken& t) {
        switch (t.type) {
        case TokenType::UnknownKanji:
        case TokenType::Kana:
        case TokenType::Latin:
        case TokenType::Number:
            return true;
        case TokenType::Word:
            return t.kind.wordClass == kNounClass || t.kind.wordClass == kAdnominalClass ||
                   t.kind.wordClass == kPhraseClass ||
                   (t.kind.wordClass == kAdjectiveClass && t.kind.conjugation != kAdjectiveType &&
                    t.form == Form::Stem);
        case TokenType::Function:
            return t.function->function == J::Prefix;
        default:
            return false;
        }
    }

    // An adjective that modifies the noun after it: 美しい花, 静かな町. Asked of most tokens, which
    // are told to be no adjective where the question is asked.
    bool IsAttributiveAdjective(size_t i) const {
        const JapaneseToken& t = m_tokens[i];
        return t.type == TokenType::Word && t.kind.wordClass == kAdjectiveClass && ModifiesNext(i);
    }

    // The adjective at i in the form that modifies, with a noun after it.
    bool ModifiesNext(size_t i) const {
        const JapaneseToken& t = m_tokens[i];
        const bool fits = t.kind.conjugation == kAdjectiveType ? t.form == Form::Terminal
                                                               : t.form == Form::Attributive;
        // 0より大きい値: a comparison before the noun is a clause of its own (比0大的值).
        if (i > 0 && m_tokens[i - 1].type == TokenType::Function && m_tokens[i - 1].function->function == J::Than)
            return false;
        const JapaneseToken* next = At(i + 1);
        // 不明な SOCKSv5 エラー: a blank before a Latin noun.
        if (next && next->type == TokenType::Space && At(i + 2) &&
            (At(i + 2)->type == TokenType::Latin || At(i + 2)->type == TokenType::Number))
            next = At(i + 2);
        return fits && next && IsNominal(*next);
    }

    // いかなる…も, 何も: 任何…都 rather than 也.
    template <typename PieceRange>
    static Piece AlsoOrAll(const PieceRange& phrase, const JapaneseFunctionWord& w, const JapaneseToken* m) {
        for (const Piece& piece : phrase)
            if (piece.text.compare(0, 2, u"任何") == 0)
                return Grammar(u"都", u"都", m);
        return Grammar(w.simplified, w.traditional, m);
    }

    // 一つの, 三種類の: a number with its measure word takes no 的 (一个文件, 三种问题).
    static bool IsCounted(std::u16string_view word) {
        if (word.size() < 2)
            return false;
        static constexpr CharacterList numerals(u"一二三四五六七八九十两几百千万0123456789０１２３４５６７８９");
        static constexpr CharacterList measures(u"个种本张件台名位次条份项只双套组类层段句座头岁杯");
        if (!numerals.Has(word.front()) || !measures.Has(word.back()) || numerals.Has(word.back()))
            return false;
        for (size_t k = 1; k + 1 < word.size(); ++k)
            if (!numerals.Has(word[k]))
                return false;
        return true;
    }


    // The characters of kNumerals, told by the character rather than by a search of the list:
    // every noun of a phrase is asked whether it is a numeral.
    static constexpr bool IsNumeralCharacter(char16_t c) { return kNumeralCharacters.Has(c); }

    static bool AllNumerals(std::u16string_view text) {
        for (char16_t c : text)
            if (!IsNumeralCharacter(c))
                return false;
        return true;
    }

    // 100, ５０: a number alone, with no measure word.
    static bool IsBareNumber(const Pieces& body) {
        return body.size() == 1 && !body[0].text.empty() &&
               body[0].text.find_first_not_of(u"0123456789０１２３４５６７８９") == std::u16string_view::npos;
    }

    // Japanese counters after a numeral and the Chinese measure words they become.
    struct Measure {
        char16_t counter;
        std::u16string_view simplified, traditional;
    };
    static constexpr Measure kMeasures[] = {
        {u'人', u"个人", u"個人"}, {u'匹', u"只", u"隻"}, {u'羽', u"只", u"隻"}, {u'頭', u"头", u"頭"},
        {u'軒', u"座", u"座"},     {u'冊', u"本", u"本"}, {u'枚', u"张", u"張"}, {u'個', u"个", u"個"},
        {u'回', u"次", u"次"},     {u'杯', u"杯", u"杯"}, {u'歳', u"岁", u"歲"}, {u'台', u"台", u"台"}};

    bool IsNumeral(const JapaneseToken& t) const {
        return t.length > 0 && AllNumerals(Surface(t));
    }

    // 七時, 二時間, 三時半, 3つ: the hour is 点 after a numeral, the duration 小时 and つ 个; 二
    // before them is 两 (两点, 两个小时).
    void CountHours(Piece& numeral, Piece& counter) const {
        // Asked of every noun after another, which is mostly no numeral: told without a call.
        if (counter.sourceLength == 0 || counter.sourceLength > 2)
            return;
        if (numeral.sourceLength == 0 || numeral.sourceStart >= counter.sourceStart ||
            !IsNumeralCharacter(m_source[numeral.sourceStart]))
            return;
        CountHoursAfterNumeral(numeral, counter);
    }
    // The rest of CountHours, for a piece that begins with a numeral before the counter.
    void CountHoursAfterNumeral(Piece& numeral, Piece& counter) const {
        const std::u16string_view n = m_source.substr(numeral.sourceStart, numeral.sourceLength);
        if (!AllNumerals(n))
            return;
        const Measure* measure = nullptr;
        if (counter.sourceLength == 1)
            for (const Measure& m : kMeasures)
                if (m_source[counter.sourceStart] == m.counter) {
                    measure = &m;
                    break;
                }
        if (!measure && m_source[counter.sourceStart] != u'時' && m_source[counter.sourceStart] != u'つ')
            return;
        // 1 つ: a blank may stand between digits and their counter.
        const size_t gap = counter.sourceStart - numeral.sourceStart - numeral.sourceLength;
        if (gap > 1 || (gap == 1 && m_source[counter.sourceStart - 1] != u' '))
            return;
        const std::u16string_view c = m_source.substr(counter.sourceStart, counter.sourceLength);
        if (measure) {
            counter.text = measure->simplified;  // 三人, 一匹: 三个人, 一只
            counter.alternative = measure->traditional == measure->simplified ? PieceText() : measure->traditional;
        } else if (c == u"つ"sv)
            counter.text = u"个";  // 1 つ, 3つ: the digits' own counter
        else if (c == u"時"sv)
            counter.text = u"点";
        else if (c == u"時半"sv)
            counter.text = u"点半";
        else if (c == u"時間"sv)
            counter.text = u"个小时";
        else
            return;
        if (!measure)
            counter.alternative = counter.text == u"个"sv     ? u"個"
                              : counter.text == u"点"sv   ? u"點"
                              : counter.text == u"点半"sv ? u"點半"
                                                        : u"個小時";
        // 二人, 二時: 两个人, 两点; digits stay digits before a measure word (2个字符串).
        if (n == u"二"sv || (!measure && (n == u"2"sv || n == u"２"sv))) {
            numeral.text = u"两";
            numeral.alternative = u"兩";
        }
    }

    // この本, その車: Chinese counts the thing it points at, 这本书, 那辆车; 个 where the noun has
    // no measure word of its own.
    struct NounMeasure {
        std::u16string_view noun;
        char16_t simplified, traditional;
    };
    static constexpr NounMeasure kNounMeasures[] = {
        {u"书", u'本', u'本'},     {u"小说", u'本', u'本'},   {u"杂志", u'本', u'本'},   {u"词典", u'本', u'本'},
        {u"笔记本", u'本', u'本'}, {u"衬衫", u'件', u'件'},   {u"衣服", u'件', u'件'},   {u"事", u'件', u'件'},
        {u"事情", u'件', u'件'},   {u"外套", u'件', u'件'},   {u"行李", u'件', u'件'},   {u"纸", u'张', u'張'},
        {u"照片", u'张', u'張'},   {u"票", u'张', u'張'},     {u"桌子", u'张', u'張'},   {u"床", u'张', u'張'},
        {u"地图", u'张', u'張'},   {u"卡", u'张', u'張'},     {u"图片", u'张', u'張'},   {u"车", u'辆', u'輛'},
        {u"汽车", u'辆', u'輛'},   {u"自行车", u'辆', u'輛'}, {u"公共汽车", u'辆', u'輛'}, {u"出租车", u'辆', u'輛'},
        {u"电影", u'部', u'部'},   {u"歌", u'首', u'首'},     {u"城市", u'座', u'座'},   {u"城镇", u'座', u'座'},
        {u"城堡", u'座', u'座'},   {u"桥", u'座', u'座'},     {u"山", u'座', u'座'},     {u"塔", u'座', u'座'},
        {u"岛", u'座', u'座'},     {u"猫", u'只', u'隻'},     {u"狗", u'只', u'隻'},     {u"鸟", u'只', u'隻'},
        {u"路", u'条', u'條'},     {u"河", u'条', u'條'},     {u"鱼", u'条', u'條'},     {u"街", u'条', u'條'},
        {u"裤子", u'条', u'條'},   {u"店", u'家', u'家'},     {u"公司", u'家', u'家'},   {u"餐厅", u'家', u'家'},
        {u"医院", u'家', u'家'},   {u"银行", u'家', u'家'},   {u"电脑", u'台', u'台'},   {u"机器", u'台', u'台'},
        {u"剑", u'把', u'把'},     {u"刀", u'把', u'把'},     {u"椅子", u'把', u'把'},   {u"伞", u'把', u'把'},
        {u"老师", u'位', u'位'},   {u"客人", u'位', u'位'},   {u"信", u'封', u'封'},     {u"门", u'扇', u'扇'},
        {u"窗", u'扇', u'扇'},     {u"窗户", u'扇', u'扇'},   {u"房子", u'栋', u'棟'},   {u"树", u'棵', u'棵'}};
    // Nouns of place, time and kind after この stay as they are: この中 (这中), この後 (这后).
    static constexpr std::u16string_view kUncounted = u"中上下前后里边内外间时次样种些位个点天年月日周回度方";

    bool IsDemonstrativeBefore(const JapaneseToken& t, const Piece& piece) const {
        if (t.type != TokenType::Word || t.length != 2 || piece.sourceStart != t.start || piece.text.size() != 1)
            return false;
        return IsDemonstrative(m_source.substr(t.start, 2));
    }

    void CountWithMeasure(Piece& demonstrative, const Piece& noun) {
        // この二つ: the numeral brings its own measure word (这两个).
        if (noun.text.empty() || (noun.text.size() == 1 && kUncounted.find(noun.text[0]) != std::u16string_view::npos) ||
            std::u16string_view(u"一二两三四五六七八九十百千万几0123456789").find(noun.text[0]) != std::u16string_view::npos)
            return;
        char16_t simplified = u'个', traditional = u'個';
        for (const NounMeasure& m : kNounMeasures)
            if (noun.text == m.noun) {
                simplified = m.simplified;
                traditional = m.traditional;
                break;
            }
        const char16_t pointer = demonstrative.text[0];
        const char16_t pointerTraditional = demonstrative.alternative.empty() ? pointer : demonstrative.alternative[0];
        demonstrative.text = m_arena.Join(std::u16string_view(&pointer, 1), std::u16string_view(&simplified, 1));
        demonstrative.alternative =
            m_arena.Join(std::u16string_view(&pointerTraditional, 1), std::u16string_view(&traditional, 1));
    }

    // Where a nominal body's words lie in the source, and the character they end with: told once
    // for the rules of lengths and dates, which each look for their unit there. The character is
    // 0 where the body begins or ends with a piece of the grammar's, which none of them takes.
    struct SourceSpan {
        size_t from = 0, to = 0;
        char16_t last = 0;
    };
    SourceSpan SpanOf(const Pieces& body) const {
        SourceSpan span;
        if (body.empty() || body.front().sourceLength == 0 || body.back().sourceLength == 0)
            return span;
        span.from = body.front().sourceStart;
        span.to = body.back().sourceStart + body.back().sourceLength;
        if (span.to <= m_source.size())
            span.last = m_source[span.to - 1];
        return span;
    }

    // 四月, 十五日, 2024年: a numeral and a unit of the calendar or the clock is a time.
    bool IsDate(const SourceSpan& body) const {
        // The unit told by its character, before the numerals are looked at.
        if (!kDateUnitCharacters.Has(body.last))
            return false;
        if (body.to <= body.from + 1)
            return false;
        return AllNumerals(std::u16string_view(m_source.data() + body.from, body.to - 1 - body.from));
    }

    // あと五分で着く, あと少しで終わる: how long is left before it happens (再过五分钟就到,
    // 再过一会儿就结束), in place of 以后 and the place of で. The tokens taken from i on: the で,
    // and the adverb before it (少し); none when it is not such a phrase.
    size_t LeftBeforeItHappens(Phrase& p, size_t i) {
        // Asked of every nominal phrase, which mostly begins with no あ: told without a call.
        if (p.body.empty() || p.body[0].sourceLength != 2 || m_source[p.body[0].sourceStart] != u'あ')
            return 0;
        return TakeTimeLeft(p, i);
    }
    // The rest of LeftBeforeItHappens, for a phrase that begins with あ.
    size_t TakeTimeLeft(Phrase& p, size_t i) {
        if (m_source.substr(p.body[0].sourceStart, 2) != u"あと"sv)
            return 0;
        // あと少しで: the adverb stands apart from the noun.
        const JapaneseToken* adverb = p.body.size() == 1 ? At(i) : nullptr;
        const bool little = adverb && (Surface(*adverb) == u"少し"sv ||
                                       Surface(*adverb) == u"ちょっと"sv);
        if (p.body.size() == 1 && !little)
            return 0;
        const JapaneseToken* with = At(little ? i + 1 : i);
        if (!with || with->type != TokenType::Function || with->length != 1 || m_source[with->start] != u'で')
            return 0;
        const Piece& last = p.body.back();
        const size_t from = little ? adverb->start : p.body[1].sourceStart,
                     to = little ? adverb->start + adverb->length : last.sourceStart + last.sourceLength;
        if (!little && (last.sourceLength == 0 || to <= from || to > m_source.size()))
            return 0;
        const std::u16string_view left = m_source.substr(from, to - from);
        const char16_t unit = left.back();
        const bool counted = left.size() >= 2 && std::u16string_view(u"分日年秒").find(unit) != std::u16string_view::npos &&
                             left.substr(0, left.size() - 1).find_first_not_of(kNumerals) == std::u16string_view::npos;
        if (!little && !counted)
            return 0;
        Piece again = Grammar(u"再过", u"再過", with);
        again.sourceStart = p.body[0].sourceStart;
        again.sourceLength = p.body[0].sourceLength;
        if (little) {
            const Piece moment = Grammar(u"一会儿", u"一會兒", adverb);
            p.body.clear();
            p.body.push_back(again);
            p.body.push_back(moment);
        } else {
            const Piece first = p.body[1], unitPiece = last;
            p.body.clear();
            p.body.push_back(again);
            SayLength(p.body, first, unitPiece, from, to);
        }
        p.body.push_back(Grammar(u"就", u"就", with));
        p.kind = Phrase::Kind::Adverb;
        return little ? 2 : 1;
    }

    // 三日間, 五年間, 一週間, 二か月間: a length counted with 間, said as a length (三天, 五年,
    // 一个星期, 两个月). False, and the body unchanged, for anything else.
    bool SaysSpan(Pieces& body, const SourceSpan& span) const {
        // Asked of every nominal phrase, which mostly ends in no 間: told without a call.
        if (span.last != u'間' || span.to < span.from + 3)
            return false;
        return SayAsSpan(body, span.from, span.to);
    }
    // The rest of SaysSpan, for a body that ends in 間.
    bool SayAsSpan(Pieces& body, size_t from, size_t to) const {
        struct Span {
            std::u16string_view unit, simplified, traditional;
        };
        static constexpr Span kSpans[] = {{u"日間", u"天", u"天"},         {u"年間", u"年", u"年"},
                                          {u"週間", u"个星期", u"個星期"}, {u"分間", u"分钟", u"分鐘"},
                                          {u"秒間", u"秒", u"秒"},         {u"か月間", u"个月", u"個月"},
                                          {u"ヶ月間", u"个月", u"個月"},   {u"カ月間", u"个月", u"個月"}};
        const std::u16string_view said = m_source.substr(from, to - from);
        for (const Span& span : kSpans) {
            if (said.size() <= span.unit.size() || said.substr(said.size() - span.unit.size()) != span.unit)
                continue;
            const std::u16string_view number = said.substr(0, said.size() - span.unit.size());
            if (!AllNumerals(number))
                return false;
            Piece numeral = body.front(), unit = body.back();
            numeral.text = number == u"二"sv && span.simplified != u"分钟"sv && span.simplified != u"秒"sv ? u"两"sv
                                                                                                     : m_arena.Keep(number);
            numeral.alternative = numeral.text == u"两"sv ? PieceText(u"兩") : PieceText();
            numeral.sourceStart = uint32_t(from);
            numeral.sourceLength = uint32_t(number.size());
            unit.text = span.simplified;
            unit.alternative = span.traditional == span.simplified ? PieceText() : PieceText(span.traditional);
            unit.sourceStart = uint32_t(from + number.size());
            unit.sourceLength = uint32_t(span.unit.size());
            body.clear();
            body.push_back(numeral);
            body.push_back(unit);
            return true;
        }
        return false;
    }

    // 三十分, 三日, 五秒 in the source from to to, the unit last: the numeral and the measure a
    // length is counted with (三十 分钟, 三 天), made from the pieces that said them.
    void SayLength(Pieces& out, Piece numeral, Piece unit, size_t from, size_t to) const {
        const char16_t said = m_source[to - 1];
        // Kept apart: the source is the caller's, which may change before the pieces are written.
        numeral.text = m_arena.Keep(m_source.substr(from, to - 1 - from));
        numeral.alternative.clear();
        numeral.sourceStart = uint32_t(from);
        numeral.sourceLength = uint32_t(to - 1 - from);
        unit.text = said == u'分' ? u"分钟" : said == u'日' ? u"天" : said == u'年' ? u"年" : u"秒";
        unit.alternative = said == u'分' ? PieceText(u"分鐘") : unit.text;
        unit.sourceStart = uint32_t(to - 1);
        unit.sourceLength = 1;
        out.push_back(numeral);
        out.push_back(unit);
    }

    // 2番目, 3回目, 5行目, 二日目: the one counted to, 第 before the number and the measure for
    // its counter after it (第2个, 第3次, 第5行, 第二天), not the eye 目 is alone.
    void SayOrdinals(Pieces& body) const {
        static constexpr std::u16string_view kCounters = u"番回行列個段桁日人年週章度枚問";
        static constexpr std::u16string_view kMeasures[] = {u"个", u"次", u"行", u"列", u"个", u"段", u"位", u"天",
                                                             u"个", u"年", u"周", u"章", u"次", u"张", u"题"};
        static constexpr std::u16string_view kMeasuresTraditional[] = {u"個", u"次", u"行", u"列", u"個", u"段", u"位", u"天",
                                                                        u"個", u"年", u"週", u"章", u"次", u"張", u"題"};
        for (size_t k = 1; k < body.size(); ++k) {
            const Piece& eye = body[k];
            if (eye.sourceLength == 0 || eye.sourceStart + eye.sourceLength > m_source.size() ||
                m_source[eye.sourceStart + eye.sourceLength - 1] != u'目' || eye.sourceLength > 2)
                continue;
            // The counter is the character before 目, in its piece or the one before; the number
            // the numerals, or a conversion of a format string, before the counter.
            const size_t counterAt = eye.sourceStart + eye.sourceLength - 2;
            if (eye.sourceLength == 1 && body[k - 1].sourceStart + body[k - 1].sourceLength != eye.sourceStart)
                continue;
            const size_t which = kCounters.find(m_source[counterAt]);
            if (which == std::u16string_view::npos)
                continue;
            size_t numberEnd = counterAt;
            while (numberEnd > 0 && m_source[numberEnd - 1] == u' ')
                --numberEnd;
            size_t numberStart = numberEnd;
            while (numberStart > 0 && AllNumerals(m_source.substr(numberStart - 1, 1)))
                --numberStart;
            if (numberStart == numberEnd) {
                // %d 行目: a number the program fills in.
                while (numberStart > 0 && (ClassOf(m_source[numberStart - 1]) == CharClass::Latin ||
                                           ClassOf(m_source[numberStart - 1]) == CharClass::Digit))
                    --numberStart;
                if (numberStart == 0 || m_source[numberStart - 1] != u'%' || numberStart == numberEnd)
                    continue;
                --numberStart;
            }
            size_t first = k;
            while (first > 0 && body[first - 1].sourceLength > 0 && body[first - 1].sourceStart >= numberStart)
                --first;
            if (body[first].sourceStart != numberStart)
                continue;
            const std::u16string_view number = m_source.substr(numberStart, numberEnd - numberStart);
            Piece ordinal = Grammar(u"第", u"第");
            Piece numeral = body[first];
            numeral.text = m_arena.Keep(number);
            numeral.alternative.clear();
            numeral.sourceStart = uint32_t(numberStart);
            numeral.sourceLength = uint32_t(number.size());
            Piece measure = eye;
            measure.text = kMeasures[which];
            measure.alternative = kMeasuresTraditional[which];
            measure.sourceStart = uint32_t(counterAt);
            measure.sourceLength = uint32_t(eye.sourceStart + eye.sourceLength - counterAt);
            body.erase(body.begin() + first, body.begin() + k + 1);
            body.insert(body.begin() + first, {ordinal, numeral, measure});
            k = first + 2;
        }
    }

    // さん, ちゃん, くん after a name.
    static bool IsTitleOfName(const JapaneseToken* t) {
        return t && t->IsFunction(J::List) && t->function->simplified.empty() &&
               (t->function->surface == u"さん"sv || t->function->surface == u"ちゃん"sv ||
                t->function->surface == u"くん"sv);
    }

    // A noun of one or two kanji, which a title after it makes a name.
    bool IsKanjiName(const JapaneseToken& t) const {
        if (t.kind.wordClass != kNounClass || t.length > 2)
            return false;
        for (size_t k = t.start; k < t.start + t.length; ++k)
            if (ClassOf(m_source[k]) != CharClass::Kanji)
                return false;
        return true;
    }

    // Whether the source ends in an ellipsis (…, ...), as messages of work going on do.
    bool EndsWithEllipsis() const {
        size_t end = m_source.size();
        while (end > 0 && (m_source[end - 1] == u' ' || m_source[end - 1] == u'\n' || m_source[end - 1] == u'\r'))
            --end;
        const std::u16string_view s = m_source.substr(0, end);
        return !s.empty() && (s.back() == u'…' || s.back() == u'‥' || (s.size() >= 3 && s.substr(s.size() - 3) == u"..."sv));
    }

    // 十分ぐらい, 三十分後, 五分以内: minutes counted as a length (十分钟左右, 三十分钟后), not the
    // minute of a time of the clock (三時十分).
    void SayMinutesAsLength(Pieces& body) const {
        for (size_t k = 1; k < body.size(); ++k) {
            Piece& unit = body[k];
            const Piece& number = body[k - 1];
            if (unit.text != u"分"sv || unit.sourceLength != 1 || number.sourceLength == 0 ||
                unit.sourceStart + 1 >= m_source.size() ||
                std::u16string_view(u"後ぐくい以ほ程間").find(m_source[unit.sourceStart + 1]) == std::u16string_view::npos ||
                !AllNumerals(m_source.substr(number.sourceStart, number.sourceLength)) ||
                (number.sourceStart > 0 && m_source[number.sourceStart - 1] == u'時'))
                continue;
            unit.text = u"分钟";
            unit.alternative = u"分鐘";
        }
    }

    // 2個, 三つ, 1 つ: a number with its measure word and nothing else.
    bool IsCountedPhrase(const Pieces& body) const {
        if (body.size() == 1)
            return IsCounted(body[0].text);
        return body.size() <= 3 && EndsCounted(body);
    }

    // 三人, 二人: a number of people (三个人, 两个人).
    bool CountsPeople(const Pieces& body) const {
        if (body.empty() || body.size() > 2 || body.back().sourceLength == 0)
            return false;
        const size_t from = body.front().sourceStart, to = body.back().sourceStart + body.back().sourceLength;
        if (to <= from + 1 || to > m_source.size())
            return false;
        const std::u16string_view said = m_source.substr(from, to - from);
        return said.back() == u'人' && AllNumerals(said.substr(0, said.size() - 1));
    }

    // 老人, 兵士, 子供: a noun of people, told by how its Chinese ends.
    static bool NamesPeople(const JapaneseToken* t) {
        if (!t || !t->IsNoun() || t->senses.empty() || t->senses[0].text.empty())
            return false;
        return std::u16string_view(u"人兵子生员者士师长手民女男孩友客亲王妈爸哥姐弟妹儿").find(t->senses[0].text.back()) !=
               std::u16string_view::npos;
    }

    // 友達, 彼, 家族: someone one goes or does a thing with.
    static bool IsCompanion(const JapaneseToken& t) {
        if (t.type != TokenType::Word || t.senses.empty() || t.senses[0].text.empty())
            return false;
        return std::u16string_view(u"友他她我你们伴妈爸哥姐弟妹人").find(t.senses[0].text.back()) != std::u16string_view::npos;
    }

    // 3 つの, 三時の: a numeral and its counter as pieces of their own.
    bool EndsCounted(const Pieces& body) const {
        if (body.size() < 2 || body.back().text.size() != 1)
            return false;
        const Piece& numeral = body[body.size() - 2].text == u" "sv && body.size() >= 3 ? body[body.size() - 3]
                                                                                        : body[body.size() - 2];
        if (numeral.sourceLength == 0 || !AllNumerals(m_source.substr(numeral.sourceStart, numeral.sourceLength)))
            return false;
        const char16_t counted[] = {u'一', body.back().text[0]};  // the counter after one: 一个
        return IsCounted(std::u16string_view(counted, 2));
    }

    // Places beside a thing, after it with の, and how Chinese names them after the thing.
    struct Position {
        std::u16string_view japanese, simplified, traditional;
    };
    static const Position* PositionOf(std::u16string_view word) {
        static constexpr Position kPositions[] = {
            {u"中", u"里", u"裡"},         {u"外", u"外", u"外"},         {u"前", u"前", u"前"},
            {u"後ろ", u"后面", u"後面"},   {u"上", u"上", u"上"},         {u"下", u"下", u"下"},
            {u"横", u"旁边", u"旁邊"},     {u"隣", u"旁边", u"旁邊"},     {u"そば", u"旁边", u"旁邊"},
            {u"奥", u"深处", u"深處"},     {u"近く", u"附近", u"附近"},   {u"周り", u"周围", u"周圍"},
            {u"向こう", u"对面", u"對面"}, {u"裏", u"后面", u"後面"},     {u"右", u"右边", u"右邊"},
            {u"左", u"左边", u"左邊"},     {u"後", u"后", u"後"},         {u"右上", u"右上角", u"右上角"},
            {u"左上", u"左上角", u"左上角"}, {u"右下", u"右下角", u"右下角"}, {u"左下", u"左下角", u"左下角"}};
        for (const Position& p : kPositions)
            if (p.japanese == word)
                return &p;
        return nullptr;
    }

    static bool TakesNoGenitive(std::u16string_view word) {
        if (IsCounted(word))
            return true;
        for (std::u16string_view w : {u"所有"sv, u"一切"sv, u"其他"sv, u"其余"sv, u"全部"sv, u"任何"sv, u"各种"sv, u"很多"sv, u"多个"sv})
            if (word == w)
                return true;
        return false;
    }

    // Whether the token's surface, less its last `ending` characters, is all kanji.
    bool AllKanji(const JapaneseToken& t, size_t ending) const {
        if (t.length <= ending)
            return false;
        for (size_t k = 0; k + ending < t.length; ++k)
            if (ClassOf(m_source[t.start + k]) != CharClass::Kanji)
                return false;
        return true;
    }

    // A blank between a Latin word or a number and the noun or particle next to it.
    bool SpaceInsideNominal(size_t i) const {
        const JapaneseToken* before = i > 0 ? At(i - 1) : nullptr;
        const JapaneseToken* after = At(i + 1);
        if (!before || !after || !(IsNominal(*before) || IsAttributiveAdjective(i - 1)))
            return false;
        const auto latin = [](const JapaneseToken& t) {
            return t.type == TokenType::Latin || t.type == TokenType::Number;
        };
        if (after->type == TokenType::Function)
            return latin(*before) && after->function->function != J::Auxiliary;
        return (latin(*before) || latin(*after)) && IsNominal(*after);
    }

    // の after a clause and before a case particle: the clause as a noun (読むのが好き).
    bool NominalisesClause(size_t i) const {
        const JapaneseToken* t = At(i);
        const JapaneseToken* particle = At(i + 1);
        if (!t || !t->IsFunction(J::Genitive) || t->function->surface != u"の"sv || !particle ||
            particle->type != TokenType::Function || i == 0 || !IsPredicateToken(m_tokens[i - 1]))
            return false;
        const J f = particle->function->function;
        return f == J::Topic || f == J::Subject || f == J::Object || f == J::Also;
    }

    // A particle inside a nominal phrase: の, と or や between two nouns. Asked of every word
    // after a noun, most of which are no such particle: told first, without a call.
    static bool MayJoinNominals(const JapaneseToken& t) {
        if (t.type != TokenType::Function)
            return false;
        const J f = t.function->function;
        return f == J::Genitive || f == J::With || f == J::List || f == J::Or;
    }
    // Whether the particle at i that may join nouns does.
    bool JoinsNominals(size_t i) const {
        const J f = m_tokens[i].function->function;
        if (f == J::With && MarksPartner(i))
            return false;
        const JapaneseToken* next = At(i + 1);
        return next && (IsNominal(*next) || IsAttributiveAdjective(i + 1) ||
                        (next->type == TokenType::Punctuation && LabelEnd(i + 1)));
    }

    // と at i marking whom the verb is done with rather than joining two nouns.
    bool MarksPartner(size_t i) const {
        const JapaneseToken* next = At(i + 1);
        const JapaneseToken* afterNext = At(i + 2);
        if (!next || !afterNext)
            return false;
        // 国連と協力して: before a noun used as a verb.
        if (afterNext->IsFunction(J::LightVerb))
            return true;
        // 友達と映画を見る: a person one does it with, not one of the things done (跟朋友看电影).
        return i > 0 && afterNext->IsFunction(J::Object) && IsCompanion(m_tokens[i - 1]) && !NamesPeople(next);
    }

    void BuildPhrases() {
        m_phrases.reserve(m_tokens.size());
        size_t i = 0;
        while (i < m_tokens.size()) {
            const JapaneseToken& t = m_tokens[i];
            // 手伝ってくれてありがとう: thanks for what was done, said first (谢谢你帮忙).
            if (ThanksForWhatWasDone(i)) {
                size_t start = m_phrases.size();
                while (start > 0 && !m_phrases[start - 1].sentenceEnd)
                    --start;
                Phrase thanks(&m_kept.bodies);
                thanks.kind = Phrase::Kind::Link;
                thanks.body.push_back(Grammar(u"谢谢你", u"謝謝你", &t));
                // 助けてくれて: saved me (谢谢你救了我).
                if (!m_phrases.empty() && m_phrases.back().kind == Phrase::Kind::Predicate &&
                    m_phrases.back().body.size() == 1 && m_phrases.back().body[0].text == u"救"sv &&
                    !(m_phrases.size() >= 2 && m_phrases[m_phrases.size() - 2].marker &&
                      m_phrases[m_phrases.size() - 2].MarkedBy(J::Object))) {
                    m_phrases.back().body[0].text = u"救了我";
                    m_phrases.back().body[0].alternative = {};
                }
                m_phrases.insert(m_phrases.begin() + std::ptrdiff_t(start), std::move(thanks));
                if (m_quote.verb != SIZE_MAX && start <= m_quote.from) {
                    ++m_quote.from;
                    ++m_quote.to;
                }
                ++i;
                continue;
            }
            // 「ここはどこだ？」と彼はつぶやいた: と after a closing quote quotes it, which stays
            // first (“这里是哪里？”他嘟哝了), when the one who says it or how follows (a verb
            // right after takes the quote as its own); 「A」とB is still A and B.
            if (t.type == TokenType::Function && t.function->surface == u"と"sv && i > 0 &&
                m_tokens[i - 1].type == TokenType::Punctuation && m_tokens[i - 1].length == 1 &&
                (m_source[m_tokens[i - 1].start] == u'」' || m_source[m_tokens[i - 1].start] == u'』') &&
                At(i + 1) &&
                ((At(i + 1)->type == TokenType::Word &&
                  (At(i + 1)->kind.wordClass == kAdverbClass || At(i + 1)->kind.wordClass == kAdjectiveClass)) ||
                 (At(i + 1)->IsNoun() && At(i + 2) && (At(i + 2)->IsFunction(J::Topic) || At(i + 2)->IsFunction(J::Subject))))) {
                ++i;
                continue;
            }
            // 心配そうに尋ねた, 不安そうに見る: a feeling shown is how it is done (担心地问).
            if (t.IsNoun() && At(i + 1) && At(i + 1)->type == TokenType::Word && At(i + 1)->length == 2 &&
                m_source.substr(At(i + 1)->start, 2) == u"そう"sv && At(i + 2) && At(i + 2)->IsFunction(J::Dative) &&
                At(i + 3) && At(i + 3)->IsVerb()) {
                Phrase& p = m_phrases.emplace_back(&m_kept.bodies);
                p.kind = Phrase::Kind::Adverb;
                p.body.push_back(WordPiece(t));
                p.body.push_back(Grammar(u"地", u"地", At(i + 2)));
                i += 3;
                continue;
            }
            // 何ですか。: a set phrase that asks with its own か ends with ？ (是什么？).
            if (t.type == TokenType::Word && t.length >= 2 && m_source[t.start + t.length - 1] == u'か' &&
                EndsSentence(i + 1) && !t.senses.empty() && AsksWithWord(t.senses[0].text))
                m_lastClauseAsks = true;
            const JapaneseToken* after = At(i + 1);
            if (NominalisesClause(i) && !m_phrases.empty() && m_phrases.back().attributive) {
                // 勉強するのは楽しい: the clause is the topic itself (学习外语很愉快); said to be
                // someone, it keeps its 的 (世界を救えるのは君だ: 能拯救世界的是你).
                const JapaneseToken* said = At(i + 2);
                const JapaneseToken* copula = At(i + 3);
                const bool isSomeone = said && said->IsNoun() && copula &&
                                       (copula->IsFunction(J::Copula) || copula->IsFunction(J::List));
                Phrase p(&m_kept.bodies);
                p.body.push_back(Grammar(u"", u"", isSomeone ? nullptr : &t));
                p.SetMarker(At(i + 1));
                m_phrases.push_back(std::move(p));
                i += 2;
            } else if (after && after->type == TokenType::Punctuation &&
                       ((t.type == TokenType::Word && (t.kind.wordClass == kPhraseClass || StandsAsCry(t, *after))) ||
                        CalledBy(i))) {
                // はい、, うん、: an answer or a cry stands apart with its comma (是，明白了); so
                // does reassurance said first (大丈夫、私に任せて: 没事，交给我), and あれ？ wonders (咦？).
                Phrase& p = m_phrases.emplace_back(&m_kept.bodies);
                p.kind = Phrase::Kind::Link;
                p.body.push_back(WordPiece(t));
                if (Surface(t) == u"あれ"sv) {
                    p.body.back().text = u"咦";
                    p.body.back().alternative = u"咦";
                }
                ++i;
            } else if (t.type == TokenType::Word && MaySayAll(m_source[t.start]) && AllOfTopic(i)) {
                // 人々は皆、知っていた: all of the topic, 都 before the verb (人们都知道).
                Phrase& all = m_phrases.emplace_back(&m_kept.bodies);
                all.kind = Phrase::Kind::Adverb;
                all.body.push_back(Grammar(u"都", u"都", &t));
                i += after && after->type == TokenType::Punctuation && m_source[after->start] == u'、' ? 2 : 1;
            } else if ((IsNominal(t) && !BeforeExcess(after)) || IsAttributiveAdjective(i) ||
                       (t.type == TokenType::Punctuation && LabelEnd(i))) {
                i = BuildNominal(i);
                // また明日話そう: 再 after the time it is said of (明天再说吧).
                const size_t n = m_phrases.size();
                if (n >= 2 && m_phrases[n - 1].kind == Phrase::Kind::Nominal && m_phrases[n - 1].timeNoun &&
                    !m_phrases[n - 1].marker && m_phrases[n - 2].kind == Phrase::Kind::Adverb &&
                    m_phrases[n - 2].body.size() == 1 && m_phrases[n - 2].body[0].sourceLength == 2 &&
                    m_source.substr(m_phrases[n - 2].body[0].sourceStart, 2) == u"また"sv)
                    std::swap(m_phrases[n - 1], m_phrases[n - 2]);
            } else if (t.type == TokenType::Word && t.kind.wordClass == kVerbClass) {
                Phrase p(&m_kept.bodies);
                p.kind = Phrase::Kind::Predicate;
                // 見に行く: 去看.
                const JapaneseToken* particle = At(i + 1);
                const JapaneseToken* motion = At(i + 2);
                if ((t.form == Form::Continuative || t.form == Form::Irrealis) && particle &&
                    particle->IsFunction(J::Dative) &&
                    particle->length == 1 && motion && motion->IsVerb() && !motion->senses.empty() &&
                    (motion->senses[0].text == u"去"sv || motion->senses[0].text == u"来"sv)) {
                    p.body.push_back(WordPiece(*motion));
                    p.body.push_back(WordPiece(t));
                    i = CollectPredicate(p, i + 3, *motion);
                    continue;
                }
                p.body.push_back(WordPiece(t));
                // 飛び込む, 吹き込んできた: a verb's stem before 込む goes into somewhere (跳进,
                // 吹进来); 込む alone is crowded.
                if (const JapaneseToken* into = At(i + 1);
                    t.form == Form::Continuative && into && into->IsVerb() && m_source[into->start] == u'込' &&
                    !p.body.back().text.empty()) {
                    Piece& v = p.body.back();
                    v.text = m_arena.Join(v.text, u"进");
                    if (!v.alternative.empty())
                        v.alternative = m_arena.Join(v.alternative, u"進");
                    v.sourceLength = into->start + into->length - v.sourceStart;
                    i = CollectPredicate(p, i + 2, *into);
                    continue;
                }
                // いる of a living thing is there as ある is: 猫がいる 有猫, 猫は部屋にいる 猫在房间.
                const char16_t head = t.start < m_source.size() ? m_source[t.start] : 0;
                if ((head == u'い' || head == u'居') && p.body.back().text == u"在"sv) {
                    p.existence = true;
                    p.body.back().text = u"有";
                    p.body.back().alternative.clear();
                }
                i = CollectPredicate(p, i + 1, t);
            } else if (t.type == TokenType::Word && t.kind.wordClass == kAdjectiveClass) {
                Phrase p(&m_kept.bodies);
                const JapaneseToken* after = At(i + 1);
                const bool negated = after && after->IsFunction(J::Auxiliary) &&
                                     (after->function->features & kNegative);
                // 大きくなければならない, 高くてもいい: an auxiliary after the adverbial form makes it
                // the predicate.
                const bool predicate = after && after->IsFunction(J::Auxiliary);
                const JapaneseToken* become = after;
                if (t.form == Form::Adverbial && !negated && become && become->IsFunction(J::Become) &&
                    become->function->surface.substr(0, 1) == u"な"sv) {
                    // 暗くなる, 不完全になる: 变得暗, 变得不完整; なっている is the state reached.
                    p.kind = Phrase::Kind::Predicate;
                    p.body.push_back(Grammar(u"变得", u"變得", become));
                    // ますます強くなった: more and more, with no 变 (越来越大了).
                    if (!m_phrases.empty() && m_phrases.back().kind == Phrase::Kind::Adverb &&
                        m_phrases.back().body.size() == 1 && m_phrases.back().body[0].text == u"越来越"sv) {
                        p.body.back() = m_phrases.back().body[0];
                        m_phrases.pop_back();
                        p.body.push_back(WordPiece(t));
                        if (p.body.back().text == u"强"sv) {
                            p.body.back().text = u"大";  // wind and rain grow 大, not 强
                            p.body.back().alternative = {};
                        }
                        AddFeatures(p, become->function->features & ~kContinuing, *become);
                        i = CollectPredicate(p, i + 2, *become);
                        m_phrases.back().features &= ~uint32_t(kProgressive);
                        continue;
                    }
                    // とても静かになった: how much goes with the state reached (变得非常安静).
                    if (!m_phrases.empty() && m_phrases.back().kind == Phrase::Kind::Adverb &&
                        m_phrases.back().body.size() == 1 && IsDegree(m_phrases.back().body[0].text)) {
                        p.body.push_back(m_phrases.back().body[0]);
                        if (p.body.back().text == u"很"sv) {
                            p.body.back().text = u"非常";
                            p.body.back().alternative = {};
                        }
                        m_phrases.pop_back();
                    }
                    p.body.push_back(WordPiece(t));
                    // 暗くなる, 寒くなった: one character after 变 alone (变暗, 变冷了).
                    if (p.body.size() == 2 && p.body[1].text.size() == 1) {
                        p.body[0].text = u"变";
                        p.body[0].alternative = u"變";
                    }
                    // 有効になる, 無効になる: a setting takes or loses effect (生效, 失效).
                    const std::u16string_view state = p.body.back().text;
                    if (state == u"有效"sv || state == u"无效"sv) {
                        p.body.erase(p.body.begin());
                        p.body[0].text = state == u"有效"sv ? u"生效" : u"失效";
                        p.body[0].alternative = {};
                    }
                    AddFeatures(p, become->function->features & ~kContinuing, *become);
                    i = CollectPredicate(p, i + 2, *become);
                    m_phrases.back().features &= ~uint32_t(kProgressive);
                    continue;
                }
                // 楽しそうに遊ぶ: how it looks is how it is done (愉快地玩).
                if (t.form == Form::Stem && after && after->IsFunction(J::Auxiliary) &&
                    after->function->surface == u"そうに"sv && At(i + 2) && At(i + 2)->IsVerb()) {
                    p.kind = Phrase::Kind::Adverb;
                    p.body.push_back(WordPiece(t));
                    p.body.push_back(Grammar(u"地", u"地", after));
                    m_phrases.push_back(std::move(p));
                    i += 2;
                    continue;
                }
                // 城の中は薄暗く、風が吹いていた: before a comma the く-form ends a clause that goes on
                // (城堡里很昏暗，).
                const bool endsClause = t.form == Form::Adverbial && t.kind.conjugation == kAdjectiveType && after &&
                                        after->type == TokenType::Punctuation && m_source[after->start] == u'、';
                // おいしくて安い: the te-form, an auxiliary too, goes on to the next predicate (好吃而且便宜).
                if (t.form == Form::Adverbial && !predicate && !endsClause) {
                    p.kind = Phrase::Kind::Adverb;
                    p.body.push_back(WordPiece(t));
                    // 自動的に保存する: words Chinese sets before a verb as they are (自动保存).
                    const std::u16string_view word = p.body.back().text;
                    // 大きく揺れた, 高く跳んだ: one character before 地 is said twice (大大地, 高高地),
                    // or as Chinese says how hard (用力地).
                    const bool compared = i > 0 && m_tokens[i - 1].length == 2 &&
                                          m_source.substr(m_tokens[i - 1].start, 2) == u"より"sv;
                    if (word.size() == 1 && !compared)
                        if (const std::u16string_view* twice = SaidTwice(word[0])) {
                            p.body.back().text = *twice;
                            p.body.back().alternative = {};
                        }
                    if (word != u"自动"sv && word != u"手动"sv && word != u"直接"sv && word != u"完全"sv &&
                        word != u"同时"sv)
                        p.body.push_back(Grammar(u"地", u"地"));
                    m_phrases.push_back(std::move(p));
                    ++i;
                    continue;
                }
                p.kind = Phrase::Kind::Predicate;
                p.head = Phrase::Head::Adjective;
                p.body.push_back(WordPiece(t));
                if (t.form == Form::Past)
                    p.features |= kPast;
                i = CollectPredicate(p, i + 1, t);
            } else if (t.type == TokenType::Word && t.kind.wordClass == kAdverbClass && i > 0 && m_tokens[i - 1].IsNoun() &&
                       !m_phrases.empty() && m_phrases.back().kind == Phrase::Kind::Nominal && !m_phrases.back().marker &&
                       Surface(t) == u"前に"sv) {
                // 出発前に, 夜明け前に: before it, a time (出发前).
                Phrase& before = m_phrases.back();
                Piece ahead = WordPiece(t);
                ahead.text = u"前";
                ahead.alternative = {};
                before.body.push_back(ahead);
                before.timeNoun = true;
                ++i;
            } else if (t.type == TokenType::Word && t.kind.wordClass == kAdverbClass && SaysSeeYouTomorrow(i)) {
                // うん、また明日。: a parting, 明天见.
                Phrase& p = m_phrases.emplace_back(&m_kept.bodies);
                p.kind = Phrase::Kind::Link;
                p.body.push_back(WordPiece(t));
                p.body.back().text = u"明天见";
                p.body.back().alternative = u"明天見";
                i += EndsSentence(i + 2) ? 2 : 3;
            } else if (t.type == TokenType::Word && t.kind.wordClass == kAdverbClass) {
                Phrase& p = m_phrases.emplace_back(&m_kept.bodies);
                p.kind = Phrase::Kind::Adverb;
                p.body.push_back(WordPiece(t));
                // 三時はどう？, どうですか: asked alone, how it stands is 怎么样.
                if (Surface(t) == u"どう"sv &&
                    (EndsSentence(i + 1) || (after && (after->IsFunction(J::Copula) || after->IsFunction(J::Final))))) {
                    p.body.back().text = u"怎么样";
                    p.body.back().alternative = u"怎麼樣";
                }
                // ちょっと、どこへ行くの？: before a comma at the start it calls out (喂，).
                if (after && after->type == TokenType::Punctuation && m_source[after->start] == u'、' &&
                    Surface(t) == u"ちょっと"sv && OnlyAdverbsSinceSentenceStart() &&
                    m_phrases.size() >= 1 && (m_phrases.size() == 1 || m_phrases[m_phrases.size() - 2].sentenceEnd)) {
                    p.kind = Phrase::Kind::Link;
                    p.body.back().text = u"喂";
                    p.body.back().alternative = u"喂";
                }
                // 別に。, 別にいいよ: alone it waves the question away (没什么).
                if (Surface(t) == u"別に"sv && (EndsSentence(i + 1) || (after && after->IsFunction(J::Final))) &&
                    OnlyAdverbsSinceSentenceStart()) {
                    p.body.back().text = u"没什么";
                    p.body.back().alternative = u"沒什麼";
                }
                ++i;
            } else if (t.type == TokenType::Word) {
                Phrase& p = m_phrases.emplace_back(&m_kept.bodies);
                p.kind = Phrase::Kind::Link;
                p.body.push_back(WordPiece(t));
                ++i;
            } else if (t.type == TokenType::Punctuation) {
                Phrase& p = m_phrases.emplace_back(&m_kept.bodies);
                p.kind = Phrase::Kind::Mark;
                p.body.push_back(WordPiece(t));
                const char16_t c = m_source[t.start];
                p.sentenceEnd = kSentenceEndCharacters.Has(c);
                ++i;
            } else if (t.type == TokenType::Space) {
                Phrase& p = m_phrases.emplace_back(&m_kept.bodies);
                p.kind = Phrase::Kind::Blank;
                p.body.push_back(WordPiece(t));
                ++i;
            } else {
                i = BuildFunction(i);
            }
            if (m_quote.verb != SIZE_MAX && i > m_quote.verb)
                SayBeforeQuote();
        }
        MarkListCommas();
    }

    // 彼は「行こう」と言った: the verb of saying goes before what it quotes, with a colon (他说了：
    // “去吧”).
    struct QuoteToMove {
        size_t from = SIZE_MAX, to = SIZE_MAX;  // the quotation's phrases, its marks included
        size_t verb = SIZE_MAX;                 // the token of the verb of saying
    };

    void SayBeforeQuote() {
        const QuoteToMove quote = m_quote;
        m_quote = {};
        if (quote.to > m_phrases.size() || quote.from >= quote.to || m_phrases.size() == quote.to)
            return;
        Phrase colon(&m_kept.bodies);
        colon.kind = Phrase::Kind::Link;
        Piece mark = Grammar(u"：", u"：");
        mark.word = false;
        colon.body.push_back(mark);
        m_phrases.push_back(std::move(colon));
        std::rotate(m_phrases.begin() + std::ptrdiff_t(quote.from), m_phrases.begin() + std::ptrdiff_t(quote.to),
                    m_phrases.end());
    }

    // Verbs whose place with に is where the thing goes, after them with 到 (保存到磁盘).
    static constexpr WordList kGoesToPlace{{u"复制", u"拷贝", u"移动", u"保存", u"写入", u"输出",
                                            u"发送", u"送", u"转移", u"上传", u"下载", u"添加",
                                            u"恢复", u"传送", u"连接"}};

    static bool IsPlaceGoneThrough(std::u16string_view text) {
        if (text.empty())
            return false;
        if (text.back() == u'里' || text.back() == u'中' || text.back() == u'上')
            return true;
        for (std::u16string_view place : {u"路"sv, u"道"sv, u"道路"sv, u"街"sv, u"街道"sv, u"公园"sv, u"走廊"sv, u"森林"sv, u"海边"sv,
                                          u"天空"sv, u"空中"sv, u"河边"sv})
            if (text == place)
                return true;
        return false;
    }

    static bool IsToldThing(std::u16string_view text) {
        for (std::u16string_view thing : {u"号码"sv, u"电话号码"sv, u"编号"sv, u"路"sv, u"道"sv, u"名字"sv, u"地址"sv, u"方法"sv,
                                          u"理由"sv, u"原因"sv, u"秘密"sv, u"答案"sv, u"时间"sv, u"情况"sv, u"真相"sv})
            if (text == thing)
                return true;
        return false;
    }

    bool ThanksForWhatWasDone(size_t i) const {
        const JapaneseToken& t = m_tokens[i];
        if (i < 3 || t.type != TokenType::Word || t.senses.empty())
            return false;
        // Few words follow て: that is asked before the word's sense is looked at.
        const JapaneseToken& te = m_tokens[i - 1];
        const JapaneseToken& given = m_tokens[i - 2];
        return te.type == TokenType::Function && te.function->surface == u"て"sv && given.type == TokenType::Function &&
               given.function->surface.substr(0, 2) == u"くれ"sv &&
               t.senses[0].text.substr(0, 2) == u"谢谢"sv;
    }

    // Whether a text holds a question word (什么, 哪个, 多少钱).
    static bool AsksWithWord(std::u16string_view text) {
        // Most texts have none of the words' first characters, told before any word is looked for.
        static constexpr CharacterList kFirsts(u"什谁哪怎为多几");
        if (std::none_of(text.begin(), text.end(), [](char16_t c) { return kFirsts.Has(c); }))
            return false;
        for (std::u16string_view q : {u"什么"sv, u"谁"sv, u"哪"sv, u"怎么"sv, u"为什么"sv, u"多少"sv, u"多久"sv, u"几"sv})
            if (text.find(q) != std::u16string_view::npos)
                return true;
        return false;
    }

    // Someone named before the quotation that the verb right after it says: the verb is to go
    // before the quotation.
    void QuoteBeforeVerb(size_t verb) {
        for (size_t k = m_phrases.size(); k-- > 1;) {
            const Phrase& ph = m_phrases[k];
            if (ph.kind != Phrase::Kind::Mark || ph.body.empty() || ph.body[0].sourceLength != 1)
                continue;
            const char16_t c = m_source[ph.body[0].sourceStart];
            if (c != u'「' && c != u'『' && c != u'“')
                continue;
            if (m_phrases[k - 1].kind == Phrase::Kind::Nominal)
                m_quote = {k, m_phrases.size(), verb};
            return;
        }
    }

    // 人種、言語、宗教: a comma between bare nouns of a list is Chinese 、, and the list one
    // phrase with the particle of its last item (本、ノートを買う: 买书、笔记本).
    void MarkListCommas() {
        // Only marks are looked at, found by the algorithm four phrases a step.
        auto isMark = [](const Phrase& p) { return p.kind == Phrase::Kind::Mark; };
        for (size_t k = 1; k + 1 < m_phrases.size(); ++k) {
            k = size_t(std::find_if(m_phrases.begin() + std::ptrdiff_t(k), m_phrases.end() - 1, isMark) -
                       m_phrases.begin());
            if (k + 1 == m_phrases.size())
                break;
            Phrase& mark = m_phrases[k];
            // リモート・サイト: the dot between the words of a compound joins them (远程站点).
            if (mark.kind == Phrase::Kind::Mark && mark.body.size() == 1 && mark.body[0].sourceLength == 1 &&
                m_source[mark.body[0].sourceStart] == u'・' && m_phrases[k - 1].kind == Phrase::Kind::Nominal &&
                !m_phrases[k - 1].marker && !m_phrases[k - 1].attributive &&
                m_phrases[k + 1].kind == Phrase::Kind::Nominal) {
                Phrase& item = m_phrases[k + 1];
                const size_t at = item.attributive && item.body.size() > 2 ? 1 : 0;  // after 从 of 从…的
                item.body.insert(item.body.begin() + std::ptrdiff_t(at), std::make_move_iterator(m_phrases[k - 1].body.begin()),
                                 std::make_move_iterator(m_phrases[k - 1].body.end()));
                m_phrases.erase(m_phrases.begin() + std::ptrdiff_t(k - 1), m_phrases.begin() + std::ptrdiff_t(k + 1));
                --k;
                continue;
            }
            if (mark.kind != Phrase::Kind::Mark || mark.body.size() != 1 || mark.body[0].text != u"，"sv ||
                m_source[mark.body[0].sourceStart] != u'、')
                continue;
            const Phrase& before = m_phrases[k - 1];
            const Phrase& after = m_phrases[k + 1];
            if (before.timeNoun || !(before.kind == Phrase::Kind::Nominal && !before.marker && !before.attributive))
                continue;
            if (before.body.empty())
                continue;
            // 私、あなたのことが好き: a person said first is the topic, not an item.
            if (k == 1 || m_phrases[k - 2].sentenceEnd) {
                const std::u16string_view who = before.body.back().text;
                if (before.body.size() == 1 && (who == u"我"sv || who == u"你"sv || who == u"他"sv || who == u"她"sv))
                    continue;
                // その話、誰から聞いたの: a thing pointed at first is the topic too (那个话，).
                const Piece& first = before.body.front();
                if (first.sourceLength > 0 && first.sourceStart + 2 <= m_source.size() &&
                    m_source[first.sourceStart + 1] == u'の' &&
                    std::u16string_view(u"こそあ").find(m_source[first.sourceStart]) != std::u16string_view::npos)
                    continue;
            }
            // 何人も、誰も、: a pronoun standing as the subject, not an item; 数日後、: a time.
            const Piece& last = before.body.back();
            if (last.sourceLength > 0 &&
                std::u16string_view(u"も後前頃").find(m_source[last.sourceStart + last.sourceLength - 1]) !=
                    std::u16string_view::npos)
                continue;
            if (after.kind == Phrase::Kind::Nominal) {
                mark.body[0].text = u"、";
                Pieces& list = m_phrases[k - 1].body;  // the items before, whose phrase goes
                list.push_back(std::move(mark.body[0]));
                Phrase& item = m_phrases[k + 1];
                // 生命、自由に対する権利: the items inside the preposition, 对生命、自由的.
                const size_t at = item.attributive && item.body.size() > 2 ? 1 : 0;
                item.body.insert(item.body.begin() + std::ptrdiff_t(at), std::make_move_iterator(list.begin()),
                                 std::make_move_iterator(list.end()));
                m_phrases.erase(m_phrases.begin() + std::ptrdiff_t(k - 1), m_phrases.begin() + std::ptrdiff_t(k + 1));
                --k;
            }
            else if (after.kind == Phrase::Kind::Link && !after.body.empty() &&
                     (after.body[0].text == u"或"sv || after.body[0].text == u"和"sv))
                mark.body[0].text.clear();  // 逮捕、拘禁或放逐: none before the last item's 或
        }
    }

    // A function word that no phrase took: a verb of its own, or a word in place.
    size_t BuildFunction(size_t i) {
        const JapaneseToken& t = m_tokens[i];
        const JapaneseFunctionWord& w = *t.function;
        Phrase p(&m_kept.bodies);
        switch (w.function) {
        case J::LightVerb:
        case J::Existence:
        case J::Become:
            p.kind = Phrase::Kind::Predicate;
            p.existence = w.function == J::Existence;
            // 何もできない: できる alone is the doing that can or cannot be (什么也不能做), its 能
            // said by the potential.
            if (w.function == J::LightVerb && (w.features & kPotential))
                p.body.push_back(Grammar(u"做", u"做", &t));
            else
                p.body.push_back(Grammar(w.simplified, w.traditional, &t));
            AddFeatures(p, w.features & ~kContinuing, t);
            return CollectPredicate(p, i + 1, t);
        case J::Auxiliary:
            // 画面の指示に従ってください: what is asked is to follow it (请遵循屏幕的指示).
            if ((w.features & kRequest) && !m_phrases.empty() && m_phrases.back().kind == Phrase::Kind::Nominal &&
                m_phrases.back().marker && m_phrases.back().marker->type == TokenType::Function &&
                m_phrases.back().marker->function->surface == u"に従って"sv) {
                Phrase& guide = m_phrases.back();
                p.kind = Phrase::Kind::Predicate;
                p.body.push_back(Grammar(u"遵循", u"遵循", guide.marker));
                p.request = &t;
                guide.SetMarker(nullptr);
                guide.asObject = true;
                return CollectPredicate(p, i + 1, t);
            }
            if ((w.features & kNegative) && (w.surface.substr(0, 1) == u"な"sv || w.surface == u"ありません"sv)) {
                // 机の上にない: ない after a particle, there is none there.
                p.kind = Phrase::Kind::Predicate;
                p.existence = true;
                p.body.push_back(Grammar(u"有", u"有"));
                AddFeatures(p, w.features, t);
                return CollectPredicate(p, i + 1, t);
            }
            break;
        case J::Conjunctive:
        case J::Final:
            if (!m_phrases.empty() && m_phrases.back().kind == Phrase::Kind::Predicate) {
                Phrase& last = m_phrases.back();
                const JapaneseToken* comma = At(i + 1);
                if (w.function == J::Final && (w.features & kQuestion) && comma &&
                    comma->type == TokenType::Punctuation && m_source[comma->start] == u'、') {
                    Extras(last).nextPrefix.push_back(Grammar(u"或", u"或", &t));
                    last.features |= kConnective;
                    last.attributive = false;
                    return i + 2;
                }
                if (w.function == J::Final)
                    AddFinal(last, t);
                else
                    AddConjunctive(last, t);
                last.attributive = false;
                return i + 1;
            }
            break;
        default:
            break;
        }
        // なぜですか, どうしてですか: after an adverb the copula adds nothing, and after a question
        // word the question particle neither (为什么).
        const bool afterAdverb = !m_phrases.empty() && m_phrases.back().kind == Phrase::Kind::Adverb;
        // わざとじゃない: not so done (不是故意的); the negation is kept.
        if (afterAdverb && w.function == J::Copula && (w.features & kNegative) && !m_phrases.back().body.empty()) {
            // まだじゃない: an adverb of time or scope stands before it (还不是).
            Pieces& adverb = m_phrases.back().body;
            // そうではない: 不是这样.
            const std::u16string_view said = adverb.back().text;
            if (ScopesTheNegation(m_phrases.back())) {
                adverb.push_back(Grammar(u"不是", u"不是", &t));
            } else if (said == u"这样"sv || said == u"那样"sv) {
                adverb.insert(adverb.begin(), Grammar(u"不是", u"不是", &t));
            } else {
                adverb.insert(adverb.begin(), Grammar(u"不是", u"不是", &t));
                adverb.push_back(Grammar(u"的", u"的"));
            }
            return i + 1;
        }
        if (afterAdverb && w.function == J::Copula)
            return i + 1;
        // ゆっくりと歩く: と after an adverb says how, with no word of its own (慢慢地走).
        if (afterAdverb && w.function == J::With)
            return i + 1;
        // 「行こう」と彼は言った: と after a quotation and before its verb of saying quotes
        // (“去吧”他说了), with no word of its own.
        if (w.surface == u"と"sv && i > 0 && m_tokens[i - 1].type == TokenType::Punctuation &&
            std::u16string_view(u"」』\"”").find(m_source[m_tokens[i - 1].start]) != std::u16string_view::npos)
            for (size_t k = i + 1; k < i + 5 && k < m_tokens.size() && !EndsSentence(k); ++k)
                if (SaysOrThinks(&m_tokens[k])) {
                    if (k == i + 1)
                        QuoteBeforeVerb(k);
                    return i + 1;
                }
        if (w.function == J::Final && (w.features & kQuestion) && AsksInSentence()) {
            m_lastClauseAsks = true;
            return i + 1;
        }
        p.kind = Phrase::Kind::Link;
        if (!w.simplified.empty())
            p.body.push_back(Grammar(w.simplified, w.traditional, &t));
        m_phrases.push_back(std::move(p));
        return i + 1;
    }

    // Whether the sentence ends at token i: its end, or 。！？ and the like.
    // Whether only sentence-final particles (よ, ね) stand between token i and the sentence's end.
    // の at i closing a sentence that explains or asks (行っちゃうの？).
    bool ExplainingNo(size_t i) const {
        const JapaneseToken* no = At(i);
        return no && no->IsFunction(J::Genitive) && no->length == 1 && m_source[no->start] == u'の' &&
               EndsSpokenSentence(i + 1);
    }

    // Whether the final particles from i on, or the mark that ends the sentence, ask.
    bool AsksAtEnd(size_t i) const {
        for (; At(i) && At(i)->IsFunction(J::Final); ++i)
            if (At(i)->function->features & kQuestion)
                return true;
        return At(i) && At(i)->type == TokenType::Punctuation && (m_source[At(i)->start] == u'？' || m_source[At(i)->start] == u'?');
    }

    // もう said of the clause being built (已经 from もう), taken out: whether there was one.
    bool DropAlready() {
        for (auto it = m_phrases.rbegin(); it != m_phrases.rend() && !it->sentenceEnd; ++it)
            if (it->kind == Phrase::Kind::Adverb && it->body.size() == 1 && it->body[0].text == u"已经"sv &&
                it->body[0].sourceLength == 2 && m_source.substr(it->body[0].sourceStart, 2) == u"もう"sv) {
                it->body.clear();
                return true;
            }
        return false;
    }

    bool EndsSpokenSentence(size_t i) const {
        while (At(i) && At(i)->IsFunction(J::Final))
            ++i;
        return EndsSentence(i);
    }

    bool EndsSentence(size_t i) const {
        const JapaneseToken* t = At(i);
        if (!t)
            return true;
        if (t->type != TokenType::Punctuation)
            return false;
        return kClauseEndCharacters.Has(m_source[t->start]);
    }

    // Whether ReadAsManner may change the phrase: only one with に or で after it, or a single word
    // without a particle in a clause with a predicate, is read as a manner. Most phrases are told
    // here, before the call.
    bool MayReadAsManner(const Phrase& ph, const Phrase* pred) const {
        if (!ph.marker)
            return pred && ph.body.size() == 1;
        if (ph.marker->length != 1)
            return false;
        const char16_t particle = m_source[ph.marker->start];
        return particle == u'に' || particle == u'で';
    }
    // Nominal phrases that say how rather than what: これでいい (这样就行), 言う通りに (按…说的),
    // 説明書の通りに (按说明书), and 何か before a verb, what is done (吃点什么).
    void ReadAsManner(Phrase& ph, Phrase* pred) {
        const Piece& last = ph.body.back();
        // その通りに書く: as it says (照那样写).
        if (last.sourceLength == 4) {
            if (ph.body.size() == 1 && ph.marker && ph.marker->length == 1 && m_source[ph.marker->start] == u'に' &&
                m_source.substr(last.sourceStart, 4) == u"その通り"sv) {
                ph.body[0].text = u"照那样";
                ph.body[0].alternative = u"照那樣";
                ph.kind = Phrase::Kind::Adverb;
                ph.SetMarker(nullptr);
            }
            return;
        }
        const std::u16string_view said = m_source.substr(last.sourceStart, 2);
        const bool with = ph.marker && ph.marker->length == 1 && m_source[ph.marker->start] == u'で';
        // これで練習ができる: with this done, now (这样就能练习).
        if (with && ph.body.size() == 1 && (said == u"これ"sv || said == u"それ"sv) && pred) {
            const bool near = said[0] == u'こ';
            ph.body[0].text = near ? u"这样" : u"那样";
            ph.body[0].alternative = near ? u"這樣" : u"那樣";
            ph.kind = Phrase::Kind::Adverb;
            ph.SetMarker(nullptr);
            if (pred->head == Phrase::Head::Adjective && VerbIs(*pred, u"好"sv)) {
                pred->body[0].text = u"就行";
                pred->body[0].alternative = u"就行";
                pred->degree = true;
            } else {
                ph.body.push_back(Grammar(u"就", u"就"));
            }
            return;
        }
        if (said == u"通り"sv && ph.body.size() >= 2 && ph.marker && ph.marker->length == 1 &&
            m_source[ph.marker->start] == u'に') {
            ph.body.pop_back();
            // 説明書の通り: the genitive's 的 goes; a relative clause keeps its own (你说的).
            if (ph.body.back().text == u"的"sv && ph.body.back().sourceLength == 1)
                ph.body.pop_back();
            ph.body.insert(ph.body.begin(), Grammar(u"按", u"按", ph.marker));
            ph.kind = Phrase::Kind::Adverb;
            ph.SetMarker(nullptr);
            return;
        }
        if (said == u"何か"sv && ph.body.size() == 1 && !ph.marker && pred && pred->head == Phrase::Head::Verb &&
            !pred->existence) {
            ph.body[0].text = u"点什么";
            ph.body[0].alternative = u"點什麼";
            ph.asObject = true;
        }
    }

    // Where a label opened by the bracket at i closes (［開く］を, 「保存」ボタン, 【設定】の), or 0:
    // a few words with no sentence mark, then a particle that names a thing or a noun. Speech
    // in 「」 before と is a quotation, not a label.
    size_t LabelEnd(size_t i) const {
        // Asked of every mark before a phrase, which mostly opens no label: told without a call.
        const char16_t open = m_source[m_tokens[i].start];
        if (open != u'［' && open != u'「' && open != u'【')
            return 0;
        return LabelEndAfter(i, open);
    }
    // The rest of LabelEnd, for a mark that opens a label.
    size_t LabelEndAfter(size_t i, char16_t open) const {
        const char16_t close = open == u'［' ? u'］' : open == u'「' ? u'」' : u'】';
        for (size_t k = i + 1; k < m_tokens.size() && k <= i + 6; ++k) {
            const JapaneseToken& t = m_tokens[k];
            if (t.type != TokenType::Punctuation)
                continue;
            if (m_source[t.start] != close || k == i + 1)
                return 0;
            const JapaneseToken* after = At(k + 1);
            if (!after)
                return 0;
            if (after->type == TokenType::Function) {
                const J f = after->function->function;
                const bool names = f == J::Object || f == J::Genitive || f == J::Subject || f == J::Topic ||
                                   f == J::Dative || f == J::Direction;
                return names ? k : 0;
            }
            return IsNominal(*after) ? k : 0;
        }
        return 0;
    }

    struct SenseOfThing {
        std::u16string_view verb, thing, simplified, traditional;
    };
    static constexpr SenseOfThing kSensesOfThings[] = {
        {u"保护", u"约定", u"遵守", u"遵守"},   {u"保护", u"规则", u"遵守", u"遵守"},
        {u"保护", u"法律", u"遵守", u"遵守"},   {u"保护", u"诺言", u"遵守", u"遵守"},
        {u"保护", u"时间", u"遵守", u"遵守"},   {u"整理", u"准备", u"做好", u"做好"},
        {u"记住", u"魔法", u"学会", u"學會"},   {u"记住", u"技能", u"学会", u"學會"},
        {u"记住", u"咒语", u"学会", u"學會"},   {u"确认", u"更新", u"检查", u"檢查"},
        {u"记住", u"招式", u"学会", u"學會"},   {u"结束", u"程序", u"退出", u"退出"},
        {u"结束", u"游戏", u"退出", u"退出"},   {u"结束", u"应用", u"退出", u"退出"},
        {u"结束", u"软件", u"退出", u"退出"},   {u"关闭", u"眼睛", u"闭上", u"閉上"},
        {u"打开", u"眼睛", u"睁开", u"睜開"},   {u"打破", u"约定", u"违背", u"違背"},
        {u"打破", u"规则", u"违反", u"違反"},
        {u"受", u"任务", u"接受", u"接受"},     {u"受", u"委托", u"接受", u"接受"},
        {u"受", u"挑战", u"接受", u"接受"},     {u"受", u"邀请", u"接受", u"接受"},
        {u"受", u"攻击", u"受到", u"受到"},     {u"受", u"伤害", u"受到", u"受到"},
        {u"受", u"影响", u"受到", u"受到"},
        // 荷物を持つ: what is carried in the hand is held (拿行李), not owned.
        {u"有", u"行李", u"拿", u"拿"},         {u"有", u"伞", u"拿", u"拿"},
        {u"有", u"包", u"拿", u"拿"},           {u"有", u"箱子", u"拿", u"拿"},
        {u"有", u"杯子", u"拿", u"拿"},         {u"有", u"篮子", u"拿", u"拿"},
        {u"有", u"袋子", u"拿", u"拿"},         {u"有", u"剑", u"拿", u"拿"},
    };

    // 悲しそうな顔をしている: wearing a look (露出…的表情).
    void WearsALook(const PhraseList& phrases, Phrase& pred) {
        if (!VerbIs(pred, u"做"sv))
            return;
        for (Phrase& ph : phrases)
            if (ph.MarkedBy(J::Object) && ph.body.size() >= 2 && ph.body.back().text == u"脸"sv) {
                ph.body.back().text = u"表情";
                ph.body.back().alternative = {};
                pred.body[0].text = u"露出";
                pred.body[0].alternative = {};
                pred.features &= ~uint32_t(kProgressive);
                return;
            }
    }

    // The thing is the object with を, or the topic when there is none (約束は守る).
    void SenseByThing(const PhraseList& phrases, Phrase& pred) {
        const std::u16string_view verb = pred.body[0].text;
        if (verb != u"保护"sv && verb != u"整理"sv && verb != u"记住"sv && verb != u"确认"sv && verb != u"结束"sv &&
            verb != u"关闭"sv && verb != u"打开"sv && verb != u"打破"sv && verb != u"受"sv &&
            (verb != u"有"sv || !pred.body[0].sourceLength || m_source[pred.body[0].sourceStart] != u'持' ||
             (pred.features & kNegative)))  // 傘を持たずに: without one, 没有伞
            return;
        for (const Phrase& ph : phrases) {
            if (!ph.marker || ph.body.empty() || !(ph.MarkedBy(J::Object) || ph.MarkedBy(J::Topic)))
                continue;
            // ゲームは終了する: a game that ends is no program one quits.
            if (verb == u"结束"sv && !ph.MarkedBy(J::Object))
                continue;
            const std::u16string_view thing = ph.body.back().text;
            for (const SenseOfThing& s : kSensesOfThings)
                if (s.verb == verb && thing.size() >= s.thing.size() &&
                    thing.substr(thing.size() - s.thing.size()) == s.thing) {
                    pred.body[0].text = s.simplified;
                    pred.body[0].alternative = s.traditional == s.simplified ? PieceText() : s.traditional;
                    // クエストを受けられる: what one may accept, not is accepted (能接受任务).
                    if (s.simplified == u"接受"sv && (pred.features & kPassive))
                        pred.features = (pred.features & ~uint32_t(kPassive)) | kPotential;
                    // 持っている, 持っておく: held on to, 拿着.
                    if (s.simplified == u"拿"sv &&
                        ((pred.features & kProgressive) || m_source.substr(pred.body[0].sourceStart + 1, 3) == u"ってお"sv)) {
                        pred.body[0].text = u"拿着";
                        pred.body[0].alternative = u"拿著";
                        pred.features &= ~uint32_t(kProgressive);
                    }
                    return;
                }
        }
    }

    // 複雑すぎる: the adjectival noun's stem is the predicate's head before an auxiliary of excess,
    // not a noun.
    static bool BeforeExcess(const JapaneseToken* after) {
        return after && after->type == TokenType::Function && (after->function->features & kExcess);
    }

    // Whether a word may be 皆, みんな or 全員: asked of every word before the rest is.
    static constexpr bool MaySayAll(char16_t first) { return kAllFirstCharacters.Has(first); }

    // 皆, みんな or 全員 at i, after a topic and with no particle of its own.
    bool AllOfTopic(size_t i) const {
        const JapaneseToken& t = m_tokens[i];
        if (t.type != TokenType::Word || m_phrases.empty() || m_phrases.back().kind != Phrase::Kind::Nominal ||
            !m_phrases.back().marker || !m_phrases.back().MarkedBy(J::Topic))
            return false;
        const std::u16string_view said = Surface(t);
        // 敵はすべて倒された: all of the things of the topic too (敌人都被打倒了).
        if (said != u"皆"sv && said != u"みんな"sv && said != u"全員"sv && said != u"全部"sv && said != u"全て"sv &&
            said != u"すべて"sv)
            return false;
        const JapaneseToken* after = At(i + 1);
        return after && (after->type == TokenType::Punctuation || after->type == TokenType::Word);
    }

    // また明日 at i, with nothing after it but the end or a particle of speech.
    bool SaysSeeYouTomorrow(size_t i) const {
        const JapaneseToken& t = m_tokens[i];
        const JapaneseToken* tomorrow = At(i + 1);
        return t.length == 2 && m_source.substr(t.start, 2) == u"また"sv && tomorrow && tomorrow->length == 2 &&
               m_source.substr(tomorrow->start, 2) == u"明日"sv &&
               (EndsSentence(i + 2) || (At(i + 2) && At(i + 2)->IsFunction(J::Final) && EndsSentence(i + 3)));
    }

    // 大丈夫、 or あれ？ opening a sentence: a cry of its own, not a word of the clause.
    bool StandsAsCry(const JapaneseToken& t, const JapaneseToken& mark) const {
        if (!m_phrases.empty() && !m_phrases.back().sentenceEnd)
            return false;
        const std::u16string_view said = Surface(t);
        const char16_t c = m_source[mark.start];
        return (said == u"大丈夫"sv && c == u'、') || (said == u"あれ"sv && (c == u'？' || c == u'?' || c == u'、'));
    }

    // Whether the token at i, after 間, makes it a span of time said of the clause: は, も or a comma.
    bool SaysWhileAfter(size_t i) const {
        const JapaneseToken* t = At(i);
        return t && (t->IsFunction(J::Topic) || t->IsFunction(J::Also) ||
                     (t->type == TokenType::Punctuation && m_source[t->start] == u'、'));
    }

    // リナ、, 母さん、 opening a sentence that says something: the one spoken to, called apart
    // from the clause (莉娜，), neither an item of a list nor inside 因为. A name is a katakana word
    // the dictionary writes by its sounds or does not know.
    bool CalledBy(size_t i) const {
        const JapaneseToken& t = m_tokens[i];
        if (m_source[m_tokens[i + 1].start] != u'、' || t.length < 2 || (!m_phrases.empty() && !m_phrases.back().sentenceEnd))
            return false;
        return (IsNameInKana(t) || IsKinTerm(t)) && SaysSomethingFrom(i + 2);
    }

    bool IsNameInKana(const JapaneseToken& t) const {
        const auto begin = m_source.begin() + std::ptrdiff_t(t.start);
        if (!std::all_of(begin, begin + std::ptrdiff_t(t.length), IsKatakana))
            return false;
        if (t.type == TokenType::Kana)
            return true;
        return t.type == TokenType::Word && t.kind.wordClass == kNounClass &&
               (t.senses.empty() || t.senses[0].text.empty() || IsKatakana(t.senses[0].text[0]));
    }

    // 母さん, お姉ちゃん: a word of the family that calls.
    bool IsKinTerm(const JapaneseToken& t) const {
        if (t.type != TokenType::Word || t.kind.wordClass != kNounClass)
            return false;
        const std::u16string_view said = Surface(t);
        for (const std::u16string_view end : {u"さん"sv, u"ちゃん"sv})
            if (said.size() > end.size() && EndsWith(said, end))
                return true;
        return false;
    }

    // Whether the sentence from i on has a verb, an adjective or a function word, not names alone.
    bool SaysSomethingFrom(size_t i) const {
        for (; !EndsSentence(i); ++i) {
            const JapaneseToken& t = m_tokens[i];
            if ((t.type == TokenType::Function && !t.IsFunction(J::List)) ||
                (t.type == TokenType::Word && (t.kind.wordClass == kVerbClass || t.kind.wordClass == kAdjectiveClass)))
                return true;
        }
        return false;
    }

    // いい after ば at i: good if it is done.
    bool GoodAfter(size_t i) const {
        const JapaneseToken* good = At(i + 1);
        return good && good->type == TokenType::Word && good->kind.wordClass == kAdjectiveClass && !good->senses.empty() &&
               good->senses[0].text == u"好"sv && good->form == Form::Terminal;
    }

    // ば at i before いい in a sentence that asks with a word: what should be done.
    bool ShouldAsked(const Phrase& p, size_t i) const { return GoodAfter(i) && SentenceAsksSoFar(p); }

    // くれる at i asks a favour: くれる？ at the end, くれないか, くれない？.
    bool AsksFavour(size_t i) const {
        const JapaneseToken& t = m_tokens[i];
        const auto asksHere = [&](size_t k) {
            const JapaneseToken* at = At(k);
            return at && ((at->type == TokenType::Punctuation && (m_source[at->start] == u'？' || m_source[at->start] == u'?')) ||
                          (at->IsFunction(J::Final) && at->length == 1 && m_source[at->start] == u'か' && EndsSentence(k + 1)));
        };
        if (t.length == 3)
            return asksHere(i + 1);
        const JapaneseToken* negation = At(i + 1);
        return negation && negation->length == 2 && m_source.substr(negation->start, 2) == u"ない"sv && asksHere(i + 2);
    }

    // まで at i and the verb 待つ after it: the clause takes 等到, and 请 or 吧 of the wait; i moves
    // past what was taken.
    bool UntilWaited(Phrase& p, size_t& i) {
        size_t k = i + 1;
        if (At(k) && At(k)->IsFunction(J::Prefix))
            ++k;
        const JapaneseToken* wait = At(k);
        if (!wait || !wait->IsVerb() || wait->senses.empty() || wait->senses[0].text != u"等"sv)
            return false;
        const JapaneseToken* after = At(k + 1);
        const bool asked = after && after->IsFunction(J::Auxiliary) && (after->function->features & kRequest);
        const bool proposed = wait->form == Form::Volitional;
        if (!asked && !proposed && !(wait->form == Form::Terminal && EndsSentence(k + 1)))
            return false;
        if (asked)
            Extras(p).clausePrefix.push_back(Grammar(u"请", u"請", after));
        Extras(p).clausePrefix.push_back(Grammar(u"等到", u"等到", wait));
        if (proposed)
            AddFeatures(p, kVolitional, *wait);
        i = k + 1 + (asked ? 1 : 0);
        return true;
    }

    // Whether the sentence so far has no phrase but adverbs (そんなに心配しないで).
    bool OnlyAdverbsSinceSentenceStart() const {
        for (auto it = m_phrases.rbegin(); it != m_phrases.rend() && !it->sentenceEnd; ++it)
            if (it->kind != Phrase::Kind::Adverb)
                return false;
        return true;
    }

    // Whether a phrase of the sentence so far is its topic (は).
    bool TopicInSentence() const {
        for (size_t k = m_phrases.size(); k-- > 0;) {
            const Phrase& ph = m_phrases[k];
            if (ph.sentenceEnd)
                break;
            if (ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Topic))
                return true;
        }
        return false;
    }

    // Whether a question word stands in the phrases of the sentence so far.
    bool AsksInSentence() const {
        for (size_t k = m_phrases.size(); k-- > 0;) {
            const Phrase& ph = m_phrases[k];
            if (ph.sentenceEnd)
                break;
            for (const Piece& piece : ph.body)
                if (AsksWithWord(piece.text))
                    return true;
        }
        return false;
    }

    // A katakana word of sound or manner: a syllable or two drawn out or cut short (スー, パッ),
    // or said twice (ドキドキ). Before と and a verb it says how, not with whom.
    bool IsMimetic(const JapaneseToken& t) const {
        const std::u16string_view w = Surface(t);
        if (w.empty())
            return false;
        for (char16_t ch : w)
            if (ClassOf(ch) != CharClass::Katakana)
                return false;
        if (w.size() <= 3 && (w.back() == u'ー' || w.back() == u'ッ'))
            return true;
        return w.size() == 4 && w.substr(0, 2) == w.substr(2, 2);
    }

    size_t BuildNominal(size_t i) {
        if (const JapaneseToken* to = At(i + 1), *verb = At(i + 2);
            to && to->IsFunction(J::With) && verb && verb->IsVerb() && IsMimetic(m_tokens[i])) {
            // スーと消えた: the sound goes, the verb stays (消失了); no loanword of it.
            Phrase p(&m_kept.bodies);
            p.kind = Phrase::Kind::Adverb;
            m_phrases.push_back(std::move(p));
            return i + 2;
        }
        Phrase p(&m_kept.bodies);
        p.kind = Phrase::Kind::Nominal;
        Reserve(p.body, 4);
        bool lastIsTime = false;
        bool countedWord = false;  // a word of the body ends in 分 or 目
        size_t nounStart = 0;  // where the nouns after the last 的 or 、 begin in the body
        while (i < m_tokens.size()) {
            const JapaneseToken& t = m_tokens[i];
            const std::u16string_view surface = Surface(t);
            // 誰も彼の言葉を: 誰も carries its own particle and ends its phrase (谁也…他的话).
            if (!p.body.empty() && i > 0 && m_tokens[i - 1].length == 2 && m_tokens[i - 1].type == TokenType::Word &&
                m_source[m_tokens[i - 1].start + 1] == u'も' &&
                (m_source[m_tokens[i - 1].start] == u'誰' || m_source[m_tokens[i - 1].start] == u'何'))
                break;
            if (!p.body.empty() && (surface == u"毎"sv || surface == u"ごと"sv)) {
                // チャンネル毎の, ファイルごとに: 每 before the nouns it follows (每通道的, 每文件).
                p.body.insert(p.body.begin() + std::ptrdiff_t(std::min(nounStart, p.body.size())),
                              Grammar(u"每", u"每", &t));
                ++i;
                continue;
            }
            if (t.type == TokenType::Punctuation) {
                // ［開く］をクリック: a label in brackets is a name, whatever its words are.
                const size_t end = LabelEnd(i);
                if (end == 0)
                    break;
                for (; i <= end; ++i)
                    p.body.push_back(WordPiece(m_tokens[i]));
                lastIsTime = false;
                continue;
            }
            if (IsNominal(t)) {
                const bool isTime = t.type == TokenType::Word && t.kind.subclass == kTimeNounSubclass &&
                                    t.kind.wordClass == kNounClass;
                // A time noun next to another noun is a phrase of its own: 毎日学校で.
                if (!p.body.empty() && (isTime || lastIsTime) && t.type == TokenType::Word &&
                    m_tokens[i - 1].type == TokenType::Word && !IsNumeral(m_tokens[i - 1]))
                    break;
                if (t.type != TokenType::Function) {
                    p.body.push_back(WordPiece(t));
                    countedWord = countedWord || surface.back() == u'目' || surface.back() == u'分';
                    // 王さん, 森さん: a name before a title is its characters, not the word spelled
                    // alike (国王, 森林).
                    if (t.type == TokenType::Word && IsTitleOfName(At(i + 1)) && IsKanjiName(t)) {
                        const std::u16string_view surface = Surface(t);
                        p.body.back().text = m_tables.Map(CharMap::JapaneseToSimplified, surface, m_arena);
                        p.body.back().alternative = m_tables.Map(CharMap::JapaneseToTraditional, surface, m_arena);
                    }
                    // 100バイト, %lu バイト: bytes counted, not a part-time job (100字节).
                    if (t.length == 3 && i > 0 && m_source.substr(t.start, 3) == u"バイト"sv) {
                        const size_t k = m_tokens[i - 1].type == TokenType::Space && i > 1 ? i - 2 : i - 1;
                        if (m_tokens[k].type == TokenType::Number || m_tokens[k].type == TokenType::Latin || IsNumeral(m_tokens[k])) {
                            p.body.back().text = u"字节";
                            p.body.back().alternative = u"位元組";
                        }
                    }
                    // 百枚, 千円: a hundred or a thousand alone is counted from one (一百张, 一千日元).
                    if (t.length == 1 && (m_source[t.start] == u'百' || m_source[t.start] == u'千' ||
                                          m_source[t.start] == u'万') &&
                        (i == 0 || !IsNumeral(m_tokens[i - 1])) &&
                        (i + 1 == m_tokens.size() ||
                         (m_tokens[i + 1].length == 1 && m_source[m_tokens[i + 1].start] != u'分'))) {
                        Piece& number = p.body.back();
                        number.text = m_arena.Join(u"一", number.text);
                        if (!number.alternative.empty())
                            number.alternative = m_arena.Join(u"一", number.alternative);
                    }
                    // 大きな家, 小さな木: one character after 大 or 小 would make another word (大家);
                    // 很大的 keeps them apart (很大的家).
                    if (p.body.size() >= 2 && i > 0 && p.body.back().text.size() == 1 &&
                        m_tokens[i - 1].type == TokenType::Word && m_tokens[i - 1].length == 3 &&
                        (m_source.substr(m_tokens[i - 1].start, 3) == u"大きな"sv ||
                         m_source.substr(m_tokens[i - 1].start, 3) == u"小さな"sv)) {
                        Piece& size = p.body[p.body.size() - 2];
                        const bool big = m_source[m_tokens[i - 1].start] == u'大';
                        // こんなに大きな魚: the degree said already (这么大的鱼).
                        const bool degree = i > 1 && m_tokens[i - 2].type == TokenType::Word &&
                                            m_tokens[i - 2].kind.wordClass == kAdverbClass;
                        size.text = degree ? (big ? u"大的" : u"小的") : (big ? u"很大的" : u"很小的");
                        size.alternative = {};
                    }
                    if (!isTime && p.body.size() >= 2 && i > 0 && !IsNumeral(t) &&
                        IsDemonstrativeBefore(m_tokens[i - 1], p.body[p.body.size() - 2]))
                        CountWithMeasure(p.body[p.body.size() - 2], p.body.back());
                    const size_t n = p.body.size();
                    if (n >= 3 && p.body[n - 2].text == u" "sv)
                        CountHours(p.body[n - 3], p.body.back());
                    else if (n >= 2)
                        CountHours(p.body[n - 2], p.body.back());
                }
                lastIsTime = isTime;
                ++i;
            } else if (IsAttributiveAdjective(i)) {
                p.body.push_back(WordPiece(t));
                // 白い花, 高い山, 冷たい風: a colour, size or warmth of one character joins its noun
                // as Chinese says it (白花, 高山, 冷风); 強い敵 is 强大的敌人.
                const std::u16string_view said = p.body.back().text;
                const bool joins = t.kind.conjugation == kAdjectiveType && said.size() == 1 &&
                                   std::u16string_view(u"白黑红蓝高大小好坏冷热老").find(said[0]) != std::u16string_view::npos;
                if (said == u"强"sv || said == u"弱"sv) {
                    p.body.back().text = said == u"强"sv ? u"强大" : u"弱小";
                    p.body.back().alternative = {};
                }
                // 平等な権利: a Sino-Japanese adjectival noun joins a Sino-Japanese noun as Chinese
                // compounds do (平等权利); 美しい花 and 静かな町 keep 的.
                if (!joins && !(t.kind.conjugation != kAdjectiveType && AllKanji(t, 1) && AllKanji(m_tokens[i + 1], 0)))
                    p.body.push_back(Grammar(u"的", u"的"));
                nounStart = p.body.size();
                ++i;
            } else if (t.type == TokenType::Space && !p.body.empty() && SpaceInsideNominal(i)) {
                // MIME タイプ, SOURCE から: the blank beside a Latin word keeps the phrase whole;
                // before a particle it goes, as the particle moves.
                const JapaneseToken& next = m_tokens[i + 1];
                if (next.type != TokenType::Function || next.function->function == J::Prefix)
                    p.body.push_back(WordPiece(t));
                ++i;
            } else if (MayJoinNominals(t) && JoinsNominals(i)) {
                const JapaneseFunctionWord& w = *t.function;
                // すべての人, その他の意見: no 的 after a word of quantity (所有人, 其他意见).
                if (w.surface == u"の"sv && !p.body.empty() &&
                    (TakesNoGenitive(p.body.back().text) || EndsCounted(p.body))) {
                    ++i;
                    continue;
                }
                // 一人の老人, 二人の兵士: the people counted are the noun after (一个老人, 两个士兵).
                if (w.surface == u"の"sv && CountsPeople(p.body) && NamesPeople(At(i + 1))) {
                    Piece& counted = p.body.back();
                    const std::u16string_view said = counted.text;
                    if (said == u"人"sv || (said.size() >= 2 && said.substr(said.size() - 2) == u"个人"sv)) {
                        counted.text = said == u"人"sv ? u"个"sv : said.substr(0, said.size() - 1);
                        counted.alternative = said == u"人"sv ? PieceText(u"個") : PieceText();
                        ++i;
                        continue;
                    }
                }
                const JapaneseToken* after = At(i + 1);
                const std::u16string_view afterSurface =
                    after ? Surface(*after) : std::u16string_view();
                // 人口の多い都市: の names what is many or few (人口多的城市).
                if (w.surface == u"の"sv && after && IsAttributiveAdjective(i + 1) && !after->senses.empty() &&
                    (after->senses[0].text == u"多"sv || after->senses[0].text == u"少"sv)) {
                    ++i;
                    continue;
                }
                // 窓の外, 城の前: a place beside a thing takes no 的 (窗外, 城前).
                if (w.surface == u"の"sv && after && after->type == TokenType::Word && !p.body.empty()) {
                    if (const Position* at = PositionOf(afterSurface)) {
                        Piece place = WordPiece(*after);
                        place.text = at->simplified;
                        place.alternative = at->traditional == at->simplified ? PieceText() : at->traditional;
                        p.body.push_back(std::move(place));
                        i += 2;
                        continue;
                    }
                }
                // 毒状態の間は, 夏休みの間、: while it lasts (中毒状态期间); between two things is
                // の間に, の間で, の間の (1から9の間の数字), or 和 stands before it.
                if (w.surface == u"の"sv && afterSurface == u"間"sv && !p.body.empty() && SaysWhileAfter(i + 2) &&
                    std::none_of(p.body.begin(), p.body.end(), [](const Piece& piece) { return piece.text == u"和"sv; })) {
                    Piece span = WordPiece(*after);
                    span.text = u"期间";
                    span.alternative = u"期間";
                    p.body.push_back(std::move(span));
                    i += 2;
                    continue;
                }
                // あなたのことが好き: のこと after a person is the person (喜欢你).
                if (w.surface == u"の"sv && afterSurface == u"こと"sv && NamesPerson(p.body)) {
                    i += 2;
                    continue;
                }
                // 次の画面: 下一个画面, the next one counted.
                if (w.surface == u"の"sv && p.body.size() == 1 && p.body[0].sourceLength == 1 &&
                    m_source[p.body[0].sourceStart] == u'次') {
                    p.body[0].text = u"下一个";
                    p.body[0].alternative = u"下一個";
                    ++i;
                    continue;
                }
                // 昨日の夜: a time of a time takes no 的 (昨天晚上).
                if (w.surface == u"の"sv && lastIsTime && after && after->type == TokenType::Word &&
                    after->kind.subclass == kTimeNounSubclass) {
                    ++i;
                    continue;
                }
                // 都市の一つ: 城市之一.
                if (w.surface == u"の"sv && (afterSurface == u"一つ"sv || afterSurface == u"ひとつ"sv) &&
                    !(At(i + 2) && IsNominal(*At(i + 2)))) {
                    p.body.push_back(Grammar(u"之一", u"之一", &t));
                    i += 2;
                    continue;
                }
                p.body.push_back(Grammar(w.simplified, w.traditional, &t));
                nounStart = p.body.size();
                ++i;
            } else {
                break;
            }
        }
        if (const size_t taken = LeftBeforeItHappens(p, i)) {
            m_phrases.push_back(std::move(p));
            return i + taken;
        }
        // 三日間待った: a length with 間 after the verb (等了三天); 三日間も何も食べていない keeps it
        // before the negation, its も said by the length itself (三天什么也没吃).
        SourceSpan span = SpanOf(p.body);
        if (SaysSpan(p.body, span) && !p.marker) {
            const JapaneseToken* next = At(i);
            if (next && next->type == TokenType::Word && next->kind.wordClass == kVerbClass)
                p.asObject = true;
            else if (next && next->IsFunction(J::Also))
                ++i;
            m_phrases.push_back(std::move(p));
            return i;
        }
        // Minutes and ordinals end in 分 or 目: only a phrase with such a word is looked at.
        if (countedWord) {
            SayMinutesAsLength(p.body);
            SayOrdinals(p.body);
            span = SpanOf(p.body);
        }
        // 三十分待った, 三日かかる: minutes and days counted right before a verb are how long (等了
        // 三十分钟, 需要三天), after the verb; with a particle or alone they are a time (三日に).
        const bool date = IsDate(span);
        if (date && At(i) && At(i)->type == TokenType::Word && At(i)->kind.wordClass == kVerbClass) {
            const size_t from = p.body.front().sourceStart, to = p.body.back().sourceStart + p.body.back().sourceLength;
            const char16_t unit = m_source[to - 1];
            // 三年住んでいる: years too, but not a year of the calendar (2020年に).
            const std::u16string_view number = m_source.substr(from, to - 1 - from);
            const bool years = unit == u'年' && number.size() <= 2 && number.find(u'〇') == std::u16string_view::npos;
            if (unit == u'分' || unit == u'日' || years) {
                const Piece first = p.body.front(), last = p.body.back();
                p.body.clear();
                SayLength(p.body, first, last, from, to);
                p.asObject = true;
                m_phrases.push_back(std::move(p));
                return i;
            }
        }
        // 再起動後に: a time after something, before the verb as a time.
        const bool after = p.body.size() >= 2 && p.body.back().sourceLength == 1 && m_source[p.body.back().sourceStart] == u'後';
        // 何時に起きた: the time asked stands before the verb as a time does (几点起床).
        p.timeNoun = lastIsTime || date || after ||
                     (p.body.size() == 1 && (p.body[0].text == u"几点"sv || p.body[0].text == u"什么时候"sv));
        // すべての人, すべての人間: 人人.
        if (p.body.size() == 2 && p.body[0].text == u"所有"sv && (p.body[1].text == u"人"sv || p.body[1].text == u"人类"sv)) {
            p.body[0].text = u"人";
            p.body[1].text = u"人";
            p.body[1].alternative.clear();
        }
        const JapaneseToken* next = At(i);
        // あの人は誰？, 彼は学生。: speech leaves the copula out after a topic; Chinese keeps 是.
        // A set phrase with its copula (何ですか: 是什么) says 是 itself.
        const auto saysIs = [&] { return !p.body.empty() && !p.body.back().text.empty() && p.body.back().text[0] == u'是'; };
        if (i > 0 && EndsSentence(i) && m_tokens[i - 1].IsNoun() && !saysIs() && TopicInSentence()) {
            Phrase pred(&m_kept.bodies);
            pred.kind = Phrase::Kind::Predicate;
            pred.head = Phrase::Head::Noun;
            pred.body.swap(p.body);
            return CollectPredicate(pred, i, m_tokens[i - 1]);
        }
        // 左スティックで移動、Aボタンでジャンプ: a verb's noun after what it takes, before a comma,
        // is the verb of its clause (用左摇杆移动，用A按钮跳跃).
        if (next && next->type == TokenType::Punctuation && m_source[next->start] == u'、' && p.body.size() == 1 &&
            m_tokens[i - 1].IsNoun() && m_tokens[i - 1].kind.subclass == kSuruNounSubclass && !m_phrases.empty() &&
            !m_phrases.back().sentenceEnd && m_phrases.back().kind == Phrase::Kind::Nominal && m_phrases.back().marker &&
            !m_phrases.back().MarkedBy(J::Topic) && !m_phrases.back().MarkedBy(J::Genitive) &&
            !m_phrases.back().MarkedBy(J::List)) {
            Phrase pred(&m_kept.bodies);
            pred.kind = Phrase::Kind::Predicate;
            pred.body.swap(p.body);
            pred.features |= kConnective;
            m_phrases.push_back(std::move(pred));
            return i;
        }
        // これ見て！: in speech a thing before a verb asked for is its object, particle or not (看这个).
        if (next && next->IsVerb() && p.body.size() == 1 && p.body[0].sourceLength == 2 &&
            m_source[p.body[0].sourceStart + 1] == u'れ' && At(i + 1) && At(i + 1)->type == TokenType::Function &&
            At(i + 1)->length == 1 && m_source[At(i + 1)->start] == u'て' &&
            (EndsSentence(i + 2) || (At(i + 2) && At(i + 2)->IsFunction(J::Final))))
            p.asObject = true;
        if (next && next->type == TokenType::Function) {
            const J f = next->function->function;
            // The rules of a particle after the phrase, which most phrases have.
            // 本当かどうか分からない: whether it is so, what the verb after it knows or checks
            // (不知道他说的是否是真的).
            if (f == J::Or && next->length == 1 && m_source[next->start] == u'か' && At(i + 1) &&
                At(i + 1)->type == TokenType::Word && At(i + 1)->length == 3 &&
                m_source.substr(At(i + 1)->start, 3) == u"どうか"sv && !p.body.empty()) {
                Phrase pred(&m_kept.bodies);
                pred.kind = Phrase::Kind::Predicate;
                const JapaneseToken& last = m_tokens[i - 1];
                pred.head = last.type == TokenType::Word && last.kind.wordClass == kAdjectiveClass ? Phrase::Head::AdjectivalNoun
                                                                                                     : Phrase::Head::Noun;
                pred.body.swap(p.body);
                pred.quoted = true;
                pred.embeddedQuestion = true;
                m_phrases.push_back(std::move(pred));
                return i + 2;
            }
            // また遅刻か。: か after a noun at the end asks or wonders (又迟到吗？), no "or".
            if (f == J::Or && next->length == 1 && m_source[next->start] == u'か' &&
                EndsSentence(i + 1) && !p.body.empty()) {
                Phrase pred(&m_kept.bodies);
                pred.kind = Phrase::Kind::Predicate;
                pred.head = Phrase::Head::Noun;
                pred.bareNoun = true;
                pred.body.swap(p.body);
                pred.question = true;
                Extras(pred).final.push_back(Grammar(u"吗", u"嗎", next));
                m_lastClauseAsks = true;
                m_phrases.push_back(std::move(pred));
                return i + 1;
            }
            // 静かで、真っ暗で、: the adjectival noun's で before a comma goes on to the next clause, not
            // a place (这座城镇很安静，).
            if (f == J::Locative && next->length == 1 && i > 0 && !p.body.empty() &&
                m_tokens[i - 1].type == TokenType::Word && m_tokens[i - 1].kind.wordClass == kAdjectiveClass &&
                m_tokens[i - 1].kind.conjugation != kAdjectiveType && At(i + 1) &&
                At(i + 1)->type == TokenType::Punctuation && m_source[At(i + 1)->start] == u'、') {
                Phrase pred(&m_kept.bodies);
                pred.kind = Phrase::Kind::Predicate;
                pred.head = Phrase::Head::AdjectivalNoun;
                pred.body.swap(p.body);
                pred.features |= kConnective;
                m_phrases.push_back(std::move(pred));
                return i + 1;
            }
            // 雨かもしれない: like the copula, 可能是雨.
            if (f == J::Copula || (f == J::Auxiliary && (next->function->features & kMaybe))) {
                Phrase pred(&m_kept.bodies);
                pred.kind = Phrase::Kind::Predicate;
                const JapaneseToken& last = m_tokens[i - 1];
                pred.head = last.type == TokenType::Word && last.kind.wordClass == kAdjectiveClass
                                ? Phrase::Head::AdjectivalNoun
                                : Phrase::Head::Noun;
                pred.body.swap(p.body);
                pred.copula = next;
                AddFeatures(pred, next->function->features, *next);
                // 君の言う通りだ: it is as you say, you are right (你说得对); who says it is the subject.
                const size_t n = m_phrases.size();
                const std::u16string_view way =
                    pred.body.size() == 1 ? m_source.substr(pred.body[0].sourceStart, pred.body[0].sourceLength) : u""sv;
                if ((way == u"通り"sv || way == u"とおり"sv) && n >= 1 &&
                    m_phrases[n - 1].kind == Phrase::Kind::Predicate && m_phrases[n - 1].attributive &&
                    VerbIs(m_phrases[n - 1], u"说"sv) && !(pred.features & kNegative)) {
                    Phrase& said = m_phrases[n - 1];
                    said.attributive = false;
                    said.body.push_back(Grammar(u"得对", u"得對", next));
                    if (n >= 2 && m_phrases[n - 2].kind == Phrase::Kind::Nominal && m_phrases[n - 2].marker &&
                        m_phrases[n - 2].MarkedBy(J::Genitive))
                        m_phrases[n - 2].SetMarker(nullptr);
                    return i + 1;
                }
                // もう友達でしょう？, 明日は雨だろう: supposed, 是…吧.
                const std::u16string_view said = Surface(*next);
                if (said == u"でしょう"sv || said == u"でしょ"sv || said == u"だろう"sv)
                    Extras(pred).final.push_back(Grammar(u"吧", u"吧", next));
                return CollectPredicate(pred, i + 1, *next);
            }
            // ご連絡ください: the noun asked for is the verb (请联系).
            const bool asked = f == J::Auxiliary && (next->function->features & kRequest);
            if (f == J::LightVerb || asked) {
                // 100獲得した: the number counts the object, not the verb's noun (获得了100经验值).
                if (p.body.size() == 2 && i >= 2 && m_tokens[i - 2].type == TokenType::Number &&
                    p.body[0].sourceStart == m_tokens[i - 2].start) {
                    Phrase& number = m_phrases.emplace_back(&m_kept.bodies);
                    number.kind = Phrase::Kind::Nominal;
                    number.body.push_back(p.body[0]);
                    p.body.erase(p.body.begin());
                }
                Phrase pred(&m_kept.bodies);
                pred.kind = Phrase::Kind::Predicate;
                // 何してるの: what is done is the object of doing (在做什么).
                if (p.body.size() == 1 && p.body[0].text == u"什么"sv && !asked) {
                    p.asObject = true;
                    m_phrases.push_back(std::move(p));
                    pred.body.push_back(Grammar(u"做", u"做", next));
                    AddFeatures(pred, next->function->features & ~kContinuing, *next);
                    return CollectPredicate(pred, i + 1, *next);
                }
                pred.body.swap(p.body);
                // 電話する: a call made is 打电话.
                if (pred.body.size() == 1 && pred.body[0].text == u"电话"sv) {
                    pred.body[0].text = u"打电话";
                    pred.body[0].alternative = u"打電話";
                }
                if (asked)
                    return CollectPredicate(pred, i, *next);
                AddFeatures(pred, next->function->features & ~kContinuing, *next);
                return CollectPredicate(pred, i + 1, *next);
            }
            if (f == J::Auxiliary && (next->function->features & (kNegative | kWant)) &&
                (next->function->surface.substr(0, 1) == u"な"sv || next->function->surface == u"ありません"sv)) {
                // ない after a noun: there is none of it.
                Phrase pred(&m_kept.bodies);
                pred.kind = Phrase::Kind::Predicate;
                pred.existence = true;
                pred.body.push_back(Grammar(u"有", u"有"));
                p.asObject = true;
                m_phrases.push_back(std::move(p));
                AddFeatures(pred, next->function->features, *next);
                return CollectPredicate(pred, i + 1, *next);
            }
            // The closing と of "AとBとについて" belongs to the list, not to the phrase.
            const JapaneseToken* after = At(i + 1);
            if (f == J::With && after && after->type == TokenType::Function &&
                after->function->function != J::Auxiliary && after->function->function != J::Copula) {
                ++i;
                next = after;
            }
            const J g = next->function->function;
            if (g == J::Become && next->function->surface.substr(0, 1) == u"と"sv)
                p.asObject = true;  // 基礎となる: 成为基础
            if (g != J::Auxiliary && g != J::Conjunctive && g != J::Final && g != J::Existence &&
                g != J::Become) {
                p.SetMarker(next);
                ++i;
            }
        }
        // 水だけです: all there is, 只有水; これだけだ, それだけです: that is all, 就是这些.
        if (const JapaneseToken* copula = At(i); copula && copula->IsFunction(J::Copula) && p.marker &&
                                                 p.marker->function->surface == u"だけ"sv && !p.body.empty()) {
            const bool demonstrative = p.body.size() == 1 && p.body[0].text.size() == 1 &&
                                       (p.body[0].text[0] == u'这' || p.body[0].text[0] == u'那');
            if (demonstrative) {
                const bool far = m_source[p.body[0].sourceStart] == u'あ';
                p.body[0].text = far ? u"那些" : u"这些";
                p.body[0].alternative = far ? u"那些" : u"這些";
            }
            Phrase pred(&m_kept.bodies);
            pred.kind = Phrase::Kind::Predicate;
            pred.body.push_back(demonstrative ? Grammar(u"就是", u"就是", p.marker) : Grammar(u"只有", u"只有", p.marker));
            p.SetMarker(nullptr);
            p.asObject = true;
            m_phrases.push_back(std::move(p));
            AddFeatures(pred, copula->function->features & ~(kContinuing | kPast), *copula);
            return CollectPredicate(pred, i + 1, *copula);
        }
        // 夜になると, 春になったら: when the time has come, 到了晚上, 到了春天.
        const JapaneseToken* become = At(i);
        const JapaneseToken* when = At(i + 1);
        if (p.timeNoun && p.MarkedBy(J::Dative) && p.marker->length == 1 && become &&
            become->IsFunction(J::Become) && become->function->surface.substr(0, 1) == u"な"sv && when &&
            ((when->IsFunction(J::Conjunctive) && when->function->surface == u"と"sv) ||
             (when->IsFunction(J::Auxiliary) && (when->function->features & kConditional)))) {
            Phrase& reached = m_phrases.emplace_back(&m_kept.bodies);
            reached.kind = Phrase::Kind::Link;
            reached.body.push_back(Grammar(u"到了", u"到了", become));
            Take(reached.body, p.body);
            return i + 2;
        }
        // 中止になった: an action that came about is the action done (中止了).
        if (p.MarkedBy(J::Dative) && p.marker->length == 1 && become &&
            become->IsFunction(J::Become) && become->function->surface.substr(0, 1) == u"な"sv && p.body.size() == 1 &&
            m_tokens[i - 2].IsNoun() && m_tokens[i - 2].kind.subclass == kSuruNounSubclass) {
            Phrase pred(&m_kept.bodies);
            pred.kind = Phrase::Kind::Predicate;
            pred.body.swap(p.body);
            AddFeatures(pred, become->function->features & ~kContinuing, *become);
            return CollectPredicate(pred, i + 1, *become);
        }
        if (p.MarkedBy(J::Preposition) &&
            (p.marker->function->features & kAttributiveOnly)) {
            // に対する, における: the phrase modifies the noun after it.
            Phrase modifier(&m_kept.bodies);
            modifier.kind = Phrase::Kind::Nominal;
            const JapaneseFunctionWord& w = *p.marker->function;
            modifier.body.push_back(Grammar(w.simplified, w.traditional, p.marker));
            Take(modifier.body, p.body);
            if (!w.simplifiedAfter.empty())
                modifier.body.push_back(Grammar(w.simplifiedAfter, w.traditionalAfter));
            modifier.body.push_back(Grammar(u"的", u"的"));
            modifier.attributive = true;
            m_phrases.push_back(std::move(modifier));
            return i;
        }
        m_phrases.push_back(std::move(p));
        return i;
    }

    void AddFeatures(Phrase& p, uint32_t features, const JapaneseToken& source) {
        features &= ~(kAfterPredicate | kAttributiveOnly | kAfterTe | kOnlyAfterPredicate | kBeforeVerb);
        std::vector<JapaneseToChinesePhrases::FeatureSource>& sources = m_kept.featureSources;
        // The bits new to the phrase, kept together: one word brought them all.
        if (const uint32_t fresh = features & ~p.features) {
            sources.push_back({fresh, &source, 0});
            const uint32_t added = uint32_t(sources.size());
            if (p.lastFeatureSource)
                sources[p.lastFeatureSource - 1].next = added;
            else
                p.firstFeatureSource = added;
            p.lastFeatureSource = added;
        }
        p.features |= features;
    }

    const JapaneseToken* SourceOf(const Phrase& p, uint32_t bit) const {
        const std::vector<JapaneseToChinesePhrases::FeatureSource>& sources = m_kept.featureSources;
        for (uint32_t at = p.firstFeatureSource; at != 0; at = sources[at - 1].next)
            if (sources[at - 1].bits & bit)
                return sources[at - 1].token;
        return nullptr;
    }

    void AddFinal(Phrase& p, const JapaneseToken& t) {
        const JapaneseFunctionWord& w = *t.function;
        if (w.features & kQuestion)
            p.question = true;
        // 休んでね, 行こうね, 忘れないでね: what is asked or proposed takes 吧, not 啊.
        if (w.surface == u"ね"sv && (p.request || p.forbids || (p.features & (kVolitional | kConnective)))) {
            Extras(p).final.push_back(Grammar(u"吧", u"吧", &t));
            return;
        }
        // 逃げるな！, 行くなよ: な after a verb's plain form at the end forbids (别跑).
        if (w.surface == u"な"sv && p.head == Phrase::Head::Verb && p.features == 0 && t.start > 0 &&
            std::u16string_view(u"うくぐすつぬぶむる").find(m_source[t.start - 1]) != std::u16string_view::npos &&
            (t.start + 1 >= m_source.size() ||
             std::u16string_view(u"！!。よ、，").find(m_source[t.start + 1]) != std::u16string_view::npos)) {
            p.forbids = true;
            AddFeatures(p, kNegative, t);
            return;
        }
        // 何があるんだろう: wondering with a word that asks (有什么呢), not supposing.
        if (w.simplified == u"吧"sv && w.surface.size() >= 3 && w.surface.substr(w.surface.size() - 3) == u"だろう"sv &&
            SentenceAsksSoFar(p)) {
            Extras(p).final.push_back(Grammar(u"呢", u"呢", &t));
            return;
        }
        if (!w.simplified.empty())
            Extras(p).final.push_back(Grammar(w.simplified, w.traditional, &t));
    }

    // Whether a word of the sentence so far, or of the predicate being built, asks (什么, 哪里).
    bool SentenceAsksSoFar(const Phrase& p) const {
        const auto asks = [](const Phrase& ph) {
            return std::any_of(ph.body.begin(), ph.body.end(), [](const Piece& piece) { return AsksWithWord(piece.text); });
        };
        if (asks(p))
            return true;
        for (auto it = m_phrases.rbegin(); it != m_phrases.rend() && !it->sentenceEnd; ++it)
            if (asks(*it))
                return true;
        return false;
    }

    void AddConjunctive(Phrase& p, const JapaneseToken& t) {
        const JapaneseFunctionWord& w = *t.function;
        Piece piece = Grammar(w.simplified, w.traditional, &t);
        // 誤りがあるため, 失敗したため, 無効であるため: a state or what happened is the cause (因为);
        // an action still to be done is the purpose (守るため: 为了).
        const bool state = p.existence || p.head != Phrase::Head::Verb ||
                           (p.features & (kNegative | kPast | kPassive | kPotential | kProgressive));
        if ((w.features & kCauseAfterState) && state)
            piece = Grammar(u"因为", u"因為", &t);
        // 熱いうちに: while it is so, no 很 (趁热).
        if (w.surface == u"うちに"sv && p.head == Phrase::Head::Adjective)
            p.degree = true;
        // 話しているうちに: while doing it on and on, something came about (说着说着), not 趁.
        if (w.surface == u"うちに"sv && p.head == Phrase::Head::Verb && !(p.features & kNegative) &&
            p.body.size() == 1 && p.body[0].text.size() <= 2 && (p.features & kProgressive)) {
            Piece& v = p.body[0];
            const std::u16string_view traditional = v.alternative.empty() ? v.text : std::u16string_view(v.alternative);
            v.alternative = m_arena.Join(m_arena.Join(traditional, u"著"), traditional, u"著");
            v.text = m_arena.Join(m_arena.Join(v.text, u"着"), v.text, u"着");
            p.features &= ~uint32_t(kProgressive | kPast);
            piece.text = {};
        }
        // 電気をつけたまま, 黙ったまま: the state kept, V着, while the next is done.
        if (w.surface == u"まま"sv || w.surface == u"ままで"sv) {
            p.features = (p.features | kProgressive) & ~uint32_t(kPast);
            p.keepsOn = true;
        }
        // 押すと is after pressing; だと, 高いと quote or suppose rather than follow, and so does
        // what is not (鍵を持っていないと: 如果没有钥匙).
        const bool supposes = w.surface == u"と"sv && (p.features & kNegative) && !(p.features & kPast);
        if (supposes)
            piece = Grammar(u"如果", u"如果", &t);
        const bool followsAction = (w.surface != u"と"sv || p.head == Phrase::Head::Verb) && !supposes;
        if (!w.simplifiedAfter.empty() && followsAction)
            p.clauseSuffix = &t;
        // 来てから has only the words after the clause (来日本以后).
        if (!piece.text.empty()) {
            if (w.features & kLinksNext)
                Extras(p).nextPrefix.push_back(std::move(piece));
            else
                Extras(p).clausePrefix.push_back(std::move(piece));
        }
        p.features |= kConnective;
    }

    // The auxiliaries, copulas, conjunctive and final particles after a predicate's head.
    // 受ける, 得る: a verb that receives, whose られる is no passive of its own.
    static bool Receives(const Phrase& pred) {
        return !pred.body.empty() && !pred.body[0].text.empty() &&
               (pred.body[0].text[0] == u'受' || pred.body[0].text[0] == u'得');
    }

    // どう at i after a conditional, alone or before the end: 休んだらどう？ suggests it.
    bool AsksHowAbout(size_t i) const {
        const JapaneseToken* howAbout = At(i);
        const JapaneseToken* afterHow = At(i + 1);
        return howAbout && howAbout->type == TokenType::Word && howAbout->length == 2 &&
               m_source.substr(howAbout->start, 2) == u"どう"sv &&
               (!afterHow || afterHow->type == TokenType::Punctuation || afterHow->IsFunction(J::Copula) ||
                afterHow->IsFunction(J::Final));
    }

    size_t CollectPredicate(Phrase& p, size_t i, const JapaneseToken& head) {
        bool open = head.type == TokenType::Word &&
                    (head.form == Form::Continuative || head.form == Form::Past ||
                     head.form == Form::Irrealis);
        // The e-row form is conditional before ば (読めば) and the potential verb before any other
        // auxiliary (読めない, 読み込めません).
        // 走れ！, 止まれよ: at the end the e-row form commands, neither if nor can.
        const JapaneseToken* afterHead = At(i);
        const bool commands = EndsSentence(i) || (afterHead && afterHead->IsFunction(J::Final));
        if (head.type == TokenType::Word && head.form == Form::Conditional && !commands) {
            const JapaneseToken* next = At(i);
            const bool potential = head.kind.wordClass == kVerbClass && next && next->IsFunction(J::Auxiliary) &&
                                   !(next->function->features & (kConditional | kPassive | kCausative));
            AddFeatures(p, potential ? kPotential : kConditional, head);
        }
        // 開けようとした: what one tried to do, 想 before the verb (想打开门).
        bool tried = false;
        if (head.type == TokenType::Word && head.form == Form::Volitional && At(i) &&
            At(i)->type == TokenType::Function && At(i)->function->surface == u"と"sv && At(i + 1) &&
            At(i + 1)->IsFunction(J::LightVerb)) {
            p.body.insert(p.body.begin(), Grammar(u"想", u"想", At(i)));
            tried = true;
            i += 2;
        } else if (head.type == TokenType::Word && head.form == Form::Volitional) {
            // 行こう, 食べよう: the verb's own volitional form (去吧).
            AddFeatures(p, kVolitional, head);
        }
        bool endsInTe = false;
        while (i < m_tokens.size()) {
            const JapaneseToken& t = m_tokens[i];
            if (t.type != TokenType::Function)
                break;
            const JapaneseFunctionWord& w = *t.function;
            // 起きたばかりだ: just done, 刚 before the verb (刚起床); the copula after says nothing.
            if (w.function == J::List && w.surface == u"ばかり"sv && i > 0 && m_tokens[i - 1].IsFunction(J::Auxiliary) &&
                (m_tokens[i - 1].function->features & kPast) && p.head == Phrase::Head::Verb) {
                p.body.insert(p.body.begin(), Grammar(u"刚", u"剛", &t));
                p.features &= ~uint32_t(kPast);
                ++i;
                if (At(i) && At(i)->IsFunction(J::Copula) && !(At(i)->function->features & kNegative))
                    ++i;
                // 買ったばかりの傘: what was just done says which thing (刚买的伞).
                else if (At(i) && At(i)->IsFunction(J::Genitive) && At(i)->length == 1 && At(i + 1) && IsNominal(*At(i + 1)))
                    ++i;
                continue;
            }
            // 行くしかない: nothing else to do, 只能 before the verb (只能去); 逃げるしかなかった, what
            // one had to do (只好逃跑).
            if (w.function == J::List && w.surface == u"しか"sv && p.head == Phrase::Head::Verb && At(i + 1) &&
                At(i + 1)->type == TokenType::Function && (At(i + 1)->function->features & kNegative) &&
                (At(i + 1)->IsFunction(J::Auxiliary) || At(i + 1)->IsFunction(J::Existence))) {
                const bool past = (At(i + 1)->function->features & kPast) != 0;
                p.body.insert(p.body.begin(), past ? Grammar(u"只好", u"只好", &t) : Grammar(u"只能", u"只能", &t));
                if (At(i + 1)->function->features & kPolite)
                    p.features |= kPolite;
                i += 2;
                continue;
            }
            // 晴れるといいね, 治るといいな: a wish, 要是…就好了 (要是放晴就好了); このボタンを押すといい:
            // advice, all it takes (按这个按钮就可以了).
            if (w.function == J::Conjunctive && w.surface == u"と"sv && At(i + 1) && At(i + 1)->type == TokenType::Word &&
                m_source.substr(At(i + 1)->start, 2) == u"いい"sv &&
                (At(i + 1)->length == 2 ||
                 (At(i + 1)->length == 3 && (m_source[At(i + 1)->start + 2] == u'な' || m_source[At(i + 1)->start + 2] == u'ね')))) {
                bool wish = At(i + 1)->length == 3;
                size_t end = i + 2;
                for (; At(end) && (At(end)->IsFunction(J::Final) ||
                                   (At(end)->IsFunction(J::Copula) && At(end)->function->surface == u"です"sv)); ++end)
                    wish = wish || At(end)->IsFunction(J::Final);
                if (EndsSentence(end)) {
                    if (wish)
                        Extras(p).clausePrefix.push_back(Grammar(u"要是", u"要是", &t));
                    Extras(p).final.push_back(wish ? Grammar(u"就好了", u"就好了", At(i + 1))
                                           : Grammar(u"就可以了", u"就可以了", At(i + 1)));
                    i = end;
                    continue;
                }
            }
            // 遅刻しちゃう, 忘れてしまいます: what will end so, 会 before the verb and no 了 (会迟到);
            // もう行っちゃうの？: about to be done now, 要…了 (要去了吗).
            if (w.function == J::Auxiliary && p.head == Phrase::Head::Verb && !(p.features & kPast) &&
                (w.surface == u"しまう"sv || w.surface == u"ちゃう"sv || w.surface == u"じゃう"sv ||
                 (w.surface == u"しまい"sv && At(i + 1) && At(i + 1)->IsFunction(J::Auxiliary) &&
                  At(i + 1)->function->surface == u"ます"sv))) {
                const size_t after = w.surface == u"しまい"sv ? i + 2 : i + 1;
                const size_t end = ExplainingNo(after) ? after + 1 : after;
                if (EndsSpokenSentence(end)) {
                    const bool asks = AsksAtEnd(end);
                    const bool now = DropAlready();
                    p.body.insert(p.body.begin(), now ? Grammar(u"要", u"要", &t) : Grammar(u"会", u"會", &t));
                    // Asked (遅れちゃうの？), it is 会 alone: 会迟到吗.
                    if (now)
                        Extras(p).final.push_back(Grammar(u"了", u"了"));
                    else if (!asks)
                        Extras(p).final.push_back(Grammar(u"的", u"的"));
                    ++i;
                    continue;
                }
            }
            // 何をすればいい？, どこに行けばいいの: asking what one should do (该做什么, 该去哪里).
            // 薬を飲めばいい: that is all it takes (喝药就好).
            if (w.function == J::Auxiliary && w.surface == u"ば"sv && GoodAfter(i) && !SentenceAsksSoFar(p) &&
                (EndsSentence(i + 2) || (At(i + 2) && (At(i + 2)->IsFunction(J::Copula) || At(i + 2)->IsFunction(J::Final))))) {
                Extras(p).final.push_back(Grammar(u"就好", u"就好", &t));
                p.features &= ~uint32_t(kConditional);
                i += 2;
                continue;
            }
            if (w.function == J::Auxiliary && w.surface == u"ば"sv && ShouldAsked(p, i)) {
                // どうすればいい: 该 before 怎么 (该怎么做).
                Phrase* how = !m_phrases.empty() && m_phrases.back().kind == Phrase::Kind::Adverb &&
                                      m_phrases.back().body.size() == 1 && m_phrases.back().body[0].text == u"怎么"sv
                                  ? &m_phrases.back()
                                  : nullptr;
                Pieces& before = how ? how->body : p.body;
                before.insert(before.begin(), Grammar(u"该", u"該", &t));
                p.features &= ~uint32_t(kConditional);  // 行けば: the e-row form said it too
                i += 2;
                continue;
            }
            // 時間がかかることがあります: after a form not past, it happens at times (有时需要时间);
            // after た it is what one has done (去过).
            if (w.function == J::Auxiliary && (w.features & kExperience) && !(w.features & kNegative) && i > 0 &&
                !(m_tokens[i - 1].IsFunction(J::Auxiliary) && (m_tokens[i - 1].function->features & kPast)) &&
                m_tokens[i - 1].form != Form::Past) {
                bool said = false;  // 時々…ことがある says it once
                for (auto it = m_phrases.rbegin(); it != m_phrases.rend() && !it->sentenceEnd; ++it)
                    said = said || (it->kind == Phrase::Kind::Adverb && it->body.size() == 1 && it->body[0].text == u"有时"sv);
                if (!said) {
                    Phrase& atTimes = m_phrases.emplace_back(&m_kept.bodies);
                    atTimes.kind = Phrase::Kind::Adverb;
                    atTimes.body.push_back(Grammar(u"有时", u"有時", &t));
                }
                AddFeatures(p, w.features & ~kExperience, t);
                ++i;
                continue;
            }
            // 城を守るよう命じた, 来るように言った: what is ordered or asked is what the verb after
            // it says (命令…保护城堡).
            if (((w.function == J::Auxiliary && w.surface == u"よう"sv && i > 0 && m_tokens[i - 1].form == Form::Terminal) ||
                 (w.function == J::Conjunctive && w.surface == u"ように"sv)) &&
                Orders(At(i + 1))) {
                p.quoted = true;
                p.ordered = true;
                ++i;
                break;
            }
            if (w.function == J::Auxiliary) {
                // 読んでいる, 説明してくれる: the て belongs to the auxiliary after it and joins no clause.
                if (endsInTe && (w.features & (kProgressive | kAfterTe)))
                    p.features &= ~uint32_t(kConnective);
                endsInTe = w.surface.size() == 1 && (w.surface[0] == u'て' || w.surface[0] == u'で');
                if (w.features & kRequest)
                    p.request = &t;
                if (w.features & kBeforeVerb)
                    p.beforeVerb = &t;
                if (!w.simplifiedAfter.empty()) {
                    p.tail = Phrase::Tail::Auxiliary;
                    p.tailSource = &t;
                }
                // 傘を持たずに出かけた: without it, and then at once (没带伞就出去了); so does ないで
                // before another verb (保存しないで閉じる: 不保存就关闭).
                const JapaneseToken* afterWithout = At(i + 1);
                if ((w.surface == u"ずに"sv || (w.surface == u"ないで"sv && afterWithout && afterWithout->IsVerb())) &&
                    ExtrasOf(p).nextPrefix.empty())
                    Extras(p).nextPrefix.push_back(Grammar(u"就", u"就", &t));
                // 雨が降っても, 高くても: even if, 即使 before the clause.
                if ((w.surface == u"ても"sv || w.surface == u"でも"sv) && ExtrasOf(p).clausePrefix.empty())
                    Extras(p).clausePrefix.push_back(Grammar(u"即使", u"即使", &t));
                // 帰ってくる, 戻ってきた: coming back (回来).
                if ((w.features & kAfterTe) && p.body.size() == 1 &&
                    (w.surface == u"くる"sv || w.surface == u"き"sv || w.surface == u"こ"sv) &&
                    (p.body[0].text == u"回去"sv || p.body[0].text == u"回到"sv)) {
                    p.body[0].text = u"回来";
                    p.body[0].alternative = u"回來";
                }
                // 入ってきた, 出てくる: coming in or out toward the speaker (进来, 出来).
                if ((w.features & kAfterTe) && p.body.size() == 1 &&
                    (w.surface == u"くる"sv || w.surface == u"き"sv || w.surface == u"こ"sv) &&
                    (p.body[0].text == u"进入"sv || p.body[0].text == u"进去"sv || p.body[0].text == u"出去"sv)) {
                    const bool in = p.body[0].text != u"出去"sv;
                    p.body[0].text = in ? u"进来" : u"出来";
                    p.body[0].alternative = in ? u"進來" : u"出來";
                }
                // 貸してくれる: a thing handed over comes to me (借给我); after てあげる the one who
                // gets it is named apart, if at all.
                // So does one I may have (貸してもらえますか: 能借给我吗).
                const bool mayHaveIt = (w.surface.size() >= 4 && w.surface.substr(1, 3) == u"もらえ"sv) ||
                                       w.surface.substr(0, 4) == u"いただけ"sv;
                if (p.body.size() == 1 && w.surface.size() >= 2 &&
                    (((w.features & kAfterTe) && w.surface.substr(0, 2) == u"くれ"sv) || mayHaveIt) &&
                    HandsOver(p.body[0].text)) {
                    Piece& v = p.body[0];
                    const std::u16string_view person = u"我";
                    v.text = m_arena.Join(v.text, v.text.back() == u'给' ? u"" : u"给", person);
                    if (!v.alternative.empty())
                        v.alternative = m_arena.Join(v.alternative, v.alternative.back() == u'給' ? u"" : u"給", person);
                }
                // 読み終わる: read to the end (读完).
                if (w.surface[0] == u'終' && p.body.size() == 1 && !p.body[0].text.empty() &&
                    p.body[0].text.back() != u'完') {
                    Piece& v = p.body[0];
                    v.text = m_arena.Join(v.text, u"完");
                    if (!v.alternative.empty())
                        v.alternative = m_arena.Join(v.alternative, u"完");
                }
                // 窓を閉めておく, 買っておく: done beforehand and ready (关好, 买好).
                if ((w.features & kAfterTe) && p.body.size() == 1 && !p.body[0].text.empty() &&
                    (w.surface == u"おく"sv || w.surface == u"おき"sv || w.surface == u"おい"sv) &&
                    MadeReady(p.body[0].text)) {
                    Piece& v = p.body[0];
                    v.text = m_arena.Join(v.text, u"好");
                    if (!v.alternative.empty())
                        v.alternative = m_arena.Join(v.alternative, u"好");
                }
                // 来てくれる？, 待ってくれないか: asking a favour is asking whether one can (能…吗).
                // 手伝ってもらえない？: so does asking whether one may have it done (能帮忙吗).
                // 見せてもらえますか asks so in one word.
                const bool mayHave = w.surface == u"てもらえ"sv || w.surface == u"でもらえ"sv;
                const bool mayHaveAsked = mayHaveIt && w.surface.back() == u'か';
                if ((((w.surface == u"くれる"sv || w.surface == u"くれ"sv) && (w.features & kAfterTe)) || mayHave) &&
                    AsksFavour(i)) {
                    p.asksFavour = true;
                    Extras(p).final.push_back(Grammar(u"吗", u"嗎", &t));
                    m_lastClauseAsks = true;
                    i += w.surface != u"くれる"sv ? (At(i + 2) && At(i + 2)->IsFunction(J::Final) ? 3 : 2) : 1;
                    break;
                }
                if (mayHaveAsked) {
                    p.asksFavour = true;
                    p.request = nullptr;
                    Extras(p).final.push_back(Grammar(u"吗", u"嗎", &t));
                    m_lastClauseAsks = true;
                    ++i;
                    break;
                }
                // 心配しないで。, 忘れないでね: at the end ないで asks not to (别担心).
                const JapaneseToken* next = At(i + 1);
                // So at the start of a sentence before a comma, with nothing done to anything
                // (心配しないで、私がいるから: 别担心); 朝食を食べないで、 is doing without.
                if (w.surface.size() == 3 && w.surface == u"ないで"sv &&
                    (EndsSentence(i + 1) || (next && next->IsFunction(J::Final)) ||
                     (next && next->type == TokenType::Punctuation && m_source[next->start] == u'、' &&
                      OnlyAdverbsSinceSentenceStart())))
                    p.forbids = true;
                AddFeatures(p, w.features & ~kRequest, t);
                if (p.forbids)
                    p.features &= ~uint32_t(kConnective);
                open = (w.features & (kContinuing | kConnective)) != 0 &&
                       !(w.features & (kNegative | kMust | kMustNot));
                ++i;
            } else if (w.function == J::Copula && p.head != Phrase::Head::Noun) {
                // 高いです, 読むのである: the copula adds nothing of its own; 行くなら supposes (如果去).
                AddFeatures(p, w.features & (kNegative | kPast | kConnective | kContinuing | kConditional), t);
                open = false;
                ++i;
            } else if (w.function == J::Final) {
                const JapaneseToken* comma = At(i + 1);
                // 何をすればいいのか、わからない: the comma sets off what is not known.
                // 誰も知らなかった: who knew it may stand between (谁也不知道).
                const JapaneseToken* knowing = At(i + 2);
                if (knowing && knowing->type == TokenType::Word && knowing->length == 2 &&
                    m_source.substr(knowing->start, 2) == u"誰も"sv)
                    knowing = At(i + 3);
                const auto knows = [](std::u16string_view v) {
                    return v == u"明白"sv || v == u"知道"sv || v == u"不明白"sv || v == u"不知道"sv;
                };
                const bool knownAfterComma = w.surface == u"のか"sv && knowing && knowing->type == TokenType::Word &&
                                             !knowing->senses.empty() && knows(knowing->senses[0].text);
                if ((w.features & kQuestion) && comma && comma->type == TokenType::Punctuation &&
                    m_source[comma->start] == u'、' && knownAfterComma) {
                    p.quoted = true;
                    p.embeddedQuestion = true;
                    i += 2;
                    break;
                }
                if ((w.features & kQuestion) && comma && comma->type == TokenType::Punctuation &&
                    m_source[comma->start] == u'、') {
                    // 壊れたか、古い: 或 before the next clause, not a question.
                    Extras(p).nextPrefix.push_back(Grammar(u"或", u"或", &t));
                    p.features |= kConnective;
                    i += 2;
                    break;
                }
                // 存在するか確認する, 来るかどうか分からない: what is asked is what the verb after it
                // checks or knows (确认是否存在, 不知道他是否来).
                const JapaneseToken* after = At(i + 1);
                const bool whether = after && after->type == TokenType::Word && after->length == 3 &&
                                     m_source.substr(after->start, 3) == u"どうか"sv;
                if ((w.features & kQuestion) && (w.surface == u"か"sv || w.surface == u"のか"sv) && after &&
                    (whether || (after->type == TokenType::Word &&
                                 (after->kind.wordClass == kVerbClass || after->kind.wordClass == kNounClass)))) {
                    p.quoted = true;
                    p.embeddedQuestion = true;
                    i += whether ? 2 : 1;
                    break;
                }
                AddFinal(p, t);
                ++i;
            } else if (w.function == J::Conjunctive) {
                if ((w.surface == u"と"sv || w.surface == u"って"sv) && SaysOrThinks(At(i + 1))) {
                    p.quoted = true;
                    p.thoughtNow = ThinksNow(i + 1);
                    ++i;
                    break;
                }
                // 明日来るって。: what one has heard (听说明天来).
                if (w.surface == u"って"sv && EndsSpokenSentence(i + 1)) {
                    Extras(p).clausePrefix.push_back(Grammar(u"听说", u"聽說", &t));
                    ++i;
                    continue;
                }
                // 早く起きるようにする, 毎朝走るようになった: making sure of it (要早点起床), coming to
                // do it (开始每天早上跑步); what follows belongs to the predicate.
                if (const JapaneseToken* verb = At(i + 1);
                    w.surface == u"ように"sv && verb && (verb->IsFunction(J::LightVerb) || verb->IsFunction(J::Become)) &&
                    !verb->function->surface.empty() &&
                    std::u16string_view(u"しすさな").find(verb->function->surface[0]) != std::u16string_view::npos) {
                    p.comesTo = verb;
                    AddFeatures(p, verb->function->features & ~kContinuing, *verb);
                    i += 2;
                    continue;
                }
                // 完了するまでお待ちください, 止むまで待とう: waiting until it happens, said first
                // (请等到下载完成, 等到雨停吧).
                if (w.surface == u"まで"sv && UntilWaited(p, i))
                    break;
                // 実行するには権限が必要だ: the action needs it, with no 要 (执行需要权限).
                if (w.surface == u"には"sv && NeedFollows(i + 1)) {
                    p.features |= kConnective;
                    ++i;
                    break;
                }
                // すぐ戻るから。, 大丈夫だからね: a reason with no clause after it reassures or
                // insists, and Chinese says it plainly (马上回来); からだ。 still answers why.
                const JapaneseToken* after = At(i + 1);
                if (w.surface == u"から"sv && (EndsSentence(i + 1) || (after && after->IsFunction(J::Final)))) {
                    ++i;
                    break;
                }
                // そろそろ帰らないと。: what must be done, said short (差不多应该回去了).
                if (w.surface == u"と"sv && (p.features & kNegative) && !(p.features & kPast) &&
                    (EndsSentence(i + 1) || (after && after->IsFunction(J::Final)))) {
                    p.features = (p.features & ~uint32_t(kNegative)) | kMust;
                    ++i;
                    break;
                }
                AddConjunctive(p, t);
                ++i;
                // 雨が降ったからだ。: the copula after the reason says nothing more (因为下了雨).
                if (w.surface == u"から"sv && At(i) && At(i)->IsFunction(J::Copula) &&
                    (EndsSentence(i + 1) || (At(i + 1) && At(i + 1)->IsFunction(J::Final)))) {
                    p.features &= ~uint32_t(kConnective);
                    ++i;
                }
                break;
            } else if (w.function == J::Genitive && w.surface == u"の"sv && EndsSentence(i + 1)) {
                // どこへ行くの？ asks, 行くの。 explains: the の of speech adds no 的.
                if (const JapaneseToken* mark = At(i + 1); mark && m_source[mark->start] == u'？') {
                    p.question = true;
                    Extras(p).final.push_back(Grammar(u"吗", u"嗎", &t));
                }
                ++i;
            } else {
                break;
            }
        }
        // 食べているところだ, 出かけるところだった, 帰ってきたところだ: the moment of it (正在吃,
        // 正要出去, 刚回来).
        if (const JapaneseToken* moment = At(i); moment && moment->IsNoun() && moment->length == 3 &&
                                                 m_source.substr(moment->start, 3) == u"ところ"sv && p.head == Phrase::Head::Verb) {
            const JapaneseToken* copula = At(i + 1);
            if (copula && copula->IsFunction(J::Copula) &&
                (EndsSentence(i + 2) || (At(i + 2) && At(i + 2)->IsFunction(J::Final)))) {
                const bool done = (p.features & kPast) != 0;
                const bool going = (p.features & kProgressive) != 0;
                Phrase& when = m_phrases.emplace_back(&m_kept.bodies);
                when.kind = Phrase::Kind::Adverb;
                when.body.push_back(done ? Grammar(u"刚", u"剛", moment)
                                         : going ? Grammar(u"正", u"正", moment) : Grammar(u"正要", u"正要", moment));
                p.features &= ~uint32_t(kPast);
                i += 2;
            }
        }
        // 魔法を覚えられる: られる with an object is what can be done (能记住); a passive takes none
        // (受けられる keeps its own reading below).
        if ((p.features & kPassive) && !(p.features & kCausative) && !Receives(p) && ClauseHasObject() &&
            !ClauseHasAgent()) {
            const JapaneseToken* passive = SourceOf(p, kPassive);
            if (passive && passive->function && passive->function->surface.substr(0, 2) == u"られ"sv) {
                p.features &= ~uint32_t(kPassive);
                AddFeatures(p, kPotential, *passive);
            }
        }
        // 質問があれば, 読まなければ: 如果 before the clause; 休んだらどう？ suggests it (休息怎么样？).
        if ((p.features & kConditional) && !(p.features & (kMust | kMustNot)) && !AsksHowAbout(i)) {
            bool said = false;
            for (const Piece& piece : ExtrasOf(p).clausePrefix)
                said = said || piece.text == u"如果"sv;
            if (!said)
                Extras(p).clausePrefix.push_back(Grammar(u"如果", u"如果", SourceOf(p, kConditional)));
        }
        const uint32_t openFeatures = kConnective | kConditional | kContinuing;
        // 見つからないというエラー: という joins the clause to its noun as a relative clause.
        if (const JapaneseToken* quote = At(i); quote && quote->type == TokenType::Function &&
                                                quote->function->function == J::Genitive &&
                                                (quote->function->features & kAfterPredicate)) {
            const JapaneseToken* noun = At(i + 1);
            if (noun && (IsNominal(*noun) || IsAttributiveAdjective(i + 1)))
                ++i;
        }
        const JapaneseToken* next = At(i);
        // 変換した PNG: the blank before a Latin noun does not end the relative clause.
        const JapaneseToken* afterBlank = At(i + 1);
        const bool blank = next && next->type == TokenType::Space && afterBlank &&
                           (afterBlank->type == TokenType::Latin || afterBlank->type == TokenType::Number);
        if (blank)
            next = afterBlank;
        // Whether a noun follows is asked last: most predicates end their clause by what they are;
        // an adjective or a particle that makes a noun of the clause is told by its type first.
        p.attributive = !p.embeddedQuestion && !(p.features & openFeatures) && WithoutExtras(p) && !open && next &&
                        (IsNominal(*next) || (next->type == TokenType::Word && IsAttributiveAdjective(blank ? i + 1 : i)) ||
                         (next->type == TokenType::Function && NominalisesClause(i)));
        if (p.attributive && blank)
            ++i;
        // 保護される権利, ロックアウトされる前: a right to it or a time of it keeps the passive's 被.
        if (p.attributive && next && next->type == TokenType::Word) {
            const std::u16string_view noun = Surface(*next);
            p.keepsPassive = noun == u"権利"sv || noun == u"前"sv || noun == u"後"sv || noun == u"時"sv ||
                             noun == u"際"sv || noun == u"間"sv;
        }
        // 表示して終了する: 显示…并退出; a comma after て joins the clauses itself, and so does
        // nothing in speech and narration after a verb with no object (帰って休む: 回去休息).
        auto joined = [&] {
            return p.head == Phrase::Head::Adjective || p.beforeVerb ||
                   (head.type == TokenType::Function && head.function->function == J::LightVerb) ||
                   ClauseHasObject() || SaysPolitely();
        };
        // 仲間を連れて行く: taking them along is how one goes (带着同伴去), no 并.
        if (endsInTe && next && next->type != TokenType::Punctuation && (p.features & kConnective) &&
            p.body.size() == 1 && p.body[0].text == u"带"sv && p.body[0].sourceLength > 0 &&
            m_source[p.body[0].sourceStart] == u'連') {
            p.body[0].text = u"带着";
            p.body[0].alternative = u"帶著";
            p.features &= ~uint32_t(kConnective | kPast);
        } else if (endsInTe && ExtrasOf(p).nextPrefix.empty() && next && next->type != TokenType::Punctuation &&
            (p.features & kConnective) && !(p.features & (kNegative | kPassive)) && joined())
            Extras(p).nextPrefix.push_back(p.head == Phrase::Head::Adjective ? Grammar(u"而且", u"而且")
                                                                              : Grammar(u"并", u"並"));
        if (open && !(p.features & kConnective))
            p.features |= kContinuing;
        // 待っていて, 持っていてくれ: the te-form or くれ ending the sentence asks to stay so. Only a
        // predicate going on is asked how it ends.
        if (!p.keepsOn && (p.features & kProgressive) && !(p.features & (kNegative | kPassive | kPast))) {
            const JapaneseToken* last = i > 0 ? At(i - 1) : nullptr;
            p.keepsOn = ((p.features & kConnective) ||
                         (last && last->IsFunction(J::Auxiliary) && last->function->surface == u"くれ"sv)) &&
                        (EndsSentence(i) || (next && next->IsFunction(J::Final)));
        }
        // 開けようとした: what was tried is no deed done (想打开门).
        if (tried)
            p.features &= ~uint32_t(kPast);
        m_phrases.push_back(std::move(p));
        return i;
    }

    // Modal words before the head and aspect words after it.
    // modals, when given, takes the modal verbs and the negation: they go before the
    // prepositional phrases of the clause (必须通过选举表明), not next to the verb.
    void RenderPredicate(Phrase& pred, Pieces& out, Pieces* modals = nullptr) {
        uint32_t f = pred.features;
        Pieces& front = modals ? *modals : out;
        auto modal = [&](std::u16string_view s, std::u16string_view t, uint32_t bit) {
            out.push_back(Grammar(s, t, SourceOf(pred, bit)));
        };
        auto frontModal = [&](std::u16string_view s, std::u16string_view t, uint32_t bit) {
            front.push_back(Grammar(s, t, SourceOf(pred, bit)));
        };
        // かもしれない: 可能; ようだ, はずだ, そうだ: their own word (好像, 应该, 看起来).
        const JapaneseToken* maybe = (f & kMaybe) ? SourceOf(pred, kMaybe) : nullptr;
        std::u16string_view maybeSimplified = u"可能", maybeTraditional = u"可能";
        if (maybe && maybe->function && !maybe->function->simplified.empty()) {
            maybeSimplified = maybe->function->simplified;
            maybeTraditional = maybe->function->traditional;
            // 降りそうだ: what is about to happen (好像要下).
            if (maybeSimplified == u"看起来"sv && pred.head == Phrase::Head::Verb)
                maybeSimplified = maybeTraditional = u"好像要";
        }
        if (pred.head == Phrase::Head::Noun || pred.head == Phrase::Head::AdjectivalNoun) {
            const bool adjectival = pred.head == Phrase::Head::AdjectivalNoun;
            if (f & kMaybe)
                modal(maybeSimplified, maybeTraditional, kMaybe);  // 雨かもしれない: 可能是雨
            // 無償でなければならない: 必须是无偿, 義務的でなければならない: 必须是义务的.
            if (f & kMust)
                modal(u"必须", u"必須", kMust);
            else if (f & kShould)
                modal(u"应该", u"應該", kShould);
            else if (f & kNeed)
                modal(u"需要", u"需要", kNeed);  // 正の数である必要がある: 需要是正数
            if (f & kNegative)
                modal(adjectival ? u"不" : u"不是", adjectival ? u"不" : u"不是", kNegative);
            else if (!adjectival && pred.body.size() == 1 && pred.body[0].text == u"哪里"sv && !pred.placeAsked)
                out.push_back(Grammar(u"在", u"在", pred.copula));  // 駅はどこですか: 车站在哪里
            else if (!adjectival && !(pred.bareNoun && !(f & (kMust | kShould | kMaybe | kNeed))) && !IsStance(pred.body))
                out.push_back(Grammar(u"是", u"是", pred.copula));
            if (adjectival && (f & kExcess))
                modal(u"太", u"太", kExcess);  // 複雑すぎる: 太复杂
            Take(out, pred.body);
            return;
        }
        // 出られない, 食べられない: the negated られる of speech is what cannot be done (不能出);
        // 許されない stays the passive.
        if (CannotBeDone(pred))
            f = (f & ~uint32_t(kPassive)) | kPotential;
        // ようにする: 要, 尽量 for a habit kept, 不要 for what is to be avoided; ようになる: 开始,
        // 会 for what one came to be able to do, 不再 for what one no longer does.
        if (pred.comesTo && pred.head == Phrase::Head::Verb) {
            const JapaneseToken* to = pred.comesTo;
            if (to->IsFunction(J::LightVerb)) {
                const bool habit = (f & kProgressive) != 0;
                front.push_back((f & kNegative) ? Grammar(u"不要", u"不要", to)
                                : habit         ? Grammar(u"尽量", u"盡量", to)
                                                : Grammar(u"要", u"要", to));
                f &= ~uint32_t(kNegative | kProgressive);
            } else {
                front.push_back((f & kNegative)    ? Grammar(u"不再", u"不再", to)
                                : (f & kPotential) ? Grammar(u"会", u"會", to)
                                                   : Grammar(u"开始", u"開始", to));
                f &= ~uint32_t(kNegative | kPotential);
                // The change came about: 了 ends the clause (不再喝酒了).
                if (f & kPast) {
                    f &= ~uint32_t(kPast);
                    Pieces& final = Extras(pred).final;
                    final.insert(final.begin(), Grammar(u"了", u"了", SourceOf(pred, kPast)));
                }
            }
        }
        // 降るかもしれない: 可能下; 持って行ったほうがいい: 最好带去, the past adding nothing.
        if (f & kMaybe)
            frontModal(maybeSimplified, maybeTraditional, kMaybe);
        if (f & kPlanned)
            frontModal(u"预定", u"預定", kPlanned);
        if (f & kBetter) {
            frontModal(u"最好", u"最好", kBetter);
            f &= ~uint32_t(kPast);
        }
        // しなくてもいい: 不用, the negation taken into it.
        if ((f & kMay) && (f & kNegative) && !(f & (kMustNot | kMust | kShould))) {
            frontModal(u"不用", u"不用", kMay);
            f &= ~uint32_t(kMay | kNegative);
        }
        // てはならない of rules: 不得; いけない, だめ and やめて of speech: 不要 (不要过来).
        const JapaneseToken* mustNot = (f & kMustNot) ? SourceOf(pred, kMustNot) : nullptr;
        const bool spoken = mustNot && mustNot->function &&
                            (mustNot->function->surface.find(u"いけ") != std::u16string_view::npos ||
                             mustNot->function->surface.find(u"だめ") != std::u16string_view::npos ||
                             mustNot->function->surface.find(u"ダメ") != std::u16string_view::npos ||
                             mustNot->function->surface.find(u"やめ") != std::u16string_view::npos);
        if (spoken)
            frontModal(u"不要", u"不要", kMustNot);
        else if (f & kMustNot)
            frontModal(u"不得", u"不得", kMustNot);
        else if (f & kMust)
            frontModal(u"必须", u"必須", kMust);
        else if (f & kShould)
            frontModal(u"应该", u"應該", kShould);
        else if (f & kMay)
            frontModal(u"可以", u"可以", kMay);
        bool potentialDone = false;
        // 見つからない, 見つけられない: a verb of result takes 不 inside (找不到, 看不见).
        if ((f & kNegative) && !(f & (kMustNot | kMust | kPast | kExperience | kWant | kNeed)) && !pred.existence &&
            !pred.forbids && pred.head == Phrase::Head::Verb && pred.body.size() == 1 && pred.body[0].text.size() == 2) {
            Piece& v = pred.body[0];
            const char16_t result = v.text[1];
            if (v.text == u"受到"sv && !(f & kPotential) && !(f & kPassive)) {
                // 差別を受けない: 不受歧视.
                v.text.remove_suffix(1);
                v.alternative.clear();
            } else if (result == u'到' || result == u'见' || result == u'懂' || result == u'完' || result == u'掉' ||
                       result == u'上') {
                v.text = m_arena.Join(v.text.substr(0, 1), u"不", v.text.substr(1));
                if (!v.alternative.empty())
                    v.alternative = m_arena.Join(v.alternative.substr(0, 1), u"不", v.alternative.substr(1));
                pred.consumedPassive = true;  // 受けられない, 見つけられない: the potential, not the passive
                potentialDone = true;
            }
        }
        if (!potentialDone && (f & kNegative) && !(f & kMustNot)) {
            if (f & kPotential) {
                frontModal(u"不能", u"不能", kNegative);
                potentialDone = true;
            } else if (pred.existence) {
                if (pred.placeIsVerb)
                    frontModal(u"不", u"不", kNegative);
                else
                    frontModal(u"没", u"沒", kNegative);
            } else if (VerbIs(pred, u"有"sv)) {
                frontModal(u"没", u"沒", kNegative);  // 鍵を持っていない: 没有钥匙, never 不有
            } else if (((f & kPast) || (f & kExperience)) && pred.head == Phrase::Head::Verb) {
                frontModal(u"没有", u"沒有", kNegative);
            } else if ((f & kProgressive) && VerbIs(pred, u"累"sv, u"困"sv, u"饿"sv, u"记住"sv)) {
                // 疲れていない: not tired, a state (不累); 覚えていない: 不记得.
                frontModal(u"不", u"不", kNegative);
            } else if ((f & kProgressive) && VerbIs(pred, u"生气"sv)) {
                // 怒っていない: has not got angry (没生气).
                frontModal(u"没", u"沒", kNegative);
            } else if ((f & kPassive) && VerbIs(pred, u"支持"sv)) {
                // サポートされていない: 不受支持.
                frontModal(u"不受", u"不受", kNegative);
                pred.consumedPassive = true;
            } else if ((f & kProgressive) && (f & kPassive) && pred.head == Phrase::Head::Verb) {
                // 保存されていない: not yet done to it, 未保存.
                frontModal(u"未", u"未", kNegative);
                pred.consumedPassive = true;
            } else if ((f & kProgressive) && pred.head == Phrase::Head::Verb && !(f & kPassive) &&
                       !IsStative(pred)) {
                // 終わっていない: not yet done, 没结束.
                frontModal(u"没", u"沒", kNegative);
            } else if (pred.request) {
                frontModal(u"不要", u"不要", kNegative);  // インストールしないでください: 请不要安装
            } else if (pred.forbids) {
                frontModal(u"别", u"別", kNegative);
            } else {
                frontModal(u"不", u"不", kNegative);
            }
        }
        if (f & kWant)
            frontModal(u"想", u"想", kWant);
        if (f & kNeed)
            frontModal(u"需要", u"需要", kNeed);
        if (f & kIntend)
            frontModal(u"打算", u"打算", kIntend);
        // 続けられなくなる: what can no longer be done, 不能再 (不能再继续), not 可以不再.
        const bool noLongerCan = (f & kPotential) && !potentialDone && pred.beforeVerb &&
                                 pred.beforeVerb->function->simplified == u"不再"sv;
        if (noLongerCan) {
            frontModal(u"不能", u"不能", kPotential);
            out.push_back(Grammar(u"再", u"再", pred.beforeVerb));
        } else if ((f & kPotential) && !potentialDone) {
            if (SaysPolitely())
                frontModal(u"可以", u"可以", kPotential);
            else
                frontModal(u"能", u"能", kPotential);
        }
        if (pred.beforeVerb && !noLongerCan) {
            // 使いやすい: 容易使用; 読み始める: 开始读.
            const JapaneseFunctionWord& w = *pred.beforeVerb->function;
            out.push_back(Grammar(w.simplified, w.traditional, pred.beforeVerb));
        }
        // 受けられる: 受到 is passive already, られる its potential.
        if ((f & kPassive) && !pred.consumedPassive && Receives(pred) && !(f & kPotential) && !potentialDone) {
            frontModal(u"能", u"能", kPassive);
            if (pred.body[0].text == u"受"sv)
                pred.body[0].text = u"受到";
        } else if (pred.saysDone) {
            modal(u"已", u"已", kPassive);
            f &= ~uint32_t(kPassive | kPast);
            pred.consumedPassive = true;
        }
        // 入力された値, 選択されたファイル: what was done to a thing described, with no doer
        // named, is said without 被 (输入的值); a verb of one character keeps it (被杀的人).
        // 保護される権利 keeps it: the right is to be protected (有权被保护).
        else if ((f & kPassive) && !pred.consumedPassive &&
                 !(pred.attributive && !pred.keepsPassive && pred.body.size() == 1 && pred.body[0].text.size() >= 2))
            modal(u"被", u"被", kPassive);
        if ((f & kCausative) && !pred.consumedCausative)
            modal(u"让", u"讓", kCausative);
        // ている of a verb of state is the state itself (知っている: 知道, 持っている: 有); of a verb
        // of result, the result lasting (開いている: 开着). 覚えている is remembering (记得).
        if ((f & kProgressive) && pred.body.size() == 1 && pred.body[0].text == u"记住"sv) {
            pred.body[0].text = u"记得";
            pred.body[0].alternative = u"記得";
        }
        // 急いでいる is being in a hurry (着急), not hurrying on.
        if ((f & kProgressive) && pred.body.size() == 1 && pred.body[0].text == u"赶快"sv) {
            pred.body[0].text = u"着急";
            pred.body[0].alternative = u"著急";
        }
        // 言っていた: what someone used to say or had said, no 在 nor 了 (他说明天不来).
        if ((f & kProgressive) && (f & kPast) && !(f & (kNegative | kPassive)) && VerbIs(pred, u"说"sv))
            f &= ~uint32_t(kProgressive | kPast);
        // Only a ている not negated nor passive asks which kind of verb it is.
        const bool continuing = (f & kProgressive) && !(f & (kNegative | kPassive));
        const bool stative = continuing && IsStative(pred) && !((pred.keepsOn || pred.request) && VerbIs(pred, u"有"sv));
        static constexpr WordList kLasting{{u"开", u"打开", u"关", u"戴", u"穿", u"挂", u"亮",
                                            u"停", u"站", u"坐", u"躺", u"闪耀", u"闪烁"}};
        // 雨がやんでいる: the rain has stopped (停了); a car stopped stands there (停着).
        const bool stopped = continuing && VerbIs(pred, u"停"sv) && pred.body[0].sourceLength > 0 &&
                             (m_source[pred.body[0].sourceStart] == u'や' ||
                              (m_source[pred.body[0].sourceStart] == u'止' && pred.body[0].sourceStart + 1 < m_source.size() &&
                               m_source[pred.body[0].sourceStart + 1] == u'ん'));
        // 待っていて, 持っていてください: asked to stay so (等着, 请拿着).
        const bool holds = VerbIs(pred, u"有"sv) && pred.body[0].sourceLength > 0 && m_source[pred.body[0].sourceStart] == u'持';
        const bool keepsOn = continuing && (pred.keepsOn || pred.request) && pred.head == Phrase::Head::Verb &&
                             (holds || !IsStative(pred));
        if (keepsOn && holds) {
            pred.body[0].text = u"拿";
            pred.body[0].alternative = {};
        }
        const bool lasting = continuing && !stopped && (VerbIs(pred, kLasting) || pred.thereStands || keepsOn);
        // 着いている, 来ている: arrived and here, 了, not going on (到了); 疲れている: tired now (累了).
        static constexpr WordList kArrived{{u"到", u"到达", u"结婚", u"死", u"来", u"醒", u"回来",
                                            u"出去", u"错", u"累", u"做好", u"坏", u"损坏", u"消失",
                                            u"忘", u"忘记", u"融化"}};
        const bool arrived = continuing && (VerbIs(pred, kArrived) || stopped);
        // ちょっと待ってて、: what is done for a moment (等一下) is not said to be going on.
        const bool goingOn = continuing && !stative && !lasting && !arrived && pred.tail != Phrase::Tail::Briefly;
        // アップデートを確認しています…: a message of work going on says 正在 (正在检查更新…).
        if (goingOn && !pred.attributive && EndsWithEllipsis())
            modal(u"正在", u"正在", kProgressive);
        else if (goingOn)
            modal(u"在", u"在", kProgressive);
        const bool excess = (f & kExcess) != 0;
        const bool hasThere = pred.existence && !pred.happens && !pred.body.empty() && pred.body[0].text == u"有"sv;
        if (excess && pred.head == Phrase::Head::Adjective)
            modal(u"太", u"太", kExcess);  // 長すぎる: 太长
        else if (pred.head == Phrase::Head::Adjective && !(f & kNegative) && pred.body.size() == 1 &&
                 (pred.body[0].text.size() == 1 || maybeSimplified == u"看起来"sv) && !pred.attributive && !pred.degree)
            out.push_back(Grammar(u"很", u"很"));  // 高い: 很高; おいしそうだ: 看起来很好吃
        if (!pred.placeIsVerb)
            Take(out, pred.body);
        if (excess && pred.head == Phrase::Head::Verb)
            modal(u"太多", u"太多", kExcess);  // 食べすぎる: 吃太多
        if (lasting && (f & kProgressive) && !(f & (kNegative | kPassive))) {
            if (out.size() > 0 && out.back().text == u"打开"sv)
                out.back().text = u"开";  // 窓が開いている: 窗开着
            modal(u"着", u"著", kProgressive);
        }
        // 降っていた: 在下, what went on takes no 了.
        // 雨が降ったら: 如果下雨, the past of たら is no 了.
        // 家があった: 有, what was there takes no 了 (有了 is what came to be).
        // 知っていた: a state that held then takes no 了 (知道).
        if (((f & kPast) || arrived) && !(f & (kNegative | kExperience | kConditional)) && !pred.attributive &&
            pred.head == Phrase::Head::Verb && !goingOn && !hasThere && !lasting && !stative)
            modal(u"了", u"了", kPast);
        if (f & kExperience)
            modal(u"过", u"過", kExperience);
        switch (pred.tail) {
        case Phrase::Tail::Auxiliary:
            out.push_back(Grammar(pred.tailSource->function->simplifiedAfter,
                                  pred.tailSource->function->traditionalAfter, pred.tailSource));
            break;
        case Phrase::Tail::Briefly:
            out.push_back(Grammar(u"一下", u"一下"));
            break;
        case Phrase::Tail::Again:
            out.push_back(Grammar(u"一次", u"一次"));
            break;
        case Phrase::Tail::AWhile:
            out.push_back(Grammar(u"一会儿", u"一會兒"));
            break;
        case Phrase::Tail::None:
            break;
        }
    }

    // 賛成だ, 禁止です: a noun of a stance or an outcome says it without 是 (我赞成, 禁止拍摄).
    static bool IsStance(const Pieces& body) {
        if (body.size() != 1)
            return false;
        for (std::u16string_view w : {u"赞成"sv, u"反对"sv, u"禁止"sv, u"同意"sv, u"完成"sv, u"成功"sv, u"失败"sv, u"结束"sv,
                                      u"如下"sv, u"有空"sv})
            if (body[0].text == w)
                return true;
        return false;
    }

    // Whether the sentence speaks in the polite style of messages and help (します, です).
    bool SaysPolitely() const {
        for (const JapaneseToken& t : m_tokens)
            if (t.type == TokenType::Function && (t.function->features & kPolite))
                return true;
        return false;
    }

    static bool HasAgent(const PhraseList& phrases) {
        for (const Phrase& ph : phrases)
            if (ph.MarkedBy(J::Dative))
                return true;
        return false;
    }

    static bool HasObject(const PhraseList& phrases) {
        for (const Phrase& ph : phrases)
            if (ph.MarkedBy(J::Object))
                return true;
        return false;
    }

    // 誰も, 何も: no one, nothing.
    static bool SaysNoOne(const Phrase& ph) {
        return ph.body.size() == 1 && (ph.body[0].text == u"谁也"sv || ph.body[0].text == u"什么也"sv);
    }

    // 知らない, 分からない: a negation the word itself says (不知道, 不明白).
    static bool SaysNot(const Phrase& pred) {
        return !pred.body.empty() && !pred.body[0].text.empty() &&
               (pred.body[0].text[0] == u'不' || pred.body[0].text[0] == u'没');
    }

    static bool NoneThere(const PhraseList& phrases) { return std::any_of(phrases.begin(), phrases.end(), SaysNoOne); }

    // A person or a pronoun of one: 我, 他们, 谁, 朋友们.
    template <typename PieceRange> static bool NamesPerson(const PieceRange& body) {
        // The words' first characters, which most pieces have none of, told before any word is
        // looked for.
        static constexpr CharacterList kFirsts(u"我你他她谁人们您大");
        for (const Piece& piece : body) {
            const std::u16string_view text = piece.text;
            if (std::none_of(text.begin(), text.end(), [](char16_t c) { return kFirsts.Has(c); }))
                continue;
            for (std::u16string_view who : {u"我"sv, u"你"sv, u"他"sv, u"她"sv, u"谁"sv, u"人"sv, u"们"sv, u"您"sv, u"大家"sv})
                if (piece.text.find(who) != std::u16string_view::npos)
                    return true;
        }
        return false;
    }

    // Whether the clause being built, since the last predicate, has an object with を.
    bool ClauseHasObject() const {
        for (auto it = m_phrases.rbegin(); it != m_phrases.rend() && it->kind != Phrase::Kind::Predicate; ++it)
            if (it->MarkedBy(J::Object))
                return true;
        return false;
    }

    // 出られない, 食べられない: the negated られる of speech, which is what cannot be done.
    bool CannotBeDone(const Phrase& pred) const {
        const uint32_t f = pred.features;
        if (!(f & kPassive) || !(f & kNegative) || (f & (kCausative | kMustNot | kProgressive)) || pred.consumedPassive)
            return false;
        const JapaneseToken* passive = SourceOf(pred, kPassive);
        return passive && passive->function && passive->function->surface.substr(0, 2) == u"られ"sv;
    }

    // Whether the clause names with に one who acts on its subject (母に日記を見られた).
    bool ClauseHasAgent() const {
        for (auto it = m_phrases.rbegin(); it != m_phrases.rend() && it->kind != Phrase::Kind::Predicate; ++it)
            if (it->MarkedBy(J::Dative) && it->kind == Phrase::Kind::Nominal)
                return true;
        return false;
    }

    // Whether a phrase of the clause names with が what there is: without one, 会社にいる says
    // where the one spoken of is (在公司).
    static bool NamesThing(const PhraseList& phrases) {
        for (const Phrase& ph : phrases)
            if (ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject))
                return true;
        return false;
    }

    // Whether 必要 is the predicate of the rest of the sentence.
    bool NeedFollows(size_t i) const {
        for (; i < m_tokens.size(); ++i) {
            const JapaneseToken& t = m_tokens[i];
            if (t.type == TokenType::Punctuation && m_source[t.start] != u'、')
                return false;
            if (t.type == TokenType::Function && (t.function->features & kNeed))
                return true;
            if (t.type == TokenType::Word && Surface(t) == u"必要"sv)
                return true;
        }
        return false;
    }

    // 言う, 思う, 答える: a clause with と before them is what they say.
    // Verbs whose thing done beforehand is then ready, with 好 after them (准备好).
    static bool MadeReady(std::u16string_view verb) {
        static constexpr std::u16string_view kReady[] = {
            u"买", u"关", u"准备", u"写", u"做", u"保存", u"放", u"收拾", u"打扫", u"锁", u"订", u"预约", u"洗",
            u"整理", u"装", u"设置", u"设定", u"安排", u"包", u"藏", u"记"};
        for (std::u16string_view v : kReady)
            if (verb == v)
                return true;
        return false;
    }

    // 给我, 借给我: a verb of くれる, whose 我 goes after the aspect or gives way to the one named.
    static bool EndsWithGivenToMe(const Piece& verb) {
        const std::u16string_view t = verb.text;
        return t.size() >= 2 && t[t.size() - 1] == u'我' && t[t.size() - 2] == u'给';
    }

    void GivenAfterAspect(Piece& verb, Pieces& afterVerb) const {
        verb.text = verb.text.substr(0, verb.text.size() - 1);
        if (!verb.alternative.empty())
            verb.alternative = verb.alternative.substr(0, verb.alternative.size() - 1);
        if (afterVerb.empty() || !afterVerb[0].word)
            afterVerb.insert(afterVerb.begin(), Grammar(u"我", u"我"));
    }

    // The helper verb after the predicate's て: u'给' after あげる (done for someone: 给朋友读书),
    // u'请' after もらう, いただく (asked of someone: 请朋友帮忙), 0 for none.
    char16_t DoneForOrAsked(const Phrase& pred) const {
        if (pred.body.empty() || pred.body[0].sourceLength == 0)
            return 0;
        const size_t headEnd = pred.body[0].sourceStart + pred.body[0].sourceLength;
        auto at = std::lower_bound(m_tokens.begin(), m_tokens.end(), headEnd,
                                   [](const JapaneseToken& t, size_t start) { return t.start < start; });
        for (; at != m_tokens.end() && (at->IsFunction(J::Auxiliary) || at->IsFunction(J::LightVerb)); ++at) {
            std::u16string_view w = at->function->surface;
            if (w.size() > 2 && (w[0] == u'て' || w[0] == u'で'))
                w.remove_prefix(1);
            if (w.size() >= 2 && w.substr(0, 2) == u"あげ"sv)
                return u'给';
            if (w.size() >= 2 && (w.substr(0, 2) == u"もら"sv || w.substr(0, 2) == u"いた"sv))
                return u'请';
        }
        return 0;
    }

    // Verbs whose thing goes to someone, who follows as 给 and the person (借给我).
    static bool HandsOver(std::u16string_view verb) {
        static constexpr std::u16string_view kHanding[] = {
            u"借", u"借给", u"出借", u"送", u"寄", u"交", u"递", u"拿", u"带", u"还", u"卖", u"买", u"教",
            u"写", u"做", u"讲", u"介绍", u"留", u"发", u"传", u"打", u"画", u"读", u"唱", u"告诉", u"展示"};
        for (std::u16string_view v : kHanding)
            if (verb == v)
                return true;
        return false;
    }

    static bool SaysOrThinks(const JapaneseToken* t) {
        if (!t || !t->IsVerb() || t->senses.empty())
            return false;
        const std::u16string_view v = t->senses[0].text;
        for (std::u16string_view verb : {u"说"sv, u"想"sv, u"认为"sv, u"觉得"sv, u"回答"sv, u"写"sv, u"叙述"sv, u"表示"sv, u"相信"sv,
                                     u"感到"sv, u"感觉"sv, u"告诉"sv, u"问"sv, u"考虑"sv, u"判断"sv, u"主张"sv, u"说明"sv, u"叫"sv,
                                     u"喊"sv, u"大喊"sv, u"喊叫"sv, u"低语"sv, u"嘟囔"sv, u"问道"sv})
            if (v == verb)
                return true;
        return false;
    }

    static bool Orders(const JapaneseToken* t) {
        if (!t || !t->IsVerb() || t->senses.empty())
            return false;
        const std::u16string_view v = t->senses[0].text;
        return v == u"命令"sv || v == u"说"sv || v == u"拜托"sv || v == u"吩咐"sv || v == u"告诉"sv || v == u"要求"sv;
    }

    // 思う, 思います at i: a thought in the present; 思った, 思っている are told of someone.
    bool ThinksNow(size_t i) const {
        const JapaneseToken* verb = At(i);
        if (!verb || verb->senses.empty() || verb->form == Form::Past)
            return false;
        const std::u16string_view v = verb->senses[0].text;
        if (v != u"想"sv && v != u"认为"sv && v != u"觉得"sv)
            return false;
        const JapaneseToken* next = At(i + 1);
        return !(next && next->type == TokenType::Function && (next->function->features & kPast));
    }

    // Verbs of a state: with ている the state itself (知っている: 知道).
    // 丘の上に塔が建っている, 空に星が輝いていた, 箱に何が入っている: a place with に, then the
    // thing with が, and a verb of standing, lying, hanging or shining that lasts. Chinese names
    // the place, the verb with 着, then the thing (山丘上立着塔, 天空中闪耀着星星, 箱子里装着什么).
    bool ThereStands(const PhraseList& phrases, Phrase& pred) const {
        static constexpr WordList kStands{{u"站", u"坐", u"躺", u"放", u"挂", u"停", u"建", u"立",
                                           u"闪耀", u"闪烁", u"发光", u"飘", u"浮", u"写", u"进入",
                                           u"开花", u"浮起", u"浮现", u"流", u"流动", u"潜伏", u"住",
                                           u"生活"}};
        if (pred.head != Phrase::Head::Verb || pred.attributive || !(pred.features & kProgressive) ||
            (pred.features & (kNegative | kPassive | kCausative | kWant | kPotential | kVolitional)) ||
            pred.body[0].sourceLength == 0)
            return false;
        // かかる reads 需要 by itself; on a wall it hangs (壁に絵が掛かっている: 墙上挂着画).
        const char16_t head = m_source[pred.body[0].sourceStart];
        const bool hangs = (head == u'掛' || head == u'か') && VerbIs(pred, u"需要"sv);
        if (!hangs && !VerbIs(pred, kStands))
            return false;
        bool place = false;
        for (const Phrase& ph : phrases) {
            if (ph.kind != Phrase::Kind::Nominal || !ph.marker)
                continue;
            if ((ph.MarkedBy(J::Dative) && !ph.timeNoun) || IsPlacePreposition(*ph.marker)) {
                place = true;
            } else if (ph.MarkedBy(J::Subject)) {
                if (!place)
                    return false;
                // The verb Chinese says of a thing there: 立着塔, 装着什么, 开着花, 挂着画.
                struct Said {
                    std::u16string_view verb, simplified, traditional;
                };
                static constexpr Said kThere[] = {
                    {u"建", u"立", u"立"}, {u"进入", u"装", u"裝"}, {u"开花", u"开", u"開"}, {u"需要", u"挂", u"掛"}};
                Piece& verb = pred.body[0];
                for (const Said& said : kThere)
                    if (verb.text == said.verb) {
                        verb.text = said.simplified;
                        verb.alternative = said.traditional == said.simplified ? PieceText() : PieceText(said.traditional);
                    }
                return true;
            } else if (!ph.MarkedBy(J::Genitive)) {
                return false;
            }
        }
        return false;
    }

    static const std::u16string_view* SaidTwice(char16_t c) {
        static constexpr std::u16string_view kTwice[] = {u"大大", u"高高", u"深深", u"轻轻", u"慢慢", u"远远", u"紧紧",
                                                         u"用力", u"细细", u"好好", u"满满", u"早早", u"低低", u"长长"};
        static constexpr std::u16string_view kOnce = u"大高深轻慢远紧强细好满早低长";
        const size_t at = kOnce.find(c);
        return at == std::u16string_view::npos ? nullptr : &kTwice[at];
    }

    static bool IsDegree(std::u16string_view word) {
        for (std::u16string_view w : {u"很"sv, u"非常"sv, u"更"sv, u"越来越"sv, u"特别"sv, u"相当"sv, u"有点"sv, u"稍微"sv})
            if (word == w)
                return true;
        return false;
    }

    // 設定が保存されました, ファイルが削除されました: a message that something was done to a
    // thing, by no one named, says it is done (设置已保存); a person it was done to keeps 被.
    bool SaysDone(const PhraseList& phrases, const Phrase& pred) const {
        if (pred.head != Phrase::Head::Verb || pred.attributive || pred.body[0].text.size() < 2 ||
            (pred.features & (kPassive | kPast | kNegative | kProgressive)) != (kPassive | kPast) || !SaysPolitely())
            return false;
        for (const Phrase& ph : phrases)
            if (ph.kind == Phrase::Kind::Nominal && ph.marker &&
                (ph.MarkedBy(J::Dative) ||
                 ((ph.MarkedBy(J::Topic) || ph.MarkedBy(J::Subject)) && NamesPerson(ph.body))))
                return false;
        return true;
    }

    // の上に, の中に, の前に: a place with 在 and the side of the thing it names.
    static bool IsPlacePreposition(const JapaneseToken& marker) {
        return marker.IsFunction(J::Preposition) && marker.function->simplified == u"在"sv &&
               !marker.function->surface.empty() && marker.function->surface.back() == u'に';
    }

    static bool IsStative(const Phrase& pred) {
        static constexpr WordList kStative{{
            u"知道", u"有", u"认识", u"记得", u"喜欢", u"爱", u"需要", u"懂", u"明白", u"相信",
            u"属于", u"包含", u"存在", u"像", u"等于", u"拥有", u"具有", u"含有", u"希望", u"担心",
            u"住", u"支持", u"允许", u"对应", u"生气", u"不足", u"着急"}};
        return VerbIs(pred, kStative);
    }

    template <size_t N> static bool VerbIs(const Phrase& pred, const WordList<N>& verbs) {
        return pred.body.size() == 1 && verbs.Has(pred.body.front().text);
    }

    // The verbs named where they are asked about: compared in place with each literal, whose
    // length is known there, rather than through a list built at every call.
    template <typename... Verbs> static bool VerbIs(const Phrase& pred, Verbs... verbs) {
        if (pred.body.size() != 1)
            return false;
        const std::u16string_view text = pred.body.front().text;
        return ((text == verbs) || ...);
    }

    // A noun that で makes the means rather than the place: a tool, a language, a voice.
    static bool IsInstrument(const Pieces& body) {
        if (body.empty() || body.back().text.empty())
            return false;
        const std::u16string_view t = body.back().text;
        // Most places end in none of the tools' last characters: looked at before the words.
        static constexpr CharacterList kLastCharacters(u"标盘手笔话件剑刀匙钮指子机车船器柄摸音字法令语語键鍵卡金杆量品具药水能式");
        if (!kLastCharacters.Has(t.back()))
            return false;
        static constexpr std::u16string_view kTools[] = {
            u"鼠标", u"键盘", u"手", u"笔", u"铅笔", u"电话", u"邮件", u"电子邮件", u"剑",
            u"刀", u"钥匙", u"按钮", u"手指", u"筷子", u"相机", u"电脑", u"手机", u"汽车", u"自行车",
            u"火车", u"飞机", u"船", u"控制器", u"手柄", u"触摸", u"拼音", u"文字", u"方法", u"命令", u"魔法",
            u"卡", u"信用卡", u"现金", u"摇杆", u"力量", u"物品", u"道具", u"药", u"药水", u"药草", u"工具", u"技能",
            u"招式"};
        for (std::u16string_view tool : kTools)
            if (t == tool)
                return true;
        // 英语, 回车键, 十字 and 键 as two words.
        return (t.size() >= 2 || body.size() >= 2) &&
               (t.back() == u'语' || t.back() == u'語' || t.back() == u'键' || t.back() == u'鍵');
    }

    // Whether the last word of a phrase is one of the words.
    template <size_t N> static bool LastWordIn(const Pieces& body, const std::u16string_view (&words)[N]) {
        if (body.empty())
            return false;
        const std::u16string_view t = body.back().text;
        return std::find(std::begin(words), std::end(words), t) != std::end(words);
    }

    // 雨, 事故, 故障, 病気: what happens and so may be the cause of what follows (雨のため: 因为下雨),
    // where a person or an aim is whom or what it is for (家族のため: 为了家人).
    static bool IsHappening(const Pieces& body) {
        static constexpr std::u16string_view kHappenings[] = {
            u"雨", u"雪", u"大雨", u"大雪", u"台风", u"暴风雨", u"强风", u"雾", u"地震", u"事故", u"故障", u"病",
            u"疾病", u"感冒", u"受伤", u"伤", u"火灾", u"停电", u"堵车", u"施工", u"维护", u"障碍", u"错误",
            u"问题", u"维修", u"恶劣天气", u"天气不好", u"拥挤", u"混乱", u"延误", u"睡眠不足", u"疲劳", u"缺陷"};
        return LastWordIn(body, kHappenings);
    }

    // 留守, 休み, 旅行, 会議: what lasts a while, so that の間に is during it rather than between.
    static bool IsSpanOfDoing(const Pieces& body) {
        static constexpr std::u16string_view kSpans[] = {
            u"不在家", u"假期", u"休假", u"休息", u"暑假", u"寒假", u"旅行", u"会议", u"上课", u"吃饭", u"用餐",
            u"比赛", u"战斗", u"逗留", u"工作", u"睡眠", u"下载", u"安装", u"更新", u"处理", u"执行", u"等待", u"移动"};
        return LastWordIn(body, kSpans);
    }

    // Verbs whose place follows them with 在: 住在, 生活在, 出生在.
    static bool TakesZaiComplement(const Phrase& pred) {
        if (pred.body.size() != 1)
            return false;
        const std::u16string_view v = pred.body.front().text;
        for (std::u16string_view verb : {u"住"sv, u"生活"sv, u"出生"sv, u"坐"sv, u"站"sv, u"放"sv, u"停"sv, u"留"sv,
                                     u"躺"sv, u"活"sv, u"写"sv, u"聚集"sv, u"集合"sv, u"藏"sv, u"倒"sv, u"躲"sv})
            if (v == verb)
                return true;
        return false;
    }

    // 大 or 小 where the phrase is a loud or a low voice (大声, 小さな声), else 0.
    static char16_t LoudnessOfVoice(const Pieces& body) {
        if (body.empty() || body.size() > 2)
            return 0;
        const std::u16string_view voice = body.back().text;
        if (body.size() == 1)
            return voice == u"大声"sv ? u'大' : voice == u"小声"sv ? u'小' : 0;
        if (voice != u"声音"sv && voice != u"声"sv)
            return 0;
        const std::u16string_view size = body.front().text;
        if (size.find(u'大') != std::u16string_view::npos)
            return u'大';
        return size.find(u'小') != std::u16string_view::npos ? u'小' : 0;
    }

    // Whether the sentence of a word asks: ？ before its end.
    bool AskedAfter(const Piece& word) const {
        for (size_t k = word.sourceStart + word.sourceLength; k < m_source.size(); ++k) {
            const char16_t c = m_source[k];
            // The marks looked for all have low eight bits below 0x40; most characters do not.
            if (c & 0xC0)
                continue;
            if (c == u'？' || c == u'?')
                return true;
            if (c == u'。' || c == u'！' || c == u'!' || c == u'\n')
                return false;
        }
        return false;
    }

    // Whether a particle that compares (と, より) stands in the sentence before a place of it:
    // 私と彼は考え方が違う, 昨日とは違う.
    bool ComparedBefore(size_t at) const {
        bool compared = false;
        for (size_t k = 0; k < m_tokens.size() && m_tokens[k].start < at; ++k) {
            const JapaneseToken& t = m_tokens[k];
            if (t.type == TokenType::Punctuation && (m_source[t.start] == u'。' || m_source[t.start] == u'？'))
                compared = false;
            else if (t.type == TokenType::Function &&
                     (t.function->surface[0] == u'と' || t.function->surface.substr(0, 2) == u"より"sv))
                compared = true;
        }
        return compared;
    }

    // する after a noun with に, said now: what one chooses or what a thing is made.
    bool MakesIt(const Phrase& pred) const {
        if (pred.body.size() != 1 || pred.body[0].text != u"做"sv || pred.body[0].sourceLength == 0 ||
            (pred.features & (kPast | kNegative | kPassive | kCausative | kPotential | kProgressive)))
            return false;
        const char16_t first = m_source[pred.body[0].sourceStart];
        return first == u'し' || first == u'す';
    }

    // 村, 部屋, 森: an area or a room, where what is there is in it (村里, 房间里).
    static bool IsArea(const Pieces& body) {
        static constexpr std::u16string_view kAreas[] = {
            u"村", u"村子", u"城镇", u"城", u"城堡", u"房间", u"屋子", u"森林", u"箱子", u"盒子", u"地牢",
            u"洞窟", u"山洞", u"教室", u"商店", u"店", u"学校", u"院子", u"庭院", u"公园", u"包", u"口袋", u"抽屉"};
        return LastWordIn(body, kAreas);
    }

    // 电车, 公交车, 飞机: what one rides, on which a thing is left (忘在电车上).
    static bool IsVehicle(const Pieces& body) {
        static constexpr std::u16string_view kVehicles[] = {u"电车", u"公交车", u"公共汽车", u"巴士", u"出租车", u"火车",
                                                            u"车", u"汽车", u"飞机", u"地铁", u"船", u"新干线"};
        return LastWordIn(body, kVehicles);
    }

    // 游戏结束, 重试: a noun of something that happens, which 成为 cannot take.
    static bool IsEvent(std::u16string_view text) {
        for (std::u16string_view e : {u"结束"sv, u"开始"sv, u"失败"sv, u"成功"sv, u"完成"sv, u"重试"sv, u"中止"sv,
                                      u"通关"sv, u"死亡"sv, u"取消"sv, u"停止"sv})
            if (text.size() >= e.size() && text.substr(text.size() - e.size()) == e)
                return true;
        return false;
    }

    // 椅子に座る, 枝に止まる: a thing one sits, lies or stands on is a place with 上 (坐在椅子上);
    // a place itself (东京, 房间里) is not.
    static bool IsSurfaceOfThing(const Pieces& body) {
        if (body.empty())
            return false;
        static constexpr std::u16string_view kSurfaces[] = {
            u"椅子", u"床", u"桌子", u"沙发", u"长椅", u"凳子", u"地板", u"树枝", u"枝", u"草地", u"屋顶",
            u"石头", u"岩石", u"台阶", u"马", u"肩膀", u"膝盖", u"地面", u"书桌", u"餐桌", u"长凳", u"墙"};
        const std::u16string_view t = body.back().text;
        for (std::u16string_view s : kSurfaces)
            if (t.size() >= s.size() && t.back() == s.back() && t.substr(t.size() - s.size()) == s)
                return true;
        return false;
    }

    // Adverbs of time and scope stand before the negation and the modals (什么也没说, 已经不);
    // adverbs of manner after them (不得任意逮捕).
    static bool ScopesTheNegation(const Phrase& ph) {
        if (ph.body.empty())
            return false;
        const std::u16string_view t = ph.body.back().text;
        if (t.empty())
            return false;
        // The adverbs of time and scope told by their last character, which most adverbs end in
        // none of, and the one before it: 也, 已经, 常常, 随时 …
        const char16_t before = t.size() >= 2 ? t[t.size() - 2] : u'\0';
        switch (t.back()) {
        case u'也': case u'都': case u'还': case u'又': case u'就': case u'才': case u'并':
            return true;
        case u'经': return before == u'已';
        case u'常': return before == u'经' || before == u'常';
        case u'是': return before == u'总';
        case u'直': return before == u'一';
        case u'于': return before == u'终';
        case u'定': return before == u'一';
        case u'不': return before == u'决';
        case u'时': return before == u'同' || before == u'随';
        case u'少': return before == u'至';
        case u'别': return before == u'特';
        case u'全': return before == u'完';
        case u'本': return before == u'根';
        case u'对': return before == u'绝';
        case u'来': return before == u'从';
        case u'后': return before == u'以';
        case u'在': return before == u'现';
        case u'上': return before == u'马';
        case u'底': return before == u'到';
        case u'么':  // 什么 is no adverb; 为什么 and 怎么 ask before the negation
            return (t.size() == 2 && before == u'怎') || (t.size() >= 3 && before == u'什' && t[t.size() - 3] == u'为');
        default:
            return false;
        }
    }

    // あまり…ない: 不太, the negation taken into the adverb.
    static void JoinNotVery(PhraseList& phrases, Phrase* pred) {
        if (!pred || !(pred->features & kNegative) || (pred->features & (kPotential | kMustNot)))
            return;
        for (Phrase& ph : phrases) {
            if (ph.kind == Phrase::Kind::Adverb && ph.body.size() == 1 && ph.body[0].text == u"太"sv) {
                ph.body[0].text = u"不太";
                ph.body[0].alternative.clear();
                pred->features &= ~uint32_t(kNegative);
                return;
            }
        }
    }

    // よく before understanding, seeing, hearing or sleeping is how well, not how often: よくわからない
    // (不太明白), よく見える (看得很清楚), よく眠れた (睡得好).
    // Of a verb of one word that ends its clause.
    void TakeHowWell(PhraseList& phrases, Phrase& pred) const {
        for (Phrase& ph : phrases) {
            if (ph.kind != Phrase::Kind::Adverb || ph.marker || ph.body.size() != 1 || ph.body[0].sourceLength != 2 ||
                Surface(ph.body[0]) != u"よく"sv)
                continue;
            Piece& verb = pred.body[0];
            const bool negative = (pred.features & kNegative) != 0;
            const auto becomes = [&](std::u16string_view simplified, std::u16string_view traditional) {
                verb.text = simplified;
                verb.alternative = traditional;
                pred.features &= ~uint32_t(kNegative | kPast | kPotential);
                ph.body.clear();
            };
            if (verb.text == u"明白"sv || verb.text == u"懂"sv) {
                ph.body[0].text = negative ? u"不太" : u"很";
                ph.body[0].alternative = {};
                pred.features &= ~uint32_t(kNegative);
            } else if (verb.text == u"看见"sv || verb.text == u"看得见"sv) {
                negative ? becomes(u"看不清楚", u"看不清楚") : becomes(u"看得很清楚", u"看得很清楚");
            } else if (verb.text == u"听见"sv || verb.text == u"听得见"sv) {
                negative ? becomes(u"听不清楚", u"聽不清楚") : becomes(u"听得很清楚", u"聽得很清楚");
            } else if (verb.text == u"睡"sv && (pred.features & kPotential)) {
                negative ? becomes(u"睡不好", u"睡不好") : becomes(u"睡得好", u"睡得好");
            }
            return;
        }
    }

    // ちょっと待って, もう一度言って: the measure of the action follows the verb (等一下, 再说一次).
    void TakeAdverbTails(PhraseList& phrases, Phrase& pred) const {
        if (pred.tail != Phrase::Tail::None || (pred.features & kNegative))
            return;
        // ちょっと before what is asked or proposed; before a statement it is 有点 or 稍微.
        // Worked out only for the few adverbs that take the place after the verb.
        const auto asks = [&] { return pred.request || (pred.features & (kVolitional | kConnective)) != 0; };
        // 少し休む, また来ます: an action still to come, done for a while (休息一下) or again (再来);
        // not what one can, is doing or did, nor one with its thing named (少し水を飲む: 喝一点水).
        const auto comes = [&] {
            return pred.head == Phrase::Head::Verb && !(pred.features & (kPast | kProgressive | kPotential | kPassive));
        };
        // A verb that Chinese says as a state (違う: 不同) or with its thing named as the
        // subject (時間がかかる) is not an action.
        const auto briefAction = [&] {
            return comes() && !HasObject(phrases) && !pred.existence && !pred.body.empty() &&
                   pred.body[0].text.substr(0, 1) != u"不"sv &&
                   std::none_of(phrases.begin(), phrases.end(), [](const Phrase& ph) {
                       return ph.MarkedBy(J::Subject);
                   });
        };
        for (Phrase& ph : phrases) {
            // もう一度 is a set phrase of the data, ちょっと an adverb. Most phrases have a particle,
            // told first.
            if (ph.marker ||
                (ph.kind != Phrase::Kind::Adverb && ph.kind != Phrase::Kind::Nominal && ph.kind != Phrase::Kind::Link) ||
                ph.body.size() != 1 || ph.body[0].sourceLength == 0)
                continue;
            Piece& adverb = ph.body[0];
            const std::u16string_view said = Surface(adverb);
            // しばらく休む, しばらく待った: for a while, after the verb (休息一会儿, 等了一会儿);
            // asked for, it stays 稍 (しばらくお待ちください: 请稍等).
            if (said == u"しばらく"sv && !pred.request && pred.head == Phrase::Head::Verb && !pred.existence &&
                !(pred.features & (kPassive | kPotential)) && !IsStative(pred)) {
                ph.body.clear();
                // しばらくして、: after a while (过了一会儿，).
                if (pred.body.size() == 1 && pred.body[0].text == u"做"sv) {
                    pred.body[0].text = u"过了一会儿";
                    pred.body[0].alternative = u"過了一會兒";
                    pred.features &= ~uint32_t(kPast | kProgressive);
                    return;
                }
                // しばらく黙っていた: kept so for a while (沉默了一会儿).
                pred.features &= ~uint32_t(kProgressive);
                pred.tail = Phrase::Tail::AWhile;
                pred.tailSource = nullptr;
                return;
            }
            if (said[0] != u'ち' && said[0] != u'少' && said[0] != u'も' && adverb.text != u"又"sv)
                continue;
            // また遊ぼう: again, still to come, is 再 (再玩吧).
            if ((asks() || comes()) && adverb.text == u"又"sv) {
                adverb.text = u"再";
                adverb.alternative.clear();
                continue;
            }
            if ((said == u"ちょっと"sv || said == u"ちょいと"sv || said == u"少し"sv) && (asks() || briefAction()) &&
                !IsStative(pred)) {
                pred.tail = Phrase::Tail::Briefly;
                pred.tailSource = nullptr;
                ph.body.clear();
                return;
            }
            if (said == u"もう少し"sv && asks() && !IsStative(pred)) {
                adverb.text = u"再";  // もう少し待って: 再等一下
                adverb.alternative.clear();
                pred.tail = Phrase::Tail::Briefly;
                pred.tailSource = nullptr;
                return;
            }
            if ((said == u"もう一度"sv || said == u"もう一回"sv) && !IsStative(pred)) {
                adverb.text = u"再";
                adverb.alternative.clear();
                pred.tail = Phrase::Tail::Again;
                pred.tailSource = nullptr;
                return;
            }
        }
    }

    // 昨日よりずっと寒い: ずっと in a comparison is by far, 得多 after the adjective (比昨天冷得多).
    void MuchMoreThan(PhraseList& phrases, Phrase& pred) {
        Phrase* farther = nullptr;
        for (Phrase& ph : phrases)
            if (ph.kind == Phrase::Kind::Adverb && ph.body.size() == 1 && ph.body[0].text == u"一直"sv &&
                ph.body[0].sourceLength == 3 && m_source.substr(ph.body[0].sourceStart, 3) == u"ずっと"sv)
                farther = &ph;
        // Right after より or よりも, of a noun or of a clause (思っていたよりずっと).
        if (!farther)
            return;
        const std::u16string_view before = m_source.substr(0, farther->body[0].sourceStart);
        if (!EndsWith(before, u"より"sv) && !EndsWith(before, u"よりも"sv))
            return;
        farther->body.clear();
        Extras(pred).final.insert(Extras(pred).final.begin(), Grammar(u"得多", u"得多"));
    }

    // A guess among the modals stands before 已经 and 还 that end what comes before the modals
    // (着いているはずだ: 他应该已经到了, 来ていないはずだ: 他应该还没来).
    static bool GuessBeforeAdverb(ClauseFront& before, size_t subjectEnd, const Pieces& modals) {
        if (modals.empty() || subjectEnd == 0 || subjectEnd > before.size())
            return false;
        const std::u16string_view modal = modals[0].text;
        const std::u16string_view adverb = before[subjectEnd - 1].text;
        return (modal == u"应该"sv || modal == u"好像"sv || modal == u"可能"sv) && (adverb == u"已经"sv || adverb == u"还"sv);
    }

    // 为了, 趁: what the topic does it for or while, said after the topic.
    static bool ForTheTopic(std::u16string_view prefix) {
        return prefix == u"为了"sv || prefix == u"趁"sv || prefix == u"趁还没"sv;
    }

    static bool SaysIf(const PhraseList& phrases) {
        for (const Phrase& ph : phrases)
            if (ph.kind == Phrase::Kind::Adverb && !ph.body.empty() && ph.body[0].text == u"如果"sv)
                return true;
        return false;
    }

    // The clause's pieces are appended to out.
    void RenderClause(PhraseList& phrases, Phrase* pred, Pieces& out) {
        const size_t clauseStart = out.size();
        JoinNotVery(phrases, pred);
        if (pred && pred->question && !(pred->features & kVolitional))
            m_lastClauseAsks = true;
        // 少し高い: a little too much, 有点贵.
        if (pred && pred->head == Phrase::Head::Adjective && !(pred->features & kNegative))
            for (Phrase& ph : phrases)
                if (ph.kind == Phrase::Kind::Adverb && ph.body.size() == 1 &&
                    (ph.body[0].text == u"一点"sv || ph.body[0].text == u"稍微"sv)) {
                    ph.body[0].text = u"有点";
                    ph.body[0].alternative = u"有點";
                }
        if (pred && pred->head == Phrase::Head::Noun && pred->body.size() == 1 && pred->body[0].text == u"哪里"sv)
            pred->placeAsked = std::any_of(phrases.begin(), phrases.end(), [](const Phrase& ph) {
                return ph.MarkedBy(J::Topic) && ph.body.size() == 1 &&
                       (ph.body[0].text == u"这里"sv || ph.body[0].text == u"那里"sv);
            });
        // 道を教える, 名前を教えて: what one tells rather than teaches (告诉我名字).
        if (pred && pred->body.size() == 1 && (pred->body[0].text == u"教"sv || pred->body[0].text == u"教给我"sv) &&
            std::any_of(phrases.begin(), phrases.end(), [](const Phrase& ph) {
                return ph.MarkedBy(J::Object) && !ph.body.empty() && IsToldThing(ph.body.back().text);
            })) {
            // 名前を教えてください: asked of the listener, it is told to me (请告诉我).
            const bool toMe = pred->body[0].text.size() > 1 || pred->request;
            pred->body[0].text = toMe ? u"告诉我" : u"告诉";
            pred->body[0].alternative = toMe ? u"告訴我" : u"告訴";
        }
        // The sense a verb takes from its thing: 約束を守る 遵守, 準備を整える 做好, 魔法を覚える 学会.
        if (pred && pred->body.size() == 1 && pred->body[0].text.size() <= 2) {
            SenseByThing(phrases, *pred);
            WearsALook(phrases, *pred);
            // Only a verb going on may stand somewhere, told before the call.
            pred->thereStands = (pred->features & kProgressive) && ThereStands(phrases, *pred);
            pred->saysDone = SaysDone(phrases, *pred);
            // 約束するよ: promising with nothing promised named is giving one's word (我保证).
            if (VerbIs(*pred, u"约定"sv) && pred->head == Phrase::Head::Verb && !pred->attributive &&
                !HasObject(phrases) && !(pred->features & (kNegative | kPassive))) {
                pred->body[0].text = u"保证";
                pred->body[0].alternative = u"保證";
            }
        }
        if (pred && pred->head == Phrase::Head::Adjective && !(pred->features & kNegative))
            MuchMoreThan(phrases, *pred);
        // もう帰らなきゃ: it is time to, 应该…了 rather than already having to.
        if (pred && (pred->features & kMust) && !(pred->features & (kNegative | kPast)) && pred->head == Phrase::Head::Verb)
            for (Phrase& ph : phrases)
                if (ph.kind == Phrase::Kind::Adverb && ph.body.size() == 1 && ph.body[0].text == u"已经"sv &&
                    ph.body[0].sourceLength == 2 && m_source.substr(ph.body[0].sourceStart, 2) == u"もう"sv) {
                    ph.body.clear();
                    pred->features = (pred->features & ~uint32_t(kMust)) | kShould;
                    Pieces& final = Extras(*pred).final;
                    final.insert(final.begin(), Grammar(u"了", u"了"));
                    break;
                }
        // 一緒に食べませんか: not asking whether but inviting, 一起吃吧; without 一起 it offers
        // (映画を見に行きませんか: 要不要去看电影？), and お茶でも is tea or the like (喝点茶).
        if (pred && pred->head == Phrase::Head::Verb && pred->question &&
            (pred->features & (kNegative | kPolite | kPast | kPotential | kPassive)) == (kNegative | kPolite) &&
            !pred->existence && !IsStative(*pred)) {
            if (std::any_of(phrases.begin(), phrases.end(), [](const Phrase& ph) {
                    return ph.kind == Phrase::Kind::Adverb && ph.body.size() == 1 && ph.body[0].text == u"一起"sv;
                })) {
                pred->features = (pred->features & ~uint32_t(kNegative)) | kVolitional;
            } else {
                pred->features &= ~uint32_t(kNegative);
                if (pred->extras)
                    pred->extras->final.clear();  // the mark after it asks
                pred->question = false;
                pred->body.insert(pred->body.begin(), Grammar(u"要不要", u"要不要"));
                for (Phrase& ph : phrases)
                    if (ph.kind == Phrase::Kind::Nominal && ph.marker && ph.marker->function->surface == u"でも"sv &&
                        ph.MarkedBy(J::Locative)) {
                        ph.SetMarker(nullptr);
                        ph.asObject = true;
                        ph.body.insert(ph.body.begin(), Grammar(u"点", u"點"));
                    }
            }
        }
        // 誰も答えなかった, 誰も知らなかった: no one is 谁也 before the negation, not 大家.
        const auto sayNoOne = [&](Phrase& ph) {
            if (ph.body.size() == 1 && ph.body[0].sourceLength == 2 &&
                ((pred->features & kNegative) || SaysNot(*pred)) &&
                m_source.substr(ph.body[0].sourceStart, 2) == u"誰も"sv) {
                ph.body[0].text = u"谁也";
                ph.body[0].alternative = u"誰也";
            }
        };
        for (Phrase& ph : phrases) {
            if (ph.kind == Phrase::Kind::Nominal && !ph.body.empty() &&
                (ph.body.back().sourceLength == 2 || ph.body.back().sourceLength == 4) && MayReadAsManner(ph, pred))
                ReadAsManner(ph, pred);
            // The rules below are of a clause with a predicate, most of them of an adverb or of a
            // nominal phrase alone: a phrase is told to those of its kind by one test.
            if (!pred)
                continue;
            if (ph.kind == Phrase::Kind::Adverb) {
                // ちょうどいい: just right (正好), not 正好好.
                if (ph.body.size() == 1 && ph.body[0].text == u"正好"sv && pred->head == Phrase::Head::Adjective &&
                    VerbIs(*pred, u"好"sv)) {
                    ph.body.clear();
                    pred->body[0].text = u"正好";
                    pred->body[0].alternative = {};
                    pred->degree = true;
                }
                // 話はどうなった？: how it turned out (怎么样了).
                if (ph.body.size() == 1 && ph.body[0].text == u"怎么"sv && VerbIs(*pred, u"成为"sv, u"变得"sv)) {
                    ph.body.clear();
                    pred->body[0].text = u"怎么样";
                    pred->body[0].alternative = u"怎麼樣";
                }
                // An adverb of degree takes the place of 很.
                pred->degree = true;
                // もう帰ろう: もう before what is proposed says it is time, which 吧 says already.
                if ((pred->features & kVolitional) && ph.body.size() == 1 && ph.body[0].text == u"已经"sv)
                    ph.body.clear();
                // ただ見ていただけだ: ただ and だけだ say one "only" (只是在看而已).
                if (pred->beforeVerb && ph.body.size() == 1 && ph.body[0].text == u"只"sv &&
                    pred->beforeVerb->function->simplified == u"只是"sv) {
                    ph.body.clear();
                    Pieces& final = Extras(*pred).final;
                    final.insert(final.begin(), Grammar(u"而已", u"而已"));
                }
                sayNoOne(ph);
                // 彼はとても優しい人だ: the degree belongs to the noun's description, after 是
                // (他是很温柔的人).
                if (pred->head == Phrase::Head::Noun && !(pred->features & kNegative) && ph.body.size() == 1 &&
                    !pred->body.empty() &&
                    (ph.body[0].text == u"很"sv || ph.body[0].text == u"非常"sv || ph.body[0].text == u"真"sv ||
                     ph.body[0].text == u"相当"sv || ph.body[0].text == u"特别"sv) &&
                    std::any_of(pred->body.begin(), pred->body.end(), [](const Piece& piece) { return piece.text == u"的"sv; })) {
                    pred->body.insert(pred->body.begin(), std::move(ph.body[0]));
                    ph.body.clear();
                }
                continue;
            }
            // HPが0になると: a value comes to a number (变为0), no one becomes it.
            if (ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Dative) && IsBareNumber(ph.body) &&
                VerbIs(*pred, u"成为"sv)) {
                pred->body[0].text = u"变为";
                pred->body[0].alternative = u"變為";
            }
            // A comparison (比大阪大) or the choice asked for (哪个好) takes the place of 很.
            if (ph.MarkedBy(J::Than) ||
                (ph.kind == Phrase::Kind::Nominal && ph.body.size() == 1 &&
                 (ph.body[0].text == u"哪个"sv || ph.body[0].text == u"哪"sv || ph.body[0].text == u"什么"sv)))
                pred->degree = true;
            // こちらの方が安い: the one that is more so, 这里比较便宜; with より the other is named
            // (电车比公共汽车快), and neither takes 很.
            if (ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject) && !ph.marker->function->simplified.empty()) {
                pred->degree = true;
                if (std::none_of(phrases.begin(), phrases.end(), [](const Phrase& other) {
                        return other.MarkedBy(J::Than);
                    }))
                    ph.body.push_back(Grammar(ph.marker->function->simplified, ph.marker->function->traditional,
                                              ph.marker));
            }
            // これを見て, それが欲しい: これ, それ, あれ alone with a verb or an adjective are the thing
            // itself (看这个, 想要那个); as the topic or with a noun they stay 这, 那 (这太高, 这是).
            if ((pred->head == Phrase::Head::Verb || pred->head == Phrase::Head::Adjective) &&
                ph.kind == Phrase::Kind::Nominal && ph.body.size() == 1 && ph.body[0].sourceLength == 2 &&
                !ph.MarkedBy(J::Topic) &&
                ph.body[0].text.size() == 1 && (ph.body[0].text[0] == u'这' || ph.body[0].text[0] == u'那') &&
                m_source[ph.body[0].sourceStart + 1] == u'れ') {
                const bool near = ph.body[0].text[0] == u'这';
                ph.body[0].text = near ? u"这个" : u"那个";
                ph.body[0].alternative = near ? u"這個" : u"那個";
            }
            sayNoOne(ph);
        }
        if (pred && pred->head == Phrase::Head::Verb) {
            TakeAdverbTails(phrases, *pred);
            // A verb of one word that ends its clause, told before the call.
            if (pred->body.size() == 1 && !pred->attributive)
                TakeHowWell(phrases, *pred);
        }
        // 設定は自動的に保存されます: help says what is done with no doer named without 被 (设置自动保存);
        // what was done keeps it (文件被删除了).
        if (pred && pred->head == Phrase::Head::Verb && (pred->features & kPassive) &&
            !(pred->features & (kNegative | kCausative | kPast)) && !pred->attributive && SaysPolitely() &&
            !HasAgent(phrases) &&
            std::none_of(phrases.begin(), phrases.end(), [](const Phrase& ph) { return NamesPerson(ph.body); }))
            pred->consumedPassive = true;
        // The clause's parts, kept between clauses and translations for their room: after the
        // first sentences they have room enough, so that nothing is counted to make it. What
        // stands before the verb is built in out itself.
        ClauseFront before(out);
        Pieces& afterVerb = m_afterVerb;
        Pieces& objects = m_objects;
        afterVerb.clear();
        objects.clear();
        if (pred) {
            // もし…ば: the clause's own 如果 stands where もし stood.
            for (const Piece& piece : ExtrasOf(*pred).clausePrefix)
                if (piece.text != u"如果"sv || !SaysIf(phrases))
                    before.push_back(piece);
        }
        // 彼女は笑いながら: the one who does both stands before 一边 (她一边笑); 勇者は魔王を倒す
        // ために: the topic is the main clause's, before 为了 (勇者为了打倒魔王), and so before
        // 趁 (彼は若いうちに: 他趁年轻).
        const Pieces& clausePrefix = ExtrasOf(pred).clausePrefix;
        const bool whileDoing = clausePrefix.size() == 1 && before.size() == 1 &&
                                (clausePrefix[0].text == u"一边"sv || ForTheTopic(clausePrefix[0].text));
        // The end of the subject or topic, with the marks after it: where the modals go.
        size_t subjectEnd = before.size();
        bool afterSubject = false;
        bool afterSubjectNoun = false;  // the phrase before was the subject itself
        bool topic = false;
        bool shortSubject = false;
        bool hasSubject = false;
        bool toComplement = false;  // the verb takes 到 and its place: the object goes before with 将
        bool leftBehind = false;    // 忘 with its place: 把 rather than 将, and 了 at the end
        size_t leadingAdverbs = SIZE_MAX;  // where adverbs before any subject begin
        size_t lastObject = SIZE_MAX;      // where the last object with を begins in objects
        size_t topicFrom = SIZE_MAX, topicTo = SIZE_MAX;  // the topic's pieces in before
        size_t placeAt = SIZE_MAX;  // where the 在 of an existence's place is
        bool thingAfterPlace = false;
        const size_t prefixPieces = clausePrefix.size();  // a phrase after them is first
        for (Phrase& ph : phrases) {
            if (ph.asObject && pred) {
                Take(objects, ph.body);
                continue;
            }
            // 鍵がかかっている: a lock is on it (上了锁), nothing is needed.
            if (pred && ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject) &&
                VerbIs(*pred, u"需要"sv) && ph.body.size() == 1 && ph.body[0].text == u"钥匙"sv &&
                pred->body[0].sourceLength > 0 &&
                (m_source[pred->body[0].sourceStart] == u'か' || m_source[pred->body[0].sourceStart] == u'掛')) {
                ph.body.clear();
                pred->body[0].text = u"上了锁";
                pred->body[0].alternative = u"上了鎖";
                pred->features &= ~uint32_t(kProgressive | kPast);
                continue;
            }
            // お前には関係ない: none of your business, 跟你没关系.
            if (pred && ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Dative) &&
                pred->body.size() == 1 && pred->body[0].text == u"没关系"sv) {
                before.push_back(Grammar(u"跟", u"跟", ph.marker));
                Take(before, ph.body);
                continue;
            }
            // 私に早く帰るように: the one told is who is to do it, first (叫我早点回去).
            if (pred && pred->ordered && ph.kind == Phrase::Kind::Nominal && ph.marker &&
                ph.MarkedBy(J::Dative) && NamesPerson(ph.body)) {
                Take(before, ph.body);
                continue;
            }
            if (pred && pred->thereStands && ph.kind == Phrase::Kind::Nominal && ph.marker &&
                (ph.MarkedBy(J::Subject) || ph.MarkedBy(J::Dative) ||
                 IsPlacePreposition(*ph.marker))) {
                // 村に老人が住んでいる: in an area, 里 (村里住着老人).
                const bool inside = ph.MarkedBy(J::Dative) && IsArea(ph.body);
                if (ph.MarkedBy(J::Subject))
                    Take(objects, ph.body);
                else
                    Take(before, ph.body);
                if (inside)
                    before.push_back(Grammar(u"里", u"裡"));
                // 箱の中に: inside it, 箱子里.
                if (IsPlacePreposition(*ph.marker)) {
                    const JapaneseFunctionWord& w = *ph.marker->function;
                    before.push_back(w.simplifiedAfter == u"中"sv ? Grammar(u"里", u"裡", ph.marker)
                                                                  : Grammar(w.simplifiedAfter, w.traditionalAfter, ph.marker));
                }
                continue;
            }
            // 星がたくさん輝いている: how many counts the thing (闪耀着许多星星).
            if (pred && pred->thereStands && (ph.kind == Phrase::Kind::Adverb || (ph.kind == Phrase::Kind::Nominal && !ph.marker)) &&
                ph.body.size() == 1 && ph.body[0].text == u"很多"sv) {
                ph.body[0].text = u"许多";
                ph.body[0].alternative = u"許多";
                objects.insert(objects.begin(), std::move(ph.body[0]));
                ph.body.clear();
                continue;
            }
            // 猫が好きだ, 日本語が上手だ, 英語が分かる: what the が names is liked, known or needed,
            // the object after the verb in Chinese (喜欢猫, 擅长日语, 懂英语).
            if (pred && ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject) &&
                VerbIs(*pred, u"喜欢"sv, u"讨厌"sv, u"擅长"sv, u"不擅长"sv, u"明白"sv, u"懂"sv, u"需要"sv, u"想要"sv,
                       u"害怕"sv, u"羡慕"sv, u"必要"sv, u"看见"sv, u"看到"sv, u"听见"sv, u"听到"sv, u"获得"sv, u"得到"sv)) {
                // 経験が必要だ: 需要经验; 必要 stays before a noun (必要な書類: 必要文件).
                if (pred->body.front().text == u"必要"sv) {
                    pred->body.front().text = u"需要";
                    pred->body.front().alternative.clear();
                }
                Take(objects, ph.body);
                continue;
            }
            // 何が食べたい, 経験値がもらえる: what is wanted or can be had follows the verb (想吃什么,
            // 能获得经验值); a person is the one who wants or can.
            if (pred && ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject) &&
                pred->head == Phrase::Head::Verb && !pred->existence && (pred->features & (kWant | kPotential)) &&
                !(pred->features & kPassive) && !NamesPerson(ph.body) && !HasObject(phrases)) {
                Take(objects, ph.body);
                continue;
            }
            // 字幕が表示されます: in messages and help, a thing done by no one named follows the verb
            // without 被 (显示字幕).
            // So does what is shown somewhere (画面にエラーが表示される: 在屏幕显示错误).
            const auto shownAtPlace = [&] { return VerbIs(*pred, u"显示"sv) && HasAgent(phrases); };
            if (pred && ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject) &&
                pred->head == Phrase::Head::Verb && (pred->features & kPassive) &&
                ((pred->consumedPassive && !HasAgent(phrases) && SaysPolitely()) || shownAtPlace()) &&
                !HasObject(phrases)) {
                pred->consumedPassive = true;
                Take(objects, ph.body);
                continue;
            }
            // 音がする, 匂いがする: a sound is heard, a smell is there (传来声音, 有味道), after the verb.
            if (pred && ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject) &&
                VerbIs(*pred, u"做"sv) && pred->body[0].sourceLength > 0 &&
                (m_source[pred->body[0].sourceStart] == u'す' || m_source[pred->body[0].sourceStart] == u'し') &&
                !ph.body.empty() && !HasObject(phrases)) {
                const std::u16string_view thing = ph.body.back().text;
                const bool sound = (thing.size() >= 2 && thing.substr(thing.size() - 2) == u"声音"sv) || thing == u"声"sv ||
                                   thing == u"响声"sv;
                if (sound || thing == u"味道"sv || thing == u"气味"sv || thing == u"香味"sv || thing == u"感觉"sv ||
                    thing == u"预感"sv) {
                    pred->body[0].text = sound ? u"传来" : u"有";
                    pred->body[0].alternative = sound ? u"傳來" : u"有";
                    Take(objects, ph.body);
                    continue;
                }
            }
            // 雨が降る, 風が吹く: the weather comes after its verb (下雨, 刮风).
            if (pred && ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject) &&
                VerbIs(*pred, u"下"sv, u"刮"sv, u"吹"sv, u"降落"sv) && ph.body.size() == 1 &&
                (ph.body[0].text == u"雨"sv || ph.body[0].text == u"雪"sv || ph.body[0].text == u"风"sv ||
                 ph.body[0].text == u"大雨"sv || ph.body[0].text == u"大雪"sv)) {
                if (ph.body[0].text == u"风"sv) {
                    pred->body.front().text = u"刮";
                } else if (pred->body.front().text == u"降落"sv) {
                    // 降りそうだ reads as 降りる, getting off; of rain it is 降る.
                    pred->body.front().text = u"下";
                    pred->body.front().alternative = u"下";
                }
                // 風が強く吹く, 雨が激しく降る: hard weather is 大风, 大雨 (刮大风).
                const bool single = ph.body[0].text.size() == 1;
                for (Phrase& hard : phrases)
                    if (single && hard.kind == Phrase::Kind::Adverb && !hard.body.empty() &&
                        (hard.body[0].text == u"强"sv || hard.body[0].text == u"用力"sv || hard.body[0].text == u"激烈"sv ||
                         hard.body[0].text == u"猛烈"sv ||
                         hard.body[0].text == u"剧烈"sv)) {
                        hard.body.clear();
                        ph.body[0].text = ph.body[0].text == u"风"sv ? u"大风" : ph.body[0].text == u"雨"sv ? u"大雨" : u"大雪";
                        ph.body[0].alternative = ph.body[0].text == u"大风"sv ? PieceText(u"大風") : PieceText();
                        break;
                    }
                Take(objects, ph.body);
                continue;
            }
            // 二時間かかる, 時間がかかる: what it takes follows the verb (需要两个小时, 需要时间).
            if (pred && ph.kind == Phrase::Kind::Nominal && !ph.timeNoun && VerbIs(*pred, u"需要"sv) &&
                (!ph.marker || ph.MarkedBy(J::Subject) || ph.MarkedBy(J::List)) &&
                !ph.attributive) {
                Take(objects, ph.body);
                if (ph.MarkedBy(J::List) && !ph.marker->function->simplified.empty())
                    objects.push_back(Grammar(ph.marker->function->simplified, ph.marker->function->traditional,
                                              ph.marker));  // 三時間ぐらい: 三个小时左右
                continue;
            }
            // 地震が起きた: what rises with が is an event that happens (发生了地震); people get up
            // (彼が起きた: 他起床了).
            if (pred && ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject) &&
                VerbIs(*pred, u"起床"sv) && !ph.body.empty() && !NamesPerson(ph.body)) {
                pred->body.front().text = u"发生";
                pred->body.front().alternative = u"發生";
            }
            // エラーが発生する: what happens or appears follows the verb (发生错误, 出现问题).
            if (pred && ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Subject) &&
                VerbIs(*pred, u"发生"sv, u"出现"sv)) {
                Take(objects, ph.body);
                continue;
            }
            // お寺がたくさんある, 家が一軒あった: 有很多庙, 有一座房子, how many before the thing there.
            if (pred && pred->existence && !ph.marker && ph.kind == Phrase::Kind::Nominal &&
                ((ph.body.size() == 1 && (ph.body[0].text == u"很多"sv || ph.body[0].text == u"许多"sv ||
                                          ph.body[0].text == u"一些"sv || ph.body[0].text == u"不少"sv)) ||
                 (!ph.body.empty() && &ph != &phrases.front() && IsCountedPhrase(ph.body)))) {
                objects.insert(objects.begin(), std::make_move_iterator(ph.body.begin()),
                               std::make_move_iterator(ph.body.end()));
                ph.body.clear();
                continue;
            }
            // How long it takes: 多久 after the verb (需要多久).
            if (pred && ph.kind == Phrase::Kind::Adverb && ph.body.size() == 1 && ph.body[0].text == u"多久"sv) {
                Take(afterVerb, ph.body);
                continue;
            }
            // 文字列を2個与える: the number after the object counts it (给予2个字符串).
            // 経験値を100獲得した: a bare number there too (获得了100经验值).
            if (lastObject != SIZE_MAX && pred && ph.kind == Phrase::Kind::Nominal && !ph.marker &&
                (IsCountedPhrase(ph.body) || IsBareNumber(ph.body))) {
                objects.insert(objects.begin() + std::ptrdiff_t(lastObject), std::make_move_iterator(ph.body.begin()),
                               std::make_move_iterator(ph.body.end()));
                ph.body.clear();
                continue;
            }
            // 敵を全て倒す: all of the thing just named (打倒所有敌人).
            if (lastObject != SIZE_MAX && pred && ph.body.size() == 1 && !ph.marker &&
                (ph.kind == Phrase::Kind::Adverb || ph.kind == Phrase::Kind::Nominal) &&
                (ph.body[0].text == u"所有"sv || ph.body[0].text == u"全部"sv)) {
                const size_t at = phrases.IndexOf(ph);
                // そのリンクを全て: a thing pointed at keeps its word first (跟进那个链接).
                const std::u16string_view named = lastObject < objects.size() ? objects[lastObject].text : std::u16string_view();
                if (at > 0 && phrases[at - 1].MarkedBy(J::Object) &&
                    !named.empty() && named[0] != u'那' && named[0] != u'这') {
                    objects.insert(objects.begin() + std::ptrdiff_t(lastObject), std::move(ph.body[0]));
                    ph.body.clear();
                    continue;
                }
            }
            // A bare noun is a subject at the start of the clause or as a time word (毎日); the
            // others are list items and objects (逮捕、拘禁、又は追放される).
            const bool first = before.size() == prefixPieces;
            // も at the start of a clause stands for は or が: 任何国都能参加 (SaysNoOne).
            const bool subject = ph.kind == Phrase::Kind::Nominal &&
                                 ((!ph.marker && (ph.timeNoun || first || afterSubjectNoun || SaysNoOne(ph))) ||
                                  (ph.marker && (ph.MarkedBy(J::Topic) ||
                                                 ph.MarkedBy(J::Subject) ||
                                                 (first && ph.MarkedBy(J::Also)))));
            // Asked only where no subject is: an adverb is looked at more closely.
            const auto follows = [&] {
                return ph.kind == Phrase::Kind::Mark || ph.kind == Phrase::Kind::Blank ||
                       (ph.kind == Phrase::Kind::Adverb && ScopesTheNegation(ph));
            };
            // Quotation marks and blanks keep a noun with the subject before them; a comma does not.
            const bool quote = ph.kind == Phrase::Kind::Mark && !ph.body.empty() &&
                               ph.body[0].text != u"，"sv && ph.body[0].text != u"、"sv;
            const bool keepsNoun = afterSubjectNoun && (quote || ph.kind == Phrase::Kind::Blank);
            // No comma after a short subject or topic: 人人生而自由, not 人人，生而自由.
            if (afterSubjectNoun && shortSubject && ph.kind == Phrase::Kind::Mark && !quote && pred &&
                ph.body[0].text == u"，"sv) {
                const size_t at = phrases.IndexOf(ph);
                const bool listFollows = at + 1 < phrases.size() &&
                                         phrases[at + 1].kind == Phrase::Kind::Nominal && !phrases[at + 1].marker;
                if (!listFollows)
                    continue;
            }
            afterSubjectNoun = false;
            shortSubject = false;
            if (ph.kind == Phrase::Kind::Nominal && ph.MarkedBy(J::Topic))
                topic = true;
            // この辺にコンビニはありますか: a place named first and then the thing as the topic
            // asks what there is there, as が does.
            const bool thingAfterItsPlace = placeAt != SIZE_MAX && ph.MarkedBy(J::Topic) &&
                                            &ph != &phrases.front();
            if (pred && pred->existence && !pred->placeIsVerb && (!topic || thingAfterItsPlace) &&
                ph.kind == Phrase::Kind::Nominal && ph.marker &&
                (ph.MarkedBy(J::Subject) || thingAfterItsPlace)) {
                // 机の上に本がある, 時間がない: the place, 有, then the thing (桌子上有书, 没有时间).
                // 何があった: what happened (发生了什么).
                if ((pred->features & kPast) && !(pred->features & kNegative) && placeAt == SIZE_MAX &&
                    ph.body.size() == 1 && ph.body[0].text == u"什么"sv && pred->body.size() == 1 &&
                    pred->body[0].text == u"有"sv) {
                    pred->body[0].text = u"发生";
                    pred->body[0].alternative = u"發生";
                }
                Take(objects, ph.body);
                thingAfterPlace = true;
                continue;
            }
            if (subject || (afterSubject && follows()) || (subjectEnd == before.size() && follows() &&
                                                           ph.kind == Phrase::Kind::Adverb)) {
                if (ph.MarkedBy(J::Also)) {
                    Take(before, ph.body);
                    before.push_back(AlsoOrAll(before, *ph.marker->function, ph.marker));
                } else if (subject) {
                    size_t chars = 0;
                    for (const Piece& piece : ph.body)
                        chars += piece.text.size();
                    // A time keeps its comma: 明天，下雨.
                    shortSubject = chars <= 4 && (ph.marker || first) && !ph.timeNoun;
                    // まだ仕事が終わっていない: the subject before the adverbs that led (工作还没结束).
                    if (!hasSubject && leadingAdverbs < before.size() && ph.marker && !ph.timeNoun) {
                        before.insert(before.begin() + std::ptrdiff_t(leadingAdverbs),
                                      std::make_move_iterator(ph.body.begin()), std::make_move_iterator(ph.body.end()));
                        ph.body.clear();
                    }
                    hasSubject = true;
                } else if (ph.kind == Phrase::Kind::Adverb && !hasSubject && leadingAdverbs == SIZE_MAX) {
                    leadingAdverbs = before.size();
                }
                if (ph.MarkedBy(J::Topic) && topicFrom == SIZE_MAX) {
                    topicFrom = before.size();
                    topicTo = topicFrom + ph.body.size();
                }
                Take(before, ph.body);
                subjectEnd = before.size();
                afterSubject = true;
                afterSubjectNoun = subject || keepsNoun;
                continue;
            }
            afterSubject = false;
            if (!ph.marker) {
                Take(before, ph.body);
                continue;
            }
            const JapaneseFunctionWord& w = *ph.marker->function;
            const JapaneseToken* m = ph.marker;
            switch (w.function) {
            case J::Object:
                // 森の中を歩く, 道を走る: the place gone through, 在森林里走.
                if (pred && VerbIs(*pred, u"走"sv, u"跑"sv, u"飞"sv, u"飞行"sv, u"散步"sv, u"徘徊"sv, u"游"sv) &&
                    !ph.body.empty() && IsPlaceGoneThrough(ph.body.back().text)) {
                    before.push_back(Grammar(u"在", u"在", m));
                    Take(before, ph.body);
                    break;
                }
                lastObject = objects.size();
                Take(objects, ph.body);
                break;
            case J::Dative:
            case J::Direction:
                // ゲームオーバーになる, やり直しになる: what comes to happen is the verb (游戏结束, 重试).
                if (pred && w.function == J::Dative && pred->body.size() == 1 && pred->body[0].text == u"成为"sv &&
                    !ph.body.empty() && IsEvent(ph.body.back().text)) {
                    Piece event = ph.body.back();
                    event.sourceLength = pred->body[0].sourceStart + pred->body[0].sourceLength - event.sourceStart;
                    ph.body.pop_back();
                    Take(before, ph.body);
                    pred->body[0] = std::move(event);
                    break;
                }
                // この問題には答えられない: what cannot be answered is no one acting (回答不了).
                // インターネットに接続されていない: where it goes is no one acting (未连接到互联网).
                if (pred && (pred->features & kPassive) && w.function == J::Dative &&
                    !pred->consumedPassive && !VerbIs(*pred, kGoesToPlace) && !VerbIs(*pred, u"显示"sv) &&
                    !(m && m->function && m->function->surface == u"には"sv && CannotBeDone(*pred))) {
                    before.push_back(Grammar(u"被", u"被", m));
                    Take(before, ph.body);
                    pred->consumedPassive = true;
                } else if (pred && (pred->features & kCausative) && w.function == J::Dative &&
                           !pred->consumedCausative && !(pred->features & kPassive) && !ph.timeNoun) {
                    before.push_back(Grammar(u"让", u"讓", m));
                    Take(before, ph.body);
                    pred->consumedCausative = true;
                } else if (pred && w.function == J::Dative && pred->head == Phrase::Head::Verb && !ph.timeNoun &&
                           ph.kind == Phrase::Kind::Nominal && !ph.body.empty() && VerbIs(*pred, u"收到"sv, u"得到"sv)) {
                    // 友達に本をもらった: what is received comes from someone (从朋友那里收到了书).
                    before.push_back(Grammar(u"从", u"從", m));
                    Take(before, ph.body);
                    before.push_back(Grammar(u"那里", u"那裡"));
                } else if (pred && w.function == J::Dative && pred->head == Phrase::Head::Verb && !ph.timeNoun &&
                           ph.kind == Phrase::Kind::Nominal && !pred->existence &&
                           !VerbIs(*pred, u"教"sv, u"告诉"sv, u"问"sv, u"送"sv, u"给"sv) && DoneForOrAsked(*pred)) {
                    // 友達に読んであげた, 友達に手伝ってもらった: 给朋友读了, 请朋友帮忙了; 兄に貸して
                    // もらった is borrowed from him, 跟哥哥借了.
                    const bool forThem = DoneForOrAsked(*pred) == u'给';
                    const bool borrowed = !forThem && VerbIs(*pred, u"借给"sv);
                    if (borrowed) {
                        pred->body[0].text = u"借";
                        pred->body[0].alternative = {};
                    }
                    before.push_back(borrowed ? Grammar(u"跟", u"跟", m)
                                              : Grammar(forThem ? u"给" : u"请", forThem ? u"給" : u"請", m));
                    Take(before, ph.body);
                } else if (pred && pred->existence && (ph.timeNoun || ((pred->features & kNegative) && NoneThere(phrases)))) {
                    // 午後に会議がある: 下午有会议, a time takes no 在; 道には誰もいない: 路上谁也没有.
                    Take(before, ph.body);
                } else if (pred && pred->existence) {
                    if (!ph.timeNoun) {
                        placeAt = before.size();
                        // The thing named first is where it is, just before the verb, or the
                        // clause tells where its noun is (机の上にある本: 在桌子上的书): 在 is
                        // the verb itself.
                        pred->placeIsVerb = (&ph == &phrases.back() && (topic || !NamesThing(phrases))) ||
                                            pred->attributive;
                    }
                    before.push_back(Grammar(u"在", u"在", m));
                    // 部屋に何がある: in a room, 里 (房间里有什么).
                    const bool inside = !ph.timeNoun && IsArea(ph.body);
                    Take(before, ph.body);
                    if (inside)
                        before.push_back(Grammar(u"里", u"裡"));
                } else if (ph.timeNoun || !pred || pred->head != Phrase::Head::Verb) {
                    Take(before, ph.body);
                } else if (VerbIs(*pred, u"失败"sv, u"成功"sv, u"需要"sv)) {
                    // 変換に失敗する: 转换失败, what failed before the verb; この処理には時間がかかる:
                    // 这个处理需要时间.
                    Take(before, ph.body);
                } else if (VerbIs(*pred, kGoesToPlace)) {
                    // ディスクにファイルを保存する: 将文件保存到磁盘.
                    afterVerb.push_back(Grammar(u"到", u"到", m));
                    toComplement = true;
                    Take(afterVerb, ph.body);
                } else if (VerbIs(*pred, u"忘"sv, u"忘记"sv) && HasObject(phrases) && ph.kind == Phrase::Kind::Nominal) {
                    // 財布を家に忘れた: left behind there, the thing first with 把 (把钱包忘在家里了).
                    pred->body[0].text = u"忘";
                    pred->body[0].alternative = {};
                    afterVerb.push_back(Grammar(u"在", u"在", m));
                    // At home or in a room, 里; on a train or a table, 上 (把伞忘在电车上了).
                    const bool inside = !ph.body.empty() && (ph.body.back().text == u"家"sv || IsArea(ph.body));
                    const bool on = !inside && (IsSurfaceOfThing(ph.body) || IsVehicle(ph.body));
                    Take(afterVerb, ph.body);
                    if (inside)
                        afterVerb.push_back(Grammar(u"里", u"裡"));
                    else if (on)
                        afterVerb.push_back(Grammar(u"上", u"上"));
                    toComplement = true;
                    leftBehind = true;
                } else if (MakesIt(*pred) && ph.kind == Phrase::Kind::Nominal && !ph.body.empty()) {
                    // コーヒーにする？, これにします, 私はラーメンにします, ご飯にしよう: what one takes of
                    // those offered (要咖啡吗, 要这个, 我要拉面, 吃饭吧); FTP にする, 値を 0 にする: what a setting is made (设为 FTP, 将值设为 0).
                    const bool meal = ph.body.back().text == u"饭"sv;
                    const bool chosen = !HasObject(phrases) &&
                                        ((pred->features & kVolitional) || AskedAfter(pred->body[0]) ||
                                         (ph.body.size() == 1 && (ph.body[0].text == u"这个"sv || ph.body[0].text == u"那个"sv ||
                                                                  ph.body[0].text == u"哪个"sv)) ||
                                         (hasSubject && NamesPerson(before)));
                    pred->body[0].text = meal ? u"吃" : chosen ? u"要" : u"设为";
                    pred->body[0].alternative = meal || chosen ? PieceText() : PieceText(u"設為");
                    if (meal || chosen) {
                        Take(objects, ph.body);
                    } else {
                        Take(afterVerb, ph.body);
                        toComplement = true;
                    }
                } else if (VerbIs(*pred, u"发现"sv, u"注意到"sv, u"察觉"sv)) {
                    // 過ちに気づいた: what one notices follows the verb (发现了自己的错误).
                    Take(objects, ph.body);
                } else if (VerbIs(*pred, u"坐"sv, u"登上"sv, u"跳上"sv) && pred->body[0].sourceLength > 0 &&
                           (m_source[pred->body[0].sourceStart] == u'乗' || m_source[pred->body[0].sourceStart] == u'飛')) {
                    // 電車に乗る: what one rides follows the verb (坐电车); 椅子に座る sits on it (坐在).
                    // What one sits astride is ridden (骑马).
                    const std::u16string_view ridden = ph.body.empty() ? std::u16string_view() : ph.body.back().text;
                    if (pred->body[0].text == u"坐"sv &&
                        (ridden == u"马"sv || ridden == u"自行车"sv || ridden == u"摩托车"sv || ridden == u"龙"sv)) {
                        pred->body[0].text = u"骑";
                        pred->body[0].alternative = u"騎";
                    }
                    Take(objects, ph.body);
                } else if (VerbIs(*pred, u"出现"sv, u"发生"sv) || (VerbIs(*pred, u"显示"sv) && (pred->features & kPassive))) {
                    // 村に魔物が現れた, 画面にエラーが表示される: where it appears comes first
                    // (在村出现了怪物, 在屏幕显示错误), and what is shown needs no 被.
                    before.push_back(Grammar(u"在", u"在", m));
                    Take(before, ph.body);
                    pred->consumedPassive = true;
                } else if (VerbIs(*pred, u"搭话"sv, u"说话"sv, u"打招呼"sv, u"道歉"sv, u"商量"sv, u"打电话"sv)) {
                    // 村人に話しかける: the one spoken to goes with 跟 (跟村民搭话); the one called
                    // with 给 (给妈妈打电话).
                    const bool called = pred->body[0].text == u"打电话"sv;
                    before.push_back(called ? Grammar(u"给", u"給", m) : Grammar(u"跟", u"跟", m));
                    Take(before, ph.body);
                } else if (TakesZaiComplement(*pred) && HasObject(phrases)) {
                    // ここに名前を書く: with its thing named, the place goes first (在这里写名字).
                    before.push_back(Grammar(u"在", u"在", m));
                    Take(before, ph.body);
                } else if (TakesZaiComplement(*pred)) {
                    // 住んでいる東京に: 住在东京; 椅子に座った: on a thing, 上 (坐在椅子上).
                    afterVerb.push_back(Grammar(u"在", u"在", m));
                    const bool on = IsSurfaceOfThing(ph.body);
                    Take(afterVerb, ph.body);
                    if (on)
                        afterVerb.push_back(Grammar(u"上", u"上"));
                    // ベンチに座っていた: sitting there then, no 了 (坐在长椅上); 座った neither, as
                    // 在 says where it ended (他坐在椅子上).
                    if (!(pred->features & kNegative))
                        pred->features &= ~uint32_t(kPast);
                    pred->features &= ~uint32_t(kProgressive);
                } else {
                    Take(afterVerb, ph.body);
                }
                break;
            case J::Also:
                Take(before, ph.body);
                before.push_back(AlsoOrAll(before, w, m));
                break;
            case J::Locative:
                if (pred && pred->existence)
                    pred->happens = true;
                // 三人で行く: 三个人去, how many go, with no 在.
                if (ph.timeNoun || IsCountedPhrase(ph.body) || CountsPeople(ph.body)) {
                    Take(before, ph.body);
                    break;
                }
                // 小さな声で, 大きな声で: how it is said (小声地, 大声地).
                if (const char16_t loud = LoudnessOfVoice(ph.body)) {
                    Piece said = ph.body.front();
                    said.text = loud == u'大' ? u"大声地" : u"小声地";
                    said.alternative = loud == u'大' ? u"大聲地" : u"小聲地";
                    said.sourceLength = ph.body.back().sourceStart + ph.body.back().sourceLength - said.sourceStart;
                    ph.body.clear();
                    before.push_back(std::move(said));
                    break;
                }
                // マウスで, 日本語で: a tool or a language is what one does it with (用鼠标).
                if (IsInstrument(ph.body)) {
                    before.push_back(Grammar(u"用", u"用", m));
                    Take(before, ph.body);
                    break;
                }
                [[fallthrough]];
            case J::From:
            case J::Until:
            case J::Than:
            case J::Preposition:
                if (pred && pred->existence && w.simplified == u"在"sv && !ph.timeNoun) {
                    placeAt = before.size();
                    pred->placeIsVerb = (topic && &ph == &phrases.back()) || pred->attributive;
                }
                // 駅の前に立っていた: standing there, the place after the verb and no aspect (站在车站前).
                if (pred && IsPlacePreposition(*m) && TakesZaiComplement(*pred) && !HasObject(phrases) &&
                    (pred->features & kProgressive) && !(pred->features & kNegative)) {
                    pred->features &= ~uint32_t(kProgressive | kPast);
                    afterVerb.push_back(Grammar(w.simplified, w.traditional, m));
                    Take(afterVerb, ph.body);
                    afterVerb.push_back(Grammar(w.simplifiedAfter, w.traditionalAfter));
                    break;
                }
                // 公園で遊んでいる: 在公园玩, the place's 在 says it is going on.
                if (pred && w.simplified == u"在"sv && !pred->existence && !pred->keepsOn && !pred->request)
                    pred->features &= ~uint32_t(kProgressive);
                // 私について来て: following someone, not about them (跟着我来).
                if (pred && w.surface == u"について"sv && VerbIs(*pred, u"来"sv, u"去"sv, u"走"sv)) {
                    before.push_back(Grammar(u"跟着", u"跟著", m));
                } else if (w.surface == u"の間に"sv && (ph.timeNoun || IsSpanOfDoing(ph.body))) {
                    // 留守の間に, 休みの間に: while it lasts (在不在家期间), not between things.
                    before.push_back(Grammar(u"在", u"在", m));
                    Take(before, ph.body);
                    before.push_back(Grammar(u"期间", u"期間"));
                    break;
                } else if (w.simplified == u"为了"sv && !(w.features & kAttributiveOnly) && IsHappening(ph.body)) {
                    before.push_back(Grammar(u"因为", u"因為", m));
                    // It rained or snowed (因为下雨), not the rain itself.
                    if (ph.body.size() == 1 && (ph.body[0].text == u"雨"sv || ph.body[0].text == u"雪"sv)) {
                        before.push_back(Grammar(u"下", u"下"));
                    }
                } else
                    before.push_back(Grammar(w.simplified, w.traditional, m));
                {
                    // 誰よりも強い: than anyone at all, 比谁都强.
                    const bool anyone = w.function == J::Than && ph.body.size() == 1 &&
                                        (ph.body[0].text == u"什么"sv || ph.body[0].text == u"谁"sv);
                    Take(before, ph.body);
                    if (anyone)
                        before.push_back(Grammar(u"都", u"都"));
                }
                if (!w.simplifiedAfter.empty())
                    before.push_back(Grammar(w.simplifiedAfter, w.traditionalAfter));
                break;
            case J::With:
                // 田中と申します, 山田と言います: the name one goes by (叫田中), not 跟.
                if (pred && pred->head == Phrase::Head::Verb && !pred->quoted && pred->body.size() == 1 &&
                    (pred->body[0].text == u"说"sv || pred->body[0].text == u"叫"sv) && objects.empty() &&
                    ph.kind == Phrase::Kind::Nominal && pred->body[0].sourceLength > 0 &&
                    (m_source[pred->body[0].sourceStart] == u'言' || m_source[pred->body[0].sourceStart] == u'い' ||
                     m_source[pred->body[0].sourceStart] == u'申')) {
                    pred->body[0].text = u"叫";
                    pred->body[0].alternative = u"叫";
                    Take(objects, ph.body);
                    break;
                }
                // 彼を英雄と呼んだ: called him a hero, 称他为英雄.
                if (pred && VerbIs(*pred, u"叫"sv) && !objects.empty() && ph.kind == Phrase::Kind::Nominal &&
                    pred->body[0].sourceLength > 0 && m_source[pred->body[0].sourceStart] == u'呼') {
                    pred->body[0].text = u"称";
                    pred->body[0].alternative = u"稱";
                    pred->features &= ~uint32_t(kPast);  // 称…为 takes no 了
                    objects.push_back(Grammar(u"为", u"為", m));
                    Take(objects, ph.body);
                    break;
                }
                before.push_back(Grammar(u"跟", u"跟", m));
                Take(before, ph.body);
                break;
            case J::Genitive:
            case J::List:
            case J::Or:
                // しか and a negation: only. Who alone can is 只有 before the verb (管理者しか使えません:
                // 只有管理员能使用); what alone there is or is done follows it after 只 (水しか飲まない:
                // 只喝水, 百円しかない: 只有一百日元).
                if (w.surface == u"しか"sv && pred && (pred->features & kNegative) && ph.kind == Phrase::Kind::Nominal &&
                    pred->head == Phrase::Head::Verb) {
                    pred->features &= ~uint32_t(kNegative);
                    // 一度しか使えません: how many times one can, 只能使用一次.
                    const bool times = (pred->features & kPotential) && !ph.body.empty() && ph.body.back().text.size() >= 2 &&
                                       (ph.body.back().text.back() == u'次' || ph.body.back().text.back() == u'遍');
                    if (times) {
                        before.push_back(Grammar(u"只", u"只", m));
                        subjectEnd = before.size();
                        Take(objects, ph.body);
                    } else if (pred->features & kPotential) {
                        before.push_back(Grammar(u"只有", u"只有", m));
                        Take(before, ph.body);
                        subjectEnd = before.size();
                    } else {
                        before.push_back(Grammar(u"只", u"只", m));
                        Take(objects, ph.body);
                    }
                    break;
                }
                Take(before, ph.body);
                // 私の読んだ本, 君の言う通り: in a relative clause の marks who acts (我读的书).
                if (pred && pred->attributive && pred->head == Phrase::Head::Verb && w.surface == u"の"sv &&
                    &ph == &phrases.back())
                    break;
                if (!w.simplified.empty())
                    before.push_back(Grammar(w.simplified, w.traditional, m));
                break;
            default:
                Take(before, ph.body);
                break;
            }
        }
        // パスワードが違います: not what it should be (密码不对); different from something named
        // with と or より stays 不同.
        if (pred && pred->head == Phrase::Head::Verb && pred->body.size() == 1 && pred->body[0].text == u"不同"sv && hasSubject &&
            !(pred->features & kNegative) && !ComparedBefore(pred->body[0].sourceStart)) {
            pred->body[0].text = u"不对";
            pred->body[0].alternative = u"不對";
        }
        // エントリはありません: with nothing else there the topic is what there is none of (没有条目).
        // Someone who is not there is not moved: 彼はいない, 他不在.
        const auto someone = [&] {
            return !pred->body.empty() && pred->body[0].sourceLength > 0 &&
                   (m_source[pred->body[0].sourceStart] == u'い' || m_source[pred->body[0].sourceStart] == u'居');
        };
        if (pred && pred->existence && (pred->features & kNegative) && !thingAfterPlace && placeAt == SIZE_MAX &&
            objects.empty() && topicFrom < topicTo && topicTo <= before.size() && !someone()) {
            objects.insert(objects.end(), std::make_move_iterator(before.begin() + std::ptrdiff_t(topicFrom)),
                           std::make_move_iterator(before.begin() + std::ptrdiff_t(topicTo)));
            before.erase(before.begin() + std::ptrdiff_t(topicFrom), before.begin() + std::ptrdiff_t(topicTo));
            subjectEnd = subjectEnd >= topicTo ? subjectEnd - (topicTo - topicFrom) : std::min(subjectEnd, topicFrom);
        }
        if (thingAfterPlace) {
            // The place stands as the subject, the negation after it: 他没有时间.
            if (placeAt < before.size())
                before.erase(before.begin() + std::ptrdiff_t(placeAt));
            subjectEnd = before.size();
        }
        if (pred) {
            Pieces& verb = m_verb;
            Pieces& modals = m_modals;
            verb.clear();
            modals.clear();
            const bool verbal = pred->head == Phrase::Head::Verb || pred->head == Phrase::Head::Adjective;
            // 内部エラーです with nothing before it: 内部错误, a label rather than 是内部错误.
            pred->bareNoun = !hasSubject && before.empty() && ExtrasOf(pred).final.empty() &&
                             ExtrasOf(pred).nextPrefix.empty() &&
                             !(pred->features & (kConnective | kConditional | kContinuing));
            // 笑いながら手を振った: the second of two things done at once takes 一边 too, and no
            // aspect (一边笑一边挥手).
            const bool alongside = m_whileBefore && !pred->attributive && pred->head == Phrase::Head::Verb;
            const size_t whileStart = m_whileStart;
            const char16_t even = pred->attributive ? u'\0' : m_evenBefore;
            if (!pred->attributive) {
                m_whileBefore = clausePrefix.size() == 1 && clausePrefix[0].text == u"一边"sv;
                m_whileStart = m_whileBefore && &out == &m_out ? clauseStart : kNoWhileStart;
                m_evenBefore = u'\0';
            }
            if (alongside)
                pred->features &= ~uint32_t(kPast);
            if (even)
                pred->degree = true;
            RenderPredicate(*pred, verb, verbal ? &modals : nullptr);
            // 本をくれた, 私に本をくれた: 给了我书, the one who gets it after the aspect, once; but
            // before a while (ちょっと貸してくれる: 借给我一下).
            const bool onlyBriefly = pred->tail == Phrase::Tail::Briefly && verb.size() == 2 && afterVerb.empty();
            if (!verb.empty() && (verb.size() > 1 || !afterVerb.empty()) && !onlyBriefly && EndsWithGivenToMe(verb[0]))
                GivenAfterAspect(verb[0], afterVerb);
            if (whileDoing && hasSubject && subjectEnd > 1 && subjectEnd <= before.size() &&
                (before[0].text == u"一边"sv || (ForTheTopic(before[0].text) && topic))) {
                std::rotate(before.begin(), before.begin() + 1, before.begin() + std::ptrdiff_t(subjectEnd));
            }
            // 歩きながら見るのはやめなさい: what must not be done is both at once (不要一边走一边看).
            if (alongside && (pred->features & kMustNot) && whileStart != kNoWhileStart && &out == &m_out &&
                whileStart <= m_out.size())
                m_out.insert(m_out.begin() + std::ptrdiff_t(whileStart), std::make_move_iterator(modals.begin()),
                             std::make_move_iterator(modals.end()));
            else {
                if (GuessBeforeAdverb(before, subjectEnd, modals)) {
                    before.insert(before.begin() + std::ptrdiff_t(subjectEnd - 1), std::move(modals.front()));
                    modals.erase(modals.begin());
                    ++subjectEnd;
                }
                before.insert(before.begin() + std::ptrdiff_t(subjectEnd), std::make_move_iterator(modals.begin()),
                              std::make_move_iterator(modals.end()));
            }
            if (alongside)
                before.push_back(Grammar(u"一边", u"一邊"));
            // どこへ行くの？, 泳げる？: a question of speech with no one named asks the listener (你去哪儿).
            if (!hasSubject && !topic && pred->head == Phrase::Head::Verb && !pred->existence && !pred->request &&
                !pred->asksFavour && !pred->thereStands &&
                !pred->attributive && !(pred->features & (kPassive | kVolitional | kConnective | kConditional)) &&
                !verb.empty() && verb.back().sourceLength > 0 && AskedAfter(verb.back()) && !SaysPolitely() &&
                !NamesPerson(before)) {
                // 入ってもいい？: leave is asked for oneself (我可以进入吗).
                const bool asksLeave = (pred->features & kMay) && !(pred->features & kNegative);
                before.insert(before.begin() + std::ptrdiff_t(clausePrefix.size() <= before.size() ? clausePrefix.size() : 0),
                              asksLeave ? Grammar(u"我", u"我") : Grammar(u"你", u"你"));
            }
            // Before the negation and the modals: 无论谁来都别开.
            if (even)
                before.insert(before.begin() + std::ptrdiff_t(std::min(subjectEnd, before.size())),
                              even == u'都' ? Grammar(u"都", u"都") : Grammar(u"也", u"也"));
            if (pred->request) {
                // 詳細については、管理者に問い合わせてください: 关于详细信息，请咨询管理员.
                size_t at = 0;
                for (size_t k = 0; k < before.size(); ++k)
                    if (!before[k].word && before[k].text == u"，"sv)
                        at = k + 1;
                const JapaneseFunctionWord& w = *pred->request->function;
                before.insert(before.begin() + std::ptrdiff_t(at), Grammar(w.simplified, w.traditional, pred->request));
            } else if (pred->asksFavour) {
                before.insert(before.begin() + std::ptrdiff_t(subjectEnd), Grammar(u"能", u"能"));
            }
            if (toComplement && !objects.empty()) {
                before.push_back(leftBehind ? Grammar(u"把", u"把") : Grammar(u"将", u"將"));
                Take(before, objects);
            }
            if (leftBehind && verb.size() >= 2 && verb.back().text == u"了"sv) {
                afterVerb.push_back(std::move(verb.back()));
                verb.pop_back();
            }
            // 保存した: the aspect follows the verb's 到 (保存到了磁盘).
            if (toComplement && verb.size() >= 2 && verb.back().text == u"了"sv && !afterVerb.empty() &&
                afterVerb[0].text == u"到"sv) {
                afterVerb.insert(afterVerb.begin() + 1, std::move(verb.back()));
                verb.pop_back();
            }
            // 受 takes its object; alone it is 接受: 求め、受け、伝える.
            if (objects.empty() && !verb.empty() && verb.back().text == u"受"sv)
                verb.back().text = u"接受";
            // さあ、行こう: going with nowhere named is setting off (走吧).
            if ((pred->features & kVolitional) && objects.empty() && afterVerb.empty() && !verb.empty() &&
                verb[0].text == u"去"sv && verb[0].sourceLength > 0 &&
                std::count_if(verb.begin(), verb.end(), [](const Piece& piece) { return piece.sourceLength > 0; }) == 1 &&
                (before.empty() ? out.empty() || out.back().text != u"走"sv : before.back().text != u"走"sv) &&
                (m_source[verb[0].sourceStart] == u'行' || m_source[verb[0].sourceStart] == u'い'))
                verb[0].text = u"走";
            // 戻る with no place is coming back: すぐに戻ります, 马上回来.
            // 家に帰る: 回家, not 回去家.
            if (!afterVerb.empty() && afterVerb[0].text == u"家"sv)
                for (Piece& piece : verb)
                    if (piece.text == u"回去"sv) {
                        piece.text = u"回";
                        piece.alternative = {};
                    }
            // 入って with no place is coming in: 进来.
            if (objects.empty() && afterVerb.empty()) {
                for (Piece& piece : verb) {
                    if (piece.text == u"回到"sv) {
                        piece.text = u"回来";
                        piece.alternative = u"回來";
                    } else if (piece.text == u"进入"sv && (pred->request || pred->keepsOn || (pred->features & kConnective) ||
                                                          (pred->features & kVolitional))) {
                        piece.text = u"进来";
                        piece.alternative = u"進來";
                    }
                }
            }
            // 教育を受ける権利を有する: 有权受教育, the clause after 有权 rather than before 的权利.
            const size_t n = objects.size();
            if (verb.size() == 1 && verb[0].text == u"有"sv && n >= 3 && objects[n - 1].text == u"权利"sv &&
                objects[n - 2].text == u"的"sv && !objects[n - 2].word) {
                verb[0].text = u"有权";
                verb[0].alternative = u"有權";
                objects.resize(n - 2);
            }
            Take(out, verb);
            Take(out, afterVerb);
            Take(out, objects);
            // 何を言っても: whatever is done, 无论 and 都 in the clause after (无论说什么都晚).
            // 聞くたびに: each time, 都 in the clause after (每次听那首歌都想起).
            if (!clausePrefix.empty() && clausePrefix[0].text == u"每次"sv)
                m_evenBefore = u'都';
            // 雨が降っても: even so, 也 in the clause after (即使下雨也去).
            if (!clausePrefix.empty() && clausePrefix[0].text == u"即使"sv)
                for (size_t k = clauseStart; k < out.size(); ++k)
                    if (out[k].text == u"即使"sv) {
                        m_evenBefore = u'也';
                        if (std::any_of(out.begin() + std::ptrdiff_t(k + 1), out.end(), [](const Piece& piece) {
                                return AsksWithWord(piece.text) || piece.text.find(u"多么"sv) != std::u16string_view::npos;
                            })) {
                            out[k].text = u"无论";
                            out[k].alternative = u"無論";
                            m_evenBefore = u'都';
                        }
                        break;
                    }
            // A question word makes 吗 superfluous; looked for only in a question.
            bool asksWhat = false;
            // 何か食べに行こうか: 点什么 is something, no question word.
            if (pred->question)
                for (size_t k = clauseStart; k < out.size() && !asksWhat; ++k)
                    asksWhat = AsksWithWord(out[k].text) && out[k].text != u"点什么"sv;
            // 一緒に行こうか suggests rather than asks: 一起去吧; 何を食べようか wonders (吃什么呢).
            if ((pred->features & kVolitional) && pred->question) {
                if (pred->extras)
                    pred->extras->final.clear();
                pred->question = false;
                if (asksWhat)
                    Extras(*pred).final.push_back(Grammar(u"呢", u"呢"));
                asksWhat = false;
            }
            for (const Piece& p : ExtrasOf(*pred).final)
                if (!(pred->question && asksWhat))
                    out.push_back(p);
            if ((pred->features & kVolitional) && ExtrasOf(*pred).final.empty())
                out.push_back(Grammar(u"吧", u"吧", SourceOf(*pred, kVolitional)));
            if (pred->clauseSuffix) {
                const JapaneseFunctionWord& w = *pred->clauseSuffix->function;
                out.push_back(Grammar(w.simplifiedAfter, w.traditionalAfter));
            }
        } else {
            Take(out, afterVerb);
            Take(out, objects);
        }
    }

    // 聞いてる？, 本当に？: speech asks by its tone alone; Chinese writes 吗 where no word asks.
    void AskWithoutParticle(const Phrase& mark) {
        // Asked at the end of every sentence, which mostly ends with no ？: told without a call.
        if (mark.body.empty() || mark.body[0].sourceLength == 0)
            return;
        const char16_t c = m_source[mark.body[0].sourceStart];
        if (c == u'？' || c == u'?')
            AskUnlessAsked();
    }
    // The rest of AskWithoutParticle, for a sentence that ends with ？.
    void AskUnlessAsked() {
        if (!m_sentenceHasContent || m_sentenceStart >= m_out.size() || !m_out.back().word)
            return;
        for (size_t k = m_sentenceStart; k < m_out.size(); ++k)
            if (m_out[k].text == u"请"sv)
                return;  // 開けてくれますか？: a request, 请打开窗？
        // それともコーヒー？: the other choice asks by 还是 itself (还是咖啡？).
        if (m_out[m_sentenceStart].text == u"还是"sv)
            return;
        // Only a piece with the first character of one of the words may hold it: most are
        // told by their characters before any word is looked for.
        static constexpr CharacterList kFirsts(u"吗吧呢嘛啊什谁哪怎为多几如难要");
        for (size_t k = m_sentenceStart; k < m_out.size(); ++k) {
            const std::u16string_view text = m_out[k].text;
            if (std::none_of(text.begin(), text.end(), [](char16_t c) { return kFirsts.Has(c); }))
                continue;
            for (std::u16string_view q : {u"吗"sv, u"吧"sv, u"呢"sv, u"嘛"sv, u"啊"sv, u"什么"sv, u"谁"sv, u"哪"sv, u"怎么"sv, u"为什么"sv,
                                          u"多少"sv, u"多久"sv, u"几"sv, u"如何"sv, u"难道"sv, u"要不要"sv})
                if (text.find(q) != std::u16string_view::npos)
                    return;
        }
        m_out.push_back(Grammar(u"吗", u"嗎"));
    }

    // あの, この as a phrase of their own, before a relative clause.
    bool IsDemonstrativePhrase(const Phrase& q) const {
        if (q.kind != Phrase::Kind::Nominal || q.marker || q.body.size() != 1 || q.body[0].sourceLength != 2)
            return false;
        return IsDemonstrative(m_source.substr(q.body[0].sourceStart, 2));
    }

    bool IsNominaliser(const Phrase& p) const {
        if (p.body.empty() || p.body[0].sourceLength == 0)
            return false;
        const std::u16string_view surface = m_source.substr(p.body[0].sourceStart, p.body[0].sourceLength);
        return surface == u"こと"sv || surface == u"事"sv || surface == u"の"sv;
    }

    // The modifier before a phrase's own pieces, left empty: the phrase's few pieces are put
    // after the modifier's and the phrase takes the whole, so that the modifier is not copied.
    static void PutAfterModifier(Phrase& p, Pieces& modifier) {
        modifier.insert(modifier.end(), p.body.begin(), p.body.end());
        p.body.swap(modifier);
        modifier.clear();
    }

    void AssembleClauses() {
        PhraseList& current = m_kept.current;
        current.clear();
        current.reserve(m_phrases.size());
        Pieces &modifier = m_kept.modifier, &nextPrefix = m_kept.nextPrefix, &quote = m_kept.quote,
               &asking = m_kept.asking;
        modifier.clear();
        nextPrefix.clear();
        quote.clear();
        asking.clear();
        bool modifierCounted = false;  // the modifier begins with a demonstrative that counts its noun
        bool quoteAsks = false;        // the quote is a question a verb checks or knows (…か確認する)
        bool quoteOrders = false;      // the quote is what a verb orders (…ように言う)
        // 強いモンスターがいるので注意して: a reason or a concession with no comma after it in
        // the source takes one before the clause that follows (因为…，请注意).
        bool commaOwed = false;
        auto flush = [&](Phrase* pred) {
            // Most sentences end with a clause of nothing, which says nothing: left before any rule.
            if (!pred && current.empty()) {
                commaOwed = false;
                return;
            }
            // Most predicates have no extras, told by one test.
            const PhraseExtras* extras = pred ? pred->extras : nullptr;
            const bool owesComma = extras && !extras->clausePrefix.empty() &&
                                   (extras->clausePrefix[0].text == u"因为"sv || extras->clausePrefix[0].text == u"虽然"sv);
            if (nextPrefix.empty()) {
                RenderClause(current, pred, m_out);
            } else {
                // 但是 … goes before the next clause only if there is one.
                Pieces& clause = m_clause;
                clause.clear();
                RenderClause(current, pred, clause);
                if (!clause.empty()) {
                    Take(m_out, nextPrefix);
                    nextPrefix.clear();
                }
                Take(m_out, clause);
            }
            current.clear();
            if (pred && ((pred->extras && !pred->extras->nextPrefix.empty()) || !nextPrefix.empty()))
                nextPrefix = ExtrasOf(*pred).nextPrefix;  // mostly none, which needs no copy
            commaOwed = owesComma;
        };
        for (Phrase& p : m_phrases) {
            if (commaOwed && p.kind != Phrase::Kind::Mark && p.kind != Phrase::Kind::Blank) {
                Piece comma = Grammar(u"，", u"，");
                comma.word = false;
                m_out.push_back(comma);
            }
            commaOwed = false;
            if (p.kind == Phrase::Kind::Nominal || p.kind == Phrase::Kind::Predicate || p.kind == Phrase::Kind::Adverb)
                m_sentenceHasContent = true;
            switch (p.kind) {
            case Phrase::Kind::Nominal:
                if (!modifier.empty() && IsNominaliser(p) && modifier.back().sourceLength == 0 &&
                    modifier.back().text == u"的"sv) {
                    // 促進すること: the clause stands as the noun, without 的事.
                    modifier.pop_back();
                    p.body.erase(p.body.begin());
                }
                // 雨がやんだ後、: the time after what happened (雨停了以后), no 的.
                if (!modifier.empty() && modifier.back().text == u"的"sv && modifier.back().sourceLength == 0 &&
                    p.body.size() == 1 && p.body[0].sourceLength == 1 && m_source[p.body[0].sourceStart] == u'後') {
                    modifier.pop_back();
                    p.body[0].text = u"以后";
                    p.body[0].alternative = u"以後";
                    p.timeNoun = true;
                }
                if (!modifier.empty()) {
                    const size_t modifierPieces = modifier.size();
                    PutAfterModifier(p, modifier);
                    if (modifierCounted && p.body.size() > modifierPieces)
                        CountWithMeasure(p.body.front(), p.body[modifierPieces]);
                }
                modifierCounted = false;
                if (p.attributive) {
                    modifier.swap(p.body);
                    break;
                }
                current.push_back(p);
                break;
            case Phrase::Kind::Predicate:
                if (!modifier.empty() && p.head == Phrase::Head::Noun && IsNominaliser(p) &&
                    modifier.back().sourceLength == 0 && modifier.back().text == u"的"sv) {
                    // 聴くことです: the clause itself is what it is (是听音乐).
                    modifier.pop_back();
                    p.body.erase(p.body.begin());
                }
                if (!modifier.empty() && p.head == Phrase::Head::Noun) {
                    // 読んだ本です: the relative clause stays with its noun.
                    PutAfterModifier(p, modifier);
                }
                if (!modifier.empty()) {
                    // A modifier with no noun after it stands as it is.
                    Phrase& loose = m_kept.made.emplace_back(&m_kept.bodies);
                    loose.body.swap(modifier);
                    modifier.clear();
                    current.push_back(loose);
                }
                if (p.attributive) {
                    // A relative clause: its phrases back to the topic of the sentence, or to a
                    // demonstrative before it, which points at the noun and leaves what precedes
                    // it to the main clause (ついにあの失われた剣を見つけた: 终于找到了那把丢失的剑).
                    size_t from = current.size();
                    Phrase* demonstrative = nullptr;
                    while (from > 0) {
                        Phrase& q = current[from - 1];
                        if (q.MarkedBy(J::Topic) ||
                            q.kind == Phrase::Kind::Mark || q.kind == Phrase::Kind::Link)
                            break;
                        if (IsDemonstrativePhrase(q)) {
                            demonstrative = &q;
                            break;
                        }
                        --from;
                    }
                    PhraseList& inner = m_kept.inner;
                    current.MoveTail(from, inner);
                    if (demonstrative)
                        current.pop_back();  // it goes with the modifier
                    RenderClause(inner, &p, modifier);
                    inner.clear();
                    if (demonstrative) {
                        modifier.insert(modifier.begin(), demonstrative->body.front());
                        modifierCounted = true;
                    }
                    // The 的 of a relative clause that can follow 有权, told apart from an
                    // adjective's: not a word.
                    Piece relative = Grammar(u"的", u"的");
                    relative.word = (p.features & (kNegative | kPotential | kMustNot)) != 0;
                    modifier.push_back(std::move(relative));
                    break;
                }
                if (p.quoted) {
                    // 彼は…と言った: the topic speaks, and what is said follows the verb (他说…).
                    // But 彼は来ないと思う: thinking in the present is the speaker's own, and the
                    // topic belongs to what is thought (我想他不来), unless it is the speaker
                    // (私は…と思う); and a time (明日は…と思う) never speaks.
                    Phrase* speaker = nullptr;
                    const Phrase* topic = !current.empty() && current.front().marker &&
                                                  current.front().MarkedBy(J::Topic)
                                              ? &current.front()
                                              : nullptr;
                    const bool firstPerson = topic && topic->body.size() == 1 &&
                                             (topic->body.front().text == u"我"sv || topic->body.front().text == u"我们"sv);
                    const bool spoken = topic && !topic->timeNoun && (firstPerson || !p.thoughtNow);
                    if (spoken) {
                        speaker = &current.front();
                        current.pop_front();
                    }
                    quote.clear();
                    quoteAsks = p.embeddedQuestion;
                    quoteOrders = p.ordered;
                    // ファイルが存在するか: 是否 before the verb, unless a word of it asks (谁来).
                    if (p.embeddedQuestion &&
                        std::none_of(current.begin(), current.end(), [](const Phrase& ph) {
                            return std::any_of(ph.body.begin(), ph.body.end(),
                                               [](const Piece& piece) { return AsksWithWord(piece.text); });
                        })) {
                        Phrase& whether = m_kept.made.emplace_back(&m_kept.bodies);
                        whether.kind = Phrase::Kind::Adverb;
                        whether.body.push_back(Grammar(u"是否", u"是否"));
                        current.push_back(whether);
                    }
                    RenderClause(current, &p, quote);
                    current.clear();
                    if (spoken)
                        current.push_back(*speaker);
                    break;
                }
                if (!quote.empty()) {
                    // と言っていた: what someone had said, neither going on nor 了 (他说不来).
                    if ((p.features & kPast) && VerbIs(p, u"说"sv))
                        p.features &= ~uint32_t(kProgressive);
                    // 早く帰るように言った: telling someone to do it is 叫 (叫我早点回去).
                    if (quoteOrders && VerbIs(p, u"说"sv)) {
                        p.body.front().text = u"叫";
                        p.body.front().alternative = u"叫";
                    }
                    quoteOrders = false;
                    p.features &= ~uint32_t(kPast);
                    // まだ会社にいると思います: with no one named, the speaker thinks (我想…).
                    const bool named = std::any_of(current.begin(), current.end(), [](const Phrase& ph) {
                        return ph.kind == Phrase::Kind::Nominal && ph.marker && !ph.timeNoun &&
                               (ph.MarkedBy(J::Topic) || ph.MarkedBy(J::Subject));
                    });
                    // どちらがいいと思いますか: asked, the thought is the listener's (你觉得哪个好), and
                    // 吗 closes what is thought, unless a word of it asks.
                    const bool thinks = VerbIs(p, u"想"sv, u"认为"sv, u"觉得"sv);
                    const bool asked = thinks && p.question;
                    if (!named && thinks) {
                        Phrase& speaker = m_kept.made.emplace_back(&m_kept.bodies);
                        speaker.body.push_back(asked ? Grammar(u"你", u"你") : Grammar(u"我", u"我"));
                        current.push_front(speaker);
                    }
                    if (asked) {
                        p.body.front().text = u"觉得";
                        p.body.front().alternative = u"覺得";
                        if (p.extras)
                            Take(asking, p.extras->final);
                    }
                    // 誰が来るか知っていますか: the question of the knowing closes the sentence
                    // (你知道谁来吗).
                    if (quoteAsks && p.extras)
                        Take(asking, p.extras->final);
                    // 来るかどうか分からない: not knowing (不知道), not failing to understand;
                    // 何があったのか教えて: telling (告诉我), not teaching.
                    if (quoteAsks && VerbIs(p, u"明白"sv)) {
                        p.body.front().text = u"知道";
                        p.body.front().alternative = u"知道";
                    } else if (quoteAsks && VerbIs(p, u"教"sv, u"教给我"sv)) {
                        const bool toMe = p.body.front().text.size() > 1 || (p.features & kRequest) || p.request;
                        p.body.front().text = toMe ? u"告诉我" : u"告诉";
                        p.body.front().alternative = toMe ? u"告訴我" : u"告訴";
                    }
                    flush(&p);
                    const bool asksWhat = std::any_of(quote.begin(), quote.end(),
                                                      [](const Piece& piece) { return AsksWithWord(piece.text); });
                    Take(m_out, quote);
                    if (!asksWhat || quoteAsks)
                        Take(m_out, asking);
                    quoteAsks = false;
                    asking.clear();
                    break;
                }
                flush(&p);
                break;
            case Phrase::Kind::Mark:
                if (p.sentenceEnd) {
                    if (!modifier.empty()) {
                        Phrase& loose = m_kept.made.emplace_back(&m_kept.bodies);
                        loose.body.swap(modifier);
                        modifier.clear();
                        current.push_back(loose);
                    }
                    // A quote no verb took (有効かどうか。) stands as it is rather than being lost.
                    Take(m_out, quote);
                    quoteAsks = false;
                    flush(nullptr);
                    // これは誰の鞄ですか。: Chinese ends a question with ？.
                    if (m_lastClauseAsks && !p.body.empty() && p.body[0].text == u"。"sv)
                        p.body[0].text = u"？";
                    AskWithoutParticle(p);
                    m_lastClauseAsks = false;
                    m_sentenceHasContent = false;
                    Take(m_out, p.body);
                    m_sentenceStart = m_out.size();
                } else if (current.empty()) {
                    Take(m_out, p.body);
                } else {
                    current.push_back(p);
                }
                break;
            default:
                // でも、, はい、: a word that opens the sentence with its comma stays before the
                // clause, whatever the clause puts first (但是，不去).
                // So does one that ends in は, a topic of its own (詳しくは: 详细信息请参照帮助).
                if (p.kind == Phrase::Kind::Link && current.empty() && modifier.empty() && &p != &m_phrases.back() &&
                    ((&p)[1].kind == Phrase::Kind::Mark ||
                     (!p.body.empty() && p.body[0].sourceLength > 1 &&
                      m_source[p.body[0].sourceStart + p.body[0].sourceLength - 1] == u'は'))) {
                    Take(m_out, p.body);
                    break;
                }
                current.push_back(p);
                break;
            }
        }
        if (!modifier.empty()) {
            Phrase& loose = m_kept.made.emplace_back(&m_kept.bodies);
            loose.body.swap(modifier);
            current.push_back(loose);
        }
        Take(m_out, quote);
        flush(nullptr);
    }

    const TokenRange m_tokens;
    std::u16string_view m_source;
    const CCharacterTables& m_tables;
    TextArena& m_arena;
    Pieces& m_out;
    Pieces &m_clause, &m_afterVerb, &m_objects, &m_verb, &m_modals;
    JapaneseToChinesePhrases& m_kept;
    std::vector<Phrase>& m_phrases;
    bool m_whileBefore = false;  // the clause rendered last was done while (一边)
    static constexpr size_t kNoWhileStart = SIZE_MAX;
    size_t m_whileStart = kNoWhileStart;  // where in m_out that clause begins, when it went there
    char16_t m_evenBefore = 0;   // the clause rendered last was even so (即使: 也) or whatever is done (无论: 都)
    bool m_lastClauseAsks = false;  // the clause rendered last, or the sentence so far, asks
    QuoteToMove m_quote;
    size_t m_sentenceStart = 0;       // where the sentence being rendered begins in m_out
    bool m_sentenceHasContent = false;  // it has a noun or a predicate, not only a cry

    static JapaneseToChinesePhrases& Kept(JapaneseToChineseBuffers& buffers) {
        if (!buffers.phrases)
            buffers.phrases = std::make_unique<JapaneseToChinesePhrases>();
        return *buffers.phrases;
    }
};

} // namespace

void TranslateJapaneseTokens(const std::vector<JapaneseToken>& tokens, std::u16string_view source,
                             const CCharacterTables& tables, TextArena& arena, Pieces& out,
                             JapaneseToChineseBuffers& buffers) {
    CJcTransfer(tokens, source, tables, arena, out, buffers).Run();
}

} // namespace transfer
