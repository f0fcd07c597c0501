// Japanese conjugation types of the engines and their endings.
#include "Conjugation.h"

#include <algorithm>
#include <array>

namespace transfer {

namespace {

using F = Form;

// Pairs a conjugation type's number with its endings. MakeEndingTable files each list under that
// number, so numbers with no entry here (0, 19, 20, 23 and up) keep an empty list.
struct TypeTable {
    uint8_t type;
    std::vector<Ending> endings;
};

// Five-row verbs by their row: irrealis, continuative, terminal, conditional/imperative,
// volitional, past.
std::vector<Ending> FiveRow(std::u16string_view a, std::u16string_view i, std::u16string_view u,
                            std::u16string_view e, std::u16string_view o,
                            std::u16string_view past) {
    // Gives seven endings, with the e-row text used twice, for the conditional and for the
    // imperative. Type 2 yields 書か, 書き, 書く, 書け, 書け, 書こう and 書い.
    return {{a, F::Irrealis}, {i, F::Continuative}, {u, F::Terminal}, {e, F::Conditional},
            {e, F::Imperative}, {o, F::Volitional}, {past, F::Past}};
}

// A type may list several endings in one form: type 16 has し, さ and せ as irrealis, and type 1 has
// ろ and よ as imperative. Every lookup below keeps all of them, and only EndingIn picks one.
std::vector<TypeTable> MakeTables() {
    std::vector<TypeTable> t = {
        {1, {{u"", F::Irrealis}, {u"", F::Continuative}, {u"る", F::Terminal}, {u"れ", F::Conditional},
             {u"ろ", F::Imperative}, {u"よ", F::Imperative}, {u"よう", F::Volitional}, {u"", F::Past}}},
        {2, FiveRow(u"か", u"き", u"く", u"け", u"こう", u"い")},
        {3, FiveRow(u"か", u"き", u"く", u"け", u"こう", u"っ")},
        {4, FiveRow(u"が", u"ぎ", u"ぐ", u"げ", u"ごう", u"い")},
        {5, FiveRow(u"さ", u"し", u"す", u"せ", u"そう", u"し")},
        {6, FiveRow(u"た", u"ち", u"つ", u"て", u"とう", u"っ")},
        {7, FiveRow(u"な", u"に", u"ぬ", u"ね", u"のう", u"ん")},
        {8, FiveRow(u"ば", u"び", u"ぶ", u"べ", u"ぼう", u"ん")},
        {9, FiveRow(u"ま", u"み", u"む", u"め", u"もう", u"ん")},
        {10, FiveRow(u"ら", u"り", u"る", u"れ", u"ろう", u"っ")},
        {11, {{u"ら", F::Irrealis}, {u"い", F::Continuative}, {u"り", F::Continuative},
              {u"る", F::Terminal}, {u"れ", F::Conditional}, {u"い", F::Imperative},
              {u"ろう", F::Volitional}, {u"っ", F::Past}}},
        {12, FiveRow(u"わ", u"い", u"う", u"え", u"おう", u"っ")},
        {13, FiveRow(u"わ", u"い", u"う", u"え", u"おう", u"う")},
        {14, {{u"こ", F::Irrealis}, {u"き", F::Continuative}, {u"くる", F::Terminal},
              {u"くれ", F::Conditional}, {u"こい", F::Imperative}, {u"こよう", F::Volitional},
              {u"き", F::Past}}},
        {15, {{u"", F::Irrealis}, {u"", F::Continuative}, {u"る", F::Terminal}, {u"れ", F::Conditional},
              {u"い", F::Imperative}, {u"よう", F::Volitional}, {u"", F::Past}}},
        {16, {{u"し", F::Irrealis}, {u"さ", F::Irrealis}, {u"せ", F::Irrealis},
              {u"し", F::Continuative}, {u"する", F::Terminal}, {u"すれ", F::Conditional},
              {u"しろ", F::Imperative}, {u"せよ", F::Imperative}, {u"しよう", F::Volitional},
              {u"し", F::Past}}},
        {17, {{u"じ", F::Irrealis}, {u"ぜ", F::Irrealis}, {u"じ", F::Continuative},
              {u"ずる", F::Terminal}, {u"ずれ", F::Conditional}, {u"じろ", F::Imperative},
              {u"じよう", F::Volitional}, {u"じ", F::Past}}},
        {18, {{u"かろ", F::Irrealis}, {u"く", F::Adverbial}, {u"い", F::Terminal},
              {u"けれ", F::Conditional}, {u"かっ", F::Past}, {u"さ", F::Stem}, {u"", F::Stem}}},
        // Adjectival nouns: the copula after them (だ, で, である) is a word of its own.
        {21, {{u"に", F::Adverbial}, {u"な", F::Attributive}, {u"", F::Stem}}},
        {22, {{u"に", F::Adverbial}, {u"な", F::Attributive}, {u"の", F::Attributive},
              {u"", F::Stem}}},
    };
    // The stable sort puts the longest endings first and keeps listed order among equal lengths.
    // Type 1 becomes よう, then る, れ, ろ, よ, then its four empty endings. EndingsOf's longest-first
    // promise and the group order in MakeEndingIndex both rest on this.
    for (TypeTable& table : t)
        std::stable_sort(table.endings.begin(), table.endings.end(),
                         [](const Ending& a, const Ending& b) { return a.text.size() > b.text.size(); });
    return t;
}

} // namespace

// The endings are views of string literals, which have static storage, so moving the vectors out
// of the temporary tables leaves every view valid.
EndingTable MakeEndingTable() {
    EndingTable byType;
    for (TypeTable& t : MakeTables())
        byType[t.type] = std::move(t.endings);
    return byType;
}

// Stores addresses of the Ending objects inside EndingsOf's static table, which lives for the
// whole program, so the pointers never dangle. Each empty ending goes into emptyOnes and, below,
// into every group as well.
EndingIndex MakeEndingIndex() {
    EndingIndex index;
    for (size_t type = 0; type < index.size(); ++type) {
        EndingsByFirstCharacter& byFirst = index[type];
        const std::vector<Ending>& endings = EndingsOf(uint8_t(type));
        for (const Ending& e : endings) {
            if (e.text.empty()) {
                byFirst.emptyOnes.push_back(&e);
                continue;
            }
            // Opens a group the first time a first character is seen. Type 2, sorted as こう, か, き,
            // く, け, け, い, gets groups こ, か, き, く, け, い; the け group holds both the conditional and
            // the imperative.
            if (std::none_of(byFirst.groups.begin(), byFirst.groups.end(),
                             [&](const EndingsByFirstCharacter::Group& g) { return g.first == e.text[0]; }))
                byFirst.groups.push_back({e.text[0], {}});
        }
        // Each group in the order of the type's list, so that the longest still come first.
        for (EndingsByFirstCharacter::Group& g : byFirst.groups)
            for (const Ending& e : endings)
                if (e.text.empty() || e.text[0] == g.first)
                    g.endings.push_back(&e);
        // groupOfKana stores k + 1 so that 0 can mean no group. か lies 10 places after ぁ, so for
        // type 2 the entry at 10 is 2.
        for (size_t k = 0; k < byFirst.groups.size(); ++k) {
            // The subtraction is unsigned: a character below ぁ wraps to a huge value and fails the
            // same range test. Any such group clears onlyKana, which makes EndingsBefore fall back
            // to scanning the groups.
            const size_t kana = size_t(byFirst.groups[k].first) - EndingsByFirstCharacter::kFirstKana;
            if (kana < EndingsByFirstCharacter::kKanaCount)
                byFirst.groupOfKana[kana] = uint8_t(k + 1);
            else
                byFirst.onlyKana = false;
        }
    }
    return index;
}

namespace {

// Counts the forms by taking Stem as the last enumerator, giving 10.
constexpr size_t kFormCount = size_t(Form::Stem) + 1;

// The ending of each type in each form, found once: asked for at every form a word is put in.
const std::array<std::array<const Ending*, kFormCount>, 256>& EndingsByTypeAndForm() {
    // The a{} initialiser leaves every slot nullptr. A form a type never lists therefore stays
    // nullptr, which is what EndingIn returns for it.
    static const std::array<std::array<const Ending*, kFormCount>, 256> byTypeAndForm = [] {
        std::array<std::array<const Ending*, kFormCount>, 256> a{};
        for (size_t type = 0; type < a.size(); ++type) {
            // The shortest ending of the form, and of equal ones the first listed: しない, not せない.
            for (const Ending& e : EndingsOf(uint8_t(type))) {
                // The lists run longest first, so the strict < keeps the shortest ending and,
                // among equally short ones, the first reached. Type 1's imperative keeps ろ over よ,
                // and type 18's stem keeps the empty ending over さ.
                const Ending*& best = a[type][size_t(e.form)];
                if (!best || e.text.size() < best->text.size())
                    best = &e;
            }
        }
        return a;
    }();
    return byTypeAndForm;
}

} // namespace

// True exactly for the numbers with a table: 1 to 18, 21 and 22.
bool IsConjugationType(uint8_t type) { return !EndingsOf(type).empty(); }

// The row needs no bounds test, because the array has 256 rows, one per uint8_t. A form value cast
// from outside the enum gives nullptr instead of a read past the row.
const Ending* EndingIn(uint8_t type, Form form) {
    return size_t(form) < kFormCount ? EndingsByTypeAndForm()[type][size_t(form)] : nullptr;
}

// These are the ぐ row (past い) and the ぬ, ぶ, む rows (past ん). Type 2 also ends its past in い but
// stays unvoiced (書いた).
bool PastIsVoiced(uint8_t type) { return type == 4 || type == 7 || type == 8 || type == 9; }

} // namespace transfer
