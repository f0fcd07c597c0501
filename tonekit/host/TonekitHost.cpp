// tonekithost.exe: opens a Tonekit dialog for users without the input method, and for tests.
//   tonekithost Tonekittom <key table>      tonekithost GBSoupinKeyCustom <double-pinyin table>
//   tonekithost GBKeyTypeCreate <key table> tonekithost GBKeyHairetuCrt <1|2>
// The exit code is the export's result.
#include "Tonekit.h"

#include <string>

namespace {

constexpr int kUsageError = 64;
constexpr int kLibraryMissing = 65;

// Tonekit takes its paths in code page 932.
std::string Narrow932(const std::wstring& text) {
    int length = ::WideCharToMultiByte(932, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(size_t(length > 0 ? length : 1), '\0');
    ::WideCharToMultiByte(932, 0, text.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    return narrow.c_str();
}

int Usage() {
    ::MessageBoxW(nullptr,
                  L"使い方: tonekithost Tonekittom <入力タイプ>\n"
                  L"        tonekithost GBSoupinKeyCustom <双ピンテーブル>\n"
                  L"        tonekithost GBKeyTypeCreate <入力タイプ>\n"
                  L"        tonekithost GBKeyHairetuCrt <1|2>",
                  L"tonekithost", MB_OK | MB_ICONINFORMATION);
    return kUsageError;
}

// The export by its name; the cast through void* is how a FARPROC becomes its real type.
template <typename Function> Function Bind(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

int Call(HMODULE tonekit, const std::wstring& function, const std::wstring& argument) {
    std::string path = Narrow932(argument);
    if (function == L"Tonekittom") {
        if (auto edit = Bind<TonekittomFn>(tonekit, "Tonekittom"))
            return edit(nullptr, path.c_str(), 0);
    } else if (function == L"GBSoupinKeyCustom") {
        if (auto edit = Bind<GBSoupinKeyCustomFn>(tonekit, "GBSoupinKeyCustom"))
            return edit(nullptr, path.c_str());
    } else if (function == L"GBKeyTypeCreate") {
        if (auto create = Bind<GBKeyTypeCreateFn>(tonekit, "GBKeyTypeCreate"))
            return create(nullptr, path.c_str());
    } else if (function == L"GBKeyHairetuCrt") {
        if (auto show = Bind<GBKeyHairetuCrtFn>(tonekit, "GBKeyHairetuCrt"))
            return show(nullptr, int32_t(_wtoi(argument.c_str())));
    }
    return Usage();
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    if (__argc != 3)
        return Usage();
    HMODULE tonekit = ::LoadLibraryW(L"Tonekit.dll");
    if (!tonekit) {
        ::MessageBoxW(nullptr, L"Tonekit.dll が見つかりません。", L"tonekithost",
                      MB_OK | MB_ICONERROR);
        return kLibraryMissing;
    }
    int result = Call(tonekit, __wargv[1], __wargv[2]);
    ::FreeLibrary(tonekit);
    return result;
}
