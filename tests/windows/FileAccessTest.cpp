// Whole-file writes that must leave a file they may not replace as it was, and the messages
// that say why.
#include "FileAccess.h"
#include "FileErrors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// GetTempPathW's result ends with a backslash, which callers concatenate onto directly.
std::wstring TempFolder() {
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return folder;
}

// ASSERT_NE inside a void helper returns only from the helper; the test carries on after a failed
// open.
void WriteBytes(const std::wstring& path, const std::string& bytes) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// The result code and the error are ignored; callers compare only the bytes.
std::string ReadBytes(const std::wstring& path) {
    FileBytes bytes;
    DWORD error = 0;
    ReadWholeFile(path, bytes, error);
    return std::string(bytes.begin(), bytes.end());
}

// Counts only non-directory entries, so "." and ".." are skipped; a folder that cannot be searched
// gives 0.
int FilesIn(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int count = 0;
    do
        count += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return count;
}

class FileAccessTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder for each test: CTest runs the tests of this suite side by side.
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The test name is widened one char at a time, which holds for the ASCII names used here.
        m_folder = TempFolder() + L"twintext-file-access-" + std::wstring(name.begin(), name.end());
        ::CreateDirectoryW(m_folder.c_str(), nullptr);
    }
    // Each attribute is reset to normal first because DeleteFileW refuses read-only files;
    // subfolders are removed only if empty, as the one the folder test creates is.
    void TearDown() override {
        WIN32_FIND_DATAW found;
        HANDLE search = ::FindFirstFileW((m_folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                std::wstring path = m_folder + L"\\" + found.cFileName;
                ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    ::RemoveDirectoryW(path.c_str());
                else
                    ::DeleteFileW(path.c_str());
            } while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(m_folder.c_str());
    }
    std::wstring m_folder;
};

// The same three bytes serve every write; "new" is what a successful write leaves.
const FileBytes kNewContent = {'n', 'e', 'w'};

TEST_F(FileAccessTest, ReadOnlyFileIsRefusedAndKeepsItsContentAndAttributes) {
    std::wstring path = m_folder + L"\\read-only.txt";
    WriteBytes(path, "old");
    // Read-only is set after the content is written, since the write itself would otherwise be
    // refused.
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));

    DWORD error = 0;
    EXPECT_FALSE(WriteWholeFile(path, kNewContent, error));
    EXPECT_EQ(error, DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_TRUE(::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY);
    // The file must be untouched and be the only entry, whatever the write did on the way.
    EXPECT_EQ(FilesIn(m_folder), 1);  // no temporary file left behind
}

TEST_F(FileAccessTest, WritableFileIsReplaced) {
    std::wstring path = m_folder + L"\\writable.txt";
    WriteBytes(path, "old");
    DWORD error = 0;
    EXPECT_TRUE(WriteWholeFile(path, kNewContent, error));
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(FilesIn(m_folder), 1);
}

// The path ends in .txt but names a folder, so the message must not be chosen by the name.
TEST_F(FileAccessTest, FolderIsNeitherReadNorWrittenAndTheMessageSaysItIsAFolder) {
    std::wstring path = m_folder + L"\\folder.txt";
    ASSERT_TRUE(::CreateDirectoryW(path.c_str(), nullptr));
    FileBytes bytes;
    DWORD readError = 0, writeError = 0;
    EXPECT_EQ(ReadWholeFile(path, bytes, readError), FileReadResult::Failed);
    EXPECT_FALSE(WriteWholeFile(path, kNewContent, writeError));
    for (DWORD error : {readError, writeError}) {
        std::wstring message = FileErrorMessage(error, path);
        EXPECT_NE(message.find(L"フォルダー"), std::wstring::npos);
        EXPECT_EQ(message.find(L"読み取り専用"), std::wstring::npos);
    }
    // The folder itself is a directory and not counted, so 0 means the write left no file behind.
    EXPECT_EQ(FilesIn(m_folder), 0);
}

TEST_F(FileAccessTest, ReadOnlyFileMessageSaysSo) {
    std::wstring path = m_folder + L"\\read-only.txt";
    WriteBytes(path, "old");
    // Only the error code and a path are passed; the message is expected to mention read-only from
    // ERROR_ACCESS_DENIED.
    EXPECT_NE(FileErrorMessage(ERROR_ACCESS_DENIED, path).find(L"読み取り専用"), std::wstring::npos);
}

} // namespace
