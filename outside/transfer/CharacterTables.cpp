// The three code pages the engines read and write, and the character maps between Japanese
// kanji and simplified and traditional Chinese characters.
#include "CharacterTables.h"

#include "DataFile.h"

#include <algorithm>
#include <cstring>

namespace transfer {

bool CCodePage::Load(const uint8_t* single, const uint8_t* doubles, const uint8_t* encode,
                     size_t encodeCount, bool everyHighByteLeads) {
    for (size_t i = 0; i < 256; ++i)
        m_single[i] = char16_t(ReadU16(single + 2 * i));
    // A pair of bytes with no character is read as kUndecodable, kept in its place so that
    // decoding tells nothing apart. Row 0 stands for the bytes that lead no pair and place 0 of
    // each row for a lead byte before the terminator: both hold 0, no pair, so that decoding
    // tells a pair by the one character it reads.
    m_double.assign(kPairRows * 256, 0);
    for (size_t i = 0; i < 128 * 256; ++i) {
        const char16_t ch = char16_t(ReadU16(doubles + 2 * i));
        if (i % 256 != 0)
            m_double[256 + i] = ch ? ch : kUndecodable;
    }
    // Every character's code at its own place: encoding is the engines' commonest lookup.
    m_encode.assign(0x10000, 0);
    char16_t previous = 0;
    for (size_t i = 0; i < encodeCount; ++i) {
        const char16_t ch = char16_t(ReadU16(encode + 4 * i));
        if (i > 0 && ch < previous)
            return false;
        previous = ch;
        // Of codes given for one character, the first is the one written.
        if (ch >= 0x80 && m_encode[ch] == 0)
            m_encode[ch] = ReadU16(encode + 4 * i + 2);
    }
    for (size_t b = 0; b < 256; ++b)
        m_leadRows[b] = LeadsIn(uint8_t(b), everyHighByteLeads) ? uint16_t((b - 0x80 + 1) * 256) : 0;
    return true;
}

DecodedText CCodePage::Decode(const char* bytes) const {
    return Decode(bytes, bytes ? std::strlen(bytes) : 0);
}

DecodedText CCodePage::Decode(const char* bytes, size_t length) const {
    DecodedText out;
    Decode(bytes, length, out.text);
    return out;
}

void CCodePage::Decode(const char* bytes, size_t length, std::u16string& text) const {
    // Decoded a piece at a time into a buffer on the stack and appended: a text made the size
    // of its bytes first would be filled with zeros only to be written over.
    text.clear();
    const uint8_t* in = reinterpret_cast<const uint8_t*>(bytes);
    const uint8_t* const end = in + length;
    // Before Load every byte leads no pair: only row 0 is read.
    static constexpr char16_t kNoPairs[256] = {};
    const char16_t* doubles = m_double.empty() ? kNoPairs : m_double.data();
    // Two bytes at a time while two remain: the last byte alone is told apart once, after.
    const uint8_t* const last = length > 0 ? end - 1 : end;
    constexpr size_t kPiece = 256;
    char16_t piece[kPiece];
    while (in < last) {
        // At most one character a byte: a piece of kPiece bytes fills at most the buffer (its
        // last character may take a byte beyond it).
        const uint8_t* const pieceLast = size_t(last - in) > kPiece ? in + kPiece : last;
        char16_t* out = piece;
        while (in < pieceLast) {
            const uint8_t b = in[0];
            if (const char16_t pair = doubles[m_leadRows[b] + in[1]]; pair != 0) {
                *out++ = pair;
                in += 2;
            } else {
                *out++ = b < 0x80 ? char16_t(b) : m_single[b] ? m_single[b] : kUndecodable;
                ++in;
            }
        }
        text.append(piece, size_t(out - piece));
    }
    if (in != end) {
        const uint8_t b = *in;
        text.push_back(b < 0x80 ? char16_t(b) : m_single[b] ? m_single[b] : kUndecodable);
    }
}

void CCodePage::Encode(char16_t ch, std::string& out) const {
    if (ch < 0x80) {
        out.push_back(char(ch));
        return;
    }
    const uint16_t code = m_encode[ch];
    if (code == 0) {
        out.push_back('?');
        return;
    }
    if (code > 0xFF)
        out.push_back(char(code >> 8));
    out.push_back(char(code & 0xFF));
}

bool CCharacterTables::Load(const std::filesystem::path& file) {
    m_bLoaded = false;
    CDataFile data;
    if (!data.Load(file, "KTBL"))
        return false;
    for (uint32_t i = 0; i < 6; ++i) {
        Section s = data.Find(i + 1);
        auto& map = m_maps[i];
        map.resize(s.Count<uint32_t>());
        for (size_t k = 0; k < map.size(); ++k)
            map[k] = {char16_t(ReadU16(s.data + 4 * k)), char16_t(ReadU16(s.data + 4 * k + 2))};
        if (!std::is_sorted(map.begin(), map.end()))
            return false;
    }
    const struct {
        uint32_t codePage;
        CCodePage* page;
        bool everyHighByteLeads;
    } pages[] = {{932, &m_shiftJis, false}, {936, &m_gb, true}, {950, &m_big5, true}};
    for (const auto& p : pages) {
        Section single = data.Find(p.codePage * 10 + 1), doubles = data.Find(p.codePage * 10 + 2),
                encode = data.Find(p.codePage * 10 + 3);
        if (single.size != 512 || doubles.size != 128 * 256 * 2 ||
            !p.page->Load(single.data, doubles.data, encode.data, encode.Count<uint32_t>(),
                          p.everyHighByteLeads))
            return false;
    }
    m_bLoaded = true;
    return true;
}

const CCodePage* CCharacterTables::Page(int32_t codePage) const {
    switch (codePage) {
    case kShiftJis: return &m_shiftJis;
    case kGb2312: return &m_gb;
    case kBig5: return &m_big5;
    default: return nullptr;
    }
}

char16_t CCharacterTables::Map(CharMap map, char16_t ch) const {
    const auto& table = m_maps[size_t(map)];
    auto it = std::lower_bound(table.begin(), table.end(), std::make_pair(ch, char16_t(0)));
    return it != table.end() && it->first == ch ? it->second : ch;
}

std::u16string CCharacterTables::Map(CharMap map, const std::u16string& text) const {
    std::u16string out(text);
    for (char16_t& ch : out)
        ch = Map(map, ch);
    return out;
}

std::u16string_view CCharacterTables::Map(CharMap map, std::u16string_view text, TextArena& arena) const {
    char16_t* at = arena.Allocate(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        at[i] = Map(map, text[i]);
    return {at, text.size()};
}

} // namespace transfer
