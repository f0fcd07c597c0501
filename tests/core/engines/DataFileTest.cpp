// The engines' file layout written in parts: a file whose large last section is written from
// where it lies, with its CRC kept in step by combining, is the file written in one piece.
#include "Crc32.h"
#include "DataFile.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using namespace transfer;

std::vector<uint8_t> RandomBytes(size_t n, std::mt19937& random) {
    std::vector<uint8_t> bytes(n);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

TEST(DataFileTest, CombinedAndReplacedCrcsEqualThoseOfTheWholeMessage) {
    std::mt19937 random(7);
    for (size_t a : {0, 1, 7, 8, 9, 156, 4099}) {
        for (size_t b : {0, 1, 3, 8, 104, 20000}) {
            std::vector<uint8_t> whole = RandomBytes(a + b, random);
            const uint32_t crcA = Crc32(whole.data(), a), crcB = Crc32(whole.data() + a, b);
            EXPECT_EQ(Crc32Combine(crcA, crcB, b), Crc32(whole.data(), whole.size())) << a << "+" << b;
            if (b < 3)
                continue;
            // Bytes changed in place, anywhere in the message.
            const uint32_t before = Crc32(whole.data(), whole.size());
            const size_t offset = a + b / 3, count = b / 3;
            std::vector<uint8_t> old(whole.begin() + long(offset), whole.begin() + long(offset + count));
            std::vector<uint8_t> now = RandomBytes(count, random);
            std::copy(now.begin(), now.end(), whole.begin() + long(offset));
            EXPECT_EQ(Crc32Replace(before, whole.size(), offset, old.data(), now.data(), count),
                      Crc32(whole.data(), whole.size()))
                << a << "+" << b;
        }
    }
}

TEST(DataFileTest, AFileWrittenInPartsIsTheFileWrittenWhole) {
    std::mt19937 random(11);
    for (size_t tail : {0, 1, 2, 3, 4, 156, 1561}) {
        const std::vector<uint8_t> first = RandomBytes(13, random), last = RandomBytes(tail, random);
        size_t padding = 99;
        std::vector<uint8_t> parts =
            BuildDataFileHead("TEST", {{1, first}}, 2, last.size(), Crc32(last.data(), last.size()), 0x1234, padding);
        parts.insert(parts.end(), last.begin(), last.end());
        parts.insert(parts.end(), padding, 0);
        EXPECT_EQ(parts, BuildDataFile("TEST", {{1, first}, {2, last}}, 0x1234)) << tail;
        CDataFile file;
        EXPECT_TRUE(file.Adopt(parts, "TEST")) << tail;
    }
}

} // namespace
