// The double-pinyin layout of Tonekit.dll, run in this process and printed into a bitmap, so that
// no window of another test can cover what is looked at.
#include "InstalledFiles.h"
#include "TableFile.h"
#include "Tonekit.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The input method's profile in the Windows folder, naming a table of this test.
class InputMethodProfile {
public:
    explicit InputMethodProfile(const std::wstring& soupinTable) {
        wchar_t folder[MAX_PATH] = {};
        ::GetWindowsDirectoryW(folder, MAX_PATH);
        m_path = std::wstring(folder) + L"\\PYINPUT3.INI";
        ::WritePrivateProfileStringW(L"DicEnv", L"SoupinKeyPathName", soupinTable.c_str(),
                                     m_path.c_str());
    }
    ~InputMethodProfile() { ::DeleteFileW(m_path.c_str()); }

private:
    std::wstring m_path;
};

void WriteFile(const std::wstring& path, const TableBytes& bytes) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

HWND WaitForOwnWindow(const wchar_t* title) {
    for (int i = 0; i < 400; ++i) {
        HWND found = ::FindWindowW(L"#32770", title);
        DWORD process = 0;
        ::GetWindowThreadProcessId(found, &process);
        if (found && process == ::GetCurrentProcessId())
            return found;
        ::Sleep(25);
    }
    return nullptr;
}

// Dark pixels inside the key, away from its frame and its character: the label alone.
int DarkPixelsInKey(HDC dc, RECT key) {
    int dark = 0;
    for (LONG y = key.top + 12; y < key.bottom - 3; ++y)
        for (LONG x = key.left + 12; x < key.right - 3; ++x) {
            COLORREF pixel = ::GetPixel(dc, x, y);
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 300)
                ++dark;
        }
    return dark;
}

} // namespace

TEST(TonekitLayoutPicture, TheDoublePinyinLayoutShowsTheTableThatTheProfileNames) {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    std::wstring table = std::wstring(temp) + L"tonekit-layout-" +
                         std::to_wstring(::GetCurrentProcessId()) + L".stb";
    TableBytes file = NewTableFile(TableKind::Soupin);
    file[517] = 23; // A: zh
    WriteFile(table, file);
    InputMethodProfile profile(table);

    HMODULE tonekit = ::LoadLibraryW(InstalledFile(L"Tonekit.dll").c_str());
    ASSERT_NE(tonekit, nullptr);
    auto show = reinterpret_cast<GBKeyHairetuCrtFn>(
        reinterpret_cast<void*>(::GetProcAddress(tonekit, "GBKeyHairetuCrt")));
    ASSERT_NE(show, nullptr);
    int result = 0;
    std::thread dialog([&] { result = show(nullptr, 1); });
    HWND display = WaitForOwnWindow(L"キーボード配列表示");
    if (display) {
        RECT client = {};
        ::GetClientRect(display, &client);
        HDC screen = ::GetDC(nullptr);
        HDC picture = ::CreateCompatibleDC(screen);
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
        HGDIOBJ old = ::SelectObject(picture, bitmap);
        ::SendMessageW(display, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture), PRF_CLIENT);
        // Key "A" of the initials' keyboard: the second row, indented half a key; "S" beside it.
        EXPECT_GT(DarkPixelsInKey(picture, {10 + 21, 30 + 50, 10 + 21 + 42, 30 + 100}), 10);
        EXPECT_EQ(DarkPixelsInKey(picture, {10 + 63, 30 + 50, 10 + 63 + 42, 30 + 100}), 0);
        ::SelectObject(picture, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(picture);
        ::ReleaseDC(nullptr, screen);
        ::PostMessageW(display, WM_CLOSE, 0, 0);
    }
    dialog.join();
    ::FreeLibrary(tonekit);
    ::DeleteFileW(table.c_str());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(result, 2);
}
