// The engines' file layout: a checked header, a section table and sections, little-endian.
#include "DataFile.h"

#include "Crc32.h"

#include <cstring>
#include <fstream>

namespace transfer {

// Builds the value byte by byte, so the result does not depend on host byte order and p needs no
// alignment. It reads four bytes at p, and Adopt's size checks are what keep those bytes inside
// the file.
uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// Writes the low byte first: 0x01020304 appends 04 03 02 01.
void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

void AppendU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

// The size comes from seeking to the end. A failed tellg (negative) or anything above 1 << 30
// bytes gives false, while an empty file gives true with no bytes.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // The engines' files are a few megabytes; anything near 1 GB is not one of them.
    if (size < 0 || size > (std::streamoff(1) << 30))
        return false;
    in.seekg(0, std::ios::beg);
    bytes.resize(size_t(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        return false;
    return true;
}

// A failed read also empties m_bytes, so IsLoaded turns false even if an earlier file was held.
bool CDataFile::Load(const std::filesystem::path& path, const char* kind) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        m_bytes.clear();
        return false;
    }
    return Adopt(std::move(bytes), kind);
}

// State is cleared before any check, so every rejected input leaves the object empty with stamp 0.
// kind must point to at least four bytes, since exactly four are compared.
bool CDataFile::Adopt(std::vector<uint8_t> bytes, const char* kind) {
    m_bytes.clear();
    m_nStamp = 0;
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), "TWXL", 4) != 0 ||
        std::memcmp(bytes.data() + 4, kind, 4) != 0)
        return false;
    const uint8_t* h = bytes.data();
    const uint32_t version = ReadU32(h + 8), sections = ReadU32(h + 12);
    const uint32_t payload = ReadU32(h + 16), crc = ReadU32(h + 20);
    // sections * 12 is formed in 64 bits, so a huge count cannot wrap to a small product and pass
    // the test.
    if (version != kVersion || payload != bytes.size() - kHeaderSize ||
        uint64_t(sections) * 12 > payload)
        return false;
    if (Crc32(h + kHeaderSize, payload) != crc)
        return false;
    // Offsets count from the end of the section table, hence tableSize is added to each. With two
    // sections the table is 24 bytes, and a row at offset 8 with size 16 needs a payload of at
    // least 48.
    const uint32_t tableSize = sections * 12;
    for (uint32_t i = 0; i < sections; ++i) {
        const uint8_t* row = h + kHeaderSize + i * 12;
        const uint64_t offset = ReadU32(row + 4), size = ReadU32(row + 8);
        if (tableSize + offset + size > payload)
            return false;
    }
    // The stamp is read only after every check has passed. The trailing zero word at header bytes
    // 28 to 31 is never checked.
    m_nStamp = ReadU32(h + 24);
    m_bytes = std::move(bytes);
    return true;
}

// Scans the rows in order, so with a repeated identifier the first row wins. The returned pointer
// lies inside m_bytes and is valid only until the next Load or Adopt.
Section CDataFile::Find(uint32_t identifier) const {
    if (m_bytes.empty())
        return {};
    const uint8_t* h = m_bytes.data();
    const uint32_t sections = ReadU32(h + 12);
    const uint8_t* payload = h + kHeaderSize + sections * 12;
    for (uint32_t i = 0; i < sections; ++i) {
        const uint8_t* row = h + kHeaderSize + i * 12;
        if (ReadU32(row) == identifier)
            return {payload + ReadU32(row + 4), ReadU32(row + 8)};
    }
    return {};
}

// Each section starts on a four-byte boundary. Sections of 5 and 3 bytes get offsets 0 and 8 and a
// 12-byte payload. The CRC covers table plus payload, which is exactly what Adopt checks.
std::vector<uint8_t> BuildDataFile(const char* kind, const std::vector<SectionData>& sections,
                                   uint32_t stamp) {
    std::vector<uint8_t> table, payload;
    for (const SectionData& s : sections) {
        while (payload.size() % 4)
            payload.push_back(0);
        AppendU32(table, s.identifier);
        AppendU32(table, uint32_t(payload.size()));
        AppendU32(table, uint32_t(s.bytes.size()));
        payload.insert(payload.end(), s.bytes.begin(), s.bytes.end());
    }
    while (payload.size() % 4)
        payload.push_back(0);
    std::vector<uint8_t> body = table;
    body.insert(body.end(), payload.begin(), payload.end());
    std::vector<uint8_t> out = {'T', 'W', 'X', 'L'};
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(kind[i]));
    AppendU32(out, CDataFile::kVersion);
    AppendU32(out, uint32_t(sections.size()));
    AppendU32(out, uint32_t(body.size()));
    AppendU32(out, Crc32(body.data(), body.size()));
    AppendU32(out, stamp);
    // This zero word completes the 32-byte header: the eight bytes of magic and kind plus six
    // four-byte words.
    AppendU32(out, 0);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Lays out the same file as BuildDataFile, with the tail's row pointing where the tail will begin,
// but never reads the tail. The CRC is assembled from the CRC of the body, tailCrc over tailSize
// bytes, and the zero padding.
std::vector<uint8_t> BuildDataFileHead(const char* kind, const std::vector<SectionData>& sections,
                                       uint32_t tailIdentifier, size_t tailSize, uint32_t tailCrc,
                                       uint32_t stamp, size_t& tailPadding) {
    std::vector<uint8_t> body, payload;
    for (const SectionData& s : sections) {
        while (payload.size() % 4)
            payload.push_back(0);
        AppendU32(body, s.identifier);
        AppendU32(body, uint32_t(payload.size()));
        AppendU32(body, uint32_t(s.bytes.size()));
        payload.insert(payload.end(), s.bytes.begin(), s.bytes.end());
    }
    while (payload.size() % 4)
        payload.push_back(0);
    AppendU32(body, tailIdentifier);
    AppendU32(body, uint32_t(payload.size()));
    AppendU32(body, uint32_t(tailSize));
    body.insert(body.end(), payload.begin(), payload.end());
    // The outer % 4 turns a would-be 4 into 0: a tailSize of 10 gives 2, and 12 gives 0.
    tailPadding = (4 - tailSize % 4) % 4;
    const uint8_t zeros[4] = {};
    uint32_t crc = Crc32Combine(Crc32(body.data(), body.size()), tailCrc, tailSize);
    // With no padding, Crc32 of zero bytes is 0, and combining over length 0 leaves crc unchanged.
    crc = Crc32Combine(crc, Crc32(zeros, tailPadding), tailPadding);
    std::vector<uint8_t> out = {'T', 'W', 'X', 'L'};
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(kind[i]));
    AppendU32(out, CDataFile::kVersion);
    // The count includes the tail's row, and the payload size includes the tail and its padding,
    // so the finished file passes Adopt's size test.
    AppendU32(out, uint32_t(sections.size() + 1));
    AppendU32(out, uint32_t(body.size() + tailSize + tailPadding));
    AppendU32(out, crc);
    AppendU32(out, stamp);
    AppendU32(out, 0);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace transfer
