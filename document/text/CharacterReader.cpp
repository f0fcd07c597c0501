// Reads a text one character at a time in the multibyte code page of its language.
#include "CharacterReader.h"

CCharacterReader::CCharacterReader(const unsigned char* data, size_t size, int form, unsigned codePage,
                                   const CCodePages& codePages)
    : m_data(data), m_size(size), m_form(form), m_codePage(codePage), m_codePages(codePages) {
    // A table of the code page's lead bytes is built once, so that NextMultibyte tests a byte with
    // one lookup instead of a call.
    for (int b = 0; b < 256; ++b)
        m_leadByte[b] = IsLeadByte(codePage, static_cast<unsigned char>(b));
    // Only the Unicode forms convert, so only they get the cache: one entry per BMP code point,
    // all 0 (not yet converted).
    if (form != kFormMultibyte)
        m_bmpCache.assign(0x10000, 0);
    // The byte-order mark is skipped by starting past it, so it never reaches segmentation as a
    // character.
    if (form == kFormUtf16 && size >= 2 && data[0] == 0xFF && data[1] == 0xFE)
        m_pos = 2;
    else if (form == kFormUtf8 && size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        m_pos = 3;
}

namespace {

// What stands for a character the code page lacks: the geta mark 〓, or in Big5, which has none,
// the white square □. Neither is a mark of the segmentation, as "?" would be.
uint16_t SubstituteCharacter(unsigned codePage) {
    switch (codePage) {
    case kCodePageSimplified: return 0xA1FE;
    case kCodePageTraditional: return 0xA1BC;
    default: return 0x81AC;
    }
}

} // namespace

long CCharacterReader::NextCodePointSlowly() {
    if (m_form == kFormUtf16) {
        // A lone trailing byte of UTF-16 cannot make a unit and is treated as the end.
        if (m_pos + 1 >= m_size)
            return -1;
        long unit = m_data[m_pos] | m_data[m_pos + 1] << 8;
        m_pos += 2;
        // A high surrogate without a valid low one after it is returned as it stands, and the unit
        // after it is left for the next call.
        if (unit >= 0xD800 && unit < 0xDC00 && m_pos + 1 < m_size) {
            long low = m_data[m_pos] | m_data[m_pos + 1] << 8;
            if (low >= 0xDC00 && low < 0xE000) {
                m_pos += 2;
                // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            }
        }
        return unit;
    }
    if (m_pos >= m_size)
        return -1;
    unsigned char lead = m_data[m_pos++];
    if (lead < 0x80)
        return lead;
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (extra < 0 || lead >= 0xF5)
        return 0xFFFD;
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    long codePoint = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (m_pos >= m_size || (m_data[m_pos] & 0xC0) != 0x80)
            return 0xFFFD;  // the bytes read so far make no character; the next one starts afresh
        codePoint = codePoint << 6 | (m_data[m_pos++] & 0x3F);
    }
    return codePoint > 0x10FFFF ? 0xFFFD : codePoint;
}

uint32_t CCharacterReader::Convert(long codePoint) {
    std::u16string unit;
    if (codePoint >= 0x10000) {
        unit += char16_t(0xD800 + ((codePoint - 0x10000) >> 10));
        unit += char16_t(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    } else {
        unit += char16_t(codePoint);
    }
    size_t lost = 0;
    std::string bytes = m_codePages.FromUtf16(unit, m_codePage, &lost);
    uint32_t converted;
    // U+FFFD comes from malformed input, so it is substituted too and counted like a character the
    // code page lacks.
    if (lost || codePoint == 0xFFFD)
        converted = kSubstituted | 2u << 16 | SubstituteCharacter(m_codePage);
    else if (bytes.size() == 2 && IsLeadByte(m_codePage, static_cast<unsigned char>(bytes[0])))
        converted = 2u << 16 | uint32_t(static_cast<unsigned char>(bytes[0])) << 8 | static_cast<unsigned char>(bytes[1]);
    else if (bytes.size() == 1)
        converted = 1u << 16 | static_cast<unsigned char>(bytes[0]);
    else
        converted = kSubstituted | 2u << 16 | SubstituteCharacter(m_codePage);
    // Packed values always carry a length, so they are never 0 and cannot be mistaken for an empty
    // entry. Characters outside the BMP are converted again at every meeting.
    if (codePoint < 0x10000)
        m_bmpCache[size_t(codePoint)] = converted;
    return converted;
}

TextChar CCharacterReader::NextUnicode() {
    long codePoint;
    do
        codePoint = NextCodePoint();
    while (codePoint == '\r');
    if (codePoint < 0)
        return TextChar();
    if (codePoint == '\n') {
        TextChar c;
        c.kind = kCharLineFeed;
        return c;
    }
    return Unpacked(Converted(codePoint));
}

TextChar CCharacterReader::CopyOrdinaryUnicodeRun(CSentenceBuffer& out, size_t limit, const OrdinaryCharacters& ordinary,
                                                  bool& copiedDouble) {
    uint32_t last = 0;
    // The test comes before appending, so a double-byte character taken at limit minus one ends
    // one byte past the limit.
    while (out.size() < limit) {
        // The position is kept so that the character that stops the run is rewound and left for
        // Next.
        size_t before = m_pos;
        long codePoint = NextCodePoint();
        // Line ends and carriage returns go the character-by-character way.
        if (codePoint < 0 || codePoint == '\r' || codePoint == '\n') {
            m_pos = before;
            break;
        }
        uint32_t converted = Converted(codePoint);
        if (IsDoubleByte(converted)) {
            if (ordinary.specialDouble[converted & 0xFFFF]) {
                m_pos = before;
                break;
            }
            char pair[2] = {char((converted >> 8) & 0xFF), char(converted & 0xFF)};
            out.append(pair, 2);
            copiedDouble = true;
            // The run bypasses Next, so it keeps the line length itself.
            m_lineLength += 2;
        } else {
            if (!ordinary.single[converted & 0xFF]) {
                m_pos = before;
                break;
            }
            out.push_back(char(converted & 0xFF));
            m_lineLength += 1;
        }
        last = converted;
    }
    // A converted value is never 0, so a zero last means nothing was copied.
    return last ? Unpacked(last) : TextChar();
}
