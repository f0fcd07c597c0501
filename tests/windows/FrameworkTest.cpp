// The application framework on real windows: idle processing, command routing, update handlers.
#include "Application.h"
#include "ContFrameWnd.h"
#include "ControlBars.h"
#include "DocTemplate.h"
#include "Document.h"
#include "FrameWindow.h"
#include "FrameworkIds.h"
#include "FrameworkTestIds.h"
#include "Profile.h"
#include "PrintDialog.h"
#include "ToolBarEx.h"
#include "View.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Stored under HKEY_CURRENT_USER\Software and deleted before and after each test, so the
// recent-file and bar-state tests start from an empty profile.
const wchar_t kTestRegistryKey[] = L"TwinFrameworkTest";

// Every handler that runs leaves its name here.
std::vector<std::string> g_handled;

// Handles the command the frame also handles; the routing case for it expects "document", so the
// document comes before the frame.
class CTestDocument : public CDocument {
public:
    CTestDocument() {
        OnCommand(ID_TEST_DOCUMENT_AND_FRAME, [] { g_handled.push_back("document"); });
    }
    // The path is narrowed one char at a time, which holds for the ASCII paths the drop test uses.
    bool OnOpenDocument(const std::wstring& path) override {
        g_handled.push_back("open " + std::string(path.begin(), path.end()));
        return true;
    }
};

class CTestView : public CView {
public:
    CTestView() {
        OnCommand(ID_TEST_VIEW_ONLY, [] { g_handled.push_back("view"); });
    }
};

// Prints slowly to the PDF printer's driver into a file: 30 pages unless cancelled.
class CPrintingTestView : public CView {
public:
    // Puts a DC for the printer named PDF into the print dialog's data; returning false when that
    // printer is missing stops printing, and the test skips such machines before printing.
    bool OnPreparePrinting(CPrintInfo& info) override {
        info.m_pPD->m_pd.hDC = ::CreateDCW(L"WINSPOOL", L"PDF", nullptr, nullptr);
        info.SetMaxPage(30);
        wchar_t folder[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, folder);
        info.m_outputFile = std::wstring(folder) + L"twin-framework-print.ps";
        return info.m_pPD->PrinterDC() != nullptr;
    }
    void OnBeginPrinting(HDC, CPrintInfo&) override { began = true; }
    // Each page takes at least 100 ms, so a canceller polling every 25 ms finds the job with pages
    // still to come; printedPages is atomic because that other thread reads it.
    void OnPrint(HDC dc, CPrintInfo& info) override {
        std::wstring text = L"page " + std::to_wstring(info.m_nCurPage);
        ::TextOutW(dc, 100, 100, text.c_str(), static_cast<int>(text.size()));
        printedPages = static_cast<int>(info.m_nCurPage);
        ::Sleep(100);
    }
    void OnEndPrinting(HDC, CPrintInfo&) override { ended = true; }

    bool began = false, ended = false;
    std::atomic<int> printedPages{0};
};

// Handles every test command but the view, application and no-handler ones; two of its commands
// get update handlers that disable or check them.
class CTestFrame : public CFrameWindow {
public:
    CToolBar toolBar;

    CTestFrame() {
        OnCommand(ID_TEST_DOCUMENT_AND_FRAME, [] { g_handled.push_back("frame"); });
        OnCommand(ID_TEST_FRAME_ONLY, [] { g_handled.push_back("frame"); });
        OnCommand(ID_TEST_DISABLED_BY_UPDATE, [] { g_handled.push_back("frame"); });
        OnUpdate(ID_TEST_DISABLED_BY_UPDATE, [](CCommandUI& ui) { ui.Enable(false); });
        OnCommand(ID_TEST_CHECKED_BY_UPDATE, [] { g_handled.push_back("frame"); });
        OnUpdate(ID_TEST_CHECKED_BY_UPDATE, [](CCommandUI& ui) { ui.SetCheck(1); });
    }

protected:
    // Returning -1 makes creation fail, so the toolbar is built only once the base frame has been
    // created.
    int OnCreate(CREATESTRUCTW* cs) override {
        if (CFrameWindow::OnCreate(cs) == -1 || !toolBar.Create(this))
            return -1;
        const UINT buttons[] = {ID_TEST_FRAME_ONLY, 0, ID_TEST_DISABLED_BY_UPDATE, ID_TEST_NO_HANDLER,
                                ID_TEST_CHECKED_BY_UPDATE};
        // The count, 5, matches the array above; a wrong count would read past it or drop buttons.
        toolBar.SetButtons(buttons, 5);
        AddControlBar(&toolBar);
        return 0;
    }
};

// A frame with docking containers, a docked customisable toolbar and a status bar.
class CDockTestFrame : public CContFrameWnd {
public:
    CToolBarEx toolBar;
    CStatusBar statusBar;
    WPARAM messageSeen = 0;

    CDockTestFrame() {
        OnCommand(ID_TEST_FRAME_ONLY, [] { g_handled.push_back("frame"); });
        // Answers lParam + 1 and keeps wParam, so a send of 7 and 41 must return 42 and leave 7.
        OnMessage(ID_TEST_PROGRAM_MESSAGE, [this](WPARAM wParam, LPARAM lParam) {
            messageSeen = wParam;
            return lParam + 1;
        });
    }

protected:
    int OnCreate(CREATESTRUCTW* cs) override {
        if (CContFrameWnd::OnCreate(cs) == -1 || !toolBar.Create(this, IDW_TOOLBAR, L"Test") ||
            !statusBar.Create(this))
            return -1;
        // Two panes: pane 0 is the message pane the prompt test reads.
        const UINT indicators[] = {0, ID_INDICATOR_CAPS};
        statusBar.SetIndicators(indicators, 2);
        AddControlBar(&statusBar);
        // The same list is passed for the shown and the available buttons, so all four start on
        // the bar.
        std::vector<ToolButton> buttons = {{ID_TEST_FRAME_ONLY, 0}, {0, -1}, {ID_TEST_APP_ONLY, 1},
                                           {ID_TEST_VIEW_ONLY, 2}};
        toolBar.SetButtons(buttons, buttons);
        toolBar.EnableDocking(kDockAnySide);
        EnableDocking(kDockAnySide);
        // Starts docked at the top; the drop and bar-state tests move it from there.
        DockControlBar(&toolBar, BarSide::Top);
        return 0;
    }
};

// Records idle calls and the messages it pumps; each test scripts what happens at which count.
class CTestApp : public CApplication {
public:
    std::vector<std::string> events;
    // Set by each test to script quitting and the wish for more idle time at a given count.
    std::function<bool(long)> onIdle;

    CTestApp() {
        OnCommand(ID_TEST_APP_ONLY, [] { g_handled.push_back("app"); });
        SetRegistryKey(kTestRegistryKey);
        SetProfileName(L"Profile");
    }

    // The base runs first so that its idle work, which the toolbar test relies on, still happens;
    // the script's answer then replaces the base's.
    bool OnIdle(long count) override {
        events.push_back("idle " + std::to_string(count));
        bool more = CApplication::OnIdle(count);
        return onIdle ? onIdle(count) : more;
    }

    // Only messages without a window, the thread messages, are recorded, by their number in
    // decimal.
    bool PreTranslateMessage(MSG& msg) override {
        if (msg.hwnd == nullptr)
            events.push_back("message " + std::to_string(msg.message));
        return CApplication::PreTranslateMessage(msg);
    }
};

class FrameworkTest : public testing::Test {
protected:
    void SetUp() override {
        g_handled.clear();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kTestRegistryKey).c_str());
    }

    // Leftover messages, such as a quit posted but not reached, are drained so the next test's
    // loop does not start with them.
    void TearDown() override {
        if (app.MainFrame())
            ::DestroyWindow(app.MainFrame()->GetSafeHwnd());
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        ::RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kTestRegistryKey).c_str());
    }

    // An empty path opens a new untitled document; the cast relies on the template's frame factory
    // making a CTestFrame.
    CTestFrame* OpenFrame() {
        app.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            IDR_TESTFRAME, [] { return std::make_unique<CTestDocument>(); }, [] { return new CTestFrame; },
            [] { return new CTestView; }));
        EXPECT_NE(app.OpenDocumentFile(L""), nullptr);
        return static_cast<CTestFrame*>(app.MainFrame());
    }

    // Sized to 640 by 480 and shown, so the docking tests work on real, visible geometry.
    CDockTestFrame* OpenDockFrame() {
        app.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            IDR_TESTFRAME, [] { return std::make_unique<CTestDocument>(); }, [] { return new CDockTestFrame; },
            [] { return new CTestView; }));
        EXPECT_NE(app.OpenDocumentFile(L""), nullptr);
        CFrameWindow* frame = app.MainFrame();
        if (frame)
            ::SetWindowPos(frame->GetSafeHwnd(), nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_SHOWWINDOW);
        return static_cast<CDockTestFrame*>(frame);
    }

    // The first pop-up of the frame's menu, which the tests open through WM_INITMENUPOPUP.
    HMENU TestMenu() { return ::GetSubMenu(::GetMenu(app.MainFrame()->GetSafeHwnd()), 0); }

    CTestApp app;
};

TEST_F(FrameworkTest, IdleCountRestartsAfterInputButNotAfterSystemTimer) {
    int round = 0;
    // Round 0 posts a thread message numbered 0x0118 and starts a 50 ms thread timer; round 1
    // quits once idle has reached count 1 again.
    app.onIdle = [&](long count) {
        if (count == 1 && round == 0) {
            // No user input: must not restart idle processing. The timer after it must.
            ::PostThreadMessageW(::GetCurrentThreadId(), 0x0118, 0, 0);
            ::SetTimer(nullptr, 0, 50, nullptr);
            ++round;
        } else if (count == 1 && round == 1) {
            ::PostQuitMessage(7);
        }
        // More idle time is asked for only at count 0, so each burst is idle 0 then idle 1 before
        // the loop waits for messages.
        return count < 1;
    };
    // Run returns the exit code passed to PostQuitMessage.
    EXPECT_EQ(app.Run(), 7);
    // 0x0118 is logged as 280 and the timer as 275; no idle 0 between them means the first did not
    // restart the count, and the idle 0 after 275 means the timer did.
    std::vector<std::string> expected = {"idle 0", "idle 1",  "message 280", "message 275",
                                         "idle 0", "idle 1"};
    EXPECT_EQ(app.events, expected);
}

TEST_F(FrameworkTest, IdleCountGrowsWhileMoreIdleTimeIsWanted) {
    // Always asking for more idle time keeps the count rising with no message in between, until
    // the quit posted at count 4 is reached.
    app.onIdle = [](long count) {
        if (count == 4)
            ::PostQuitMessage(0);
        return true;
    };
    EXPECT_EQ(app.Run(), 0);
    std::vector<std::string> expected = {"idle 0", "idle 1", "idle 2", "idle 3", "idle 4"};
    EXPECT_EQ(app.events, expected);
}

struct RouteCase {
    UINT command;
    const char* handler;
};

// Parameterised fixture: each case sends one command and expects exactly one handler to have run.
class CommandRoutingTest : public FrameworkTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(CommandRoutingTest, CommandReachesFirstTargetThatHandlesIt) {
    CTestFrame* frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
    ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(GetParam().command, 0), 0);
    ASSERT_EQ(g_handled.size(), 1u);
    EXPECT_EQ(g_handled[0], GetParam().handler);
}

// Order of the chain: the view before the document, the document before the frame, and the
// application last.
INSTANTIATE_TEST_SUITE_P(Chain, CommandRoutingTest,
                         testing::Values(RouteCase{ID_TEST_VIEW_ONLY, "view"},
                                         RouteCase{ID_TEST_DOCUMENT_AND_FRAME, "document"},
                                         RouteCase{ID_TEST_FRAME_ONLY, "frame"},
                                         RouteCase{ID_TEST_APP_ONLY, "app"}));

TEST_F(FrameworkTest, AcceleratorCommandIsRoutedLikeMenuCommand) {
    CTestFrame* frame = OpenFrame();
    ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ID_TEST_FRAME_ONLY, 1), 0);
    EXPECT_EQ(g_handled, std::vector<std::string>{"frame"});
}

// A command its update handler disables runs neither from a menu nor from an accelerator, while
// one that is only checked still runs.
TEST_F(FrameworkTest, DisabledCommandIsNotCarriedOut) {
    CTestFrame* frame = OpenFrame();
    ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ID_TEST_DISABLED_BY_UPDATE, 0), 0);
    ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ID_TEST_DISABLED_BY_UPDATE, 1), 0);
    EXPECT_TRUE(g_handled.empty());
    ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ID_TEST_CHECKED_BY_UPDATE, 0), 0);
    EXPECT_EQ(g_handled, std::vector<std::string>{"frame"});
}

// The block the shell hands over when files are dropped on a window.
HDROP DroppedFiles(const std::vector<std::wstring>& paths) {
    // Starts at 1 for the extra zero that ends the list; two 16-character paths need 1 + 17 + 17 =
    // 35 wide characters.
    size_t characters = 1;
    for (const std::wstring& path : paths)
        characters += path.size() + 1;
    // GMEM_ZEROINIT provides every terminator, since copy writes none.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + characters * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(block));
    // The names start right after the header, where names points below.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    auto* names = reinterpret_cast<wchar_t*>(drop + 1);
    for (const std::wstring& path : paths) {
        path.copy(names, path.size());
        names += path.size() + 1;
    }
    ::GlobalUnlock(block);
    return static_cast<HDROP>(block);
}

TEST_F(FrameworkTest, FirstDroppedFileIsOpened) {
    CTestFrame* frame = OpenFrame();
    ::SendMessageW(frame->GetSafeHwnd(), WM_DROPFILES,
                   reinterpret_cast<WPARAM>(DroppedFiles({L"C:\\texts\\one.txt", L"C:\\texts\\two.txt"})), 0);
    // Only the first of the two dropped paths is opened.
    EXPECT_EQ(g_handled, std::vector<std::string>{"open C:\\texts\\one.txt"});
    EXPECT_EQ(app.DocTemplate()->Document()->PathName(), L"C:\\texts\\one.txt");
}

TEST_F(FrameworkTest, MenuItemsFollowUpdateHandlersWhenMenuOpens) {
    CTestFrame* frame = OpenFrame();
    HMENU menu = TestMenu();
    ::SendMessageW(frame->GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);

    // Read after WM_INITMENUPOPUP, which is when the frame runs the update handlers for the
    // pop-up.
    auto state = [&](UINT id) { return ::GetMenuState(menu, id, MF_BYCOMMAND); };
    EXPECT_TRUE(state(ID_TEST_DISABLED_BY_UPDATE) & MF_GRAYED);
    // With no handler anywhere in the chain, an item is greyed.
    EXPECT_TRUE(state(ID_TEST_NO_HANDLER) & MF_GRAYED);
    EXPECT_FALSE(state(ID_TEST_FRAME_ONLY) & MF_GRAYED);
    EXPECT_FALSE(state(ID_TEST_APP_ONLY) & MF_GRAYED);
    EXPECT_TRUE(state(ID_TEST_CHECKED_BY_UPDATE) & MF_CHECKED);
    // The exit item is expected enabled without any handler from the test's own classes.
    EXPECT_FALSE(state(ID_APP_EXIT) & MF_GRAYED);
}

TEST_F(FrameworkTest, ToolbarButtonsFollowUpdateHandlersAtIdle) {
    CTestFrame* frame = OpenFrame();
    // Quits at idle count 1, so the loop runs the idle updates exactly once.
    app.onIdle = [](long count) {
        if (count == 1)
            ::PostQuitMessage(0);
        return count < 1;
    };
    app.Run();
    EXPECT_TRUE(frame->toolBar.IsButtonEnabled(ID_TEST_FRAME_ONLY));
    EXPECT_FALSE(frame->toolBar.IsButtonEnabled(ID_TEST_DISABLED_BY_UPDATE));
    EXPECT_FALSE(frame->toolBar.IsButtonEnabled(ID_TEST_NO_HANDLER));
    EXPECT_TRUE(frame->toolBar.IsButtonChecked(ID_TEST_CHECKED_BY_UPDATE));
}

TEST_F(FrameworkTest, FrameTitleNamesDocumentThenApplication) {
    CTestFrame* frame = OpenFrame();
    wchar_t title[256] = {};
    ::GetWindowTextW(frame->GetSafeHwnd(), title, 256);
    // The untitled document's name comes first, then the application's, joined by " - ".
    EXPECT_STREQ(title, L"無題 - FrameworkTest");
}

TEST_F(FrameworkTest, ExitCommandClosesFrameAndEndsLoopWithZero) {
    CTestFrame* frame = OpenFrame();
    ::PostMessageW(frame->GetSafeHwnd(), WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.MainFrame(), nullptr);
}

TEST_F(FrameworkTest, RecentFilesKeepFourNewestFirstAndShowInMenu) {
    app.LoadStdProfileSettings(4);
    // Six adds with room for four: "c:\\B.TXT" matches "C:\\b.txt" whatever the case and moves it
    // to the front with the new spelling, giving B, e, d, c; a.txt drops out.
    for (const wchar_t* path : {L"C:\\a.txt", L"C:\\b.txt", L"C:\\c.txt", L"C:\\d.txt", L"C:\\e.txt", L"c:\\B.TXT"})
        app.AddToRecentFileList(path);
    app.RecentFiles()->Write();

    CProfile profile;
    profile.SetRegistryKey(kTestRegistryKey);
    profile.SetProfileName(L"Profile");
    EXPECT_EQ(profile.GetString(L"Recent File List", L"File1"), L"c:\\B.TXT");
    EXPECT_EQ(profile.GetString(L"Recent File List", L"File2"), L"C:\\e.txt");
    EXPECT_EQ(profile.GetString(L"Recent File List", L"File4"), L"C:\\c.txt");

    CTestFrame* frame = OpenFrame();
    HMENU menu = TestMenu();
    ::SendMessageW(frame->GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    wchar_t text[128] = {};
    ::GetMenuStringW(menu, ID_FILE_MRU_FILE1 + 1, text, 128, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"&2 C:\\e.txt");
    EXPECT_FALSE(::GetMenuState(menu, ID_FILE_MRU_FILE1 + 3, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(FrameworkTest, ToolbarCommandHidesAndShowsTheBarAndTheMenuCheckFollows) {
    CDockTestFrame* frame = OpenDockFrame();
    ASSERT_NE(frame, nullptr);
    HWND hwnd = frame->GetSafeHwnd();
    // Opens the pop-up each time so the check is read after the update handlers have run.
    auto checked = [&] {
        ::SendMessageW(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(TestMenu()), 0);
        return (::GetMenuState(TestMenu(), ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    EXPECT_TRUE(checked());
    ::SendMessageW(hwnd, WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_FALSE(frame->toolBar.IsVisible());
    // Hiding the only bar of the top container hides the container as well.
    EXPECT_FALSE(frame->DockBarAt(BarSide::Top)->IsVisible());
    EXPECT_FALSE(checked());
    ::SendMessageW(hwnd, WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_TRUE(frame->toolBar.IsVisible());
    EXPECT_TRUE(checked());
}

struct DropCase {
    const char* name;
    // For example, x = 5 puts the drop at 0.5% of the client width.
    int x, y;  // per mille of the frame's client area
    BarSide side;
};

class DockDropTest : public FrameworkTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DockDropTest, BarDraggedByItsGripperDocksAtTheNearestEdge) {
    CDockTestFrame* frame = OpenDockFrame();
    ASSERT_NE(frame, nullptr);
    HWND top = frame->DockBarAt(BarSide::Top)->GetSafeHwnd();
    RECT client = {};
    ::GetClientRect(frame->GetSafeHwnd(), &client);
    // Integer division; MapWindowPoints then turns the point into the top container's coordinates,
    // since both mouse messages go to that container.
    POINT drop = {client.right * GetParam().x / 1000, client.bottom * GetParam().y / 1000};
    ::MapWindowPoints(frame->GetSafeHwnd(), top, &drop, 1);
    ::SendMessageW(top, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 8));
    ::SendMessageW(top, WM_LBUTTONUP, 0, MAKELPARAM(drop.x, drop.y));

    CDockBarEx* expected = frame->DockBarAt(GetParam().side);
    EXPECT_EQ(::GetParent(frame->toolBar.GetSafeHwnd()), expected->GetSafeHwnd());
    EXPECT_EQ(frame->toolBar.Side(), GetParam().side);
    EXPECT_TRUE(expected->IsVisible());
    // The view takes what the bars leave; the container lies along its edge.
    RECT bar = {}, view = {};
    ::GetWindowRect(expected->GetSafeHwnd(), &bar);
    ::GetWindowRect(frame->ActiveView()->GetSafeHwnd(), &view);
    RECT overlap = {};
    // The container takes its edge and the view what is left, so their rectangles must not meet.
    EXPECT_FALSE(::IntersectRect(&overlap, &bar, &view));
}

INSTANTIATE_TEST_SUITE_P(Edges, DockDropTest,
                         testing::Values(DropCase{"Left", 5, 500, BarSide::Left},
                                         DropCase{"Right", 990, 400, BarSide::Right},
                                         DropCase{"Bottom", 500, 980, BarSide::Bottom},
                                         DropCase{"Top", 500, 30, BarSide::Top}),
                         [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

TEST_F(FrameworkTest, BarStateRestoresEdgeVisibilityAndButtons) {
    CDockTestFrame* frame = OpenDockFrame();
    ASSERT_NE(frame, nullptr);
    frame->DockControlBar(&frame->toolBar, BarSide::Right);
    frame->ShowControlBar(&frame->toolBar, false);
    ::SendMessageW(frame->toolBar.GetSafeHwnd(), TB_DELETEBUTTON, 0, 0);  // as the customisation dialog does
    frame->SaveBarState(app.Profile(), L"Bars");
    // One bar was saved, and it was saved docked in the right container.
    EXPECT_EQ(app.Profile().GetInt(L"Bars-Summary", L"Bars", 0), 1u);
    EXPECT_EQ(app.Profile().GetInt(L"Bars-Bar0", L"DockBarID", 0), UINT(IDW_DOCKBAR_RIGHT));

    // The state is changed back to top, shown and all four buttons, so that the load has to
    // restore every saved part.
    frame->DockControlBar(&frame->toolBar, BarSide::Top);
    frame->ShowControlBar(&frame->toolBar, true);
    std::vector<ToolButton> all = {{ID_TEST_FRAME_ONLY, 0}, {0, -1}, {ID_TEST_APP_ONLY, 1}, {ID_TEST_VIEW_ONLY, 2}};
    frame->toolBar.SetButtons(all, all);
    frame->LoadBarState(app.Profile(), L"Bars");
    EXPECT_EQ(frame->toolBar.DockBar(), frame->DockBarAt(BarSide::Right));
    EXPECT_FALSE(frame->toolBar.IsVisible());
    EXPECT_EQ(frame->toolBar.ButtonCount(), 3);
    // -1 from TB_COMMANDTOINDEX: the deleted button stays out after loading.
    EXPECT_EQ(::SendMessageW(frame->toolBar.GetSafeHwnd(), TB_COMMANDTOINDEX, ID_TEST_FRAME_ONLY, 0), -1);
}

TEST_F(FrameworkTest, ToolbarButtonCommandReachesTheFrameFromItsContainer) {
    CDockTestFrame* frame = OpenDockFrame();
    ASSERT_NE(frame, nullptr);
    HWND toolbar = frame->toolBar.GetSafeHwnd();
    // What a click on the button sends: the toolbar's notification to the window it reports to.
    ::SendMessageW(::GetParent(toolbar), WM_COMMAND, MAKEWPARAM(ID_TEST_FRAME_ONLY, BN_CLICKED),
                   reinterpret_cast<LPARAM>(toolbar));
    EXPECT_EQ(g_handled, std::vector<std::string>{"frame"});
}

TEST_F(FrameworkTest, ProgramMessageReachesItsHandlerAndAnswers) {
    CDockTestFrame* frame = OpenDockFrame();
    ASSERT_NE(frame, nullptr);
    // 41 + 1 comes back as the send's result.
    EXPECT_EQ(::SendMessageW(frame->GetSafeHwnd(), ID_TEST_PROGRAM_MESSAGE, 7, 41), 42);
    EXPECT_EQ(frame->messageSeen, 7u);
}

const wchar_t kFramePrompt[] = L"枠だけが扱うコマンド";
const wchar_t kFrameTip[] = L"枠のみ";
// The status pane shows this once the mouse leaves a button.
const wchar_t kIdle[] = L"レディ";  // the framework's idle message

TEST_F(FrameworkTest, ButtonUnderTheMouseShowsItsPromptAndItsTip) {
    CDockTestFrame* frame = OpenDockFrame();
    ASSERT_NE(frame, nullptr);
    HWND hwnd = frame->GetSafeHwnd(), toolbar = frame->toolBar.GetSafeHwnd();
    NMTBHOTITEM hot = {};
    // The notification as the toolbar sends it when the hot button changes: entering shows the
    // prompt, and leaving puts the idle message back.
    hot.hdr = {toolbar, UINT_PTR(IDW_TOOLBAR), UINT(TBN_HOTITEMCHANGE)};
    hot.idNew = ID_TEST_FRAME_ONLY;
    hot.dwFlags = HICF_MOUSE | HICF_ENTERING;
    ::SendMessageW(hwnd, WM_NOTIFY, IDW_TOOLBAR, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ(frame->statusBar.PaneText(0), kFramePrompt);
    hot.dwFlags = HICF_MOUSE | HICF_LEAVING;
    ::SendMessageW(hwnd, WM_NOTIFY, IDW_TOOLBAR, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ(frame->statusBar.PaneText(0), kIdle);

    NMTTDISPINFOW tip = {};
    // A tip request with no window and the command id as idFrom; the frame must fill lpszText.
    tip.hdr = {nullptr, UINT_PTR(ID_TEST_FRAME_ONLY), UINT(TTN_GETDISPINFOW)};
    ::SendMessageW(hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip.lpszText, nullptr);
    EXPECT_EQ(std::wstring(tip.lpszText), kFrameTip);
}

// Cancel in the printing dialog ends the job after the page under way; the frame is enabled again.
TEST_F(FrameworkTest, CancelInTheProgressDialogEndsThePrintJob) {
    app.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_TESTFRAME, [] { return std::make_unique<CTestDocument>(); }, [] { return new CTestFrame; },
        [] { return new CPrintingTestView; }));
    ASSERT_NE(app.OpenDocumentFile(L""), nullptr);
    // Checked after the frame is open, so a skip still leaves TearDown a frame to destroy.
    HDC probe = ::CreateDCW(L"WINSPOOL", L"PDF", nullptr, nullptr);
    if (!probe)
        GTEST_SKIP() << "no printer named PDF";
    ::DeleteDC(probe);
    auto* view = static_cast<CPrintingTestView*>(app.MainFrame()->ActiveView());
    HWND frame = app.MainFrame()->GetSafeHwnd();

    std::atomic<bool> frameDisabled{false};
    // Polls every 25 ms, 10 s at most, until 3 pages are printed, then looks for this process's
    // dialog titled 印刷, as another process may show one with the same title.
    std::thread canceller([&] {
        for (int i = 0; i < 400; ++i) {
            ::Sleep(25);
            if (view->printedPages < 3)
                continue;
            HWND progress = ::FindWindowW(L"#32770", L"印刷");
            DWORD process = 0;
            ::GetWindowThreadProcessId(progress, &process);
            if (progress && process == ::GetCurrentProcessId()) {
                // Read while the progress dialog is up, when the frame is expected to be disabled.
                frameDisabled = !::IsWindowEnabled(frame);
                ::PostMessageW(progress, WM_COMMAND, IDCANCEL, 0);
                return;
            }
        }
    });
    // Blocks this thread until the job ends; the cancel posted by the other thread must be
    // dispatched while printing goes on.
    view->OnFilePrint();
    canceller.join();

    EXPECT_TRUE(view->began);
    EXPECT_TRUE(view->ended);
    EXPECT_TRUE(frameDisabled);
    EXPECT_GE(view->printedPages, 3);
    // The cancel comes at page 3 or later, and the job ends after the page under way, well short
    // of 10 of the 30.
    EXPECT_LT(view->printedPages, 10);
    EXPECT_TRUE(::IsWindowEnabled(frame));
    HWND progress = ::FindWindowW(L"#32770", L"印刷");
    DWORD process = 0;
    ::GetWindowThreadProcessId(progress, &process);
    // The progress dialog is gone once printing returns.
    EXPECT_FALSE(progress && process == ::GetCurrentProcessId());
    // The job wrote to this file in the temp folder, set in OnPreparePrinting; it is removed here.
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    ::DeleteFileW((std::wstring(folder) + L"twin-framework-print.ps").c_str());
}

}  // namespace
