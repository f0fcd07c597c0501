// The table files: the header of a new file, what is read, and what a save keeps.
#include "TableFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Reads four bytes at offset as a little-endian unsigned value; offset + 3 must lie inside the
// file.
uint32_t Read32(const TableBytes& file, size_t offset) {
    return uint32_t(file[offset]) | uint32_t(file[offset + 1]) << 8 |
           uint32_t(file[offset + 2]) << 16 | uint32_t(file[offset + 3]) << 24;
}

// Copies raw bytes, zeros included, so fixed-width fields compare byte for byte.
std::string TextAt(const TableBytes& file, size_t offset, size_t length) {
    return std::string(reinterpret_cast<const char*>(file.data()) + offset, length);
}

TableBytes Filled(size_t size, uint8_t value) {
    return TableBytes(size, value);
}

} // namespace

// A new file is 1024 bytes: the tag and digit fields, a zero block, a 16-bit value and several
// 32-bit values, four pairs of 0xFFFFFFFF and 0, zeros up to 512, then the kind's tag at 512 and a
// zero payload after it. Bytes 76 to 91 and 128 to 143 are not checked.
TEST(TableFile, NewFileIsTheListedHeaderAndAZeroPayload) {
    struct Case {
        TableKind kind;
        const char* digits;
        const char* tag;
    } cases[] = {{TableKind::Keys, "34100000000719961231", "KEYC "},
                 {TableKind::Soupin, "35100000000719961231", "SOUP "}};
    for (const Case& c : cases) {
        TableBytes file = NewTableFile(c.kind);
        ASSERT_EQ(file.size(), 1024u);
        EXPECT_EQ(TextAt(file, 0, 5), "HEAD ");
        EXPECT_EQ(TextAt(file, 5, 20), c.digits);
        EXPECT_EQ(TextAt(file, 25, 11), std::string("Hanvell V3\0", 11));
        for (size_t i = 36; i < 66; ++i)
            EXPECT_EQ(file[i], 0) << i;
        // A 16-bit little-endian field at 66, low byte first.
        EXPECT_EQ(file[66] | file[67] << 8, 512);
        EXPECT_EQ(Read32(file, 68), 0u);
        EXPECT_EQ(Read32(file, 72), 512u);
        EXPECT_EQ(Read32(file, 92), 1024u);
        for (size_t pair = 96; pair < 128; pair += 8) {
            EXPECT_EQ(Read32(file, pair), 0xFFFFFFFFu) << pair;
            EXPECT_EQ(Read32(file, pair + 4), 0u) << pair;
        }
        for (size_t i = 144; i < 512; ++i)
            EXPECT_EQ(file[i], 0) << i;
        EXPECT_EQ(TextAt(file, 512, 5), c.tag);
        for (size_t i = 517; i < 1024; ++i)
            EXPECT_EQ(file[i], 0) << i;
    }
}

// Only three things reject a file: another kind's tag at 512, a size too short for the payload, or
// a size above kLargestTableFile. A file filled with 0x5A has neither tag and passes. A key file
// needs 517 + 480 = 997 bytes, so 996 bytes is Truncated. A soupin file needs 517 + 90 = 607
// bytes.
TEST(TableFile, OnlyTheOtherKindsTagLengthAndSizeAreLookedAt) {
    TableBytes foreignHeader = Filled(1024, 0x5A); // no "HEAD ", no digits, tag "ZZZZZ"
    TableBytes keyTable = NewTableFile(TableKind::Keys);
    TableBytes soupinTable = NewTableFile(TableKind::Soupin);
    struct Case {
        TableBytes file;
        TableKind kind;
        TableFileState state;
    } cases[] = {
        {foreignHeader, TableKind::Keys, TableFileState::Usable},
        {foreignHeader, TableKind::Soupin, TableFileState::Usable},
        {keyTable, TableKind::Keys, TableFileState::Usable},
        {keyTable, TableKind::Soupin, TableFileState::OtherKind},
        {soupinTable, TableKind::Keys, TableFileState::OtherKind},
        {Filled(996, 0), TableKind::Keys, TableFileState::Truncated},
        {Filled(997, 0), TableKind::Keys, TableFileState::Usable},
        {Filled(606, 0), TableKind::Soupin, TableFileState::Truncated},
        {Filled(607, 0), TableKind::Soupin, TableFileState::Usable},
        {TableBytes(), TableKind::Soupin, TableFileState::Truncated},
        {Filled(kLargestTableFile, 0), TableKind::Keys, TableFileState::Usable},
        {Filled(kLargestTableFile + 1, 0), TableKind::Keys, TableFileState::TooLarge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InspectTableFile(c.file, c.kind), c.state) << c.file.size();
}

// The 520-byte file gives only bytes 517 to 519 of the payload, and the rest of the 90 bytes is
// zero. A 100-byte key file reaches no payload byte, so it yields 480 zeros.
TEST(TableFile, PayloadIsReadAtOffset517AndMissingBytesReadAsZero) {
    TableBytes file = Filled(520, 0x11);
    file[517] = 1;
    file[519] = 3;
    TableBytes payload = ReadPayload(file, TableKind::Soupin);
    ASSERT_EQ(payload.size(), 90u);
    EXPECT_EQ(payload[0], 1);
    EXPECT_EQ(payload[1], 0x11);
    EXPECT_EQ(payload[2], 3);
    for (size_t i = 3; i < payload.size(); ++i)
        EXPECT_EQ(payload[i], 0) << i;
    EXPECT_EQ(ReadPayload(Filled(100, 7), TableKind::Keys), TableBytes(480, 0));
}

TEST(TableFile, SaveKeepsEveryByteOutsideThePayload) {
    TableBytes existing(1100);
    // The pattern i * 7 + 3 wraps modulo 256, so neighbouring bytes differ and any shifted or
    // overwritten byte is visible.
    for (size_t i = 0; i < existing.size(); ++i)
        existing[i] = uint8_t(i * 7 + 3);
    TableBytes payload(90, 0xEE);
    TableBytes saved = WithPayload(&existing, TableKind::Soupin, payload);
    ASSERT_EQ(saved.size(), existing.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        // The soupin payload spans 517 to 606, which is 90 bytes. Everything else, including the
        // 76 bytes past 1024, must be unchanged.
        bool inPayload = i >= 517 && i < 607;
        EXPECT_EQ(saved[i], inPayload ? 0xEE : existing[i]) << i;
    }
}

// Without a file, the result is a new file of the kind with the payload written at 517 to 996. A
// short file keeps its own 300 bytes, and the result is completed to 1024 from the new file,
// header region included.
TEST(TableFile, SaveOfAMissingOrShortFileCompletesItFromANewFile) {
    TableBytes payload(480, 0x42);
    TableBytes expected = NewTableFile(TableKind::Keys);
    std::memset(expected.data() + 517, 0x42, 480);
    EXPECT_EQ(WithPayload(nullptr, TableKind::Keys, payload), expected);

    TableBytes shortFile = Filled(300, 0x99);
    TableBytes saved = WithPayload(&shortFile, TableKind::Keys, payload);
    ASSERT_EQ(saved.size(), 1024u);
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(saved[i], i < 300 ? 0x99 : expected[i]) << i;
}
