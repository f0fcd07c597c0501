// Cuts Japanese text into words by longest match over the dictionaries and the grammar table.
#include "JapaneseAnalyzer.h"

#include "CharacterTables.h"
#include "SourceText.h"

#include <string_view>

namespace transfer {

// The words and marks the rules compare with are written as u"…"sv: their length is then known
// when compiled, where a plain literal made into a view is measured anew at every comparison.
using namespace std::string_view_literals;

namespace {

// 見終わる, 食べ始める, 書き続ける: the helper verbs that follow a verb's bare stem in kanji.
// A table of its own rather than a list made on the stack, whose room the callers would set up
// at every call.
constexpr std::u16string_view kCompoundingVerbs[] = {u"終わ"sv, u"終え"sv, u"始め"sv, u"続け"sv,
                                                     u"出し"sv, u"出す"sv, u"過ぎ"sv};

bool TakesCompoundingVerb(std::u16string_view rest) {
    for (std::u16string_view helper : kCompoundingVerbs)
        if (rest.substr(0, 2) == helper)
            return true;
    // 逃げ込む, 飛び込んだ: into somewhere.
    return !rest.empty() && rest[0] == u'込';
}

// Where a word with an empty or past ending may end: only before the auxiliary it needs. By
// the ending's form, as each rule is of one or two forms.
bool EndingFits(const Ending& ending, uint8_t type, std::u16string_view rest) {
    const char16_t next = rest.empty() ? 0 : rest[0];
    const bool verb = type < kAdjectiveType;
    switch (ending.form) {
    case Form::Stem:
        // An adjective's bare stem stands only before すぎる and そうだ: 長すぎる, 高そうだ.
        if (ending.text.empty() && type == kAdjectiveType)
            return rest.substr(0, 2) == u"すぎ"sv || rest.substr(0, 2) == u"過ぎ"sv || rest.substr(0, 2) == u"そう"sv;
        return true;
    case Form::Past:
        // 行っちゃった, 遊んじゃだめ: the speech of てしまう and ては after it too.
        if (verb) {
            const bool contracted = rest.size() >= 2 && rest[1] == u'ゃ';
            if (PastIsVoiced(type))
                return next == u'だ' || next == u'で' || (next == u'じ' && contracted);
            return next == u'た' || next == u'て' || (next == u'ち' && contracted);
        }
        return true;
    case Form::Conditional:
    case Form::Imperative:
        // あれは, それを: nor the e-row form (あれ is the pronoun, not ある's).
        return !(verb && next != 0 && u"のにをがはへも"sv.find(next) != std::u16string_view::npos);
    case Form::Volitional:
        // 向こうから, 向こうの: a case particle never follows the volitional form (向こう is a noun).
        return !(next != 0 && (u"のにをがはでへ"sv.find(next) != std::u16string_view::npos ||
                               rest.substr(0, 2) == u"から"sv));
    case Form::Continuative:
    case Form::Irrealis:
        // A verb's bare continuative also ends a clause before a comma: 求め、受け、及び伝える.
        if (ending.text.empty() && ending.form == Form::Continuative && verb && (next == u'、' || next == u'，'))
            return true;
        // 空から: a verb's irrealis (空か) stands only before the negation, the passive and the
        // causative; else it is a noun and its particle.
        if (!ending.text.empty() && ending.form == Form::Irrealis && verb)
            return next != 0 && u"なせれずざぬんさ"sv.find(next) != std::u16string_view::npos;
        if (ending.text.empty())
            return (IsHiragana(next) && next != u'を' && next != u'は' && next != u'が' && next != u'の') ||
                   (ending.form == Form::Continuative && TakesCompoundingVerb(rest));
        return true;
    default:
        return true;
    }
}

// Kept out of line, as are BeginsCompoundParticle, SplitsIntoWords and UnknownKatakanaLength:
// they are asked at few places, and inlined into the loop over the places they left the common
// path fewer registers.
[[gnu::noinline]] bool IsNumeral(std::u16string_view word) {
    if (word.empty())
        return false;
    for (char16_t c : word)
        if (u"〇一二三四五六七八九十百千万両数何0123456789０１２３４５６７８９"sv.find(c) ==
            std::u16string_view::npos)
            return false;
    return true;
}

[[gnu::noinline]] bool BeginsCompoundParticle(std::u16string_view text) {
    for (const JapaneseFunctionWord* w : JapaneseFunctionWordIndex().Along(text))
        if (w->function == JapaneseFunction::Preposition && w->surface.size() > 1)
            return true;
    return false;
}

bool IsWholeWord(std::u16string_view text, const DictionaryStack& dics, std::vector<LexiconMatch>& matches) {
    matches.clear();
    dics.FindPrefixes(text, matches);
    for (const LexiconMatch& m : matches)
        if (m.length == text.size() && m.kind.conjugation == 0)
            return true;
    return false;
}

// Whether a katakana run is known words end to end (ビットシリアル: ビット and シリアル), each of
// two characters or more.
[[gnu::noinline]] bool SplitsIntoWords(std::u16string_view run, const DictionaryStack& dics, std::vector<LexiconMatch>& matches) {
    constexpr size_t kLongest = 48;
    if (run.size() > kLongest)
        return IsWholeWord(run, dics, matches);
    bool reached[kLongest + 1] = {true};
    for (size_t k = 0; k < run.size(); ++k) {
        if (!reached[k] || run[k] == u'ー')
            continue;
        matches.clear();
        dics.FindPrefixes(run.substr(k), matches);
        for (const LexiconMatch& m : matches)
            if (m.length >= 2 && m.kind.conjugation == 0)
                reached[k + m.length] = true;
        if (reached[run.size()])
            return true;
    }
    return reached[run.size()];
}

// An unknown katakana word ends where a known one begins that ends the run: フォールバック
// and オプション in フォールバックオプション, so that the known one keeps its translation.
[[gnu::noinline]] size_t UnknownKatakanaLength(std::u16string_view run, const DictionaryStack& dics,
                             std::vector<LexiconMatch>& matches) {
    constexpr size_t kShortestKnown = 3;
    for (size_t start = 2; start + kShortestKnown <= run.size(); ++start)
        if (run[start] != u'ー' && IsWholeWord(run.substr(start), dics, matches))
            return start;
    return run.size();
}

int SourceRank(WordSource source) {
    // User dictionaries first; the grammar table before the system dictionary, so that
    // particles are not swallowed by rare words spelled the same. In WordSource's order.
    static constexpr int kRanks[] = {0, 1, 2, 4, 3};
    static_assert(int(WordSource::System) == 3 && int(WordSource::Grammar) == 4);
    return kRanks[size_t(source)];
}

// The best word found at a place so far: a dictionary word in a form, or a function word.
// The token is made only of the one chosen.
struct Candidate {
    size_t length = 0;
    int rank = 99;
    int fit = -1;
    const LexiconMatch* match = nullptr;
    Form form = Form::Terminal;
    const JapaneseFunctionWord* function = nullptr;
};

// Between matches of one length and rank: a verb's form before a noun (受け、 is the verb, not
// the noun), any other word before both (同じ本 is the adnominal, not a form of 同ずる), then the
// longer stem (常に is the adverb, not 常 with its ending).
int Fit(const LexiconMatch* word, Form form, size_t stemLength) {
    int kind = 2000;
    if (word && word->kind.wordClass == kVerbClass)
        kind = 1000;
    else if (word && word->kind.wordClass == kNounClass)
        kind = 0;
    // 高さ: the noun of the data, where there is one, before the adjective's stem with さ.
    if (word && form == Form::Stem && word->kind.conjugation == kAdjectiveType)
        kind = -1000;
    return kind + int(stemLength);
}

// Whether a match of this length and rank could be taken at all: most are shorter than the
// best found already.
bool MayBeat(const Candidate& best, size_t length, int rank) {
    return length > best.length || (length == best.length && rank <= best.rank);
}

inline void Consider(Candidate& best, size_t length, int rank, const LexiconMatch* word, Form form,
              const JapaneseFunctionWord* function, size_t stemLength) {
    const int fit = Fit(word, form, stemLength);
    if (length > best.length || (length == best.length && rank < best.rank) ||
        (length == best.length && rank == best.rank && fit > best.fit)) {
        best.length = length;
        best.rank = rank;
        best.fit = fit;
        best.match = word;
        best.form = form;
        best.function = function;
    }
}

// How an entry of the grammar table fits after the previous token: not at all, surely, or where
// no other entry of its surface fits surely.
enum class Fitting { No, Surely, Otherwise };

// An entry fits surely where it wants a predicate before it just when one is there.
Fitting ByPredicate(const JapaneseFunctionWord& w, bool afterPredicate) {
    const bool wantsPredicate = (w.features & kAfterPredicate) != 0 || w.function == JapaneseFunction::Auxiliary;
    return wantsPredicate == afterPredicate ? Fitting::Surely : Fitting::Otherwise;
}

// The features that the tests of FittingWithConditions ask of an entry: most entries carry none
// of them, and then only the predicate before them counts.
constexpr uint32_t kConditions = kExcess | kProgressive | kAfterTe | kOnlyAfterPredicate | kBeforeVerb | kMaybe;

// How an entry with any of kConditions, or one of existence (あれ), fits after previous. Apart,
// so that what it asks of the previous token is worked out only for such entries.
Fitting FittingWithConditions(const JapaneseFunctionWord& w, const JapaneseToken* previous, bool afterPredicate) {
    const bool afterTe = previous && previous->type == TokenType::Function &&
                         (previous->function->surface == u"て"sv || previous->function->surface == u"で"sv);
    // すぎる follows an adjective's stem (長すぎる) or a verb (読みすぎる), and nothing else: after
    // a noun it is the verb 過ぎる.
    const bool afterStem = previous && previous->type == TokenType::Word &&
                           ((previous->kind.wordClass == kAdjectiveClass && previous->form == Form::Stem) ||
                            (previous->kind.wordClass == kVerbClass &&
                             (previous->form == Form::Continuative || previous->form == Form::Irrealis)));
    // あれは何？, あれ？: at the start of a clause あれ is the pronoun, not ある's form.
    const bool clauseStart = !previous || previous->type == TokenType::Punctuation || previous->type == TokenType::Space;
    if ((w.features & kExcess) && !afterStem)
        return Fitting::No;
    if (clauseStart && w.function == JapaneseFunction::Existence && w.surface == u"あれ"sv)
        return Fitting::No;
    const bool needsTe = ((w.features & kProgressive) && w.function == JapaneseFunction::Auxiliary) ||
                         (w.features & kAfterTe);
    if (needsTe && !afterTe)
        return Fitting::No;
    if ((w.features & kOnlyAfterPredicate) && !afterPredicate)
        return Fitting::No;
    // 始める, やすい after a verb's stem; after て they are verbs of their own (押して始める).
    if ((w.features & kBeforeVerb) && afterTe)
        return Fitting::No;
    // みたい after て is trying (してみたい), not seeming.
    if ((w.features & kMaybe) && afterTe)
        return Fitting::No;
    // そうだ after a stem is how it looks (降りそう, 高そう, 元気そう), after a full form what
    // is heard (降るそうだ); after anything else it is not the auxiliary.
    if ((w.features & kMaybe) && w.surface.substr(0, 2) == u"そう"sv) {
        const bool afterStemForm = previous && previous->type == TokenType::Word &&
                                   (previous->form == Form::Stem || previous->form == Form::Continuative ||
                                    previous->form == Form::Irrealis);
        if (!afterStemForm && !afterPredicate)
            return Fitting::No;
        if (((w.features & kAfterPredicate) != 0) == afterStemForm)
            return Fitting::No;
        return Fitting::Surely;
    }
    return ByPredicate(w, afterPredicate);
}

// ちょうど作っていたところに、, 開けようとしたところ、: after a past and before a comma ところ is
// the moment the clause speaks of; elsewhere it is the place (あるべきところに, 行ったところは).
bool IsMomentClause(std::u16string_view rest, size_t length, const JapaneseToken* previous) {
    if (!previous || !previous->IsFunction(JapaneseFunction::Auxiliary) || !(previous->function->features & kPast))
        return false;
    return length < rest.size() && (rest[length] == u'、' || rest[length] == u'，' || rest[length] == u',');
}

// Of the entries sharing one surface, the one that fits after the previous token.
const JapaneseFunctionWord* ChooseFunction(const JapaneseFunctionWords& words,
                                           size_t surfaceLength, const JapaneseToken* previous) {
    const bool afterPredicate = previous && IsPredicateToken(*previous);
    const JapaneseFunctionWord* fallback = nullptr;
    for (const JapaneseFunctionWord* w : words) {
        if (w->surface.size() != surfaceLength)
            continue;
        const Fitting fitting = (w->features & kConditions) == 0 && w->function != JapaneseFunction::Existence
                                    ? ByPredicate(*w, afterPredicate)
                                    : FittingWithConditions(*w, previous, afterPredicate);
        if (fitting == Fitting::Surely)
            return w;
        if (fitting == Fitting::Otherwise && !fallback)
            fallback = w;
    }
    return fallback;
}

bool IsHiraganaWord(std::u16string_view word) {
    for (char16_t ch : word)
        if (ClassOf(ch) != CharClass::Hiragana)
            return false;
    return true;
}

bool IsAsciiWordCharacter(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9');
}

bool IsAsciiJoiner(char16_t ch) {
    return ch == u'-' || ch == u'_' || ch == u'.' || ch == u'/' || ch == u':' || ch == u'+' || ch == u'@';
}

// Names, commands, options, paths and versions written in ASCII are one word each, whatever
// joins their letters and digits: apt-cdrom, --help, x86_64, Acquire::ftp, 1.2.3, __gp.
size_t AsciiWordLength(std::u16string_view text) {
    size_t n = 0;
    while (n < text.size() && text[n] == u'-' && n < 2)
        ++n;
    if (n == 0)
        while (n < text.size() && text[n] == u'_' && n < 2)
            ++n;
    if (n == text.size() || !IsAsciiWordCharacter(text[n]) || (n > 0 && (text[n] < u'A' || text[n] > u'z')))
        return 0;
    while (n < text.size()) {
        if (IsAsciiWordCharacter(text[n]))
            ++n;
        else if (IsAsciiJoiner(text[n]) && n + 1 < text.size() && IsAsciiWordCharacter(text[n + 1]))
            n += 2;
        else if (text[n] == u':' && text.substr(n, 2) == u"::"sv && n + 2 < text.size() &&
                 IsAsciiWordCharacter(text[n + 2]))
            n += 3;
        else
            break;
    }
    return n;
}

// 42, 1.2.3: an ASCII word that is a number. Tested character by character rather than each
// searched for in a set of eleven.
bool IsDigitsAndDots(std::u16string_view word) {
    for (char16_t c : word)
        if (!((c >= u'0' && c <= u'9') || c == u'.'))
            return false;
    return true;
}

// %s, %d, %1$s, %-10.3lf, %%: a conversion of a format string, which stands for one value and
// must reach the translation whole.
size_t FormatSpecifierLength(std::u16string_view text) {
    if (text.size() < 2 || text[0] != u'%')
        return 0;
    if (text[1] == u'%')
        return 2;
    size_t n = 1;
    const auto digits = [&] {
        while (n < text.size() && text[n] >= u'0' && text[n] <= u'9')
            ++n;
    };
    const size_t position = n;
    digits();
    if (n > position && n < text.size() && text[n] == u'$')
        ++n;
    else
        n = position;
    while (n < text.size() && u"-+ #0'"sv.find(text[n]) != std::u16string_view::npos)
        ++n;
    if (n < text.size() && text[n] == u'*')
        ++n;
    else
        digits();
    if (n < text.size() && text[n] == u'.') {
        ++n;
        if (n < text.size() && text[n] == u'*')
            ++n;
        else
            digits();
    }
    while (n < text.size() && u"hlLqjzt"sv.find(text[n]) != std::u16string_view::npos)
        ++n;
    if (n < text.size() && u"diouxXeEfFgGaAcspnm"sv.find(text[n]) != std::u16string_view::npos)
        return n + 1;
    return 0;
}

} // namespace

UnknownRun UnknownRunAt(std::u16string_view text, bool katakanaRuns) {
    // A conversion and an ASCII word both begin with an ASCII character; most unknown runs
    // begin with kanji or kana.
    if (text[0] < 0x80) {
        if (const size_t conversion = FormatSpecifierLength(text); conversion > 0)
            return {TokenType::Latin, conversion};
        if (const size_t ascii = AsciiWordLength(text); ascii > 1)
            return {IsDigitsAndDots(text.substr(0, ascii)) ? TokenType::Number : TokenType::Latin, ascii};
    }
    const CharClass c = ClassOf(text[0]);
    const bool runs = c == CharClass::Latin || c == CharClass::Digit || c == CharClass::Space ||
                      (katakanaRuns && c == CharClass::Katakana);
    size_t n = 1;
    if (runs)
        while (n < text.size() && ClassOf(text[n]) == c)
            ++n;
    switch (c) {
    case CharClass::Kanji: return {TokenType::UnknownKanji, n};
    case CharClass::Hiragana:
    case CharClass::Katakana: return {TokenType::Kana, n};
    case CharClass::Latin: return {TokenType::Latin, n};
    case CharClass::Digit: return {TokenType::Number, n};
    case CharClass::Space: return {TokenType::Space, n};
    default: return {TokenType::Punctuation, n};
    }
}

std::vector<JapaneseToken> AnalyzeJapanese(std::u16string_view text, size_t offset,
                                           const DictionaryStack& dics) {
    std::vector<JapaneseToken> tokens;
    JapaneseAnalysisBuffers buffers;
    AnalyzeJapanese(text, offset, dics, tokens, buffers);
    return tokens;
}

void AnalyzeJapanese(std::u16string_view text, size_t offset, const DictionaryStack& dics,
                     std::vector<JapaneseToken>& tokens, JapaneseAnalysisBuffers& buffers) {
    tokens.clear();
    tokens.reserve(text.size());
    std::vector<LexiconMatch>& matches = buffers.matches;
    const SurfaceTrie<JapaneseFunctionWord>& functionWords = JapaneseFunctionWordIndex();
    size_t i = 0;
    while (i < text.size()) {
        const std::u16string_view rest(text.data() + i, text.size() - i);  // i is inside the text
        const JapaneseToken* previous = tokens.empty() ? nullptr : &tokens.back();
        Candidate best;

        matches.clear();
        // A verb's or adjective's past stem (降っ, 高かっ) is followed by its た or て, never by a
        // word: 降ったため is 降っ + た + ため, not 降っ + たたむ.
        const bool afterPastStem = previous && previous->type == TokenType::Word && previous->form == Form::Past;
        // 見ただけ, 疲れただけ: after a verb's stem ただ is its た, not the adverb 只是.
        const bool pastAfterStem = previous && previous->type == TokenType::Word && previous->kind.wordClass == kVerbClass &&
                                   (previous->form == Form::Continuative || previous->form == Form::Irrealis) &&
                                   rest.substr(0, 2) == u"ただ"sv;
        // 見ていただけだ: after て, いた and だけ (was only looking), not いただける (may I have) nor
        // the adverb ただ after いる's stem.
        // (The first character is told first: most places begin neither.)
        const bool wasOnly = previous && previous->type == TokenType::Function &&
                             ((rest[0] == u'い' && rest.substr(0, 4) == u"いただけ"sv &&
                               (rest.size() == 4 || u"だでじよ。、"sv.find(rest[4]) != std::u16string_view::npos)) ||
                              (rest[0] == u'た' && rest.substr(0, 2) == u"ただ"sv && previous->length == 1 &&
                               text[i - 1] == u'い'));
        // The stack's FindPrefixes spelled out: asked at every place, and a call of its own here.
        if (!afterPastStem && !pastAfterStem && !wasOnly) {
            if (dics.userDics)
                dics.userDics->FindPrefixes(rest, matches);
            if (dics.system)
                dics.system->FindPrefixes(rest, WordSource::System, matches);
        }
        for (LexiconMatch& m : matches) {
            if ((m.kind.wordClass == kConjunctionClass || m.kind.wordClass == kPhraseClass) &&
                m.source == WordSource::System && IsHiraganaWord(rest.substr(0, m.length))) {
                // A greeting may also end its clause (どうぞよろしく。), but not after a stem,
                // whose auxiliary it is spelled with (重そうだね: そうだ and ね).
                const bool afterStem = previous && previous->type == TokenType::Word &&
                                       (previous->form == Form::Stem || previous->form == Form::Continuative);
                const bool alone = m.kind.wordClass == kPhraseClass && !afterStem &&
                                   (m.length == rest.size() || ClassOf(rest[m.length]) == CharClass::Punctuation);
                // Conjunctions and interjections in kana (でも, すると, はい, うん) open a clause: at
                // its start they come before the particles spelled alike, elsewhere they are the
                // particles and verbs they are spelled with (変更すると is 変更, する and と).
                const bool clauseStart = !previous || previous->type == TokenType::Punctuation ||
                                         previous->type == TokenType::Space;
                if (!clauseStart && !alone)
                    continue;
                // また is furthermore before a comma (また、…: 此外); before a word, again (また会おう).
                // そこで、 is so; そこで before a word is there and で (そこで何をしている).
                // それでいい is that way and good, not so.
                if (rest.substr(0, m.length) == u"それで"sv && (rest.substr(3, 2) == u"いい"sv || rest.substr(3, 2) == u"よい"sv))
                    continue;
                if ((rest.substr(0, m.length) == u"また"sv || rest.substr(0, m.length) == u"そこで"sv) &&
                    (m.length == rest.size() || (rest[m.length] != u'、' && rest[m.length] != u'，')))
                    continue;
                Consider(best, m.length, SourceRank(WordSource::Grammar), &m, Form::Terminal, nullptr, m.length);
                continue;
            }
            // 急いでいる, 急いでいた: an adverb in て before いる is a verb's て and いる (着急).
            if (m.kind.wordClass == kAdverbClass && m.length >= 2 && m.length + 1 < rest.size() &&
                (rest[m.length - 1] == u'て' || rest[m.length - 1] == u'で') && rest[m.length] == u'い' &&
                u"るたまてな"sv.find(rest[m.length + 1]) != std::u16string_view::npos)
                continue;
            // After a numeral 時 is the hour: 七時に is 七 時 に, not 七 and the adverb 時に.
            if (m.length > 1 && rest[0] == u'時' && previous &&
                IsNumeral(text.substr(previous->start - offset, previous->length)) &&
                rest.substr(0, 2) != u"時間"sv && rest.substr(0, 2) != u"時半"sv)
                continue;
            // 今日は as a greeting stands alone: 今日は暑い is today and は.
            if (m.kind.wordClass == kPhraseClass && rest[m.length - 1] == u'は' && m.length < rest.size() &&
                ClassOf(rest[m.length]) != CharClass::Punctuation && ClassOf(rest[m.length]) != CharClass::Space)
                continue;
            // An adnominal stands before its noun: かかる行為 is such an act, 時間がかかる。 the verb.
            if (m.kind.wordClass == kAdnominalClass && !(IsDemonstrative(rest.substr(0, m.length)) && m.length < rest.size() &&
                                                         ClassOf(rest[m.length]) == CharClass::Hiragana) &&
                (m.length == rest.size() || ClassOf(rest[m.length]) == CharClass::Hiragana ||
                 ClassOf(rest[m.length]) == CharClass::Punctuation || ClassOf(rest[m.length]) == CharClass::LineBreak))
                continue;
            const uint8_t type = m.kind.conjugation;
            const int rank = SourceRank(m.source);
            // Most words do not conjugate (type 0), which is told before the table is read.
            if (type == 0 || EndingsOf(type).empty()) {
                Consider(best, m.length, rank, &m, Form::Terminal, nullptr, m.length);
                continue;
            }
            const std::u16string_view after = rest.substr(m.length);
            for (const Ending* ending : EndingsBefore(type, after.empty() ? 0 : after[0])) {
                const Ending& e = *ending;
                // Longest first: once an ending is too short to beat the best, so are the rest.
                if (!MayBeat(best, m.length + e.text.size(), rank))
                    break;
                if (after.substr(0, e.text.size()) != e.text || !EndingFits(e, type, after.substr(e.text.size())))
                    continue;
                // 安全に対する: the に begins a compound particle, not the adverbial form.
                if (e.form == Form::Adverbial && (type == kAdjectivalNounType || type == kAdjectivalNounNoType) &&
                    BeginsCompoundParticle(after))
                    continue;
                const size_t length = m.length + e.text.size();
                // 近くの, 多くの, 遠くから, 早くから, 遠くで: before の, から, まで and で the noun, not
                // the adjective's adverbial form.
                if (e.form == Form::Adverbial && type == kAdjectiveType &&
                    (after.substr(e.text.size(), 1) == u"の"sv || after.substr(e.text.size(), 2) == u"から"sv ||
                     after.substr(e.text.size(), 2) == u"まで"sv ||
                     (after.substr(e.text.size(), 1) == u"で"sv && after.substr(e.text.size(), 2) != u"でも"sv)))
                    continue;
                // 正しくない: the adjective negated, not the adverb 正しく.
                const std::u16string_view next = rest.substr(length);
                const bool negated = e.form == Form::Adverbial && type == kAdjectiveType &&
                                     (next.substr(0, 1) == u"な"sv || next.substr(0, 2) == u"あり"sv);
                // 長すぎる: the adjective's bare stem, not the noun spelled the same (長).
                const bool excessStem = e.text.empty() && e.form == Form::Stem && type == kAdjectiveType;
                // それだけ, それでも: the pronoun, not the bare stem of a verb in kana spelled the same
                // (それる), which no particle follows.
                // (The stem is asked first: most are kanji, told by their first character.)
                const bool bareKanaStem = e.text.empty() && type < kAdjectiveType &&
                                          (e.form == Form::Continuative || e.form == Form::Irrealis) &&
                                          !next.empty() && IsHiraganaWord(rest.substr(0, m.length)) &&
                                          u"だでもとやよねぞ"sv.find(next[0]) != std::u16string_view::npos;
                // この近くに: after a demonstrative the noun (近く, the neighbourhood), not the
                // adjective's adverbial form.
                const bool afterDemonstrative = e.form == Form::Adverbial && type == kAdjectiveType && previous &&
                                                previous->type == TokenType::Word && previous->length == 2 &&
                                                IsDemonstrative(text.substr(previous->start - offset, 2));
                // 静かになる: the adjectival noun becoming, not the adverb 静かに spelled alike.
                const bool becomes = e.form == Form::Adverbial && type == kAdjectivalNounType && next.size() >= 2 &&
                                     next[0] == u'な' && u"るっりれらろ"sv.find(next[1]) !=
                                                             std::u16string_view::npos;
                // 笑みを浮かべる: before a case particle the noun spelled alike, not a verb's bare
                // continuative, which no particle follows; so at the end of a label (やり直し: redo)
                // unless its object precedes it (値を返し: the verb, in a text cut short).
                const bool stemBeforeCase =
                    e.form == Form::Continuative && type < kAdjectiveType &&
                    ((next.empty() && !(previous && previous->IsFunction(JapaneseFunction::Object))) ||
                     (!next.empty() && (next[0] == u'を' || next[0] == u'が')));
                Consider(best, length, rank, &m, e.form, nullptr,
                         m.length + (negated || becomes ? 100 : 0) + (excessStem ? 3000 : 0) -
                             (bareKanaStem || afterDemonstrative || stemBeforeCase ? 3000 : 0));
            }
        }

        const JapaneseFunctionWords functions = functionWords.Along(rest);
        for (size_t k = 0, same = 0; k < functions.size(); k = same) {
            // The entries of one length lie side by side, the longest first.
            const size_t length = functions[k]->surface.size();
            for (same = k + 1; same < functions.size() && functions[same]->surface.size() == length;)
                ++same;
            // Shorter ones after it cannot beat the best either.
            if (!MayBeat(best, length, SourceRank(WordSource::Grammar)))
                break;
            // 読んできた: after a past stem で is its て, not できる.
            if (afterPastStem && length >= 2 && rest[0] == u'で' && rest[1] == u'き')
                continue;
            // おばあちゃんにもらった: に and the verb もらう, not にも and a rest of kana.
            if (rest[0] == u'に' && length == 2 && rest.size() > 2 && rest[1] == u'も' && rest[2] == u'ら')
                continue;
            // ところ is the moment only where a comma ends its clause after a past (作っていたところに、).
            if (rest[0] == u'と' && length >= 3 && rest[1] == u'こ' && !IsMomentClause(rest, length, previous))
                continue;
            const JapaneseFunctionWord* chosen =
                ChooseFunction(JapaneseFunctionWords{functions.first + k, same - k}, length, previous);
            if (!chosen)
                continue;
            Consider(best, length, SourceRank(WordSource::Grammar), nullptr, Form::Terminal,
                     chosen, length);
        }

        // A word found at the start of a katakana run must end where the run ends, or leave a
        // rest that is a word of its own: インストール is not イン + スト + ール.
        if (best.length > 0 && IsKatakanaClass(rest[0])) {
            size_t run = 1;
            while (run < rest.size() && IsKatakanaClass(rest[run]))
                ++run;
            if (best.length < run && !SplitsIntoWords(rest.substr(best.length, run - best.length), dics, buffers.wholeWordMatches))
                best.length = 0;
        }
        if (best.length == 0) {
            // Nothing known starts here: a run of one kind of character.
            const UnknownRun run = UnknownRunAt(rest, true);
            const size_t n = run.type == TokenType::Kana && IsKatakanaClass(rest[0])
                                 ? UnknownKatakanaLength(rest.substr(0, run.length), dics, buffers.wholeWordMatches)
                                 : run.length;
            JapaneseToken t;
            t.type = run.type;
            // Unknown kanji and kana next to each other of the same kind make one word.
            if (previous && previous->type == t.type && previous->start + previous->length == offset + i &&
                (t.type == TokenType::UnknownKanji || t.type == TokenType::Kana)) {
                tokens.back().length += n;
            } else {
                t.start = offset + i;
                t.length = n;
                tokens.push_back(std::move(t));
            }
            i += n;
            continue;
        }
        JapaneseToken& t = tokens.emplace_back();
        t.start = offset + i;
        t.length = best.length;
        if (best.match) {
            t.type = TokenType::Word;
            t.kind = best.match->kind;
            t.form = best.form;
            t.source = best.match->source;
            t.senses = best.match->senses;
            // いい is listed as an adjectival noun so that it is never conjugated (よい gives the
            // forms), but where no noun follows it is an adjective's full form: いいと思う, いいね
            // (いい天気 stays 好天气).
            if (t.kind.conjugation == kAdjectivalNounType && t.form == Form::Stem && rest.substr(0, t.length) == u"いい"sv &&
                (rest.size() == 2 || (ClassOf(rest[2]) != CharClass::Kanji && ClassOf(rest[2]) != CharClass::Katakana))) {
                t.kind.conjugation = kAdjectiveType;
                t.form = Form::Terminal;
            }
        } else {
            t.type = TokenType::Function;
            t.function = best.function;
            t.source = WordSource::Grammar;
        }
        i += best.length;
    }
}

bool IsDemonstrative(std::u16string_view word) {
    if (word.size() == 2)
        return word[1] == u'の' && u"こそあど"sv.find(word[0]) != std::u16string_view::npos;
    return word.size() == 3 && word.substr(1) == u"んな"sv;
}

} // namespace transfer
