// The entry records that the dictionary functions of the engines exchange, built from and read
// into their fields: 156 bytes Japanese to Chinese, 104 bytes Chinese to Japanese.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr size_t kJcEntryRecordSize = 156, kCjEntryRecordSize = 104;
using JcEntryRecord = std::array<uint8_t, kJcEntryRecordSize>;
using CjEntryRecord = std::array<uint8_t, kCjEntryRecordSize>;

struct JcEntry {
    std::string source;      // Shift-JIS; for verbs and adjectives the stem
    std::string target;      // GB2312
    std::string targetCode;  // Table 2's code
    uint8_t wordClass = 0, subclass = 0, conjugation = 0;
    int32_t identifier = 0;  // 0 for a new entry
    int32_t dictionaryIndex = 0;  // of lookups and their results: 0 to 2, 4 the system's
};

struct CjEntry {
    std::string source;      // in the code page below
    std::string target;      // Shift-JIS
    char sourceCode = 0;     // Table 3's letter
    std::string targetCode;  // Table 4's code
    int32_t identifier = 0;
    int32_t orderValue = 0;
    int32_t codePage = 936;
    char dictionaryByte = 0;  // of lookups and their results: '0' to '2', '4' the system's
};

// Texts longer than their fields are cut on a character boundary.
JcEntryRecord BuildJcRecord(const JcEntry& entry);
CjEntryRecord BuildCjRecord(const CjEntry& entry);
// Fields that do not end inside the record are read up to its end.
JcEntry ReadJcRecord(const uint8_t* record);
CjEntry ReadCjRecord(const uint8_t* record);

constexpr size_t kCjOrderValueOffset = 92;
