// The editor's main frame window: creation, activation, destruction and the program's messages.
#include "MainFrame.h"

#include "FramePlacement.h"
#include "StartupModules.h"
#include "View.h"
#include "WXBView.h"
#include "WXBApp.h"
#include "resource.h"

#include <cstdio>

namespace {
// The profile prefix under which OnDestroy saves the docking state and OnCreate reloads it.
const wchar_t kBarStatePrefix[] = L"ToolBarInfo\\Info";
const UINT kSplashMilliseconds = 5000;

// Key and mouse-button presses, in the client and non-client areas, count as presses. Releases and
// moves leave the splash up.
bool IsPress(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return true;
    }
    return false;
}
} // namespace

// Binds the combo box, toolbar customizing, the direction indicator and menu commands, the
// dictionary commands and the editor's private messages to their handlers.
CMainFrame::CMainFrame() {
    OnNotify(ID_DIRECTION_COMBO, CBN_SELENDOK, [this] { OnDirectionChosen(); });
    OnCommand(ID_VIEW_CUSTOMIZE, [this] { m_wndToolBar.Customize(); });
    OnUpdate(ID_INDICATOR_DIRECTION, [](CCommandUI& ui) {
        ui.SetText(TheApp().Direction() == kChineseToJapanese ? L"中日翻訳" : L"日中翻訳");
    });
    // The direction changes only between runs.
    auto idle = [this] {
        // The editor counts as idle when there is no editor view or its view runs no translation.
        auto* view = dynamic_cast<CWXBView*>(ActiveView());
        return !view || !view->IsTranslationRunning();
    };
    for (UINT id : {ID_DIRECTION_JC, ID_DIRECTION_CJ}) {
        // Both menu commands share one handler, and ID_DIRECTION_CJ is the only one that maps to
        // Chinese-to-Japanese.
        const int direction = id == ID_DIRECTION_CJ ? kChineseToJapanese : kJapaneseToChinese;
        OnCommand(id, [this, direction] {
            // Focus goes back to the view before the switch.
            if (ActiveView())
                ::SetFocus(ActiveView()->GetSafeHwnd());
            TheApp().SwitchDirection(direction);
            // The combo box is set after the switch so that it shows the same direction as the
            // menu.
            SetDirectionComboIndex(direction);
        });
        OnUpdate(id, [idle, direction](CCommandUI& ui) {
            // Enabled only while idle and only for the direction not in use. Checked for the
            // direction in use.
            ui.Enable(idle() && TheApp().Direction() != direction);
            ui.SetCheck(TheApp().Direction() == direction ? 1 : 0);
        });
    }
    AddDictionaryCommands();
    OnMessage(WM_TRANSLATE_SENTENCE, [this](WPARAM w, LPARAM l) { return OnTranslateSentence(w, l); });
    OnMessage(WM_CLIPBOARD_HANDOFF, [this](WPARAM w, LPARAM l) { return OnClipboardHandoff(w, l); });
    OnMessage(WM_DIRECTION_QUERY, [this](WPARAM w, LPARAM l) { return OnDirectionQuery(w, l); });
    OnMessage(WM_HOOK_CODE_QUERY, [this](WPARAM w, LPARAM l) { return OnHookCodeQuery(w, l); });
}

// A nonzero service number is added in parentheses, so number 2 makes "Title(2)".
std::wstring CMainFrame::FrameTitle() const {
    std::wstring title = CFrameWindow::FrameTitle();
    int number = TheApp().ServiceNumber();
    if (number != 0)
        title += L"(" + std::to_wstring(number) + L")";
    return title;
}

// A failed toolbar or status bar returns -1, which stops creation. The combo box result is not
// checked.
int CMainFrame::OnCreate(CREATESTRUCTW* cs) {
    if (CContFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!CreateToolBar() || !CreateStatusBar())
        return -1;
    CreateDirectionCombo();
    EnableDocking(kDockAnySide);
    DockControlBar(&m_wndToolBar, BarSide::Top);
    // The button shows the simplified script unless told otherwise.
    m_shownScript = 0;
    // m_shownScript was just set to 0, so only traditional (1) needs the button redrawn.
    // OnIdleUpdateCmdUI compares against this value later.
    if (TheApp().ChineseScript() == 1)
        ShowChineseScript(1);
    SetStatusPaneWidths();
    AddInhouseItems();
    if (TheApp().SplashEnabled())
        m_splash.Show(m_hWnd, IDB_SPLASH, kSplashMilliseconds);
    // The saved bar state is loaded only when the flag is 1. OnDestroy sets that flag when it
    // saves, so before any save the default docking stays.
    if (TheApp().UserStore().GetInt(SettingKey::IsDockingStateValid) == 1)
        LoadBarState(TheApp().Profile(), kBarStatePrefix);
    return 0;
}

// Measures dialog units and screen metrics, chooses the frame rectangle from the stored one and
// shows the bars as stored. It then recalculates the layout and applies the placement.
void CMainFrame::RestorePlacement(int showCommand) {
    const CSettingsStore& store = TheApp().UserStore();
    LONG base = ::GetDialogBaseUnits();
    FrameMetrics metrics;
    // The low word of the dialog base units is horizontal and the high word is vertical.
    metrics.dialogBaseX = LOWORD(base);
    metrics.dialogBaseY = HIWORD(base);
    metrics.verticalScrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    metrics.frameWidth = ::GetSystemMetrics(SM_CXFRAME);
    metrics.screenWidth = ::GetSystemMetrics(SM_CXFULLSCREEN);
    metrics.screenHeight = ::GetSystemMetrics(SM_CYFULLSCREEN);
    FramePosition rect = ChooseFrameRect(ParseFrameRect(store.GetString(SettingKey::WindowRect)), metrics);

    m_wndToolBar.Show(store.GetInt(SettingKey::WindowToolBar) != 0);
    m_wndStatusBar.Show(store.GetInt(SettingKey::WindowStatusBar) != 0);
    RecalcLayout();

    WINDOWPLACEMENT placement = {sizeof placement};
    ::GetWindowPlacement(m_hWnd, &placement);
    placement.rcNormalPosition = {rect.left, rect.top, rect.right, rect.bottom};
    // A normal show takes the stored show command through ChooseShowCommand, and any other
    // requested state is kept as asked.
    placement.showCmd =
        UINT(showCommand == SW_SHOWNORMAL ? ChooseShowCommand(store.GetInt(SettingKey::WindowShowCmd)) : showCommand);
    ::SetWindowPlacement(m_hWnd, &placement);
    // The splash is told only after the owner has its placement.
    m_splash.OwnerShown();
}

bool CMainFrame::PreTranslateMessage(MSG& msg) {
    // The press that takes the splash picture away still does what it does.
    if (m_splash.IsWindow() && IsPress(msg.message))
        m_splash.Dismiss();
    return false;
}

// Sets the pending input switch only on activation with a view, when the other window is null or
// belongs to this process.
void CMainFrame::OnActivate(UINT state, HWND other) {
    if (state == WA_INACTIVE || !ActiveView())
        return;
    // Switching back from another program leaves the input method as that program left it.
    DWORD otherProcess = 0;
    if (other)
        ::GetWindowThreadProcessId(other, &otherProcess);
    if (!other || (::IsWindow(other) && otherProcess == ::GetCurrentProcessId()))
        ActiveView()->SetInputSwitchPending(true);
}

// Each idle pass compares the application's script with the button. It redraws only on a change,
// and m_shownScript starts at -1.
void CMainFrame::OnIdleUpdateCmdUI() {
    int script = TheApp().ChineseScript();
    if (script != m_shownScript)
        ShowChineseScript(script);
    CContFrameWnd::OnIdleUpdateCmdUI();
}

// The combo index is compared with, and passed as, the direction value, so the combo's item order
// must follow the direction values.
void CMainFrame::OnDirectionChosen() {
    int index = int(::SendMessageW(m_directionCombo, CB_GETCURSEL, 0, 0));
    // CB_ERR means nothing is selected, and choosing the current direction does nothing.
    if (index == CB_ERR || index == TheApp().Direction())
        return;
    auto* view = dynamic_cast<CWXBView*>(ActiveView());
    if (view && view->IsTranslationRunning()) {
        SetDirectionComboIndex(TheApp().Direction());  // not while a run goes on
        return;
    }
    if (CView* view = ActiveView())
        ::SetFocus(view->GetSafeHwnd());
    // The combo already shows the new index, so only the application is switched.
    TheApp().SwitchDirection(index);
}

void CMainFrame::SetStatusPaneText(int pane, const std::wstring& text) { m_wndStatusBar.SetPaneText(pane, text); }

std::wstring CMainFrame::StatusPaneText(int pane) const { return m_wndStatusBar.PaneText(pane); }

// Does nothing until the combo box exists.
void CMainFrame::SetDirectionComboIndex(int index) {
    if (m_directionCombo)
        ::SendMessageW(m_directionCombo, CB_SETCURSEL, WPARAM(index), 0);
}

LRESULT CMainFrame::OnTranslateSentence(WPARAM mode, LPARAM request) {
    // Only a new request names its view; a resume or cancel goes to the one saved with it.
    auto* view = mode == 0 ? dynamic_cast<CWXBView*>(ActiveView()) : nullptr;
    TheApp().Translator().OnTranslateRequest(mode, reinterpret_cast<SentenceRequest*>(request), view);
    return 0;
}

LRESULT CMainFrame::OnClipboardHandoff(WPARAM, LPARAM) {
    // An add-in has put its text on the clipboard: it goes after the last sentence.
    if (::IsIconic(m_hWnd))
        ::ShowWindow(m_hWnd, SW_RESTORE);
    ::SetForegroundWindow(m_hWnd);
    // Posted: a run started inside another program's sent message would wait for an idle time
    // that the message loop only finds after a posted message.
    ::PostMessageW(m_hWnd, WM_COMMAND, ID_JUMP_LAST, 0);
    ::PostMessageW(m_hWnd, WM_COMMAND, ID_TRANSLATE_CLIPBOARD, 0);
    return 0;
}

// Example: a Japanese source (0) on an ordinary instance gives 1, and a Chinese source (1) on a
// read-only instance gives 10. Without an editor view the result is -1.
LRESULT CMainFrame::OnDirectionQuery(WPARAM, LPARAM) {
    // The language of the translation pane; add-ins never pick an instance marked read-only.
    auto* view = dynamic_cast<CWXBView*>(ActiveView());
    if (!view)
        return -1;
    return (1 - view->SourceLanguage()) + (TheApp().Switches().readOnlyMark ? 10 : 0);
}

// The hook code setting is returned as it stands.
LRESULT CMainFrame::OnHookCodeQuery(WPARAM, LPARAM) { return TheApp().ReadHookCode(); }

// Marks the docking state valid and saves it, then stores the normal rectangle, show command, bar
// visibility and script. Stopping the translation service comes last.
void CMainFrame::OnDestroy() {
    CWXBApp& app = TheApp();
    const CSettingsStore& store = app.UserStore();
    app.WriteLog("<<JC_TERMINATE>>\n");
    store.WriteInt(SettingKey::IsDockingStateValid, 1);
    SaveBarState(app.Profile(), kBarStatePrefix);

    WINDOWPLACEMENT placement = {sizeof placement};
    if (::GetWindowPlacement(m_hWnd, &placement)) {
        const RECT& r = placement.rcNormalPosition;
        char text[64];
        // Written as, for example, "10,20,810,620", and only when the placement could be read.
        std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", r.left, r.top, r.right, r.bottom);
        store.WriteString(SettingKey::WindowRect, text);
        store.WriteInt(SettingKey::WindowShowCmd, int(placement.showCmd));
    }
    store.WriteInt(SettingKey::WindowToolBar, m_wndToolBar.IsVisible() ? 1 : 0);
    store.WriteInt(SettingKey::WindowStatusBar, m_wndStatusBar.IsVisible() ? 1 : 0);
    store.WriteInt(SettingKey::GbBig5, app.ChineseScript());
    app.StopTranslationService();
}
