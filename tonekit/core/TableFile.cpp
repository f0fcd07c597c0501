// The 1024-byte table files of the key tables and the double-pinyin table: header and payload.
#include "TableFile.h"

#include <algorithm>
#include <cstring>

namespace {

// Written at offset 5 of a new file's header. The two kinds differ only in these digits, which
// InspectTableFile does not compare.
const char kKeyTableDigits[] = "34100000000719961231";
const char kSoupinTableDigits[] = "35100000000719961231";
// Written at offset 512, just after the header. InspectTableFile looks for the other kind's tag
// there to reject a mismatched file.
const char kKeyTableTag[] = "KEYC ";
const char kSoupinTableTag[] = "SOUP ";
constexpr size_t kTagSize = 5;

void PutText(TableBytes& file, size_t offset, const char* text) {
    // No terminating NUL is copied; the zero-filled file supplies whatever follows the text.
    std::memcpy(file.data() + offset, text, std::strlen(text));
}

// Little-endian, as Put32 and the slot values are.
void Put16(TableBytes& file, size_t offset, uint16_t value) {
    file[offset] = uint8_t(value);
    file[offset + 1] = uint8_t(value >> 8);
}

void Put32(TableBytes& file, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        file[offset + i] = uint8_t(value >> (8 * i));
}

const char* TagOf(TableKind kind) {
    return kind == TableKind::Keys ? kKeyTableTag : kSoupinTableTag;
}

} // namespace

size_t PayloadSize(TableKind kind) {
    // 480 is 120 slots of 4 bytes, and 90 is 30 keys of 3 bytes.
    return kind == TableKind::Keys ? 480 : 90;
}

TableBytes NewTableFile(TableKind kind) {
    // The payload at 517 follows the 512-byte header and the 5-byte tag. Everything not written
    // here stays zero.
    TableBytes file(kNewTableFileSize, 0);
    PutText(file, 0, "HEAD ");
    PutText(file, 5, kind == TableKind::Keys ? kKeyTableDigits : kSoupinTableDigits);
    PutText(file, 25, "Hanvell V3");
    Put16(file, 66, 512);
    Put32(file, 68, 0);
    Put32(file, 72, 512);
    Put32(file, 92, 1024);
    // Four eight-byte pairs, at offsets 96, 104, 112 and 120.
    for (size_t pair = 96; pair < 128; pair += 8) {
        Put32(file, pair, 0xFFFFFFFFu);
        Put32(file, pair + 4, 0);
    }
    PutText(file, kTableHeaderSize, TagOf(kind));
    return file;
}

TableFileState InspectTableFile(const TableBytes& file, TableKind kind) {
    // The checks run in order: size, then tag, then length. A file carrying the other tag is
    // OtherKind even when it is also truncated. A key table needs 517 + 480 = 997 bytes, and a
    // double-pinyin table needs 607.
    if (file.size() > kLargestTableFile)
        return TableFileState::TooLarge;
    const char* otherTag = TagOf(kind == TableKind::Keys ? TableKind::Soupin : TableKind::Keys);
    if (file.size() >= kTableHeaderSize + kTagSize &&
        std::memcmp(file.data() + kTableHeaderSize, otherTag, kTagSize) == 0)
        return TableFileState::OtherKind;
    if (file.size() < kTablePayloadOffset + PayloadSize(kind))
        return TableFileState::Truncated;
    return TableFileState::Usable;
}

TableBytes ReadPayload(const TableBytes& file, TableKind kind) {
    // The payload always has its full size. A file of 517 bytes or less yields all zeros.
    TableBytes payload(PayloadSize(kind), 0);
    if (file.size() > kTablePayloadOffset) {
        size_t available = std::min(payload.size(), file.size() - kTablePayloadOffset);
        std::copy_n(file.begin() + kTablePayloadOffset, available, payload.begin());
    }
    return payload;
}

TableBytes WithPayload(const TableBytes* existing, TableKind kind, const TableBytes& payload) {
    // The new file supplies the header when the existing one is short or null. The existing bytes
    // then overwrite it, and a longer file keeps its extra bytes.
    TableBytes file = NewTableFile(kind);
    if (existing) {
        if (existing->size() > file.size())
            file.resize(existing->size());
        std::copy(existing->begin(), existing->end(), file.begin());
    }
    // A longer payload is cut to PayloadSize. A shorter one leaves the rest of the payload area as
    // it was.
    std::copy_n(payload.begin(), std::min(payload.size(), PayloadSize(kind)),
                file.begin() + kTablePayloadOffset);
    return file;
}
