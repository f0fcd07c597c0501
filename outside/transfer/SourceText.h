// A decoded source sentence cut into the runs the engines treat apart: text to translate,
// spans marked "[[" … "]]" that are carried over without their brackets, and line breaks.
#pragma once

#include "CharacterTables.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

enum class RunKind { Text, Protected, LineBreak };

struct SourceRun {
    RunKind kind;
    size_t start;   // in characters of the decoded text
    size_t length;  // a protected run without its brackets
};

// A "[[" without a closing "]]" marks nothing; it is translated as it stands.
std::vector<SourceRun> CutIntoRuns(const std::u16string& text);
// The same into runs, which is cleared first and keeps its room.
void CutIntoRuns(const std::u16string& text, std::vector<SourceRun>& runs);

// Whether every character lies past ASCII and is neither the wide blank nor a full-width letter
// or digit: most Chinese and Japanese sentences. Such a text is one run of text (what cuts runs
// is ASCII) and holds nothing that blanks are placed beside, which one look at each character
// tells here. Inline, and the test handed over as a lambda, which the algorithm makes in place
// four characters a step: asked of every sentence.
inline bool IsWideTextOnly(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) {
        return uint16_t(c - 0x3001) < 0xFF10 - 0x3001 || (c >= 0x7F && c < 0x3000);
    });
}

enum class CharClass : uint8_t { Kanji, Hiragana, Katakana, Latin, Digit, Space, LineBreak, Punctuation };

// ClassOf(ch) == CharClass::Katakana without the tests of the classes before it, which take
// none of these characters: asked at every character of a katakana word and at every place a
// word may start. ・ separates the words of a katakana compound (リモート・サイト) rather than
// joining them. (IsKatakana(ch) && ch != 0x30FB) || ch == 0x30FC, told by the block first:
// kanji and hiragana, most characters, are then out after a test or two.
constexpr bool IsKatakanaClass(char16_t ch) {
    if (ch <= 0x30FF)
        return ch >= 0x30A1 && ch != 0x30FB;
    return ch >= 0xFF66 && ch <= 0xFF9F;
}

// Asked at every character, so worked out in place: the commonest classes first.
constexpr CharClass ClassOf(char16_t ch) {
    if (IsKanji(ch) || ch == 0x3006)
        return CharClass::Kanji;
    if (IsHiragana(ch))
        return CharClass::Hiragana;
    if (IsKatakanaClass(ch))
        return CharClass::Katakana;
    if (ch == u'\r' || ch == u'\n')
        return CharClass::LineBreak;
    if (ch == u' ' || ch == u'\t' || ch == 0x3000)
        return CharClass::Space;
    if ((ch >= u'0' && ch <= u'9') || (ch >= 0xFF10 && ch <= 0xFF19))
        return CharClass::Digit;
    if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= 0xFF21 && ch <= 0xFF3A) ||
        (ch >= 0xFF41 && ch <= 0xFF5A) || (ch >= 0xC0 && ch <= 0x24F))
        return CharClass::Latin;
    return CharClass::Punctuation;
}

} // namespace transfer
