// Text of the engines' tests and measurements: UTF-8 in and out of the code pages.
#include "EngineText.h"

#include <filesystem>

// The top bits of each lead byte choose the sequence length, and continuation bytes are masked
// without validation. A bad or truncated lead byte gives U+FFFD and consumes one byte. Four-byte
// sequences are consumed whole but also become U+FFFD, so the result never holds surrogates. For
// example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
std::u16string Utf16FromUtf8(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
            cp = char32_t((c & 0x1F) << 6 | (s[i + 1] & 0x3F));
            n = 2;
        } else if ((c >> 4) == 14 && i + 2 < s.size()) {
            cp = char32_t((c & 0x0F) << 12 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F));
            n = 3;
        } else if ((c >> 3) == 30 && i + 3 < s.size()) {
            n = 4;
        }
        out.push_back(cp <= 0xFFFF ? char16_t(cp) : char16_t(0xFFFD));
        i += n;
    }
    return out;
}

// Every unit becomes one to three bytes, surrogates included; for example, 0x3042 gives E3 81 82.
std::string Utf8FromUtf16(const std::u16string& text) {
    std::string out;
    for (char16_t ch : text) {
        const unsigned c = ch;
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | c >> 6));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xE0 | c >> 12));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

namespace {

// Text made on systems that map JIS X 0208 to Unicode otherwise than code page 932 (the wave
// dash, the minus sign, the em dash ...) means the same characters 932 has.
char16_t ShiftJisVariant(char16_t ch) {
    switch (ch) {
    case 0x301C: return 0xFF5E;
    case 0x2016: return 0x2225;
    case 0x2212: return 0xFF0D;
    case 0x2014: return 0x2015;
    case 0x00A2: return 0xFFE0;
    case 0x00A3: return 0xFFE1;
    case 0x00AC: return 0xFFE2;
    default: return ch;
    }
}

} // namespace

// Encodes one UTF-16 unit at a time, appending to out. Only for kShiftJis are alternative Unicode
// forms mapped onto the ones page 932 uses.
std::string ToCodePage(const transfer::CCharacterTables& tables, int32_t codePage,
                       const std::string& utf8) {
    std::string out;
    for (char16_t ch : Utf16FromUtf8(utf8))
        tables.Page(codePage)->Encode(codePage == transfer::kShiftJis ? ShiftJisVariant(ch) : ch, out);
    return out;
}

std::string FromCodePage(const transfer::CCharacterTables& tables, int32_t codePage,
                         const std::string& bytes) {
    // Passing c_str makes decoding stop at the first NUL, so bytes after an embedded NUL are
    // dropped.
    return Utf8FromUtf16(tables.Page(codePage)->Decode(bytes.c_str()).text);
}

// Depends on how the program was started: with a null argv0, or one with no folder part, the
// result is the relative path SYSTEMDIC.
std::string SystemDicFolder(const char* argv0) {
    std::filesystem::path self = argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
    return (self.parent_path() / "SYSTEMDIC").string();
}
