// The 1024-byte table files of the key tables and the double-pinyin table: header and payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class TableKind { Keys, Soupin };

using TableBytes = std::vector<uint8_t>;

constexpr size_t kTableHeaderSize = 512;
constexpr size_t kTablePayloadOffset = 517;
constexpr size_t kNewTableFileSize = 1024;
// A table is 1024 bytes; anything far larger is some other file that must not be edited.
constexpr size_t kLargestTableFile = 65536;

// 480 bytes of key slots or 90 bytes of double-pinyin indices.
size_t PayloadSize(TableKind kind);

// A new file: header, record tag and a zero payload area.
TableBytes NewTableFile(TableKind kind);

enum class TableFileState {
    Usable,
    Truncated, // ends before the payload does
    OtherKind, // carries the record tag of the other kind of table
    TooLarge,
};
// Only the record tag of the other kind is looked at; any other header is read as it stands.
TableFileState InspectTableFile(const TableBytes& file, TableKind kind);

// The payload at its fixed offset; bytes beyond the end of a short file read as 0.
TableBytes ReadPayload(const TableBytes& file, TableKind kind);

// The whole file with the payload written at its offset. An existing file keeps every other
// byte; what a short or missing file lacks comes from a new file.
TableBytes WithPayload(const TableBytes* existing, TableKind kind, const TableBytes& payload);
