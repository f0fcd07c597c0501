// Katakana words that no dictionary knows written in hanzi by their sounds, the way Chinese
// writes foreign names: a character for each mora, a syllable with ん as one character.
#pragma once

#include <string>
#include <string_view>

namespace transfer {

// Half-width katakana and their voicing marks as full-width katakana.
std::u16string FullWidthKatakana(std::u16string_view text);

// Simplified characters for the full-width katakana of text; the long-vowel mark and the small
// っ add nothing, and characters that are no katakana are left out.
std::u16string TransliterateKatakana(std::u16string_view katakana);

} // namespace transfer
