// Dictionary files replaced from the "Reload" folder, and the old ones kept when that fails.
#include "DictionaryFileReplacement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <direct.h>
// Windows makes the folder with _mkdir; elsewhere mkdir gives it owner-only permissions.
#define MakeFolder(path) _mkdir(path)
#else
#include <sys/stat.h>
#define MakeFolder(path) mkdir(path, 0700)
#endif

namespace {

// The five files of a user dictionary set, in the order WriteSources fills them: source i holds
// the letter 'a' + i, so the .DDB source holds d's and the .DIC source e's.
const char* const kUserExtensions[] = {".CCT", ".DB1", ".DC1", ".DDB", ".DIC"};

// A failed ASSERT_NE returns only from this helper, so the test goes on and fails on the contents
// instead.
void Write(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// An absent file reads as "<missing>", so one EXPECT_EQ checks both that a file exists and what it
// holds.
std::string Read(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return "<missing>";
    std::string bytes;
    char block[256];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, n);
    std::fclose(file);
    return bytes;
}

class DictionaryFileReplacement : public testing::Test {
protected:
    // Each test gets its own folder named after it. Every target starts as "old" plus its
    // extension, and m_created lists the target, the Reload source and the $$temp$$ backup of each
    // extension, so TearDown removes whatever a replacement left behind.
    void SetUp() override {
        const char* temp = std::getenv("TEMP");
        m_folder = std::string(temp ? temp : "/tmp") + "/twin-dic-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name();
        MakeFolder(m_folder.c_str());
        MakeFolder((m_folder + "/Reload").c_str());
        m_base = m_folder + "/USERDIC";
        for (const char* extension : kUserExtensions) {
            Write(m_base + extension, std::string("old") + extension);
            m_created.push_back(m_base + extension);
            m_created.push_back(m_folder + "/Reload/USERDIC" + extension);
            m_created.push_back(m_folder + "/$$temp$$" + extension);
        }
    }
    void TearDown() override {
        for (const std::string& path : m_created)
            std::remove(path.c_str());
        // The folders go last, once the files in them are removed.
        std::remove((m_folder + "/Reload").c_str());
        std::remove(m_folder.c_str());
    }
    // Only the first count sources are written, so a count below 5 leaves the later extensions
    // without a source.
    void WriteSources(size_t count, size_t size = 5) {
        for (size_t i = 0; i < count; ++i)
            Write(m_folder + "/Reload/USERDIC" + kUserExtensions[i], std::string(size, char('a' + i)));
    }
    // The state after a refused replacement: every target keeps its old bytes and no backup is
    // left.
    void ExpectOldFiles() {
        for (const char* extension : kUserExtensions) {
            EXPECT_EQ(Read(m_base + extension), std::string("old") + extension);
            EXPECT_EQ(Read(m_folder + "/$$temp$$" + extension), "<missing>");
        }
    }
    std::string m_folder, m_base;
    std::vector<std::string> m_created;
};

TEST_F(DictionaryFileReplacement, SourceBaseIsInTheReloadFolderBesideTheTarget) {
    EXPECT_EQ(ReloadSourceBase("C:\\DIC\\MYDIC"), "C:\\DIC\\Reload\\MYDIC");
    EXPECT_EQ(ReloadSourceBase("/d/MYDIC"), "/d/Reload/MYDIC");
}

TEST_F(DictionaryFileReplacement, AllFilesAreReplacedAndNoBackupIsLeft) {
    WriteSources(5, 1300);  // several blocks of 512 bytes and a partial one
    ASSERT_EQ(ReplaceDictionaryFiles(m_base, DictionaryFileSet::User), 0);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Read(m_base + kUserExtensions[i]), std::string(1300, char('a' + i)));
        EXPECT_EQ(Read(m_folder + "/$$temp$$" + kUserExtensions[i]), "<missing>");
    }
}

TEST_F(DictionaryFileReplacement, AMissingSourceKeepsEveryOldFile) {
    // With 0 sources none exist; with 3, the .DDB and .DIC sources are still absent. Both must
    // return -1 and change nothing.
    for (size_t present : {0u, 3u}) {
        WriteSources(present);
        EXPECT_EQ(ReplaceDictionaryFiles(m_base, DictionaryFileSet::User), -1) << present;
        ExpectOldFiles();
    }
}

TEST_F(DictionaryFileReplacement, AStaleBackupDoesNotStopTheReplacement) {
    Write(m_folder + "/$$temp$$.DIC", "stale");
    WriteSources(5);
    ASSERT_EQ(ReplaceDictionaryFiles(m_base, DictionaryFileSet::User), 0);
    // "eeeee" is the .DIC source at the default size of 5.
    EXPECT_EQ(Read(m_base + ".DIC"), "eeeee");
    EXPECT_EQ(Read(m_folder + "/$$temp$$.DIC"), "<missing>");
}

// The .DDB and .DIC sources hold d's and e's. .CCT keeps its old bytes even though its source
// exists.
TEST_F(DictionaryFileReplacement, MainDictionaryReplacesItsTwoFilesOnly) {
    WriteSources(5);
    ASSERT_EQ(ReplaceDictionaryFiles(m_base, DictionaryFileSet::Main), 0);
    EXPECT_EQ(Read(m_base + ".DDB"), "ddddd");
    EXPECT_EQ(Read(m_base + ".DIC"), "eeeee");
    EXPECT_EQ(Read(m_base + ".CCT"), "old.CCT");
}

} // namespace
