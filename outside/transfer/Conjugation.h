// Japanese conjugation types of the engines (1 to 17 verbs, 18 adjectives, 21 and 22 adjectival
// nouns) and the endings that follow a word's stem in each form.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace transfer {

enum class Form : uint8_t {
    Irrealis,      // before ない, れる, せる: 書か
    Continuative,  // before ます, たい, and as a noun: 書き
    Terminal,      // dictionary form, also before a noun: 書く
    Conditional,   // before ば: 書け
    Imperative,    // 書け
    Volitional,    // 書こう
    Past,          // before た, て, たら, たり: 書い
    Adverbial,     // adjectives before a verb or なる: 高く; adjectival nouns: 静かに
    Attributive,   // adjectival nouns before a noun: 静かな
    Stem,          // adjectival nouns alone, or before です: 静か
};

struct Ending {
    std::u16string_view text;
    Form form;
};

// Types the engine knows.
bool IsConjugationType(uint8_t type);
// The endings of every type by the type's number, empty for numbers that are no type.
using EndingTable = std::array<std::vector<Ending>, 256>;
EndingTable MakeEndingTable();
// Every ending of the type, longest first; empty for an unknown type. Asked for at every
// conjugating word of a text: inline, the table made once.
inline const std::vector<Ending>& EndingsOf(uint8_t type) {
    static const EndingTable table = MakeEndingTable();
    return table[type];
}
// The endings of a type that may follow it before a text beginning with c (0 for none): those
// that begin with c, then the empty ones, longest first as EndingsOf gives them. Asked at every
// conjugating word of a text, so that the others are never compared with it.
struct EndingList {
    const Ending* const* first = nullptr;
    size_t count = 0;
    const Ending* const* begin() const { return first; }
    const Ending* const* end() const { return first + count; }
    bool empty() const { return count == 0; }
};
struct EndingsByFirstCharacter {
    struct Group {
        char16_t first;
        std::vector<const Ending*> endings;  // beginning with first, then the empty ones
    };
    std::vector<Group> groups;
    std::vector<const Ending*> emptyOnes;
    // The group of each hiragana by its place from ぁ, plus one (0 for none): the endings begin
    // with hiragana, and a lookup then reads one place rather than comparing every group.
    static constexpr char16_t kFirstKana = u'ぁ';
    static constexpr size_t kKanaCount = 0x60;
    std::array<uint8_t, kKanaCount> groupOfKana{};
    bool onlyKana = true;  // whether every group begins with hiragana
};
using EndingIndex = std::array<EndingsByFirstCharacter, 256>;
EndingIndex MakeEndingIndex();
inline EndingList EndingsBefore(uint8_t type, char16_t c) {
    static const EndingIndex index = MakeEndingIndex();
    const EndingsByFirstCharacter& byFirst = index[type];
    const size_t kana = size_t(c) - EndingsByFirstCharacter::kFirstKana;  // large below ぁ
    if (kana < EndingsByFirstCharacter::kKanaCount) {
        if (const uint8_t group = byFirst.groupOfKana[kana]; group != 0) {
            const EndingsByFirstCharacter::Group& g = byFirst.groups[group - 1];
            return {g.endings.data(), g.endings.size()};
        }
    } else if (!byFirst.onlyKana) {
        for (const EndingsByFirstCharacter::Group& g : byFirst.groups)
            if (g.first == c)
                return {g.endings.data(), g.endings.size()};
    }
    return {byFirst.emptyOnes.data(), byFirst.emptyOnes.size()};
}
// The ending of the type in the form, or nullptr when the type has none there.
const Ending* EndingIn(uint8_t type, Form form);
// Whether た and て after the type's past form are voiced (読んだ, 泳いで).
bool PastIsVoiced(uint8_t type);

constexpr uint8_t kAdjectiveType = 18, kAdjectivalNounType = 21, kAdjectivalNounNoType = 22;
constexpr uint8_t kSuruType = 16;

} // namespace transfer
