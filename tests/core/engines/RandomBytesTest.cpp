// Arbitrary bytes in every code page, mode and buffer size: no crash, no write past a buffer,
// an output that ends inside it and records inside both texts. Deterministic: a fixed seed.
#include "EngineFixture.h"
#include "UserDictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>

namespace {

// The number of random texts each random-text test runs.
constexpr int kRounds = 300;
// Fills the slack beyond each buffer's stated capacity; any other byte found there shows a write
// past the capacity.
constexpr char kGuard = '\x7e';

// Makes 0 to 120 units. Each unit is, one time in ten each, an opening marker, a closing marker or
// a CRLF; otherwise it is one byte from 1 to 255. Never 0, so the string's own NUL is the text's
// only end.
std::string RandomText(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 120), kind(0, 9), byte(1, 255);
    std::string text;
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
        switch (kind(random)) {
        case 0: text += "[["; break;
        case 1: text += "]]"; break;
        case 2: text += "\r\n"; break;
        default: text.push_back(char(byte(random))); break;
        }
    }
    return text;
}

struct Pages {
    TransDirection direction;
    int32_t source, target;
};

// The code page the output is read back in: Shift-JIS bytes for 10932 too.
int32_t ReadBackPage(const Pages& p) {
    if (p.direction == kChineseToJapanese || p.target == 10932)
        return 932;
    // Any other target, including 0, is read back as 936.
    return p.target == 950 ? 950 : 936;
}

// Counts the UTF-16 units that the page decodes text into, up to its NUL.
size_t CountCharacters(const transfer::CCharacterTables& tables, int32_t codePage, const char* text) {
    return tables.Page(codePage)->Decode(text).text.size();
}

TEST(RandomBytesTest, NeitherCrashNorOverrunInAnyCodePage) {
    std::mt19937 random(20240611);
    const Pages pages[] = {{kJapaneseToChinese, 932, 936}, {kJapaneseToChinese, 932, 950},
                 {kJapaneseToChinese, 932, 10932}, {kJapaneseToChinese, 0, 0},
                 {kChineseToJapanese, 936, 932}, {kChineseToJapanese, 950, 932},
                 {kChineseToJapanese, 0, 932}, {kChineseToJapanese, 1252, 932}};
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = RandomText(random);
        for (const auto& p : pages) {
            transfer::CTransferEngine& engine = TestEngine(p.direction);
            // Rounds take modes 0, 1 and 2 in turn; records are checked in every mode but 2.
            const int32_t mode = round % 3;
            // Capacities from 0 to 399 are often too small for the output; the 16 guard bytes
            // beyond the capacity catch any overrun.
            const int32_t capacity = int32_t(random() % 400);
            const int32_t recordCapacity = int32_t(random() % 64);
            std::vector<char> output(size_t(capacity) + 16, kGuard);
            std::vector<WordRecord> records(size_t(recordCapacity) + 4);
            // 0x5A in every byte makes each untouched record's m_nTargetStart read 0x5A5A5A5A, the
            // value the check past recordCapacity expects.
            std::memset(records.data(), 0x5A, records.size() * sizeof(WordRecord));
            // Both are passed in as capacities and read back as the lengths actually used.
            int32_t size = capacity, count = recordCapacity;
            const int32_t result = engine.Transfer(TransMode{mode, p.source, p.target, 1}, text.c_str(),
                                                   output.data(), &size, records.data(), &count);
            for (size_t i = size_t(capacity); i < output.size(); ++i)
                ASSERT_EQ(output[i], kGuard) << "written past the output at round " << round;
            for (size_t i = size_t(recordCapacity); i < records.size(); ++i)
                ASSERT_EQ(records[i].m_nTargetStart, 0x5A5A5A5A) << "written past the records";
            // A failed transfer is only checked for overruns.
            if (result != 0)
                continue;
            // A successful output must end with a NUL within its capacity, so reading it back as a
            // C string stays inside the buffer.
            ASSERT_NE(std::memchr(output.data(), 0, size_t(capacity)), nullptr);
            const int32_t targetPage = ReadBackPage(p);
            // The source is read in 932 for Japanese; for Chinese it is read in 950 when given as
            // 950, and otherwise in 936, including pages 0 and 1252.
            const int32_t sourcePage = p.direction == kJapaneseToChinese ? 932 : (p.source == 950 ? 950 : 936);
            const size_t sourceLength = CountCharacters(engine.Tables(), sourcePage, text.c_str());
            const size_t targetLength = CountCharacters(engine.Tables(), targetPage, output.data());
            // Each record's source and target spans must lie inside the decoded character counts:
            // start not negative, and start plus length at most the count.
            for (int32_t i = 0; i < count && mode != 2; ++i) {
                const WordRecord& r = records[size_t(i)];
                ASSERT_GE(r.m_nSourceStart, 0);
                ASSERT_LE(size_t(r.m_nSourceStart + r.m_nSourceLength), sourceLength);
                ASSERT_GE(r.m_nTargetStart, 0);
                ASSERT_LE(size_t(r.m_nTargetStart + r.m_nTargetLength), targetLength) << "round " << round;
            }
        }
    }
}

// A long text decodes as its characters one by one do, wherever a two-byte character falls
// (the decoding goes a piece of bytes at a time).
TEST(RandomBytesTest, LongTextsDecodeAsTheirCharactersDo) {
    std::mt19937 random(11);
    const struct {
        int32_t codePage;
        const char* twoBytes;  // a character of two bytes
    } pages[] = {{932, "\x82\xA0"}, {936, "\xB0\xA1"}, {950, "\xA4\x40"}};
    const transfer::CCharacterTables& tables = TestEngine(kJapaneseToChinese).Tables();
    for (const auto& p : pages) {
        const transfer::CCodePage* page = tables.Page(p.codePage);
        const std::u16string one = page->Decode("a").text, two = page->Decode(p.twoBytes).text;
        ASSERT_EQ(two.size(), 1u);
        for (int round = 0; round < 20; ++round) {
            std::string bytes;
            std::u16string expected;
            // From 0 to 699 units, about two thirds of them wide, so two-byte characters land at
            // many different byte offsets of a long text.
            const int units = int(random() % 700);
            for (int k = 0; k < units; ++k) {
                const bool wide = random() % 3 != 0;
                bytes += wide ? p.twoBytes : "a";
                expected += wide ? two : one;
            }
            // The overload with an explicit length decodes the whole buffer at once, instead of
            // one character at a time.
            EXPECT_EQ(page->Decode(bytes.data(), bytes.size()).text, expected)
                << "code page " << p.codePage << ", round " << round;
        }
    }
}

TEST(RandomBytesTest, KanjiConversionNeitherCrashesNorOverruns) {
    std::mt19937 random(7);
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = RandomText(random);
        for (TransDirection d : {kJapaneseToChinese, kChineseToJapanese}) {
            for (int32_t page : {936, 950, 932}) {
                const int32_t capacity = int32_t(random() % 300);
                std::vector<char> output(size_t(capacity) + 8, kGuard);
                int32_t size = capacity;
                // The result is not checked; the test requires only that no byte past the capacity
                // changes.
                TestEngine(d).ConvertKanzi(text.c_str(), page, output.data(), &size);
                for (size_t i = size_t(capacity); i < output.size(); ++i)
                    ASSERT_EQ(output[i], kGuard);
            }
        }
    }
}

TEST(RandomBytesTest, DamagedFilesAreRefusedWithoutCrashing) {
    std::mt19937 random(11);
    const std::filesystem::path folder = ScratchFolder("randomfiles");
    for (int round = 0; round < 60; ++round) {
        const std::filesystem::path base = folder / ("set" + std::to_string(round));
        // Every user-dictionary extension gets a file of random bytes under the same base name.
        for (const char* extension : transfer::kUserDicExtensions) {
            std::filesystem::path p = base;
            p += extension;
            std::ofstream out(p, std::ios::binary);
            std::string bytes = RandomText(random);
            // Odd rounds put an eight-byte tag in front of the random bytes.
            if (round % 2)
                bytes = std::string("TWXL") + (round % 4 ? "UJDI" : "UCDI") + bytes;
            out << bytes;
        }
        // Check must refuse every set, in both directions.
        EXPECT_FALSE(transfer::CUserDictionary::Check(base, kJapaneseToChinese));
        EXPECT_FALSE(transfer::CUserDictionary::Check(base, kChineseToJapanese));
    }
}

} // namespace
