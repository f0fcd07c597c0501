// One translation engine and the exchanges of its functions with their callers' buffers.
#include "TransferEngine.h"

#include "BlankPlacement.h"
#include "ChineseAnalyzer.h"
#include "ChineseComplements.h"
#include "ChineseScript.h"
#include "ChineseToJapanese.h"
#include "JapaneseAnalyzer.h"
#include "JapanesePoliteEndings.h"
#include "JapaneseToChinese.h"
#include "Punctuation.h"
#include "SentenceSplit.h"
#include "SourceText.h"

#include <cstring>
#include <iterator>
#include <limits>

namespace transfer {

namespace {

// True when a zero byte lies within the first size bytes, so the fixed-size field holds a
// terminated string; Configure refuses a config in which any of its four path fields lacks one.
bool EndsInside(const char* field, size_t size) { return std::memchr(field, 0, size) != nullptr; }

// The code pages of a call as the engine works with them, 0 where the call gave one it
// cannot use. An unspecified Chinese source is GB2312.
struct CodePages {
    int32_t source = 0;
    int32_t target = 0;
};

// Each direction accepts one Japanese page and a set of Chinese ones, with 0 meaning the default.
// For example, Japanese to Chinese with target 0 gives GB2312, and a target of 950 stays 950.
// Chinese to Japanese with source 932 gives source 0, which every caller treats as a refusal.
CodePages Resolve(TransDirection direction, const TransMode& mode) {
    CodePages cp;
    if (direction == kJapaneseToChinese) {
        cp.source = mode.m_nSourceCodePage == 0 || mode.m_nSourceCodePage == kShiftJis ? kShiftJis : 0;
        const int32_t t = mode.m_nTargetCodePage;
        // Only the Japanese-to-Chinese direction can target the Hanvell page; the other direction
        // always targets Shift-JIS.
        cp.target = t == 0 ? kGb2312 : (t == kGb2312 || t == kBig5 || t == kHanvellSimplified) ? t : 0;
    } else {
        const int32_t s = mode.m_nSourceCodePage;
        // A Chinese source may be GB2312 or Big5; Hanvell is accepted only as a target.
        cp.source = s == 0 ? kGb2312 : (s == kGb2312 || s == kBig5) ? s : 0;
        cp.target = mode.m_nTargetCodePage == 0 || mode.m_nTargetCodePage == kShiftJis ? kShiftJis : 0;
    }
    return cp;
}

// Only the mode number and the two code pages are compared. A call differing in other fields, such
// as the wish for word records, reuses the cached translation, which always carries its records.
bool SameMode(const TransMode& a, const TransMode& b) {
    return a.m_nMode == b.m_nMode && a.m_nSourceCodePage == b.m_nSourceCodePage &&
           a.m_nTargetCodePage == b.m_nTargetCodePage;
}

// Writes the bytes and the terminator, or asks for the size needed.
int32_t Deliver(const std::string& bytes, char* output, int32_t* outputSize) {
    // A byte count at or above INT32_MAX could not be reported with its terminator added, so it is
    // refused before the addition.
    if (bytes.size() >= size_t(std::numeric_limits<int32_t>::max()))
        return kEngineBadArguments;
    const int32_t needed = int32_t(bytes.size()) + 1;
    // The needed size counts the terminator. For example, 5 bytes against *outputSize 5 gives
    // needed 6, writes 6 back and copies nothing.
    if (*outputSize < needed) {
        *outputSize = needed;
        return kEngineOutputTooSmall;
    }
    // A null buffer is caught only after the size check, so a caller can pass null with size 0 to
    // learn the size.
    if (!output)
        return kEngineBadArguments;
    std::memcpy(output, bytes.data(), bytes.size());
    output[bytes.size()] = '\0';
    *outputSize = int32_t(bytes.size());
    return 0;
}

} // namespace

// Working storage kept across calls, so that vectors, strings and arena blocks keep their capacity
// from one translation to the next. It is held through a pointer, so const methods can still fill
// it.
struct CTransferEngine::Buffers {
    std::vector<JapaneseToken> japaneseTokens;
    JapaneseAnalysisBuffers japanese;
    JapaneseToChineseBuffers japaneseToChinese;
    std::vector<ChineseToken> chineseTokens;
    ChineseAnalysisBuffers chinese;
    ChineseToJapaneseBuffers chineseToJapanese;
    std::u16string source;
    SplitText split;
    std::u16string sentence;
    std::vector<SourceRun> runs;
    TextArena arena;  // the text the pieces compose
    Pieces pieces;
    BlankPlacementBuffers blanks;
    CReadableChinese readableSimplified, readableTraditional;
};

// Each of the three user dictionary slots is created for the engine's direction at once, so the
// m_userDics pointers are never null. Segmentation stays at the direction's default until
// Configure.
CTransferEngine::CTransferEngine(TransDirection direction, std::filesystem::path systemFolder)
    : m_direction(direction), m_systemFolder(std::move(systemFolder)),
      m_segmentation(DefaultSegmentation(direction)), m_buffers(std::make_unique<Buffers>()) {
    for (auto& dic : m_userDics)
        dic = std::make_unique<CUserDictionary>(direction);
}

CTransferEngine::~CTransferEngine() = default;

// Loading is tried once only. After a failure m_bLoadTried makes every later call return false at
// once, without touching the disk again.
bool CTransferEngine::EnsureLoaded() {
    if (m_tables.IsLoaded() && m_system.IsLoaded())
        return true;
    if (m_bLoadTried)
        return false;
    m_bLoadTried = true;
    // The character tables come first, as both directions and ConvertKanzi need them; a failure
    // here leaves the dictionary unloaded.
    if (!m_tables.Load(m_systemFolder / "KANJI.TBL"))
        return false;
    // The direction picks the main dictionary file and the names of its index and data parts.
    if (m_direction == kJapaneseToChinese)
        return m_system.Load(m_systemFolder / "JCMAIN", "JSYI", "JSYD");
    return m_system.Load(m_systemFolder / "CJMAIN", "CSYI", "CSYD");
}

bool CTransferEngine::Configure(const TransConfig& config,
                                const std::array<std::filesystem::path, 3>& userDics) {
    // All four fixed fields are checked for a terminator before anything is loaded or changed, so
    // a refused config leaves the engine as it was.
    if (!EndsInside(config.m_szUserDic1, sizeof config.m_szUserDic1) ||
        !EndsInside(config.m_szUserDic2, sizeof config.m_szUserDic2) ||
        !EndsInside(config.m_szUserDic3, sizeof config.m_szUserDic3) ||
        !EndsInside(config.m_szLogFileName, sizeof config.m_szLogFileName))
        return false;
    if (!EnsureLoaded())
        return false;
    // The number of alternatives is taken from the config only for Chinese to Japanese; otherwise,
    // or when it is 0 or negative, it is 1.
    m_nTransHomo = m_direction == kChineseToJapanese ? config.m_nTransHomo : 1;
    if (m_nTransHomo <= 0)
        m_nTransHomo = 1;
    m_segmentation = SegmentationOf(config);
    // The dictionaries opened are the paths passed in userDics, not the names in the config's
    // fields.
    OpenUserDics(userDics);
    return true;
}

bool CTransferEngine::CheckUserDic(const std::filesystem::path& base) {
    return CUserDictionary::Check(base, m_direction);
}

UserDicResult CTransferEngine::CreateUserDic(const std::filesystem::path& base) {
    return CUserDictionary::Create(base, m_direction);
}

int32_t CTransferEngine::OpenUserDics(const std::array<std::filesystem::path, 3>& bases) {
    // The generation is raised before anything else, so the cached translation in Transfer is
    // invalid even when loading fails and every slot is only closed.
    ++m_nGeneration;
    int32_t opened = 0;
    if (!EnsureLoaded()) {
        CloseUserDics();
        return 0;
    }
    for (size_t i = 0; i < 3; ++i) {
        m_userDics[i]->Close();
        // Each slot is closed before it is reopened; an empty path leaves it closed, and the count
        // returned is of the slots that opened.
        if (!bases[i].empty() && m_userDics[i]->Open(bases[i], m_tables))
            ++opened;
    }
    return opened;
}

void CTransferEngine::CloseUserDics() {
    // Raising the generation makes the next Transfer translate again without the closed
    // dictionaries.
    ++m_nGeneration;
    for (auto& dic : m_userDics)
        dic->Close();
}

int32_t CTransferEngine::AddUserEntry(size_t slot, const uint8_t* record) {
    // A bad slot, a null record or an engine that cannot load all report NotADictionary as the
    // number returned.
    if (slot >= m_userDics.size() || !record || !EnsureLoaded())
        return int32_t(UserDicResult::NotADictionary);
    // An added entry can change any translation, so the cached one is invalidated.
    ++m_nGeneration;
    return m_userDics[slot]->Add(record, m_tables);
}

CUserDictionary* CTransferEngine::UserDic(size_t slot) {
    return slot < m_userDics.size() && m_userDics[slot]->IsOpen() ? m_userDics[slot].get() : nullptr;
}

// Character-for-character conversion: kanji go through the table map chosen by direction and
// script, and other characters through the target's punctuation mapping. The result is one piece
// with word false and sourceLength 0, so EncodeTarget makes no word record for it.
Pieces CTransferEngine::KanziPieces(const std::u16string& text, bool toJapanese, bool traditional) const {
    const CharMap map = toJapanese ? (traditional ? CharMap::TraditionalToJapanese
                                                  : CharMap::SimplifiedToJapanese)
                                   : (traditional ? CharMap::JapaneseToTraditional
                                                  : CharMap::JapaneseToSimplified);
    Piece piece;
    piece.word = false;
    // The text lives in the arena until its next Clear. For empty text Allocate returns null, the
    // loop never touches it, and the view is empty.
    char16_t* at = m_buffers->arena.Allocate(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        at[i] = IsKanji(ch) ? m_tables.Map(map, ch) : toJapanese ? JapanesePunctuation(ch) : ChinesePunctuation(ch);
    }
    piece.text = std::u16string_view(at, text.size());
    return {piece};
}

void CTransferEngine::FollowUserDics() {
    // The three slots are gathered in order into m_userWords, which Stack then offers ahead of the
    // system dictionary.
    m_userWords.Follow({m_userDics[0].get(), m_userDics[1].get(), m_userDics[2].get()}, m_tables);
}

DictionaryStack CTransferEngine::Stack() const {
    DictionaryStack dics;
    // The user layer is given only when it holds entries, so lookups skip an empty one; the system
    // words are always given.
    if (m_userWords.EntryCount() > 0)
        dics.userDics = &m_userWords;
    dics.system = &m_system.Words();
    return dics;
}

// Counts source characters by how analysis would treat them, without translating. It uses none of
// the engine's buffers and leaves the cache alone. An unusable code page or a failed load gives
// all counts zero.
Coverage CTransferEngine::Measure(const TransMode& mode, const std::string& source) {
    Coverage coverage;
    const CodePages cp = Resolve(m_direction, mode);
    if (!cp.source || !EnsureLoaded())
        return coverage;
    std::u16string text = m_tables.Page(cp.source)->Decode(source.data(), source.size()).text;
    // A Big5 Chinese source is looked up in its simplified form, as the dictionaries are.
    if (m_direction == kChineseToJapanese && cp.source == kBig5)
        text = m_tables.Map(CharMap::TraditionalToSimplified, text);
    FollowUserDics();
    const DictionaryStack dics = Stack();
    // Punctuation, spaces and line breaks count for nothing. The other characters of a token go to
    // one tally by its type. For example, a Function token 的 of length 1 adds 1 to grammar, and
    // any type not named adds to carried.
    auto count = [&](const std::u16string& sentence, TokenType type, size_t start, size_t length) {
        size_t n = 0;
        for (size_t i = start; i < start + length; ++i) {
            const CharClass c = ClassOf(sentence[i]);
            n += c != CharClass::Punctuation && c != CharClass::Space && c != CharClass::LineBreak;
        }
        switch (type) {
        case TokenType::Word: coverage.dictionary += n; break;
        case TokenType::Function: coverage.grammar += n; break;
        case TokenType::UnknownKanji: coverage.converted += n; break;
        default: coverage.carried += n; break;
        }
    };
    // Only sentence spans and text runs are counted; the rest of the text is in none of the
    // tallies.
    const SplitText split = SplitSentences(text, m_direction, m_segmentation);
    for (const TextSpan& span : split.spans) {
        if (!span.sentence)
            continue;
        const std::u16string sentence = split.text.substr(span.start, span.length);
        for (const SourceRun& run : CutIntoRuns(sentence)) {
            if (run.kind != RunKind::Text)
                continue;
            const std::u16string_view part = std::u16string_view(sentence).substr(run.start, run.length);
            if (m_direction == kJapaneseToChinese) {
                // Tokens carry offsets into the whole sentence, as run.start is passed, which is
                // why count indexes the sentence rather than the part.
                for (const JapaneseToken& t : AnalyzeJapanese(part, run.start, dics))
                    count(sentence, t.type, t.start, t.length);
            } else {
                for (const ChineseToken& t : AnalyzeChinese(part, run.start, dics))
                    count(sentence, t.type, t.start, t.length);
            }
        }
    }
    return coverage;
}

std::u16string_view CTransferEngine::CarriedOver(std::u16string_view text, int32_t targetCodePage,
                                                 int32_t sourceCodePage) const {
    // The Hanvell target is tested against the GB2312 page. A character the target page can encode
    // is kept as it is; any other goes through the map of the direction and script, and the result
    // lives in the arena.
    const CCodePage* page = m_tables.Page(targetCodePage == kHanvellSimplified ? kGb2312 : targetCodePage);
    const CharMap map = m_direction == kJapaneseToChinese
                            ? (targetCodePage == kBig5 ? CharMap::JapaneseToTraditional
                                                       : CharMap::JapaneseToSimplified)
                            : (sourceCodePage == kBig5 ? CharMap::TraditionalToJapanese
                                                       : CharMap::SimplifiedToJapanese);
    char16_t* out = m_buffers->arena.Allocate(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = page->CanEncode(text[i]) ? text[i] : m_tables.Map(map, text[i]);
    return {out, text.size()};
}

namespace {

// Speech that Japanese says otherwise: a verb said twice (救救我, 看看) is the verb once, and
// the one spoken to is no subject (你在听吗: 聞いているか).
// 只有管理员才能使用: 才能 before a verb is 才 and 能, not talent.
void SplitOnlyThenCan(std::vector<ChineseToken>& tokens, std::u16string_view source) {
    // A two-character word 才能 followed by a function word or by a word other than a noun becomes
    // two one-character function tokens. For example, [只有][管理员][才能][使用] becomes
    // [只有][管理员][才][能][使用]; ++k steps over the token just inserted.
    for (size_t k = 0; k + 1 < tokens.size(); ++k) {
        const ChineseToken& t = tokens[k];
        if (t.type != TokenType::Word || t.length != 2 || source[t.start] != u'才' || source[t.start + 1] != u'能' ||
            !(tokens[k + 1].type == TokenType::Function ||
              (tokens[k + 1].type == TokenType::Word && tokens[k + 1].wordClass != 'N')))
            continue;
        // The two function-word entries are looked up once, on the first split.
        static const ChineseFunctionWord* const only = ChineseFunctionWordOf(u"才");
        static const ChineseFunctionWord* const can = ChineseFunctionWordOf(u"能");
        ChineseToken first, second;
        first.type = second.type = TokenType::Function;
        first.source = second.source = WordSource::Grammar;
        first.start = t.start;
        second.start = t.start + 1;
        first.length = second.length = 1;
        first.function = only;
        second.function = can;
        tokens[k] = std::move(first);
        tokens.insert(tokens.begin() + long(k + 1), std::move(second));
        ++k;
    }
}

// 吧 ending what the one spoken to is told (你先走吧): asked of them, 先に行って, not suggested.
const ChineseFunctionWord kAskedOfYou{u"吧", ChineseFunction::Final, kZhRequest | kZhPlainRequest, u""};

// Compacts the tokens in place, with out as the write index. A continue without ++out drops the
// token, and tokens[out - 1] is the last token kept, which may differ from tokens[k - 1].
void TidySpokenChinese(std::vector<ChineseToken>& tokens, std::u16string_view source) {
    SplitOnlyThenCan(tokens, source);
    auto surface = [&](const ChineseToken& t) { return source.substr(t.start, t.length); };
    size_t out = 0;
    for (size_t k = 0; k < tokens.size(); ++k) {
        ChineseToken& t = tokens[k];
        if (out > 0) {
            ChineseToken& before = tokens[out - 1];
            // A one-character verb said twice in adjacent positions (看看) widens the kept one to
            // length 2 and drops the second.
            if (t.type == TokenType::Word && before.type == TokenType::Word && t.length == 1 &&
                before.length == 1 && t.wordClass == 'V' && surface(t) == surface(before) &&
                before.start + 1 == t.start) {
                before.length = 2;
                continue;
            }
        }
        // 批评了一顿, 一顿晚饭: a bout or a meal's count, which Japanese leaves unsaid.
        if (out > 0 && t.Is(ChineseFunction::Measure) && surface(t) == u"顿" &&
            tokens[out - 1].type == TokenType::Word && surface(tokens[out - 1]) == u"一") {
            --out;
            continue;
        }
        // 一把钥匙: after a number 把 counts.
        if (out > 0 && t.Is(ChineseFunction::Disposal) && surface(t) == u"把" &&
            (tokens[out - 1].type == TokenType::Number || tokens[out - 1].Is(ChineseFunction::Demonstrative) ||
             (tokens[out - 1].type == TokenType::Word && tokens[out - 1].wordClass == 'U'))) {
            // 把 after a number, a demonstrative or a U-class word is retagged as a measure, so the
            // disposal rules below no longer see it as Disposal.
            t.function = ChineseMeasureAfterNumber(u"把");
        }
        // Adverbs and adjectives of up to three characters only: 一会儿, 很久, 快.
        if (t.type == TokenType::Word && (t.wordClass == 'F' || t.wordClass == 'A') && t.length <= 3) {
            const char16_t first = source[t.start];
            // 休息一会儿, 走了很久, 找了半天: how long, after the verb, goes before it as Japanese
            // says it.
            if (t.wordClass == 'F' && t.length >= 2 && out > 0 &&
                (first == u'一' || first == u'很' || first == u'好' || first == u'半') &&
                (surface(t) == u"一会儿" || surface(t) == u"一会" || surface(t) == u"很久" || surface(t) == u"好久" ||
                 surface(t) == u"半天")) {
                // With an aspect token kept after the verb, the verb lies one further back. Kept
                // tokens from the verb onward shift right by one and the duration takes the verb's
                // slot. For example, [走][了] with 很久 becomes [很久][走][了]. t is moved out first, as
                // with out equal to k the shift overwrites its slot.
                size_t verb = out - 1;
                if (verb > 0 && tokens[verb].Is(ChineseFunction::Aspect))
                    --verb;
                if (tokens[verb].type == TokenType::Word && tokens[verb].wordClass == 'V') {
                    ChineseToken how = std::move(t);
                    for (size_t j = out; j > verb; --j)
                        tokens[j] = std::move(tokens[j - 1]);
                    tokens[verb] = std::move(how);
                    ++out;
                    continue;
                }
            }
            // 天快黑了, 快到了: 快 before what comes with 了 at the end is soon, もうすぐ.
            if (first == u'快' && t.length == 1 && k + 2 < tokens.size() && tokens[k + 1].type == TokenType::Word &&
                tokens[k + 1].wordClass == 'V') {
                // The clause runs up to punctuation or a Final token. 快 becomes 快要 when the
                // clause's last token ends in 了 and is an aspect, or when the clause is just 快 and
                // one two-character word ending in 了. For example, [天][快][黑][了]: the last token,
                // 了, is an aspect.
                size_t end = k + 1;
                while (end < tokens.size() && tokens[end].type != TokenType::Punctuation &&
                       !tokens[end].Is(ChineseFunction::Final))
                    ++end;
                static const ChineseFunctionWord* const soon = ChineseFunctionWordOf(u"快要");
                const std::u16string_view last = surface(tokens[end - 1]);
                if (soon && last.back() == u'了' &&
                    (tokens[end - 1].Is(ChineseFunction::Aspect) || (end == k + 2 && last.size() == 2))) {
                    t.type = TokenType::Function;
                    t.function = soon;
                    t.source = WordSource::Grammar;
                }
            }
        }
        // 带把伞吧: 把 between a verb and the noun that ends the clause counts it (one), which
        // Japanese leaves unsaid; it puts no object before the verb.
        if (t.type == TokenType::Function && out > 0 && t.Is(ChineseFunction::Disposal) && surface(t) == u"把" && k + 1 < tokens.size() &&
            tokens[out - 1].type == TokenType::Word && tokens[out - 1].wordClass == 'V' &&
            tokens[k + 1].type == TokenType::Word && tokens[k + 1].wordClass == 'N' &&
            (k + 2 == tokens.size() || tokens[k + 2].type == TokenType::Punctuation ||
             tokens[k + 2].Is(ChineseFunction::Final)))
            continue;
        // 除了他以外: 除了 says 以外 already.
        if (t.type == TokenType::Word && t.length == 2 && source[t.start + 1] == u'外' &&
            (source[t.start] == u'以' || source[t.start] == u'之')) {
            // The search stops at the clause's punctuation, so 除了 in an earlier clause leaves 以外
            // in place.
            bool besides = false;
            for (size_t b = out; b > 0 && tokens[b - 1].type != TokenType::Punctuation && !besides; --b)
                besides = tokens[b - 1].Is(ChineseFunction::Preposition) && surface(tokens[b - 1]) == u"除了";
            if (besides)
                continue;
        }
        // 你 or 您 opening a clause is dropped unless punctuation, 的, a join or a Final follows. For
        // example, in [你][先][走][吧], end is 4, which is more than k + 2, so the closing 吧 is
        // retagged as a request to the one spoken to.
        const bool opens = out == 0 || tokens[out - 1].type == TokenType::Punctuation;
        const ChineseToken* next = k + 1 < tokens.size() ? &tokens[k + 1] : nullptr;
        if (opens && t.type == TokenType::Word && (surface(t) == u"你" || surface(t) == u"您") && next &&
            next->type != TokenType::Punctuation && !next->Is(ChineseFunction::De) &&
            !next->Is(ChineseFunction::Join) && !next->Is(ChineseFunction::Final)) {
            size_t end = k + 1;
            while (end < tokens.size() && tokens[end].type != TokenType::Punctuation)
                ++end;
            ChineseToken& last = tokens[end - 1];
            if (end > k + 2 && last.Is(ChineseFunction::Final) && surface(last) == u"吧")
                last.function = &kAskedOfYou;
            continue;
        }
        // A token is moved only when earlier drops have left out behind k.
        if (out != k)
            tokens[out] = std::move(t);
        ++out;
    }
    // The moved-from tail past the last kept token is cut off.
    tokens.resize(out);
}

} // namespace

// A Chinese character that reached the Japanese output (想办法 through a word the data lacks)
// is written in its Japanese form, so that no character Shift-JIS lacks comes out as "?".
void CTransferEngine::KeepToShiftJis(Pieces& pieces, size_t first) const {
    // Pieces from first on whose characters Shift-JIS can all encode are passed over without
    // allocating. Any other piece is rebuilt in the arena: first the direct Japanese form, then
    // the Japanese form of the traditional one. A character still not encodable is dropped, so the
    // text may shrink while sourceStart and sourceLength stay unchanged.
    const CCodePage* page = m_tables.Page(kShiftJis);
    for (size_t k = first; k < pieces.size(); ++k) {
        Piece& p = pieces[k];
        size_t i = 0;
        while (i < p.text.size() && page->CanEncode(p.text[i]))
            ++i;
        if (i == p.text.size())
            continue;
        // A character with no kanji at all (盯) is left out, as Japanese has no way to write it.
        char16_t* out = m_buffers->arena.Allocate(p.text.size());
        size_t n = 0;
        for (char16_t ch : p.text) {
            if (!page->CanEncode(ch))
                ch = m_tables.Map(CharMap::SimplifiedToJapanese, ch);
            if (!page->CanEncode(ch))
                ch = m_tables.Map(CharMap::TraditionalToJapanese, m_tables.Map(CharMap::SimplifiedToTraditional, ch));
            if (page->CanEncode(ch))
                out[n++] = ch;
        }
        p.text = std::u16string_view(out, n);
    }
}

bool CTransferEngine::TranslateDecoded(const TransMode& mode, const std::u16string& text,
                                       int32_t targetCodePage, Pieces& pieces) {
    // Mode 2 converts characters only, with no analysis. Traditional means a Big5 target for
    // Japanese to Chinese and a Big5 source for the other direction.
    if (mode.m_nMode == 2) {
        const bool traditional = m_direction == kJapaneseToChinese ? targetCodePage == kBig5
                                                                   : mode.m_nSourceCodePage == kBig5;
        pieces = KanziPieces(text, m_direction == kChineseToJapanese, traditional);
        return true;
    }
    // Each sentence on its own, as the editor would hand them over one by one; the pieces
    // point back into the text as it was given.
    SplitText& split = m_buffers->split;
    SplitSentences(text, m_direction, m_segmentation, split);
    // One piece per character plus one per span is a rough upper bound for the reserve, not a
    // limit.
    pieces.reserve(pieces.size() + split.text.size() + split.spans.size());
    std::u16string& part = m_buffers->sentence;
    for (const TextSpan& span : split.spans) {
        // The span is copied into a reused string, as TranslateSentence takes a std::u16string.
        part.assign(split.text, span.start, span.length);
        const size_t first = pieces.size();
        if (span.sentence) {
            TranslateSentence(mode, part, targetCodePage, pieces);
        } else {
            Piece p;
            p.text = CarriedOver(part, targetCodePage, mode.m_nSourceCodePage);
            // The carried span keeps its length so the mapping below can place it; with word false
            // it makes no record.
            p.sourceLength = span.length;
            p.word = false;
            pieces.push_back(std::move(p));
        }
        // The span's pieces point into the text as it was given: where it is the text itself,
        // a sentence at its start already does.
        if (split.verbatim && span.start == 0)
            continue;
        for (size_t k = first; k < pieces.size(); ++k) {
            Piece& p = pieces[k];
            // Pieces the grammar inserted keep sourceLength 0 and start 0. Every other piece has
            // its offset within the span, plus span.start, translated from the split text back to
            // the text as given.
            if (p.sourceLength > 0) {
                const size_t local = span.start + p.sourceStart;
                p.sourceStart = split.SourceStart(local);
                p.sourceLength = split.SourceLength(local, p.sourceLength);
            }
        }
    }
    return true;
}

void CTransferEngine::TranslateSentence(const TransMode& mode, const std::u16string& text,
                                        int32_t targetCodePage, Pieces& pieces) const {
    const DictionaryStack dics = Stack();
    // A Big5 Chinese sentence is analysed in simplified form, while carried runs and blank
    // placement still read the original text.
    const bool traditional = m_direction == kChineseToJapanese && mode.m_nSourceCodePage == kBig5;
    const std::u16string mapped = traditional ? m_tables.Map(CharMap::TraditionalToSimplified, text)
                                              : std::u16string();
    const std::u16string& lookup = traditional ? mapped : text;
    std::vector<SourceRun>& runs = m_buffers->runs;
    // Text made only of wide characters skips run cutting, becoming one text run, and later skips
    // blank placement. Empty text still goes through CutIntoRuns.
    const bool wideOnly = IsWideTextOnly(text);
    if (wideOnly && !text.empty())
        runs.assign(1, SourceRun{RunKind::Text, 0, text.size()});
    else
        CutIntoRuns(text, runs);
    for (const SourceRun& run : runs) {
        if (run.kind != RunKind::Text) {
            // Line breaks and marked spans are carried over character for character, in the
            // target's script where the target code page lacks the character itself.
            Piece p;
            p.text = CarriedOver(text.substr(run.start, run.length), targetCodePage, mode.m_nSourceCodePage);
            p.sourceStart = run.start;
            p.sourceLength = run.length;
            // Only non-empty protected runs make word records; line breaks and other carried runs
            // make none.
            p.word = run.kind == RunKind::Protected && run.length > 0;
            pieces.push_back(std::move(p));
            continue;
        }
        const std::u16string_view part = std::u16string_view(lookup).substr(run.start, run.length);
        Buffers& b = *m_buffers;
        // first marks where this run's pieces begin, so the passes after translation touch no
        // earlier run.
        const size_t first = pieces.size();
        if (m_direction == kJapaneseToChinese) {
            AnalyzeJapanese(part, run.start, dics, b.japaneseTokens, b.japanese);
            TranslateJapaneseTokens(b.japaneseTokens, text, m_tables, b.arena, pieces, b.japaneseToChinese);
            // Each script's readable table is built on first need and kept in the buffers for
            // later sentences.
            CReadableChinese& readable = targetCodePage == kBig5 ? b.readableTraditional : b.readableSimplified;
            if (!readable.IsBuilt())
                readable.Build(m_tables, targetCodePage == kBig5);
            KeepToChineseScript(pieces, first, b.japaneseTokens, targetCodePage, m_tables, readable, b.arena);
        } else {
            ChineseOptions options;
            options.alternatives = m_nTransHomo;
            AnalyzeChinese(part, run.start, dics, b.chineseTokens, b.chinese);
            // The steps run in order: tidying, then joining complements, then translation, all on
            // the lookup text. Token offsets span the whole sentence, so they index lookup rather
            // than part.
            TidySpokenChinese(b.chineseTokens, lookup);
            JoinChineseComplements(b.chineseTokens, lookup);
            TranslateChineseTokens(b.chineseTokens, lookup, m_tables, options, b.arena, pieces, b.chineseToJapanese);
            // Characters are brought into Shift-JIS before the endings are rewritten, so the
            // endings work on the final characters.
            KeepToShiftJis(pieces, first);
            // Polite endings when the run reads as a message or its tokens are polite; plain
            // spoken endings otherwise.
            if (ReadsAsMessage(part) || SaysPolitely(b.chineseTokens))
                MakeEndingsPolite(pieces, first, b.chineseTokens, b.arena);
            else
                MakeEndingsSpoken(pieces, first, b.chineseTokens, b.arena);
        }
        if (!wideOnly)
            PlaceBlanksBesideLatin(pieces, first, text, m_buffers->blanks);
    }
}

bool CTransferEngine::Translate(const TransMode& mode, const std::string& source, TargetText& target) {
    // The order matters: resolve and load, follow the user dictionaries, decode into the reused
    // string, then clear the pieces and the arena. The previous translation's views are invalid
    // from here, and the encoding comes last.
    const CodePages cp = Resolve(m_direction, mode);
    if (!cp.source || !cp.target || !EnsureLoaded())
        return false;
    FollowUserDics();
    std::u16string& text = m_buffers->source;
    m_tables.Page(cp.source)->Decode(source.data(), source.size(), text);
    // The resolved source page replaces 0, so the Big5 checks further on see the page actually
    // used.
    TransMode resolved = mode;
    resolved.m_nSourceCodePage = cp.source;
    Pieces& pieces = m_buffers->pieces;
    pieces.clear();
    m_buffers->arena.Clear();
    if (!TranslateDecoded(resolved, text, cp.target, pieces))
        return false;
    EncodeTarget(pieces, cp.target, m_tables, target);
    return true;
}

int32_t CTransferEngine::Transfer(const TransMode& mode, const char* source, char* output,
                                  int32_t* outputSize, WordRecord* records, int32_t* recordCount) {
    if (!outputSize)
        return kEngineBadArguments;
    // A null source is translated as empty text.
    const std::string text = source ? std::string(source) : std::string();
    const CodePages cp = Resolve(m_direction, mode);
    if (!cp.source || !cp.target) {
        // Even on refusal Deliver is called with empty text, writing a terminator when there is
        // room or the needed size of 1 otherwise.
        Deliver(std::string(), output, outputSize);
        return kEngineBadCodePage;
    }
    // The cache is keyed on mode, source text and dictionary generation, so a call repeated after
    // a size shortage reuses the translation rather than redoing it.
    if (!m_cache.valid || !SameMode(m_cache.mode, mode) || m_cache.source != text ||
        m_cache.generation != m_nGeneration) {
        TargetText target;
        if (!Translate(mode, text, target)) {
            m_cache.valid = false;
            Deliver(std::string(), output, outputSize);
            return kEngineNoDictionary;
        }
        // The mode is cached as the caller gave it, unresolved, so SameMode compares like with
        // like.
        m_cache = {mode, text, m_nGeneration, std::move(target), true};
    }
    const TargetText& target = m_cache.target;
    // Records are given only when asked for, when both pointers are present, and never in mode 2,
    // whose single piece has none.
    const bool giveRecords = mode.m_bWantWordRecords && records && recordCount && mode.m_nMode != 2;
    // A shortage of output is reported before one of records; each is reported once, as the
    // caller's next call brings what was asked for.
    const int32_t needed = int32_t(std::min<size_t>(target.bytes.size(), INT32_MAX - 1)) + 1;
    if (*outputSize < needed) {
        *outputSize = needed;
        return kEngineOutputTooSmall;
    }
    // A shortage of records is reported only once the output fits, and nothing is written before
    // both checks pass.
    if (giveRecords && *recordCount < int32_t(target.records.size())) {
        *recordCount = int32_t(target.records.size());
        return kEngineTooFewRecords;
    }
    const int32_t delivered = Deliver(target.bytes, output, outputSize);
    if (delivered != 0)
        return delivered;
    if (giveRecords) {
        for (size_t i = 0; i < target.records.size(); ++i)
            records[i] = target.records[i];
        *recordCount = int32_t(target.records.size());
    } else if (recordCount) {
        *recordCount = 0;
    }
    return 0;
}

int32_t CTransferEngine::ConvertKanzi(const char* text, int32_t chineseCodePage, char* output,
                                      int32_t* outputSize) {
    // Converts characters only. The byte direction follows the engine: Chinese to Shift-JIS for
    // Chinese to Japanese, Shift-JIS to Chinese otherwise.
    if (!outputSize)
        return kEngineBadArguments;
    if (chineseCodePage != kGb2312 && chineseCodePage != kBig5) {
        Deliver(std::string(), output, outputSize);
        return kEngineBadCodePage;
    }
    // Only the character tables are needed, so a missing dictionary does not stop conversion; the
    // tables are checked rather than the result.
    EnsureLoaded();
    if (!m_tables.IsLoaded())
        return kEngineNoDictionary;
    const bool toJapanese = m_direction == kChineseToJapanese;
    const int32_t from = toJapanese ? chineseCodePage : int32_t(kShiftJis);
    const int32_t to = toJapanese ? int32_t(kShiftJis) : chineseCodePage;
    const std::u16string decoded = m_tables.Page(from)->Decode(text).text;
    // The arena is cleared before KanziPieces writes into it; the cached translation holds bytes,
    // not views, and is unaffected.
    m_buffers->arena.Clear();
    const TargetText target =
        EncodeTarget(KanziPieces(decoded, toJapanese, chineseCodePage == kBig5), to, m_tables);
    return Deliver(target.bytes, output, outputSize);
}

} // namespace transfer
