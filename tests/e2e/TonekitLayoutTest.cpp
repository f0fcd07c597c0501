// The layout display driven through tonekithost: its size per kind, the table it shows, its
// closing.
#include "TonekitHost.h"

#include "TableFile.h"
#include "TopWindows.h"

#include <gtest/gtest.h>

TEST(TonekitLayout, EachKindOpensAWindowSizedToItsKeyboardAndClosesWithTwo) {
    struct Case {
        const wchar_t* kind;
        LONG width, height;
    } cases[] = {
        {L"1", 10 + 11 * 42 + 10, 30 + 3 * 50 + 30 + 3 * 50 + 10},
        {L"2", 10 + 11 * 40 + 10, 30 + 3 * 40 + 10},
    };
    for (const Case& c : cases) {
        TonekitHost host(L"GBKeyHairetuCrt", c.kind);
        HWND display = host.WaitForDialog(L"キーボード配列表示");
        ASSERT_NE(display, nullptr) << c.kind;
        RECT client = {};
        ::GetClientRect(display, &client);
        EXPECT_EQ(client.right, c.width) << c.kind;
        EXPECT_EQ(client.bottom, c.height) << c.kind;
        ::PostMessageW(display, WM_CLOSE, 0, 0);
        EXPECT_EQ(host.WaitForExit(), 2u) << c.kind;
    }
}

TEST(TonekitLayout, AnUnknownKindShowsNothing) {
    TonekitHost host(L"GBKeyHairetuCrt", L"3");
    EXPECT_EQ(host.WaitForExit(), 2u);
}

namespace {

// The input method's profile in the Windows folder, set for one test and removed after it.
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

// Dark pixels inside the key, away from its frame: the drawn label and nothing else.
int DarkPixelsInKey(HWND display, RECT key) {
    ::UpdateWindow(display);
    HDC dc = ::GetDC(display);
    int dark = 0;
    for (LONG y = key.top + 12; y < key.bottom - 3; ++y)
        for (LONG x = key.left + 12; x < key.right - 3; ++x) {
            COLORREF pixel = ::GetPixel(dc, x, y);
            if (pixel != CLR_INVALID &&
                GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 300)
                ++dark;
        }
    ::ReleaseDC(display, dc);
    return dark;
}

} // namespace

TEST(TonekitLayout, TheDoublePinyinLayoutShowsTheTableThatTheProfileNames) {
    TableFolder folder;
    std::wstring table = folder.Path(L"Soupin.stb");
    TableBytes file = NewTableFile(TableKind::Soupin);
    file[517 + 0] = 23; // A: zh
    TableFolder::Write(table, file);
    // Key "A" of the initials' keyboard: the second row, indented half a key.
    const RECT keyA = {10 + 21, 30 + 50, 10 + 21 + 42, 30 + 100};
    const RECT keyS = {10 + 21 + 42, 30 + 50, 10 + 21 + 84, 30 + 100};
    InputMethodProfile profile(table);
    TonekitHost host(L"GBKeyHairetuCrt", L"1");
    HWND display = host.WaitForDialog(L"キーボード配列表示");
    ASSERT_NE(display, nullptr);
    ::Sleep(300);
    EXPECT_GT(DarkPixelsInKey(display, keyA), 10);
    EXPECT_EQ(DarkPixelsInKey(display, keyS), 0);
    ::PostMessageW(display, WM_CLOSE, 0, 0);
    EXPECT_EQ(host.WaitForExit(), 2u);
}
