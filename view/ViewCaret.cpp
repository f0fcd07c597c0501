// The caret of the view: where it stands on the screen, hit testing of points, the moves of the
// keys, and the input method that follows the caret's pane.
#include "WXBView.h"

#include "Document.h"
#include "FrameWindow.h"

#include "CaretGeometry.h"
#include "InputSwitch.h"
#include "TextStepping.h"

#include <imm.h>

#include <algorithm>

// The height is that of the font slot the current pane is shown with; the caret, the scrolling and
// the vertical moves all use it.
int CWXBView::CaretLineHeight() const { return m_fonts.LineHeight(ShowingOf(CurrentPane()).fontSlot); }

void CWXBView::CaretLineAndX(int& line, int& x) {
    const int pane = CurrentPane();
    PaneShowing showing = ShowingOf(pane);
    SelectMeasuringFont(pane);
    const std::string& text = EditBuffer();
    int lines = CountLines(text, m_geometry.paneWidth, showing.codePage, showing.breaking);
    line = lines > 0 ? CaretLine(m_lineStarts, lines, CaretOffset()) : 0;
    int lineStart = lines > 0 ? m_lineStarts[size_t(line)] : 0;
    x = CaretX(text, lineStart, CaretOffset(), m_measurer, showing.codePage);
}

bool CWXBView::ScrollCaretIntoView() {
    // With no window or no client height there is nothing to scroll, so the answer is false,
    // meaning nothing moved.
    if (!m_hWnd || m_geometry.clientHeight <= 0)
        return false;
    int line = 0, x = 0;
    CaretLineAndX(line, x);
    const int height = CaretLineHeight();
    return m_rows.BringLineIntoView(CurrentSentence(), line * height, (line + 1) * height);
}

void CWXBView::PlaceCaret() {
    if (!m_hWnd)
        return;
    int line = 0, x = 0;
    CaretLineAndX(line, x);
    // Vertical moves set m_keepDesiredX so that passing through a shorter line does not lose the
    // column the move started from.
    if (!m_keepDesiredX)
        m_desiredX = x;
    if (!m_hasCaret)
        return;
    const PlacedRow* row = m_rows.VisibleRow(CurrentSentence());
    if (!row) {
        ::SetCaretPos(-100, -100);
        return;
    }
    // One pixel to the left of the text offset, so the caret sits before the character rather than
    // over its first column.
    const int caretX = m_geometry.left[CurrentPane()] + x - 1;
    const int caretY = row->top + line * CaretLineHeight();
    ::SetCaretPos(caretX, caretY);
    PlaceCompositionWindow(caretX, caretY);
}

// The composition window starts at the caret and is kept inside the current pane's column, over
// the full client height.
void CWXBView::PlaceCompositionWindow(int x, int y) {
    HIMC context = ::ImmGetContext(m_hWnd);
    if (!context)
        return;
    const int left = m_geometry.left[CurrentPane()];
    COMPOSITIONFORM form = {};
    form.dwStyle = CFS_POINT | CFS_RECT;
    form.ptCurrentPos = {x, y};
    // Too near the pane's right edge, the composition starts on the next line.
    if (x >= left + m_geometry.paneWidth - (2 * m_geometry.charWidth + 1))
        form.ptCurrentPos = {left - 1, y + CaretLineHeight()};
    form.rcArea = {left - 1, 0, left + m_geometry.paneWidth, m_geometry.clientHeight};
    ::ImmSetCompositionWindow(context, &form);
    ::ImmReleaseContext(m_hWnd, context);
}

// The answer is -1 for a y between rows or below the last drawn row.
int CWXBView::SentenceAt(int y) const {
    for (const PlacedRow& row : m_rows.VisibleRows())
        if (y >= row.top && y < row.bottom)
            return row.sentence;
    return -1;
}

TextPosition CWXBView::HitTest(int sentence, int pane, POINT point) {
    PaneShowing showing = ShowingOf(pane);
    SelectMeasuringFont(pane);
    // The current sentence's pane is read from the edit buffer, which may hold edits not yet
    // committed.
    std::string_view text = sentence == CurrentSentence() && pane == CurrentPane() ? std::string_view(EditBuffer())
                                                                                    : PaneText(sentence, pane);
    int lines = CountLines(text, m_geometry.paneWidth, showing.codePage, showing.breaking);
    const PlacedRow* row = m_rows.VisibleRow(sentence);
    int top = row ? row->top : 0;
    // A point above the row gives line -1. A point below the text lets HitTestLine fail, and the
    // step below handles that case.
    int line = point.y >= top ? (point.y - top) / m_fonts.LineHeight(showing.fontSlot) : -1;
    int x = point.x - m_geometry.left[pane] + 1;
    int offset = HitTestLine(text, m_lineStarts, lines, line, x, m_geometry.paneWidth, m_measurer, showing.codePage);
    if (offset < 0)
        offset = line < 0 ? 0 : int(text.size());  // below the text: its end
    return {sentence, offset};
}

// The order of steps matters. The status and the input method follow the new place first; the
// caret is remade for a new pane before scrolling, and it is placed only after the rows have
// settled.
void CWXBView::AfterMove(int oldSentence, int oldPane, bool hadSelection) {
    if (CurrentSentence() != oldSentence)
        UpdateSentenceStatus();
    if (InputLanguageOf(oldPane) != InputLanguageOf(CurrentPane()))
        SwitchPaneInput(false);
    if (oldPane != CurrentPane() && m_hasCaret)
        RemakeCaret();
    bool moved = ScrollCaretIntoView();
    // The view is repainted when it scrolled, or when a selection was there before or is there
    // now, so the old highlight does not stay on screen.
    if (moved || hadSelection || Selection().startSentence >= 0)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    PlaceCaret();
}

void CWXBView::MoveCaret(TextPosition to, bool extend) {
    const int oldSentence = CurrentSentence(), oldPane = CurrentPane();
    const bool hadSelection = !Selection().IsEmpty();
    m_editor.MoveTo(to, extend);
    AfterMove(oldSentence, oldPane, hadSelection);
}

void CWXBView::MoveToPane(int sentence, int pane) {
    const int oldSentence = CurrentSentence(), oldPane = CurrentPane();
    const bool hadSelection = !Selection().IsEmpty();
    // The caret goes to the start of the pane, and any selection is dropped.
    m_editor.GoTo(sentence, pane, 0);
    m_editor.DropSelection();
    AfterMove(oldSentence, oldPane, hadSelection);
}

void CWXBView::MoveVertically(bool up, bool extend) {
    // The edit is committed first, so that the neighbouring sentences' pane texts read below are
    // up to date.
    CommitEditBuffer();
    const int sentence = CurrentSentence(), pane = CurrentPane();
    PaneShowing showing = ShowingOf(pane);
    const int lineHeight = m_fonts.LineHeight(showing.fontSlot);
    int line = 0, x = 0;
    CaretLineAndX(line, x);
    const int desired = m_desiredX;
    const PlacedRow* row = m_rows.VisibleRow(sentence);
    const int rowTop = row ? row->top : 0;
    // The target point is one line above or below the caret, at the remembered x rather than the
    // caret's present x.
    POINT point = {m_geometry.left[pane] + desired - 1, rowTop + (line + (up ? -1 : 1)) * lineHeight};

    SelectMeasuringFont(pane);
    int lines = CountLines(EditBuffer(), m_geometry.paneWidth, showing.codePage, showing.breaking);
    int target = line + (up ? -1 : 1);
    TextPosition to;
    // An empty text still counts as one line, so only a move off the sentence's first or last line
    // goes to a neighbour.
    if (target >= 0 && target < std::max(lines, 1)) {
        to = HitTest(sentence, pane, point);
    } else if (up) {
        if (sentence == 0) {
            ::MessageBeep(MB_OK);
            return;
        }
        // The last line of the previous sentence, at the desired x.
        std::string_view text = PaneText(sentence - 1, pane);
        int previousLines = CountLines(text, m_geometry.paneWidth, showing.codePage, showing.breaking);
        int last = std::max(previousLines, 1) - 1;
        int offset = HitTestLine(text, m_lineStarts, previousLines, last, desired, m_geometry.paneWidth, m_measurer,
                                 showing.codePage);
        // When no hit is found on that line, the caret goes to the end of the previous sentence.
        to = {sentence - 1, offset < 0 ? int(text.size()) : offset};
    } else {
        if (sentence + 1 >= SentenceCount()) {
            ::MessageBeep(MB_OK);
            return;
        }
        std::string_view text = PaneText(sentence + 1, pane);
        int nextLines = CountLines(text, m_geometry.paneWidth, showing.codePage, showing.breaking);
        int offset =
            HitTestLine(text, m_lineStarts, nextLines, 0, desired, m_geometry.paneWidth, m_measurer, showing.codePage);
        // When no hit is found, the caret goes to the start of the next sentence.
        to = {sentence + 1, offset < 0 ? 0 : offset};
    }
    // The flag holds only across this move, so that PlaceCaret keeps m_desiredX instead of
    // replacing it with the x the caret landed on.
    m_keepDesiredX = true;
    MoveCaret(to, extend);
    m_keepDesiredX = false;
}

void CWXBView::PageDownCaret(bool extend) {
    CommitEditBuffer();
    const int count = SentenceCount();
    int next = m_rows.AfterLastDrawn();
    // When every row fits, or no sentence follows the last drawn one, the caret goes to the start
    // of the last sentence without scrolling.
    if (m_rows.EverythingFits() || next >= count) {
        MoveCaret({count - 1, 0}, extend);
        return;
    }
    m_rows.SetTop(next, 0);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    MoveCaret({next, 0}, extend);
}

void CWXBView::PageUpCaret(bool extend) {
    CommitEditBuffer();
    const int oldTop = m_rows.TopSentence();
    if (oldTop == 0) {
        MoveCaret({0, 0}, extend);
        return;
    }
    // Back one sentence at a time while the rows from the candidate still show every sentence
    // before the old top whole.
    int top = oldTop - 1;
    int sum = m_rows.RowHeight(top);
    while (top > 0 && sum + m_rows.RowHeight(top - 1) <= m_geometry.clientHeight) {
        --top;
        sum += m_rows.RowHeight(top);
    }
    m_rows.SetTop(top, 0);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    MoveCaret({top, 0}, extend);
}

int CWXBView::InputLanguageOf(int pane) const {
    if (pane < 2)
        return (pane == 0 ? m_sourceLanguage : 1 - m_sourceLanguage) == 0 ? kInputJapanese : kInputActiveChinese;
    switch (m_thirdPaneMode) {
    case ThirdPaneMode::Conversion:
        return kInputOtherChinese;
    case ThirdPaneMode::Pinyin:
        // Pinyin is typed with the GB input method in either script.
        return m_fonts.ChineseScript() == 1 ? kInputOtherChinese : kInputActiveChinese;
    case ThirdPaneMode::BackTranslation:
        return m_sourceLanguage == 0 ? kInputJapanese : kInputActiveChinese;
    default:
        return kInputJapanese;
    }
}

void CWXBView::SwitchPaneInput(bool onlyWhenExchanged) {
    IInputSystem* system = m_environment->InputSystem();
    if (!system || !m_hWnd)
        return;
    InputSettings settings = m_environment->CurrentInputSettings();
    bool exchanged = ::SwitchPaneInput(*system, settings, m_hWnd, InputLanguageOf(CurrentPane()));
    // With onlyWhenExchanged set, the composition font and the opening of the input method are
    // left alone unless the switch changed the input method.
    if (onlyWhenExchanged && !exchanged)
        return;
    SetCompositionFont();
    OpenInputAtSwitch(*system, settings, m_hWnd);
}
