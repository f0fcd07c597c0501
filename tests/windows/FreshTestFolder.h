// A fresh folder of a test's own under the temporary folder, emptied of the files an earlier run
// left, as an ANSI path with its backslash.
#pragma once

#include "DictionaryText.h"

#include <windows.h>

#include <string>

inline std::string FreshTestFolder(const std::string& name) {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::string folder = BytesFromWide(temp, CP_ACP) + name + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    WIN32_FIND_DATAA data;
    HANDLE find = ::FindFirstFileA((folder + "*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                ::DeleteFileA((folder + data.cFileName).c_str());
        } while (::FindNextFileA(find, &data));
        ::FindClose(find);
    }
    return folder;
}
