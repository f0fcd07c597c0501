// The message catalogs' reader: the Chinese lines of every .mo file of a folder.
#include "MessageCatalogs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Appends w as four little-endian bytes, matching the magic that MoFile writes first.
void PutWord(std::string& bytes, uint32_t w) {
    for (int k = 0; k < 4; ++k)
        bytes.push_back(char((w >> (8 * k)) & 0xff));
}

// A little-endian .mo file of the given originals and translations.
std::string MoFile(const std::vector<std::pair<std::string, std::string>>& messages) {
    const uint32_t n = uint32_t(messages.size());
    std::string head, strings;
    // The header takes 28 bytes, the original table starts at 28, the translation table 8*n bytes
    // later, and the strings after both tables at 28 + 16*n. With two messages, those offsets are
    // 28, 44 and 60.
    const uint32_t originals = 28, translations = 28 + 8 * n, text = 28 + 16 * n;
    PutWord(head, 0x950412de);
    PutWord(head, 0);
    PutWord(head, n);
    PutWord(head, originals);
    PutWord(head, translations);
    // The last two header words are zero: a hash table of size zero at offset zero.
    PutWord(head, 0);
    PutWord(head, 0);
    std::string tables;
    // Originals first, then translations, so the strings follow the tables' order. Each stored
    // length leaves out the NUL written after its string.
    for (int translated = 0; translated < 2; ++translated) {
        for (const auto& m : messages) {
            const std::string& s = translated ? m.second : m.first;
            PutWord(tables, uint32_t(s.size()));
            PutWord(tables, text + uint32_t(strings.size()));
            strings += s;
            strings.push_back('\0');
        }
    }
    return head + tables + strings;
}

class MessageCatalogsTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder is named by the fixture object's address, so fixture objects alive at the
        // same time get separate folders.
        m_folder = std::filesystem::temp_directory_path() /
                   ("twin-catalogs-" + std::to_string(uintptr_t(this)));
        std::filesystem::create_directories(m_folder);
    }
    // Removes the folder together with every catalog the test wrote.
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::filesystem::path m_folder;
};

TEST_F(MessageCatalogsTest, TakesTheChineseLinesOfEveryTranslation) {
    Write("a.mo", MoFile({{"", "Content-Type: text/plain; charset=UTF-8\n"},
                          {"File", "文件"},
                          {"%d file\n%d files", std::string("  %d 个文件\n第二行") + '\0' + "%d 个文件们"},
                          {"%s", "%s"}}));
    // Not read, since its extension is not .mo, though its bytes form a catalog.
    Write("b.txt", MoFile({{"Ignored", "忽略"}}));
    const std::vector<std::string> expected = {"文件", "%d 个文件", "第二行", "%d 个文件们"};
    EXPECT_EQ(CatalogLines(m_folder.string()), expected);
}

TEST_F(MessageCatalogsTest, DamagedOrMissingCatalogsGiveWhatTheyHold) {
    std::string damaged = MoFile({{"Save", "保存"}, {"Open", "打开"}});
    damaged[8] = char(0xff);  // a count far beyond the file
    damaged[9] = char(0xff);
    Write("damaged.mo", damaged);
    // Only a magic with no header words: its count reads as zero, so it adds nothing.
    Write("short.mo", "\xde\x12\x04\x95");
    // What the damaged count points at beyond the two messages is the file's own bytes.
    const std::vector<std::string> lines = CatalogLines(m_folder.string());
    // damaged.mo sorts before short.mo, so its two real messages come first and only those two are
    // checked.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "保存");
    EXPECT_EQ(lines[1], "打开");
    // A folder that does not exist gives no lines and no error.
    EXPECT_TRUE(CatalogLines((m_folder / "missing").string()).empty());
}

} // namespace
