// Twintext.exe starts, shows its main window and ends cleanly.
#include "RunningEditor.h"
#include "SettingsStore.h"
#include "TopWindows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// This command identifier, sent as WM_COMMAND's wParam, closes through the File menu's exit.
const UINT kExitCommand = 0xE141;

// name becomes the gtest parameter suffix. message and wParam are posted to the frame to close it.
struct CloseCase {
    const char* name;
    UINT message;
    WPARAM wParam;
};

class EditorStartupTest : public testing::TestWithParam<CloseCase> {};

TEST_P(EditorStartupTest, ShowsMainWindowAndExitsWithZero) {
    RunningEditor editor(L"");
    // The path is narrowed for the failure message by copying each wchar_t into a char.
    ASSERT_TRUE(editor.Started()) << "cannot start " << std::string(EditorPath().begin(), EditorPath().end());
    // The frame is found by its title suffix within 30 s, restricted to this editor's process.
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(WindowTitle(frame), L"無題 - Twintext");

    EXPECT_NE(::GetMenu(frame), nullptr);

    ::PostMessageW(frame, GetParam().message, GetParam().wParam, 0);
    EXPECT_EQ(editor.WaitForExit(30000), 0u);
}

// The lambda returns each case's name, giving tests such as
// Closing/EditorStartupTest.ShowsMainWindowAndExitsWithZero/FileExit.
INSTANTIATE_TEST_SUITE_P(Closing, EditorStartupTest,
                         testing::Values(CloseCase{"WindowClose", WM_CLOSE, 0},
                                         CloseCase{"FileExit", WM_COMMAND, kExitCommand}),
                         [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST(EditorInstanceTest, ServiceNumberAtTheStartNamesTheWindow) {
    RunningEditor editor(L"/DDE=3");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    // The instance number appears in parentheses after the program name.
    EXPECT_EQ(WindowTitle(frame), L"無題 - Twintext(3)");
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(30000), 0u);
}

TEST(EditorInstanceTest, MinimisedStartWhenTheWholeCommandLineSaysSo) {
    RunningEditor editor(L"/sw=mini");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    // The title can appear before the window is minimised, so IsIconic is polled for up to 100 ×
    // 20 ms, about 2 s.
    for (int i = 0; i < 100 && !::IsIconic(frame); ++i)
        ::Sleep(20);
    EXPECT_TRUE(::IsIconic(frame));
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(30000), 0u);
}

TEST(EditorInstanceTest, ClosingFrameWritesItsLineToTheLogFile) {
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    // The prefix lies in the temp folder, and the editor adds its time suffix to it.
    std::string prefix = std::string(folder) + "twintext-log-test";
    CSettingsStore store = EditorStore();
    store.WriteString(SettingKey::LogFile, prefix);

    RunningEditor editor(L"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(30000), 0u);
    store.WriteString("DirEnv", "LogFile", nullptr);

    // The path gets the local time as a suffix: ".%d%H%M%S".
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA((prefix + ".*").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    ::FindClose(search);
    std::string path = std::string(folder) + found.cFileName;
    // ".%d%H%M%S" adds a dot and four two-digit fields. "twintext-log-test." has 18 characters, so
    // the name has 26.
    EXPECT_EQ(std::strlen(found.cFileName), std::strlen("twintext-log-test.") + 8);
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char content[64] = {};
    // At most 63 bytes are read, leaving the array's last byte zero. The whole file must be that
    // one line.
    size_t length = std::fread(content, 1, sizeof content - 1, file);
    std::fclose(file);
    ::DeleteFileA(path.c_str());
    EXPECT_EQ(std::string(content, length), "<<JC_TERMINATE>>\n");
}

TEST(EditorInstanceTest, UserDictionariesTheEngineRejectsAreRemovedFromTheSettings) {
    CSettingsStore store = EditorStore();
    store.WriteString(SettingKey::JcUserDic2, "C:\\no such\\dictionary");
    store.WriteString(SettingKey::CjUserDic1, "C:\\no such\\other");
    RunningEditor editor(L"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    // The check runs while the editor is still open, so the slots were emptied at startup, not at
    // exit.
    EXPECT_EQ(store.GetString(SettingKey::JcUserDic2), "");
    EXPECT_EQ(store.GetString(SettingKey::CjUserDic1), "");
    EXPECT_TRUE(store.Exists("JcUserDic", "User Dic2"));  // emptied, not deleted
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(30000), 0u);
}

const UINT kAboutCommand = 0xE140;
const UINT kHelpFinderCommand = 0xE143;

TEST(EditorInstanceTest, AboutBoxNamesTheProgramVersion) {
    RunningEditor editor(L"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ::PostMessageW(frame, WM_COMMAND, kAboutCommand, 0);
    // The About dialog is found by its caption within this process. Control 1000 holds the version
    // text.
    HWND about = WaitForTopWindow(L"バージョン情報", 30000, editor.ProcessId());
    ASSERT_NE(about, nullptr);
    wchar_t version[64] = {};
    ::GetDlgItemTextW(about, 1000, version, 64);
    EXPECT_STREQ(version, L"Version 1.0.0");
    ::SendMessageW(::GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(30000), 0u);
}

// A message box of the process: a dialog whose title is exactly the program's name.
HWND WaitForMessageBox(DWORD processId) {
    // This polls for up to about 10 s. It accepts only a #32770 dialog whose title is exactly
    // "Twintext", so the frame, whose title only ends in "Twintext", never matches.
    for (int i = 0; i < 400; ++i) {
        HWND found = FindTopWindow(L"Twintext", processId);
        wchar_t className[16] = {};
        if (found)
            ::GetClassNameW(found, className, 16);
        if (found && WindowTitle(found) == L"Twintext" && std::wstring(className) == L"#32770")
            return found;
        ::Sleep(25);
    }
    return nullptr;
}

// The installation of the tests has no help file; with or without the viewer the user hears so.
class EditorHelpTest : public testing::TestWithParam<const wchar_t*> {};

TEST_P(EditorHelpTest, HelpThatIsNotInstalledSaysSo) {
    // The parameter is the extra environment given to the editor: one case carries the Wine DLL
    // override string, the other is empty.
    RunningEditor editor(L"", GetParam());
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ::PostMessageW(frame, WM_COMMAND, kHelpFinderCommand, 0);
    HWND message = WaitForMessageBox(editor.ProcessId());
    ASSERT_NE(message, nullptr);
    wchar_t text[256] = {};
    ::GetDlgItemTextW(message, 0xFFFF, text, 256);
    EXPECT_NE(std::wstring(text).find(L"ヘルプがインストールされていません"), std::wstring::npos);
    ::PostMessageW(message, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // The frame is closed only after the box has gone, or after about 5 s.
    for (int i = 0; i < 200 && ::IsWindow(message); ++i)
        ::Sleep(25);
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(30000), 0u);
}

INSTANTIATE_TEST_SUITE_P(Viewers, EditorHelpTest,
                         testing::Values(L"WINEDLLOVERRIDES=mscoree,mshtml=;hhctrl.ocx=d", L""));

// The sample document of the source tree, as the editor sees it.
std::wstring SamplePath() {
    // TWIN_SOURCE_DIR is a string literal joined at compile time. Each byte is then widened to one
    // wchar_t.
    std::string path = TWIN_SOURCE_DIR "/samples/wagahai.txt";
    return std::wstring(path.begin(), path.end());
}

TEST(EditorTextFileTest, OpenedFileNamesItsEncodingAndReopensInAnother) {
    RunningEditor editor(L"\"" + SamplePath() + L"\"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(WindowTitle(frame), L"wagahai.txt (シフト・JIS) - Twintext");
    ::PostMessageW(frame, WM_COMMAND, 32855, 0);  // reopen as GB2312
    EXPECT_TRUE(WaitForTitle(frame, L"(GB2312)")) << std::string(WindowTitle(frame).begin(), WindowTitle(frame).end());
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(30000), 0u);
    CSettingsStore store = EditorStore();
    EXPECT_EQ(store.GetInt(SettingKey::DirectJtoC), 1);  // the Chinese reading switched the direction
    // The value is put back to 0 so later tests start with direction 0.
    store.WriteInt(SettingKey::DirectJtoC, 0);
}

TEST(EditorTextFileTest, ChineseFileSwitchesTheDirection) {
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    std::string path = std::string(folder) + "twintext-gb.txt";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const char gb[] = "\xCE\xD2\xC3\xC7\xBD\xF1\xCC\xEC\xC8\xA5\xB9\xAB\xD4\xB0\xA1\xA3";  // 我们今天去公园。
    std::fwrite(gb, 1, sizeof gb - 1, file);
    std::fclose(file);
    CSettingsStore store = EditorStore();
    // The direction is cleared before the start, so the 1 read after exit can only come from
    // opening this file.
    store.WriteInt(SettingKey::DirectJtoC, 0);

    RunningEditor editor(L"\"" + std::wstring(path.begin(), path.end()) + L"\"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(WindowTitle(frame), L"twintext-gb.txt (GB2312) - Twintext");
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(30000), 0u);
    EXPECT_EQ(store.GetInt(SettingKey::DirectJtoC), 1);
    store.WriteInt(SettingKey::DirectJtoC, 0);
    ::DeleteFileA(path.c_str());
}

// storedRect is "left,top,right,bottom" in the same form the check below prints. expectDefault
// marks a case in which the stored rectangle must be ignored.
struct PlacementCase {
    const char* storedRect;
    int storedShowCmd;
    bool expectDefault;
};

class EditorPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(EditorPlacementTest, FrameOpensWhereStoredAndRecordsWhereItWas) {
    CSettingsStore store = EditorStore();
    store.WriteString(SettingKey::WindowRect, GetParam().storedRect);
    store.WriteInt(SettingKey::WindowShowCmd, GetParam().storedShowCmd);
    store.WriteInt(SettingKey::SanmenHyoji, 1);

    RunningEditor editor(L"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    WINDOWPLACEMENT placement = {sizeof placement};
    ::GetWindowPlacement(frame, &placement);
    // Every case, including a stored showCmd of 2, has to open as SW_SHOWNORMAL.
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWNORMAL));
    const RECT& r = placement.rcNormalPosition;
    if (GetParam().expectDefault) {
        LONG base = ::GetDialogBaseUnits();
        // The width is 80 dialog base units plus a vertical scroll bar plus four frame widths. For
        // example, base width 8, scroll bar 17 and frame 4 give 640 + 17 + 16 = 673. The height is
        // 9/10 of SM_CYFULLSCREEN, so 1000 gives 900.
        int width = 80 * LOWORD(base) + ::GetSystemMetrics(SM_CXVSCROLL) + 4 * ::GetSystemMetrics(SM_CXFRAME);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right - r.left, width);
        EXPECT_EQ(r.bottom - r.top, ::GetSystemMetrics(SM_CYFULLSCREEN) * 9 / 10);
    } else {
        char text[64];
        std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", r.left, r.top, r.right, r.bottom);
        EXPECT_STREQ(text, GetParam().storedRect);
    }

    ::MoveWindow(frame, 20, 30, 700, 500, TRUE);
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    ASSERT_EQ(editor.WaitForExit(30000), 0u);
    // Moving to 20,30 with size 700×500 gives right 20 + 700 = 720 and bottom 30 + 500 = 530.
    EXPECT_EQ(store.GetString(SettingKey::WindowRect), "20,30,720,530");
    EXPECT_EQ(store.GetInt(SettingKey::WindowShowCmd), 1);
    EXPECT_EQ(store.GetInt(SettingKey::IsDockingStateValid), 1);
    // The 1 written before the start must read 0 after the close.
    EXPECT_EQ(store.GetInt(SettingKey::SanmenHyoji), 0);
}

INSTANTIATE_TEST_SUITE_P(StoredPlacements, EditorPlacementTest,
                         testing::Values(PlacementCase{"40,30,840,630", 1, false},
                                         PlacementCase{"0,0,10,10", 1, true},  // too small: default size
                                         PlacementCase{"40,30,840,630", 2, false}));  // minimised: normal

} // namespace
