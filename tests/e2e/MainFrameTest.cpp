// The main frame of the running editor: toolbar and direction combo box, status panes, docking
// layout across a restart, the tools items, the splash picture and the program's messages.
#include "RunningEditor.h"
#include "SettingsStore.h"
#include "TopWindows.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The tests find child windows and drive the frame by these identifiers and command numbers alone,
// so each must equal the value the editor uses; Child returns null for an identifier it cannot
// find.
const int kToolBarId = 0xE800;
const int kStatusBarId = 0xE801;
const int kDockTopId = 0xE81B;
const int kDockLeftId = 0xE81C;
const int kComboId = 32846;
const UINT kToolBarCommand = 59392;
const UINT kCustomizeCommand = 32850;
const UINT kScriptCommand = 32844;
const wchar_t kToolBarTitle[] = L"標準";
const wchar_t kJapaneseToChinese[] = L"日→中";
const wchar_t kChineseToJapanese[] = L"中→日";
const wchar_t kDirectionJC[] = L"日中翻訳";
const wchar_t kDirectionCJ[] = L"中日翻訳";
// Forget deletes this registry tree of saved bar state, so each test starts with the toolbar where
// the editor first puts it.
const wchar_t kBarStateKey[] = L"Software\\TORVANE\\LINGUA_SUITE\\Duopane\\ToolBarInfo";

struct Editor {
    // process is declared before frame, so the editor is already started when the body waits up to
    // 30 seconds for its top window; frame stays null if none appears, and every test checks that
    // with ASSERT_NE before using it.
    explicit Editor(const std::wstring& arguments) : process(arguments) {
        frame = WaitForTopWindow(L" - Twintext", 30000, process.ProcessId());
    }
    // The search covers all descendants of the frame, which is why the combo box inside the
    // toolbar can be found through Child as well as through GetDlgItem on the toolbar.
    HWND Child(int id) const { return FindDescendant(frame, id); }
    // Posting rather than sending WM_CLOSE keeps the test from blocking inside the editor's close
    // handling; the value WaitForExit reports is returned, and the tests expect 0.
    DWORD Close() {
        ::PostMessageW(frame, WM_CLOSE, 0, 0);
        return process.WaitForExit(30000);
    }
    std::wstring PaneText(int pane) const { return StatusPaneText(process, frame, pane); }
    // SB_GETPARTS writes into memory of the process that owns the status bar, so the array lives
    // in a RemoteBuffer there, with room for 32 ints, and is read back afterwards; each entry is
    // the right edge of a pane.
    std::vector<int> PaneRights() const {
        RemoteBuffer buffer(process.Process(), 32 * sizeof(int));
        int count = int(::SendMessageW(Child(kStatusBarId), SB_GETPARTS, 32, buffer.Address()));
        // A zero or failed count is clamped to 0, giving an empty vector instead of a negative
        // size.
        std::vector<int> rights(size_t(count > 0 ? count : 0));
        buffer.Read(rights.data(), rights.size() * sizeof(int));
        return rights;
    }
    // Waits for the idle update to show the text in the pane.
    bool WaitForPaneText(int pane, const std::wstring& text) const {
        // Up to 200 polls 25 ms apart, about five seconds, before giving up.
        for (int i = 0; i < 200; ++i) {
            if (PaneText(pane) == text)
                return true;
            ::Sleep(25);
        }
        return false;
    }
    RunningEditor process;
    HWND frame = nullptr;
};

class MainFrameTest : public testing::Test {
protected:
    // Forget runs both before and after each test, so a test that moves or hides a bar leaves
    // nothing behind for the next one, even when it fails halfway.
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }
    // No layout, bar state or option of an earlier run.
    static void Forget() {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kBarStateKey);
        // Deleting the bar state and clearing IsDockingStateValid together leave no saved layout,
        // neither present nor marked valid.
        CSettingsStore store = EditorStore();
        store.WriteInt(SettingKey::IsDockingStateValid, 0);
        // Both bars are shown and the options are off; DirectJtoC at 0 is why a plain start shows
        // kDirectionJC in pane 3.
        store.WriteInt(SettingKey::WindowToolBar, 1);
        store.WriteInt(SettingKey::WindowStatusBar, 1);
        store.WriteInt(SettingKey::Inhouse, 0);
        store.WriteInt(SettingKey::DirectJtoC, 0);
        store.WriteInt(SettingKey::GbBig5, 0);
    }
};

TEST_F(MainFrameTest, ToolbarIsDockedAtTheTopWithTheDirectionComboBox) {
    Editor editor(L"/JC");
    ASSERT_NE(editor.frame, nullptr);
    HWND toolbar = editor.Child(kToolBarId);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(WindowTitle(toolbar), kToolBarTitle);
    // The toolbar's parent is the top dock container, told apart by its control identifier.
    EXPECT_EQ(::GetDlgCtrlID(::GetParent(toolbar)), kDockTopId);
    EXPECT_TRUE(::IsWindowVisible(toolbar));
    // TB_GETBITMAP gives the image index of the button carrying the script command; the test pins
    // it to 13.
    EXPECT_EQ(::SendMessageW(toolbar, TB_GETBITMAP, kScriptCommand, 0), 13);

    // GetDlgItem only finds a direct child, so this also checks that the combo box sits directly
    // in the toolbar.
    HWND combo = ::GetDlgItem(toolbar, kComboId);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(::SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
    wchar_t item[32] = {};
    ::SendMessageW(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
    EXPECT_EQ(std::wstring(item), kJapaneseToChinese);
    ::SendMessageW(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item));
    EXPECT_EQ(std::wstring(item), kChineseToJapanese);
    // With /JC the first item is the one selected.
    EXPECT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(editor.Close(), 0u);
}

TEST_F(MainFrameTest, ChoosingChineseToJapaneseInTheComboSwitchesTheDirection) {
    Editor editor(L"");
    ASSERT_NE(editor.frame, nullptr);
    // Pane 3 is filled by the idle update, so the test waits rather than reading it at once.
    EXPECT_TRUE(editor.WaitForPaneText(3, kDirectionJC));
    HWND combo = editor.Child(kComboId);
    ASSERT_NE(combo, nullptr);
    // What the combo box does when the user picks the second item from its list.
    ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
    ::PostMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(kComboId, CBN_SELENDOK),
                   reinterpret_cast<LPARAM>(combo));
    // CB_SETCURSEL sends no notification of its own, so only the posted CBN_SELENDOK makes the
    // frame react; the pane follows on a later idle update, hence the wait.
    EXPECT_TRUE(editor.WaitForPaneText(3, kDirectionCJ)) << "pane 3 did not follow the direction";
    // The new direction is also written to the store as DirectJtoC 1.
    EXPECT_EQ(EditorStore().GetInt(SettingKey::DirectJtoC), 1);
    EXPECT_EQ(editor.Close(), 0u);
}

TEST_F(MainFrameTest, StatusBarHasSevenPanesAsWideAsTheirTexts) {
    Editor editor(L"/JC");
    ASSERT_NE(editor.frame, nullptr);
    HWND status = editor.Child(kStatusBarId);
    ASSERT_NE(status, nullptr);
    // The status bar is a direct child of the frame, not held in a dock container.
    EXPECT_EQ(::GetParent(status), editor.frame);
    std::vector<int> rights = editor.PaneRights();
    ASSERT_EQ(rights.size(), 7u);

    // The same texts measured in a status bar of this process, which has the same font.
    HWND local = ::CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr,
                                   nullptr);
    // The local status bar is never shown; its font is selected into a DC only so the texts can be
    // measured with it.
    HDC dc = ::GetDC(local);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(local, WM_GETFONT, 0, 0)));
    // Texts for panes 1 to 4 only; panes 0, 5 and 6 are not measured.
    const wchar_t* texts[] = {L"99999 文翻訳中", L"99999 /99999", L"中日翻訳", L"一致率　　%"};
    for (int pane = 1; pane <= 4; ++pane) {
        SIZE extent = {};
        const wchar_t* text = texts[pane - 1];
        ::GetTextExtentPoint32W(dc, text, int(wcslen(text)), &extent);
        // A pane's width is its right edge minus the one before, e.g. rights of 300 and 420 give
        // 120, which must lie between the text's extent and that extent plus 24 pixels.
        int width = rights[size_t(pane)] - rights[size_t(pane - 1)];
        EXPECT_GE(width, extent.cx) << "pane " << pane;
        EXPECT_LE(width, extent.cx + 24) << "pane " << pane;
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(local, dc);
    ::DestroyWindow(local);
    EXPECT_EQ(rights.back(), -1);  // the last pane reaches the edge
    // SB_GETTEXTLENGTH returns the length in the low word and the drawing type in the high word,
    // so the SBT_NOBORDERS bit there shows pane 1 is drawn without borders.
    EXPECT_TRUE(HIWORD(::SendMessageW(status, SB_GETTEXTLENGTHW, 1, 0)) & SBT_NOBORDERS);
    EXPECT_EQ(editor.Close(), 0u);
}

TEST_F(MainFrameTest, ToolbarCommandHidesAndShowsTheToolbarAndTheStateSurvivesARestart) {
    {
        Editor editor(L"/JC");
        ASSERT_NE(editor.frame, nullptr);
        HWND toolbar = editor.Child(kToolBarId);
        ASSERT_NE(toolbar, nullptr);
        ::SendMessageW(editor.frame, WM_COMMAND, kToolBarCommand, 0);
        // The command is sent, not posted, so visibility can be checked as soon as it returns;
        // after the three toggles the toolbar is hidden when the editor closes.
        EXPECT_FALSE(::IsWindowVisible(toolbar));
        EXPECT_FALSE(::IsWindowVisible(editor.Child(kDockTopId)));  // an empty container takes no room
        ::SendMessageW(editor.frame, WM_COMMAND, kToolBarCommand, 0);
        EXPECT_TRUE(::IsWindowVisible(toolbar));
        ::SendMessageW(editor.frame, WM_COMMAND, kToolBarCommand, 0);
        EXPECT_EQ(editor.Close(), 0u);
    }
    // Closing saved the hidden toolbar as WindowToolBar 0, while the status bar stays at 1.
    EXPECT_EQ(EditorStore().GetInt(SettingKey::WindowToolBar), 0);
    EXPECT_EQ(EditorStore().GetInt(SettingKey::WindowStatusBar), 1);
    Editor again(L"/JC");
    ASSERT_NE(again.frame, nullptr);
    // The second run starts from the saved state.
    EXPECT_FALSE(::IsWindowVisible(again.Child(kToolBarId)));
    EXPECT_TRUE(::IsWindowVisible(again.Child(kStatusBarId)));
    EXPECT_EQ(again.Close(), 0u);
}

// Presses the mouse on the gripper of the bar at the start of the container and releases it at
// the point, given in thousandths of the frame's client area.
void DragByGripper(HWND frame, HWND container, POINT gripper, int xPerMille, int yPerMille) {
    RECT client = {};
    ::GetClientRect(frame, &client);
    // The drop point is a fraction of the client size, e.g. client 800×600 with 3 and 500 gives
    // (2, 300); MapWindowPoints turns it from frame coordinates into the container's, since the
    // button messages carry the receiving window's client coordinates.
    POINT drop = {client.right * xPerMille / 1000, client.bottom * yPerMille / 1000};
    ::MapWindowPoints(frame, container, &drop, 1);
    ::SendMessageW(container, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(gripper.x, gripper.y));
    ::SendMessageW(container, WM_LBUTTONUP, 0, MAKELPARAM(drop.x, drop.y));
}

TEST_F(MainFrameTest, ToolbarDraggedToTheLeftEdgeStaysThereAfterARestart) {
    {
        Editor editor(L"/JC");
        ASSERT_NE(editor.frame, nullptr);
        HWND top = editor.Child(kDockTopId);
        ASSERT_NE(top, nullptr);
        // The press lands on the gripper at (3, 8) of the top container, and the drop falls 3/1000
        // across and halfway down the frame.
        DragByGripper(editor.frame, top, POINT{3, 8}, 3, 500);  // by the left edge
        HWND toolbar = editor.Child(kToolBarId);
        // The same toolbar window is now parented by the left dock container.
        EXPECT_EQ(::GetDlgCtrlID(::GetParent(toolbar)), kDockLeftId);
        RECT bar = {};
        ::GetWindowRect(toolbar, &bar);
        EXPECT_GT(bar.bottom - bar.top, bar.right - bar.left);  // standing upright
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(toolbar, kComboId)));  // too wide for a vertical bar
        EXPECT_EQ(editor.Close(), 0u);
    }
    // Closing saved a layout and marked it valid.
    EXPECT_EQ(EditorStore().GetInt(SettingKey::IsDockingStateValid), 1);
    Editor again(L"/JC");
    ASSERT_NE(again.frame, nullptr);
    HWND toolbar = again.Child(kToolBarId);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(::GetDlgCtrlID(::GetParent(toolbar)), kDockLeftId);
    EXPECT_TRUE(::IsWindowVisible(toolbar));
    RECT bar = {};
    ::GetWindowRect(toolbar, &bar);
    POINT origin = {0, 0};
    ::ClientToScreen(again.frame, &origin);
    // The bar's left edge lies within 16 pixels of the frame's client origin on screen.
    EXPECT_LT(bar.left - origin.x, 16);
    // Back at the top, the combo box stands on its place again.
    DragByGripper(again.frame, ::GetParent(toolbar), POINT{8, 3}, 500, 3);  // by the top edge
    // The toolbar handle taken before the drag is still the toolbar after it; only its parent has
    // changed.
    EXPECT_EQ(::GetParent(toolbar), again.Child(kDockTopId));
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(toolbar, kComboId)));
    EXPECT_EQ(again.Close(), 0u);
}

// The editor's executable is loaded as a data file, so none of its code runs, and the header of
// bitmap resource 230 (type 2 is RT_BITMAP) gives the size; biHeight is negative for a top-down
// bitmap, hence the absolute value, and any failure returns {0, 0}, which the caller's ASSERT_GT
// catches.
SIZE SplashBitmapSize() {
    SIZE size = {0, 0};
    HMODULE module = ::LoadLibraryExW(EditorPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return size;
    if (HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(230), MAKEINTRESOURCEW(2))) {
        auto* header = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(module, found)));
        if (header)
            size = SIZE{header->biWidth, header->biHeight < 0 ? -header->biHeight : header->biHeight};
    }
    ::FreeLibrary(module);
    return size;
}

// The lookup is by class name only, so a visible window of that class from any process counts; a
// hidden one gives null.
HWND SplashWindow() {
    HWND splash = ::FindWindowW(L"TwinSplash", nullptr);
    return splash && ::IsWindowVisible(splash) ? splash : nullptr;
}

// The splash is shown right after the frame.
HWND WaitForSplash() {
    // Up to 200 polls 10 ms apart, about two seconds.
    for (int i = 0; i < 200; ++i) {
        if (HWND splash = SplashWindow())
            return splash;
        ::Sleep(10);
    }
    return nullptr;
}

TEST_F(MainFrameTest, PlainStartShowsTheSplashCentredUntilAKeyThatStillReachesTheFrame) {
    Editor editor(L"");
    ASSERT_NE(editor.frame, nullptr);
    HWND splash = WaitForSplash();
    ASSERT_NE(splash, nullptr);
    // The splash is owned by the frame.
    EXPECT_EQ(::GetWindow(splash, GW_OWNER), editor.frame);
    // Walking up the z-order from the frame with GW_HWNDPREV reaches the splash only if it lies
    // above the frame; otherwise the walk ends at null.
    HWND above = editor.frame;
    while (above && above != splash)
        above = ::GetWindow(above, GW_HWNDPREV);
    EXPECT_EQ(above, splash) << "the splash lies below the frame";
    SIZE bitmap = SplashBitmapSize();
    ASSERT_GT(bitmap.cx, 0);
    RECT rc = {};
    ::GetWindowRect(splash, &rc);
    EXPECT_EQ(rc.right - rc.left, bitmap.cx);
    EXPECT_EQ(rc.bottom - rc.top, bitmap.cy);
    RECT work = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Centring is checked on doubled centres (left + right against the work area's), which avoids
    // halving; the tolerance of 1 allows for odd sizes, e.g. a work area 0 to 1920 and a splash
    // from 660 to 1260 both sum to 1920.
    EXPECT_LE(std::abs((rc.left + rc.right) - (work.left + work.right)), 1);
    EXPECT_LE(std::abs((rc.top + rc.bottom) - (work.top + work.bottom)), 1);

    // Alt+F4: the splash goes, and the frame still closes on it.
    ::PostMessageW(editor.frame, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
    // The posted message carries repeat count 1 and bit 29, the context code for Alt held down;
    // the test waits for the process to exit by itself rather than calling Close.
    EXPECT_EQ(editor.process.WaitForExit(30000), 0u);
}

TEST_F(MainFrameTest, MousePressTakesTheSplashAwayAndTheFrameStays) {
    Editor editor(L"");
    ASSERT_NE(editor.frame, nullptr);
    ASSERT_NE(WaitForSplash(), nullptr);
    // The frame's first child in z-order receives the press and release.
    HWND view = ::GetWindow(editor.frame, GW_CHILD);
    ::PostMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ::PostMessageW(view, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    ::SendMessageW(editor.frame, WM_NULL, 0, 0);
    // The splash is polled for up to two seconds to go away.
    for (int i = 0; i < 200 && SplashWindow(); ++i)
        ::Sleep(10);
    EXPECT_EQ(SplashWindow(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(editor.frame));
    EXPECT_EQ(editor.Close(), 0u);
}

TEST_F(MainFrameTest, StartWithACommandLineShowsNoSplash) {
    Editor editor(L"/JC");
    ASSERT_NE(editor.frame, nullptr);
    ::SendMessageW(editor.frame, WM_NULL, 0, 0);  // creation is over
    // A start with arguments shows no visible splash once creation is over.
    EXPECT_EQ(SplashWindow(), nullptr);
    EXPECT_EQ(editor.Close(), 0u);
}

// Carries the editor's process id into the enumeration and the first matching dialog out of it.
struct FoundDialog {
    DWORD processId;
    HWND found;
};

// #32770 is the standard dialog class; returning FALSE stops EnumWindows at the first visible
// dialog of the process, and TRUE moves on to the next top window.
BOOL CALLBACK VisitDialog(HWND hwnd, LPARAM param) {
    auto& search = *reinterpret_cast<FoundDialog*>(param);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hwnd, &owner);
    wchar_t className[16] = {};
    ::GetClassNameW(hwnd, className, 16);
    // A class name longer than the 16-character buffer is cut short and so never equals #32770.
    if (owner != search.processId || std::wstring(className) != L"#32770" || !::IsWindowVisible(hwnd))
        return TRUE;
    search.found = hwnd;
    return FALSE;
}

TEST_F(MainFrameTest, CustomiseCommandOpensTheToolbarsOwnDialog) {
    Editor editor(L"/JC");
    ASSERT_NE(editor.frame, nullptr);
    ::PostMessageW(editor.frame, WM_COMMAND, kCustomizeCommand, 0);
    FoundDialog search = {editor.process.ProcessId(), nullptr};
    // The command is posted, so the dialog appears later; EnumWindows is retried up to 400 times
    // 25 ms apart, about ten seconds, and visits top-level windows only.
    for (int i = 0; i < 400 && !search.found; ++i) {
        ::Sleep(25);
        ::EnumWindows(VisitDialog, reinterpret_cast<LPARAM>(&search));
    }
    ASSERT_NE(search.found, nullptr);
    // Its lists name the toolbar's buttons.
    EXPECT_GT(::SendMessageW(::GetDlgItem(search.found, 201), LB_GETCOUNT, 0, 0), 0);
    ::PostMessageW(search.found, WM_CLOSE, 0, 0);
    // The dialog gets its WM_CLOSE posted before the frame does.
    EXPECT_EQ(editor.Close(), 0u);
}

// The clipboard hand-off (0x040B) translates the clipboard; the service's tests drive it.
TEST_F(MainFrameTest, ProgramMessagesAreTakenByTheFrame) {
    Editor editor(L"/JC");
    ASSERT_NE(editor.frame, nullptr);
    ::SendMessageW(editor.frame, 0x040D, 0, 0);
    // 0x040D is sent without its effect being checked; this test checks only that it does not end
    // the frame.
    EXPECT_EQ(::SendMessageW(editor.frame, 0x040C, 0, 0), 1);  // the translation pane is Chinese
    // 0x0464 answers with the stored ChnCodeForVMHook value.
    EXPECT_EQ(::SendMessageW(editor.frame, 0x0464, 0, 0), EditorStore().GetInt(SettingKey::ChnCodeForVMHook));
    // The frame still exists after all three messages.
    EXPECT_TRUE(::IsWindow(editor.frame));
    EXPECT_EQ(editor.Close(), 0u);
}

} // namespace
