// The engines' entry records.
#include "EntryRecords.h"

#include "CodePages.h"

#include <cstring>

namespace {

// At most size-1 bytes of whole characters are copied, so the last byte of each field stays zero
// from the zero-filled record. This is what lets GetText find the end.
void PutText(uint8_t* field, size_t size, const std::string& text, unsigned codePage) {
    size_t n = 0;
    while (n < text.size()) {
        const size_t step = IsLeadByte(codePage, uint8_t(text[n])) && n + 1 < text.size() ? 2 : 1;
        if (n + step > size - 1)
            break;
        n += step;
    }
    std::memcpy(field, text.data(), n);
}

// The text ends at the first zero byte, or fills the whole field when there is none.
std::string GetText(const uint8_t* field, size_t size) {
    const void* end = std::memchr(field, 0, size);
    return std::string(reinterpret_cast<const char*>(field),
                       end ? size_t(static_cast<const uint8_t*>(end) - field) : size);
}

// Little-endian: 0x01020304 is stored as the bytes 04 03 02 01. GetI32 reads it back the same way.
void PutI32(uint8_t* p, int32_t value) {
    for (int k = 0; k < 4; ++k)
        p[k] = uint8_t(uint32_t(value) >> (8 * k));
}

int32_t GetI32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

} // namespace

JcEntryRecord BuildJcRecord(const JcEntry& e) {
    // r{} zero-fills the record, so bytes that are never written, such as 139 and 144 to 151, stay
    // zero.
    JcEntryRecord r{};
    PutText(&r[0], 84, e.source, kCodePageJapanese);
    PutText(&r[84], 42, e.target, kCodePageSimplified);
    PutText(&r[126], 10, e.targetCode, 0);
    r[136] = e.wordClass;
    r[137] = e.subclass;
    r[138] = e.conjugation;
    PutI32(&r[140], e.identifier);
    PutI32(&r[152], e.dictionaryIndex);
    return r;
}

CjEntryRecord BuildCjRecord(const CjEntry& e) {
    CjEntryRecord r{};
    // Only code page 950 selects the traditional code page for cutting the source; any other value
    // cuts it as simplified. The value itself is still stored at offset 96.
    const unsigned chinese = e.codePage == 950 ? kCodePageTraditional : kCodePageSimplified;
    PutText(&r[0], 32, e.source, chinese);
    PutText(&r[32], 42, e.target, kCodePageJapanese);
    r[74] = uint8_t(e.sourceCode);
    PutText(&r[76], 6, e.targetCode, 0);
    r[82] = uint8_t(e.dictionaryByte);
    PutI32(&r[88], e.identifier);
    PutI32(&r[92], e.orderValue);
    PutI32(&r[96], e.codePage);
    return r;
}

// The record must hold at least kJcEntryRecordSize bytes. Each field is read back from the same
// offset and size that BuildJcRecord writes.
JcEntry ReadJcRecord(const uint8_t* r) {
    JcEntry e;
    e.source = GetText(r, 84);
    e.target = GetText(r + 84, 42);
    e.targetCode = GetText(r + 126, 10);
    e.wordClass = r[136];
    e.subclass = r[137];
    e.conjugation = r[138];
    e.identifier = GetI32(r + 140);
    e.dictionaryIndex = GetI32(r + 152);
    return e;
}

// Bytes 75, 83 to 87 and 100 to 103 are neither read here nor written by BuildCjRecord.
CjEntry ReadCjRecord(const uint8_t* r) {
    CjEntry e;
    e.source = GetText(r, 32);
    e.target = GetText(r + 32, 42);
    e.sourceCode = char(r[74]);
    e.targetCode = GetText(r + 76, 6);
    e.dictionaryByte = char(r[82]);
    e.identifier = GetI32(r + 88);
    e.orderValue = GetI32(r + 92);
    e.codePage = GetI32(r + 96);
    return e;
}
