// Files of the installation folder (bin/) that stands beside the tests' folder (tests-bin/).
#include "InstalledFiles.h"

#include <windows.h>

std::wstring InstalledFile(const std::wstring& name) {
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    path.resize(path.find_last_of(L'\\'));
    path.resize(path.find_last_of(L'\\'));
    return path + L"\\bin\\" + name;
}
