// The three code pages the engines read and write, and the character maps between Japanese
// kanji and simplified and traditional Chinese characters.
#pragma once

#include "TextArena.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace transfer {

// Code pages as the interface names them; 10932 is written as simplified Chinese in the
// Shift-JIS byte space.
enum CodePage : int32_t {
    kShiftJis = 932,
    kGb2312 = 936,
    kBig5 = 950,
    kHanvellSimplified = 10932,
};

// What a byte sequence that the code page does not map decodes to: one character that
// encodes as the code page's "?".
constexpr char16_t kUndecodable = 0xFFFD;

// A decoded text: one UTF-16 unit per source character, a two-byte character counting one.
struct DecodedText {
    std::u16string text;
};

class CCodePage {
public:
    bool Load(const uint8_t* single, const uint8_t* doubles, const uint8_t* encode,
              size_t encodeCount, bool everyHighByteLeads);

    // Lead bytes follow the editor's rule: Shift-JIS 81-9F and E0-FC, Chinese every byte with
    // the high bit set except FF; a lead byte before the terminator is a character of its own.
    DecodedText Decode(const char* bytes) const;
    DecodedText Decode(const char* bytes, size_t length) const;
    // The same into text, whose buffer is kept.
    void Decode(const char* bytes, size_t length, std::u16string& text) const;
    // Characters the code page lacks become "?".
    void Encode(char16_t ch, std::string& out) const;
    // Encode into room for two bytes at out; returns the place after the bytes written.
    char* EncodeTo(char16_t ch, char* out) const {
        if (ch < 0x80) {
            *out = char(ch);
            return out + 1;
        }
        const uint16_t code = m_encode[ch];
        if (code == 0) {
            *out = '?';
            return out + 1;
        }
        if (code > 0xFF) {
            out[0] = char(code >> 8);
            out[1] = char(code & 0xFF);
            return out + 2;
        }
        *out = char(code);
        return out + 1;
    }
    // Encode a whole text into room for two bytes a character; returns the place after the
    // bytes written. The table is read through a local: the bytes written could be its own
    // pointer for all the compiler knows, which it would read again at every character.
    char* EncodeTo(std::u16string_view text, char* out) const {
        const uint16_t* const codes = m_encode.data();
        for (const char16_t ch : text) {
            if (ch < 0x80) {
                *out++ = char(ch);
                continue;
            }
            const uint16_t code = codes[ch];
            if (code > 0xFF) {
                out[0] = char(code >> 8);
                out[1] = char(code & 0xFF);
                out += 2;
            } else {
                *out++ = code == 0 ? '?' : char(code);
            }
        }
        return out;
    }
    // Asked at every character of a translation, so worked out in place.
    bool CanEncode(char16_t ch) const { return ch < 0x80 || m_encode[ch] != 0; }
    // The code of every character past ASCII at the character's place, 0 where the code page
    // lacks it: for a pass over all characters, which skips those quickly.
    const uint16_t* Codes() const { return m_encode.data(); }

private:
    static bool LeadsIn(uint8_t byte, bool everyHighByteLeads) {
        if (everyHighByteLeads)
            return byte >= 0x81 && byte <= 0xFE;
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    }
    std::array<char16_t, 256> m_single{};
    // Row 0 for bytes that lead no pair (all 0), then 128 rows of 256 for lead bytes 80 to FF.
    static constexpr size_t kPairRows = 129;
    std::vector<char16_t> m_double;
    // By character; 0 where the code page lacks it. Every character has its place, all 0
    // before Load, so that a lookup asks nothing first.
    std::vector<uint16_t> m_encode = std::vector<uint16_t>(0x10000, 0);
    // By byte: for a lead byte (as LeadsIn says) where its row begins in m_double, 0 (the row
    // of no pairs) for any other. Asked at every byte decoded, it tells a lead byte and where its
    // characters lie in one read.
    std::array<uint16_t, 256> m_leadRows{};
};

enum class CharMap { JapaneseToSimplified, JapaneseToTraditional, SimplifiedToJapanese,
                     TraditionalToJapanese, TraditionalToSimplified, SimplifiedToTraditional };

class CCharacterTables {
public:
    // KANJI.TBL of the system dictionary folder; false when it is missing or damaged.
    bool Load(const std::filesystem::path& file);
    bool IsLoaded() const { return m_bLoaded; }

    // Null for a code page the engines do not use (10932 is written through GB2312).
    const CCodePage* Page(int32_t codePage) const;
    // The character itself when the map leaves it unchanged.
    char16_t Map(CharMap map, char16_t ch) const;
    std::u16string Map(CharMap map, const std::u16string& text) const;
    // The mapped text, kept in the arena.
    std::u16string_view Map(CharMap map, std::u16string_view text, TextArena& arena) const;

private:
    std::array<std::vector<std::pair<char16_t, char16_t>>, 6> m_maps;
    CCodePage m_shiftJis, m_gb, m_big5;
    bool m_bLoaded = false;
};

constexpr bool IsKanji(char16_t ch) {
    return (ch >= 0x4E00 && ch <= 0x9FFF) || (ch >= 0x3400 && ch <= 0x4DBF) ||
           (ch >= 0xF900 && ch <= 0xFAFF) || ch == 0x3005;
}
constexpr bool IsHiragana(char16_t ch) { return ch >= 0x3041 && ch <= 0x309F; }
constexpr bool IsKatakana(char16_t ch) { return (ch >= 0x30A1 && ch <= 0x30FF) || (ch >= 0xFF66 && ch <= 0xFF9F); }

} // namespace transfer
