// Reading a whole file and writing one so that a failure never damages the file already there.
#include "FileAccess.h"

#include <new>

FileReadResult ReadWholeFile(const std::wstring& path, FileBytes& bytes, DWORD& error) {
    // Sharing both read and write lets a file be read while another program has it open.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = ::GetLastError();
        return FileReadResult::Failed;
    }
    FileReadResult result = FileReadResult::Read;
    LARGE_INTEGER size = {};
    if (!::GetFileSizeEx(file, &size)) {
        error = ::GetLastError();
        result = FileReadResult::Failed;
    } else if (size.QuadPart >= (LONGLONG(1) << 31)) {
        result = FileReadResult::OutOfMemory;
    } else {
        try {
            bytes.resize(size_t(size.QuadPart));
        } catch (const std::bad_alloc&) {
            result = FileReadResult::OutOfMemory;
        }
        DWORD read = 0;
        // A short read counts as a failure, and ERROR_READ_FAULT is used when the system gives no
        // code. An empty file comes back as Read with no bytes.
        if (result == FileReadResult::Read && !bytes.empty() &&
            !(::ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr) && read == bytes.size())) {
            DWORD last = ::GetLastError();
            error = last ? last : ERROR_READ_FAULT;
            result = FileReadResult::Failed;
        }
    }
    ::CloseHandle(file);
    return result;
}

namespace {

std::wstring FolderOf(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    // The folder keeps its trailing separator, and "." stands for a path without one. The
    // temporary file is made beside the target, so the move stays on one volume.
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash + 1);
}

} // namespace

bool WriteWholeFile(const std::wstring& path, const FileBytes& bytes, DWORD& error) {
    // The move below would replace a read-only file, and a folder is no file to replace.
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
        error = ERROR_ACCESS_DENIED;
        return false;
    }
    wchar_t temporary[MAX_PATH] = {};
    // With 0 as the number, a new empty file with a unique name is created here, which is why
    // every failure path after this deletes it.
    if (!::GetTempFileNameW(FolderOf(path).c_str(), L"twn", 0, temporary)) {
        error = ::GetLastError();
        return false;
    }
    HANDLE file = ::CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = ::GetLastError();
        ::DeleteFileW(temporary);
        return false;
    }
    DWORD written = 0;
    bool ok = bytes.empty() || (::WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                                written == bytes.size());
    // The data is flushed to disk before the move, so the old file is never replaced by a file
    // whose bytes are not yet written.
    if (ok && !::FlushFileBuffers(file))
        ok = false;
    if (!ok) {
        DWORD last = ::GetLastError();
        error = last ? last : ERROR_DISK_FULL;
    }
    ::CloseHandle(file);
    // The move runs only after the handle is closed. It replaces the old file in one step, so
    // after any failure the old file is left as it was and the temporary file is deleted.
    if (ok && !::MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = ::GetLastError();
        ok = false;
    }
    if (!ok)
        ::DeleteFileW(temporary);
    return ok;
}
