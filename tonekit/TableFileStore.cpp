// Table files on disk: read whole, saved through a temporary file that then replaces the table.
#include "TableFileStore.h"

#include "ModalDialog.h"

#include <memory>

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

// CreateFileW's INVALID_HANDLE_VALUE is turned into null, so the handle tests false and the
// deleter is never run on it; other processes may read the file while it is open, but not write
// it.
FileHandle OpenFile(const std::wstring& path, DWORD access, DWORD disposition) {
    HANDLE handle = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// WriteFile may write less than asked, so the loop carries on from where it stopped; a zero-byte
// write counts as failure so the loop cannot spin, and the flush puts the bytes on disk before the
// rename.
bool WriteAll(HANDLE file, const TableBytes& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        DWORD written = 0;
        DWORD chunk = DWORD(contents.size() - done);
        if (!::WriteFile(file, contents.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return ::FlushFileBuffers(file) != FALSE;
}

// Keeps the trailing separator, e.g. "C:\t\a.tbl" gives "C:\t\"; a bare file name gives ".", the
// current folder.
std::wstring FolderOf(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
}

} // namespace

bool FileExists(const std::wstring& path) {
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TableRead ReadTableFile(const std::wstring& path, TableBytes& contents) {
    contents.clear();
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return TableRead::Missing;
    FileHandle file = OpenFile(path, GENERIC_READ, OPEN_EXISTING);
    // A directory is reported Unreadable, not Missing.
    if (!file || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return TableRead::Unreadable;
    // With a limit of N bytes, a file of N+1 bytes or more fills the buffer, the loop ends with
    // total N+1, and TooLarge is returned with those bytes kept in contents.
    contents.resize(kLargestTableFile + 1);
    DWORD total = 0;
    while (total < contents.size()) {
        DWORD read = 0;
        if (!::ReadFile(file.get(), contents.data() + total, DWORD(contents.size() - total), &read,
                        nullptr))
            return contents.clear(), TableRead::Unreadable;
        // A successful read of zero bytes is the end of the file.
        if (read == 0)
            break;
        total += read;
    }
    contents.resize(total);
    return total > kLargestTableFile ? TableRead::TooLarge : TableRead::Read;
}

TableWrite ReplaceTableFile(const std::wstring& path, const TableBytes& contents) {
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return TableWrite::CannotWrite;
    // The failure reported depends on whether the table existed, so the caller can tell a failed
    // create from a failed write.
    TableWrite failure = exists ? TableWrite::CannotWrite : TableWrite::CannotCreate;
    wchar_t temporary[MAX_PATH + 1] = {};
    // With 0 as its number, GetTempFileNameW creates an empty, uniquely named file, hence
    // TRUNCATE_EXISTING below; because it lies in the table's folder, the move below is a rename
    // within the same volume.
    if (!::GetTempFileNameW(FolderOf(path).c_str(), L"tkt", 0, temporary))
        return failure;
    bool written = false;
    {
        FileHandle file = OpenFile(temporary, GENERIC_WRITE, TRUNCATE_EXISTING);
        written = file && WriteAll(file.get(), contents);
    }
    if (written &&
        ::MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return TableWrite::Written;
    ::DeleteFileW(temporary);
    return failure;
}

TableForEditing LoadTableForEditing(HWND owner, const std::string& path, TableKind kind,
                                    const char* caption) {
    TableForEditing table;
    TableBytes file;
    // Missing and Unreadable tables pass without a message, with file left empty.
    TableRead read = ReadTableFile(WideOf932(path), file);
    if (read == TableRead::TooLarge) {
        ShowMessage(owner, "このファイルはテーブルファイルではありません（大きすぎます）。",
                    caption, MB_OK | MB_ICONEXCLAMATION);
        return table;
    }
    if (read == TableRead::Read) {
        switch (InspectTableFile(file, kind)) {
        case TableFileState::OtherKind:
            ShowMessage(owner,
                        kind == TableKind::Keys
                            ? "このファイルは双ピンテーブルです。入力タイプとしては開けません。"
                            : "このファイルは入力タイプです。双ピンテーブルとしては開けません。",
                        caption, MB_OK | MB_ICONEXCLAMATION);
            return table;
        // A truncated table only warns; the dialog still opens.
        case TableFileState::Truncated:
            ShowMessage(owner,
                        "テーブルファイルが途中で切れています。読めない部分は空として扱います。",
                        caption, MB_OK | MB_ICONEXCLAMATION);
            break;
        default:
            break;
        }
    }
    // A table that cannot be read at all is edited from empty, as one that is missing.
    table.payload = ReadPayload(file, kind);
    table.usable = true;
    return table;
}

// The table is read first: an unreadable or oversized one is never overwritten, and WithPayload
// receives the existing contents only when they were read, null when the table is missing.
bool SaveTable(HWND owner, const std::string& path, TableKind kind, const TableBytes& payload) {
    std::wstring widePath = WideOf932(path);
    TableBytes existing;
    TableRead read = ReadTableFile(widePath, existing);
    if (read == TableRead::Unreadable || read == TableRead::TooLarge) {
        ShowMessage(owner, "テーブルファイルに書き込めません", nullptr, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    TableBytes contents = WithPayload(read == TableRead::Read ? &existing : nullptr, kind, payload);
    switch (ReplaceTableFile(widePath, contents)) {
    case TableWrite::Written:
        return true;
    case TableWrite::CannotCreate:
        ShowMessage(owner, "テーブルファイルが作成できません", nullptr, MB_OK | MB_ICONEXCLAMATION);
        return false;
    case TableWrite::CannotWrite:
        ShowMessage(owner, "テーブルファイルに書き込めません", nullptr, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Reached only for a value outside the enum.
    return false;
}
