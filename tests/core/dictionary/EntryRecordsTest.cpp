// Entry records: each field at its place, texts cut on character boundaries.
#include "EntryRecords.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The record's offsets are checked directly. The target text at 84 and its code at 126 end with a
// zero byte, since the memcmp lengths include it. The identifier is stored low byte first, which
// is why r[140] holds 4 from 0x01020304.
TEST(EntryRecordsTest, JapaneseToChineseFieldsRoundTrip) {
    JcEntry e;
    e.source = "書";
    e.target = "\xD0\xB4";  // 写
    e.targetCode = "V1";
    e.wordClass = 2;
    e.subclass = 1;
    e.conjugation = 2;
    e.identifier = 0x01020304;
    e.dictionaryIndex = 2;
    const JcEntryRecord r = BuildJcRecord(e);
    EXPECT_EQ(std::memcmp(&r[84], "\xD0\xB4", 3), 0);
    EXPECT_EQ(std::memcmp(&r[126], "V1", 3), 0);
    EXPECT_EQ(r[136], 2);
    EXPECT_EQ(r[140], 4);
    EXPECT_EQ(r[143], 1);
    EXPECT_EQ(r[152], 2);
    const JcEntry back = ReadJcRecord(r.data());
    EXPECT_EQ(back.source, e.source);
    EXPECT_EQ(back.target, e.target);
    EXPECT_EQ(back.targetCode, e.targetCode);
    EXPECT_EQ(back.conjugation, 2);
    EXPECT_EQ(back.identifier, e.identifier);
}

TEST(EntryRecordsTest, ChineseToJapaneseFieldsRoundTrip) {
    CjEntry e;
    e.source = "\xB5\xE7\xC4\xD4";  // 电脑
    e.target = "パソコン";
    e.sourceCode = 'N';
    e.targetCode = "N0000";
    e.identifier = 7;
    e.orderValue = 3;
    e.codePage = 950;
    e.dictionaryByte = '1';
    const CjEntryRecord r = BuildCjRecord(e);
    EXPECT_EQ(r[74], 'N');
    EXPECT_EQ(std::memcmp(&r[76], "N0000", 6), 0);
    EXPECT_EQ(r[82], '1');
    EXPECT_EQ(r[88], 7);
    EXPECT_EQ(r[92], 3);
    // The code page is a little-endian 16-bit value at 96, so 950 is rebuilt from two bytes; the
    // identifier and the order value sit at 88 and 92.
    EXPECT_EQ(r[96] | r[97] << 8, 950);
    const CjEntry back = ReadCjRecord(r.data());
    EXPECT_EQ(back.source, e.source);
    EXPECT_EQ(back.target, e.target);
    EXPECT_EQ(back.targetCode, e.targetCode);
    EXPECT_EQ(back.codePage, 950);
}

TEST(EntryRecordsTest, TextsLongerThanTheirFieldsAreCutOnACharacterBoundary) {
    CjEntry e;
    // The target loses the whole of あ, not just its last byte, when the character would cross the
    // end of the field.
    e.target = std::string(41, 'a') + "あ";  // the two-byte character would cross the end
    // 40 bytes of B0 read as 20 pairs. The source field keeps 30 bytes, an even count, so no pair
    // is split, and r[31] stays zero.
    e.source = std::string(40, '\xB0');
    const CjEntryRecord r = BuildCjRecord(e);
    EXPECT_EQ(ReadCjRecord(r.data()).target, std::string(41, 'a'));
    EXPECT_EQ(ReadCjRecord(r.data()).source.size(), 30u);
    EXPECT_EQ(r[31], 0);
}

} // namespace
