// The checks of the entry dialog's word fields.
#include "EntryFields.h"

namespace {

// The message is the caller's text, the refused character, then "」があります。". The callers' texts end
// in "「" so that the character appears bracketed.
std::string Refused(const char* before, const std::string& character) {
    return std::string(before) + character + "」があります。";
}

// Half-width katakana U+FF61 to U+FF9F in their full-width forms.
const char16_t kFullKatakana[] = u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
                                 u"ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

// These katakana have their voiced form at the next code point. カ to チ match every second code
// point from カ, with ッ left out. ツ, テ and ト are listed because ッ shifts the pattern by one. For ハ
// to ホ it is every third code point. ウ becomes ヴ in the caller. Example: カ plus one gives ガ.
bool TakesVoicedMark(char16_t c) {
    return (c >= u'カ' && c <= u'ト' && (c - u'カ') % 2 == 0 && c != u'ッ') || c == u'ツ' || c == u'テ' ||
           c == u'ト' || (c >= u'ハ' && c <= u'ホ' && (c - u'ハ') % 3 == 0) || c == u'ウ';
}

// For ハ, ヒ, フ, ヘ and ホ, each three code points apart, the semi-voiced form is two code points on,
// so ハ plus two gives パ.
bool TakesSemiVoicedMark(char16_t c) { return c >= u'ハ' && c <= u'ホ' && (c - u'ハ') % 3 == 0; }

} // namespace

// Scanning stops at a NUL byte or at maxBytes. A lead byte counts as two bytes together with its
// trail, unless it is the last byte. Example: maxBytes 3 on two double-byte characters keeps the
// first (n=2), because the second would need byte 4. Only half-width blanks are trimmed
// afterwards; full-width ones stay.
std::string TrimmedField(const std::string& text, size_t maxBytes, unsigned codePage) {
    size_t n = 0;
    while (n < text.size() && text[n] != '\0') {
        const size_t step = IsLeadByte(codePage, uint8_t(text[n])) && n + 1 < text.size() ? 2 : 1;
        if (n + step > maxBytes)
            break;
        n += step;
    }
    std::string field = text.substr(0, n);
    while (!field.empty() && field.back() == ' ')
        field.pop_back();
    return field;
}

std::string CheckCjSource(const std::string& source) {
    if (source.empty())
        return "原語（中国語）を入力してください。";
    // Every byte at an even offset must be a lead byte from 0x80 to 0xFE and have a byte after it;
    // the trail byte itself is not checked. A text of odd length always ends in the refusal.
    for (size_t i = 0; i < source.size(); i += 2) {
        const uint8_t lead = uint8_t(source[i]);
        if (lead < 0x80 || lead == 0xFF || i + 1 >= source.size())
            return "原語（中国語）に半角文字は使用できません。";
    }
    return "";
}

std::string CheckCjTarget(const std::string& target) {
    if (target.empty())
        return "訳語（日本語）を入力してください。";
    for (size_t i = 0; i < target.size();) {
        // A lead byte with no following byte is treated as a single byte, so a final lone lead
        // byte passes unless it is '?'.
        if (IsLeadByte(kCodePageJapanese, uint8_t(target[i])) && i + 1 < target.size()) {
            if (target.compare(i, 2, "？") == 0)
                return "訳語（日本語）に使用できない文字があります。";
            i += 2;
        } else {
            if (target[i] == '?')
                return "訳語（日本語）に使用できない文字があります。";
            ++i;
        }
    }
    return "";
}

std::string CheckJcSource(const std::string& source) {
    if (source.empty())
        return "原語（日本語）を入力してください。";
    for (size_t i = 0; i < source.size();) {
        // A Japanese source is checked only on its two-byte characters; every single byte is
        // accepted here.
        if (IsLeadByte(kCodePageJapanese, uint8_t(source[i])) && i + 1 < source.size()) {
            const std::string c = source.substr(i, 2);
            if (c == "？" || c == "　" || c == "。")
                return Refused("原語（日本語）に使用できない文字「", c);
            i += 2;
        } else {
            ++i;
        }
    }
    return "";
}

std::string CheckJcTarget(const std::string& target) {
    if (target.empty())
        return "訳語（中国語）を入力してください。";
    for (size_t i = 0; i < target.size();) {
        const uint8_t b = uint8_t(target[i]);
        // The text is walked with GB2312 lead bytes, not Shift-JIS. The single-byte '?' and '&'
        // are refused only outside two-byte characters.
        if (IsLeadByte(kCodePageSimplified, b) && i + 1 < target.size()) {
            // GB2312's ellipsis A1AD, shown in the message as the Japanese one.
            if (b == 0xA1 && uint8_t(target[i + 1]) == 0xAD)
                return Refused("訳語（中国語）に使用できない文字「", "…");
            i += 2;
        } else {
            if (b == '?' || b == '&')
                return Refused("訳語（中国語）に使用できない文字「", std::string(1, char(b)));
            ++i;
        }
    }
    return "";
}

std::string ToFullWidthJapanese(const std::string& text, const CCodePages& codePages) {
    // The work is done in UTF-16 and converted back through the same Japanese code page. Printable
    // ASCII 0x21 to 0x7E moves to U+FF01 to U+FF5E, for example 'A' to 'Ａ'.
    const std::u16string in = codePages.ToUtf16(text, kCodePageJapanese);
    std::u16string out;
    for (char16_t c : in) {
        if (c == u' ') {
            out += u'\u3000';
        } else if (c > 0x20 && c < 0x7F) {
            out += char16_t(c - 0x21 + 0xFF01);
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            // The sound marks combine with the character just written when it takes them. Example:
            // ｶﾞ gives カ, then ゛ turns it into ガ. ｳﾞ gives ヴ, and ﾊﾟ gives パ. Otherwise the mark
            // is kept as a separate full-width mark.
            const char16_t full = kFullKatakana[c - 0xFF61];
            if (full == u'゛' && !out.empty() && TakesVoicedMark(out.back()))
                out.back() = out.back() == u'ウ' ? u'ヴ' : char16_t(out.back() + 1);
            else if (full == u'゜' && !out.empty() && TakesSemiVoicedMark(out.back()))
                out.back() = char16_t(out.back() + 2);
            else
                out += full;
        } else {
            out += c;
        }
    }
    return codePages.FromUtf16(out, kCodePageJapanese);
}
