// The editor view: one custom-drawn window showing the document's sentences as numbered rows of
// source, translation and third pane, with its own vertical scroll bar.
#include "WXBView.h"

#include "CodePages.h"
#include "FrameWindow.h"
#include "SearchDialogs.h"
#include "ViewFrameLink.h"
#include "WXBDoc.h"
#include "resource.h"

#include <imm.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>

// The constructor only registers each command group; the window and everything that depends on it
// are set up later, in OnCreate.
CWXBView::CWXBView(std::unique_ptr<CViewEnvironment> environment) : m_environment(std::move(environment)) {
    RegisterEditCommands();
    RegisterSearchCommands();
    RegisterRunCommands();
    RegisterScriptCommands();
    RegisterPrintCommands();
}

CWXBView::~CWXBView() = default;

// This is null while no document is attached, so every caller below checks it before use.
CWXBDocData* CWXBView::Data() const {
    auto* document = static_cast<CWXBDoc*>(GetDocument());
    return document ? &document->Data() : nullptr;
}

// This is null when the frame is not a CViewFrameLink; the status and direction updates then do
// nothing.
CViewFrameLink* CWXBView::FrameLink() const { return dynamic_cast<CViewFrameLink*>(Frame()); }

int CWXBView::SentenceCount() const {
    CWXBDocData* data = Data();
    return data ? data->SentenceCount() : 0;
}

// Pane 0 reads the source language and pane 1 the other one. For example, with m_sourceLanguage 1,
// pane 0 shows language 1 and pane 1 shows language 0. Pane 2 is the stored third pane.
std::string_view CWXBView::PaneText(int sentence, int pane) const {
    CWXBDocData* data = Data();
    if (!data)
        return {};
    if (pane == 2)
        return data->ThirdPane(sentence);
    return data->Text(sentence, pane == 0 ? m_sourceLanguage : 1 - m_sourceLanguage);
}

// This uses the same pane-to-language mapping as PaneText. The third pane's font, code page and
// breaking depend on its mode, the direction and the script.
PaneShowing CWXBView::ShowingOf(int pane) const {
    if (pane == 2)
        return ThirdPaneShowing(m_thirdPaneMode, m_sourceLanguage, m_fonts.ChineseScript());
    return LanguagePaneShowing(pane == 0 ? m_sourceLanguage : 1 - m_sourceLanguage, m_fonts.ChineseScript());
}

// CountLines measures with whatever font was selected last, so this must run before each count for
// a pane.
void CWXBView::SelectMeasuringFont(int pane) {
    int slot = ShowingOf(pane).fontSlot;
    m_measurer.Select(slot, m_fonts.Font(slot));
}

// Each call overwrites the shared m_lineStarts table, so LineStarts() describes only the most
// recent text counted.
int CWXBView::CountLines(std::string_view text, int width, unsigned codePage, LineBreaking breaking) {
    return ::CountLines(text, width, m_measurer, codePage, breaking, m_lineStarts);
}

// This is the CRowMeasure hook that m_rows calls while laying out a row; it selects the pane's
// font before counting.
int CWXBView::PaneLines(int sentence, int pane, int width) {
    PaneShowing showing = ShowingOf(pane);
    SelectMeasuringFont(pane);
    return CountLines(PaneText(sentence, pane), width, showing.codePage, showing.breaking);
}

LRESULT CWXBView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate();
    case WM_SIZE:
        OnSize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_VSCROLL:
        // Both checks are needed. A message from a standard window scroll bar has a null lParam,
        // and that must not match an m_scrollBar that has not been created.
        if (reinterpret_cast<HWND>(lParam) == m_scrollBar && m_scrollBar)
            OnVScroll(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus();
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(UINT(wParam));
        return 0;
    case WM_CHAR:
        OnChar(wchar_t(wParam));
        return 0;
    case WM_IME_CHAR:
        return 0;  // the result string comes with WM_IME_COMPOSITION
    case WM_IME_COMPOSITION:
        // When OnImeComposition returns false, the message falls through to CView's default
        // processing.
        if (OnImeComposition(lParam))
            return 0;
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, UINT(wParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp();
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the mouse capture ends a drag even if no button-up arrives.
        m_dragging = false;
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_READING_STEP:
    case WM_CONVERT_STEP:
        OnThirdPaneStep(wParam);
        return 0;
    case WM_BACKTRANS_STEP:
    // These step messages are swallowed without any action.
    case WM_MEMORY_STEP:
        return 0;
    }
    return CView::WindowProc(message, wParam, lParam);
}

int CWXBView::OnCreate() {
    ::SetClassLongPtrW(m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(::LoadCursorW(nullptr, IDC_IBEAM)));
    // Any stored value other than 1 is read as 0, so m_sourceLanguage is always 0 or 1.
    m_sourceLanguage = m_environment->SourceLanguage() == 1 ? 1 : 0;
    // The script is normalised the same way, and the fonts are created on the measurer's DC so
    // that measuring can use them.
    m_fonts.Create(*m_environment, m_environment->ChineseScript() == 1 ? 1 : 0, m_measurer.Dc());
    m_lockBitmap.reset(static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(245), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
    // The scroll bar is created with zero size; ApplyGeometry gives it its place.
    m_scrollBar = ::CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, m_hWnd,
                                    nullptr, ::GetModuleHandleW(nullptr), nullptr);
    m_editor.DropSelection();
    m_threePanes = m_environment->ThreePaneDisplay();
    // The pane count and the edit panes are set before the line heights, and the heights before
    // ApplyGeometry, because Restack lays rows out from them.
    m_rows.SetPaneCount(m_threePanes ? 3 : 2);
    UpdateEditPanes();
    UpdateLineHeights();
    ApplyGeometry();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return 0;
}

void CWXBView::UpdateEditPanes() {
    EditPanes panes;
    panes.sourceLanguage = m_sourceLanguage;
    panes.paneCount = m_threePanes ? 3 : 2;
    // Code pages are filled for all three panes even when only two are shown.
    for (int pane = 0; pane < 3; ++pane)
        panes.codePage[pane] = ShowingOf(pane).codePage;
    m_editor.SetPanes(panes);
}

void CWXBView::ApplyGeometry() {
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    // The system thumb width serves as the scroll bar's width; the bar fills the rightmost strip
    // of the client area from top to bottom.
    const int thumb = ::GetSystemMetrics(SM_CXHTHUMB);
    m_geometry = ComputePaneGeometry(client.right, client.bottom, m_fonts.NumberCharWidth(), thumb, m_threePanes);
    if (m_scrollBar)
        ::MoveWindow(m_scrollBar, client.right - thumb, 0, thumb, client.bottom, TRUE);
    m_rows.SetPaneCount(m_threePanes ? 3 : 2);
    m_rows.SetPaneWidth(m_geometry.paneWidth);
    m_rows.SetClientHeight(client.bottom);
    // Rows are restacked because the pane width and client height they were laid out for may have
    // changed.
    m_rows.Restack();
}

int CWXBView::EmptyTextHeight() const {
    // One line of the smallest font in use.
    int empty = std::min(m_fonts.LineHeight(0), m_fonts.LineHeight(1));
    // The third pane's font counts only while three panes are shown.
    return m_threePanes ? std::min(empty, m_fonts.LineHeight(2)) : empty;
}

void CWXBView::UpdateLineHeights() {
    int paneHeights[3];
    for (int pane = 0; pane < 3; ++pane)
        paneHeights[pane] = m_fonts.LineHeight(ShowingOf(pane).fontSlot);
    m_rows.SetLineHeights(paneHeights, EmptyTextHeight());
    // A change in line height invalidates every row's layout.
    m_rows.MarkAllForLayout();
}

void CWXBView::OnSize(int, int) {
    // The geometry is always taken, even from the size message sent during creation.
    ApplyGeometry();
    // The first size message only sets m_sized. Later ones before the first paint only update the
    // geometry.
    if (!m_sized) {
        m_sized = true;
        return;
    }
    if (!m_painted)
        return;
    // The buffer is committed first so that EnsureVisible works on the layout of the current text.
    CommitEditBuffer();
    EnsureVisible(CurrentSentence());
    PlaceCaret();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CWXBView::SetThreePaneDisplay(bool on) {
    if (on == m_threePanes)
        return;
    m_threePanes = on;
    CommitEditBuffer();
    UpdateEditPanes();
    // The caret cannot stay in a hidden third pane, so it moves to the start of pane 1 of the same
    // sentence.
    if (!on && CurrentPane() == 2)
        m_editor.GoTo(CurrentSentence(), 1, 0);
    UpdateLineHeights();
    ApplyGeometry();
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CWXBView::SetThirdPaneMode(ThirdPaneMode mode) {
    m_thirdPaneMode = mode;
    UpdateEditPanes();
    UpdateLineHeights();
    m_rows.Restack();
}

void CWXBView::SetSourceLanguage(int language) {
    language = language == 1 ? 1 : 0;
    if (language == m_sourceLanguage)
        return;
    CommitEditBuffer();
    m_sourceLanguage = language;
    // The panes show the document the other way round; the third panes and the word records
    // belonged to the old direction, except while a load sets the direction of what it read.
    if (CWXBDocData* data = Data()) {
        // While the document is switching, only the word records are dropped; the third panes
        // loaded with it are kept.
        const bool loading = data->IsSwitching();
        for (int s = 0; s < data->SentenceCount(); ++s) {
            if (!loading)
                data->SetThirdPane(s, std::string());
            data->SetAttachment(s, nullptr);
        }
    }
    UpdateEditPanes();
    // The undo steps and the selection were recorded against the old pane mapping, so they are
    // discarded.
    m_editor.ClearUndo();
    m_editor.DropSelection();
    // A caret in pane 1 goes to the start of pane 0 of the same sentence; the buffer is then
    // reloaded under the new mapping.
    if (CurrentPane() == 1)
        m_editor.GoTo(CurrentSentence(), 0, 0);
    m_editor.Load();
    UpdateLineHeights();
    m_rows.Restack();
    // Before the first paint, the frame and the caret are left alone.
    if (m_hWnd && m_painted) {
        ShowDirection();
        if (m_hasCaret)
            RemakeCaret();
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    }
}

void CWXBView::OnUpdate(CView*, LPARAM hint) {
    // Hint 0 and a cleared store both reset the view; the commit hint only writes the edit buffer
    // back.
    if (hint == 0 || hint == kHintStoreCleared)
        ResetForNewDocument();
    else if (hint == kHintCommitEdit)
        CommitEditBuffer();
}

void CWXBView::ResetForNewDocument() {
    // Without a window there is nothing to reset; OnCreate reads the same settings later.
    if (!m_hWnd)
        return;
    // A load may have switched the direction or the script; the panes, fonts and frame follow.
    int language = m_environment->SourceLanguage() == 1 ? 1 : 0;
    if (language != m_sourceLanguage) {
        m_sourceLanguage = language;
        if (m_painted)
            ShowDirection();
    }
    ShowChineseScript(m_environment->ChineseScript() == 1 ? 1 : 0);
    UpdateEditPanes();
    // A new document ends a run; its locks go with the old one.
    if (m_translationRunning || m_run.Cursor() >= 0)
        FinishTranslationRun();
    m_marks.ClearAll();
    m_locks.ClearAll();
    m_markAnchor = -1;
    // The editor is bound to the new document's data before Reset, so it starts from that data.
    m_editor.SetDocument(Data());
    m_editor.Reset();
    UpdateLineHeights();
    m_rows.Reset();
    m_rows.Restack();
    // The caret is rebuilt only when the view has focus, since its height depends on the fonts
    // just applied.
    if (::GetFocus() == m_hWnd)
        RemakeCaret();
    // The flag is consumed by the next OnSetFocus, which then switches the input method for the
    // caret's pane.
    SetInputSwitchPending(true);
    UpdateSentenceStatus();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CWXBView::OnDraw(HDC dc) {
    // FirstPaint runs once, at the first OnDraw after creation.
    if (!m_painted) {
        m_painted = true;
        FirstPaint();
    }
    PaintFrom(dc, m_rows.TopSentence());
}

void CWXBView::FirstPaint() {
    SetCompositionFont();
    ShowDirection();
    // Posted, so that the window is drawn before the clipboard's text is translated.
    if (m_environment->TakeClipboardInvocation() && Frame())
        ::PostMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, ID_TRANSLATE_CLIPBOARD, 0);
}

void CWXBView::ShowDirection() {
    if (CViewFrameLink* link = FrameLink()) {
        link->SetDirectionComboIndex(m_sourceLanguage);
        link->SetStatusPaneText(kStatusPaneDirection, m_sourceLanguage == 0 ? L"日中翻訳" : L"中日翻訳");
    }
}

void CWXBView::RedrawFrom(int sentence) {
    if (!m_hWnd)
        return;
    // A client DC lets rows be painted outside WM_PAINT.
    CClientDc dc(m_hWnd);
    PaintFrom(dc, sentence);
}

void CWXBView::RelayoutAll() {
    m_rows.MarkAllForLayout();
    // The view is re-anchored at the current top sentence with offset 0, so the top row starts at
    // the window's top.
    m_rows.SetTop(m_rows.TopSentence(), 0);
    UpdateSentenceStatus();
    if (GetDocument())
        GetDocument()->SetModified();
    LoadEditBuffer();
    EnsureVisible(CurrentSentence());
    RedrawFrom(m_rows.TopSentence());
    PlaceCaret();
}

void CWXBView::EnsureVisible(int sentence) { m_rows.EnsureVisible(sentence); }

int CWXBView::RedrawCurrent() {
    const int pane = CurrentPane(), sentence = CurrentSentence();
    PaneShowing showing = ShowingOf(pane);
    SelectMeasuringFont(pane);
    // The uncommitted edit buffer is measured, not the stored text. For example, 3 lines at a line
    // height of 16 give 48; 0 lines give EmptyTextHeight().
    int lines = CountLines(EditBuffer(), m_geometry.paneWidth, showing.codePage, showing.breaking);
    int height = lines > 0 ? lines * m_fonts.LineHeight(showing.fontSlot) : EmptyTextHeight();
    // Drawing happens only when the row is visible, but the height is returned either way.
    const PlacedRow* row = m_rows.VisibleRow(sentence);
    if (row && m_hWnd) {
        CClientDc dc(m_hWnd);
        ::HideCaret(m_hWnd);
        DrawNumber(dc, sentence, row->top);
        DrawPaneText(dc, sentence, pane, EditBuffer(), row->top);
        ::ShowCaret(m_hWnd);
    }
    return height;
}

void CWXBView::UpdateSentenceStatus() {
    CViewFrameLink* link = FrameLink();
    CWXBDocData* data = Data();
    if (!link || !data)
        return;
    wchar_t text[32];
    // The sentence index is zero-based, so the first of 12 sentences shows as "    1 /   12".
    std::swprintf(text, 32, L"%5d /%5d", CurrentSentence() + 1, data->SentenceCount());
    link->SetStatusPaneText(kStatusPaneSentence, text);
    // The margin label is converted from the ANSI code page.
    link->SetStatusPaneText(kStatusPaneMark, WideOfText(data->Mark(CurrentSentence()), CP_ACP));
}

void CWXBView::GoToSentence(int sentence, int pane, const POINT* point) {
    const int oldPane = CurrentPane();
    // The caret first goes to offset 0. When a point is given, the row is brought into view before
    // the hit test, because hit testing uses the row's place on screen.
    m_editor.GoTo(sentence, pane, 0);
    m_editor.DropSelection();
    if (point) {
        EnsureVisible(CurrentSentence());
        m_editor.MoveTo(HitTest(CurrentSentence(), CurrentPane(), *point), false);
    }
    UpdateSentenceStatus();
    // The input method switches only when the new pane's language differs from the old one's.
    if (InputLanguageOf(oldPane) != InputLanguageOf(CurrentPane()))
        SwitchPaneInput(false);
    // A full repaint is needed only when scrolling moved the rows.
    if (m_hWnd && ScrollCaretIntoView())
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    PlaceCaret();
}

void CWXBView::SetSelection(TextPosition from, TextPosition to) {
    m_editor.Select(from, to);
    UpdateSentenceStatus();
    if (m_hWnd) {
        // The whole window is invalidated so the new selection highlight is drawn.
        ScrollCaretIntoView();
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    }
    PlaceCaret();
}

void CWXBView::LoadEditBuffer() { m_editor.Load(); }

void CWXBView::CommitEditBuffer() { m_editor.Commit(); }

void CWXBView::RemakeCaret() {
    // Only one caret can exist, so the old one is destroyed before a 2-pixel-wide one as tall as
    // the current line is created.
    if (m_hasCaret)
        ::DestroyCaret();
    ::CreateCaret(m_hWnd, nullptr, 2, CaretLineHeight());
    m_hasCaret = true;
    PlaceCaret();
    ::ShowCaret(m_hWnd);
}

void CWXBView::OnSetFocus() {
    RemakeCaret();
    // Activation and a new document ask for the input method of the caret's pane.
    if (InputSwitchPending()) {
        SetInputSwitchPending(false);
        SwitchPaneInput(true);
    } else {
        SetCompositionFont();
    }
}

void CWXBView::OnKillFocus() {
    // The buffer is committed on focus loss so nothing typed stays only in the edit buffer.
    CommitEditBuffer();
    if (m_hasCaret) {
        ::HideCaret(m_hWnd);
        ::DestroyCaret();
        m_hasCaret = false;
    }
}

void CWXBView::SetCompositionFont() {
    HIMC context = ::ImmGetContext(m_hWnd);
    // Without an input method context there is no composition font to set.
    if (!context)
        return;
    LOGFONTW font = m_fonts.LogFont(ShowingOf(CurrentPane()).fontSlot);
    ::ImmSetCompositionFontW(context, &font);
    ::ImmReleaseContext(m_hWnd, context);
}

void CWXBView::RenewFonts(const LOGFONTW fonts[kFontSlotCount], const std::string colourNames[kFontSlotCount]) {
    for (int slot = 0; slot < kFontSlotCount; ++slot) {
        // For each slot the settings are written, and the measurer drops its cached font before
        // the slot's font is replaced.
        m_environment->WriteFontSettings(m_fonts.SectionOf(slot), SettingsOfLogFont(fonts[slot], colourNames[slot]));
        m_measurer.Forget(slot);
        m_fonts.Replace(slot, fonts[slot], colourNames[slot], m_measurer.Dc());
    }
    UpdateLineHeights();
    // The line heights change before the commit and the restack, so the rows are measured with the
    // new fonts.
    CommitEditBuffer();
    m_rows.Restack();
    EnsureVisible(CurrentSentence());
    if (m_hasCaret)
        RemakeCaret();
    SetCompositionFont();
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    PlaceCaret();
}
