// The mouse in the view: placing the caret, selecting by dragging, double-clicking a word,
// marking sentences in the number column and the popup menu.
#include "WXBView.h"

#include "Document.h"
#include "FrameWindow.h"

#include "WordRecordLookup.h"

#include <algorithm>

namespace {

// The view's popup menu.
constexpr UINT kPopupMenu = 152;

} // namespace

void CWXBView::OnLButtonDown(POINT point, UINT flags) {
    // The view takes focus first so that key messages that follow reach it.
    if (::GetFocus() != m_hWnd)
        ::SetFocus(m_hWnd);
    // Pending edits are committed before the caret moves away from them.
    CommitEditBuffer();
    const int pane = m_geometry.PaneAt(point.x);
    const int sentence = SentenceAt(point.y);
    if (sentence < 0)
        return;  // below the last row
    // A negative pane means the click was in the number column, which marks sentences instead of
    // placing the caret.
    if (pane < 0) {
        ClickNumberColumn(sentence, flags);
        return;
    }
    // A click in the text drops every sentence mark.
    if (m_marks.Any()) {
        m_marks.ClearAll();
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    }
    // Shift extends the selection only within the current pane; a click in another pane first
    // moves there and then places a fresh caret.
    const bool extend = (flags & MK_SHIFT) && pane == CurrentPane();
    if (pane != CurrentPane())
        MoveToPane(sentence, pane);
    MoveCaret(HitTest(sentence, pane, point), extend);
    ::SetCapture(m_hWnd);
    m_dragging = true;
}

void CWXBView::OnMouseMove(POINT point) {
    if (!m_dragging || ::GetCapture() != m_hWnd)
        return;
    // Above or below the window the rows scroll a line at a time towards the point.
    bool scrolled = false;
    // Each move event above or below the window scrolls at most one line, so a held drag keeps
    // scrolling as long as moves arrive.
    if (point.y < 0)
        scrolled = m_rows.LineUp(CurrentPane());
    else if (point.y >= m_geometry.clientHeight)
        scrolled = m_rows.LineDown(CurrentPane());
    if (scrolled)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    const std::vector<PlacedRow>& rows = m_rows.VisibleRows();
    if (rows.empty())
        return;
    POINT inside = point;
    // The point is held within the visible rows, and both bounds are kept at zero or above; with
    // rows spanning -5 to 300, a point at y 400 becomes 299 and one at y -20 becomes 0.
    inside.y = std::clamp<int>(point.y, std::max(rows.front().top, 0), std::max(rows.back().bottom - 1, 0));
    int sentence = SentenceAt(inside.y);
    // If the clamped point still hits no sentence, the first or last visible row is used,
    // depending on the side the point left by.
    if (sentence < 0)
        sentence = point.y < 0 ? rows.front().sentence : rows.back().sentence;
    TextPosition to = HitTest(sentence, CurrentPane(), inside);
    // An unchanged caret skips the repaint.
    if (to == m_editor.Caret())
        return;
    const int oldSentence = CurrentSentence();
    m_editor.MoveTo(to, true);
    if (CurrentSentence() != oldSentence)
        UpdateSentenceStatus();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    PlaceCaret();
}

void CWXBView::OnLButtonUp() {
    m_dragging = false;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

// Ctrl toggles one sentence's mark, and a locked sentence always ends up unmarked. Shift marks the
// whole range from the anchor, so an anchor of 2 and a click on 5 marks 2 to 5 minus the locked
// ones. A plain click, or a Shift-click with no anchor set, marks just that sentence and makes it
// the anchor.
void CWXBView::ClickNumberColumn(int sentence, UINT flags) {
    if (flags & MK_CONTROL) {
        m_marks.Set(sentence, !m_marks.Test(sentence) && !m_locks.Test(sentence));
    } else if ((flags & MK_SHIFT) && m_markAnchor >= 0) {
        m_marks.ClearAll();
        for (int s = std::min(m_markAnchor, sentence); s <= std::max(m_markAnchor, sentence); ++s)
            m_marks.Set(s, !m_locks.Test(s));  // a locked sentence is never marked
    } else {
        m_marks.ClearAll();
        m_marks.Set(sentence, !m_locks.Test(sentence));
        m_markAnchor = sentence;
    }
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CWXBView::OnLButtonDblClk(POINT point) {
    const int pane = m_geometry.PaneAt(point.x);
    const int sentence = SentenceAt(point.y);
    if (sentence < 0)
        return;
    // Double-clicking the number column toggles the lock. Double-clicking pane 0 or 1 highlights
    // the word at the caret that the preceding button-down placed.
    if (pane < 0) {
        // The translation lock; a locked sentence is not marked.
        bool locked = !m_locks.Test(sentence);
        m_locks.Set(sentence, locked);
        if (locked)
            m_marks.Set(sentence, false);
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return;
    }
    if (pane < 2)
        HighlightWordUnderCaret();
}

void CWXBView::HighlightWordUnderCaret() {
    CWXBDocData* data = Data();
    const int sentence = CurrentSentence(), pane = CurrentPane();
    // Nothing is looked up while the edit buffer holds uncommitted changes, because the word
    // records describe the stored text.
    if (!data || pane > 1 || m_editor.IsDirty())
        return;
    std::vector<WordRecord> records = WordRecordsOf(data->Attachment(sentence));
    if (records.empty())
        return;
    int at = CaretOffset();
    const CharSelection& s = Selection();
    // When the selection ends in this sentence before the caret, the word is looked up at the
    // selection's end instead.
    if (!s.IsEmpty() && s.endSentence == sentence && s.endOffset < at)
        at = s.endOffset;
    // The counterpart pane of pane 0 is 1, and of pane 1 it is 0.
    const int other = 1 - pane;
    std::string_view text = PaneText(sentence, pane);
    std::string_view otherText = PaneText(sentence, other);
    WordMatch match = WordAt(records, pane, text, ShowingOf(pane).codePage, otherText, ShowingOf(other).codePage, at);
    if (match.record < 0)
        return;
    // The word is selected and painted before the counterpart is drawn, so the paint does not
    // cover the counterpart's highlight.
    m_editor.Select({sentence, match.from}, {sentence, match.to});
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    ::UpdateWindow(m_hWnd);
    // The counterpart is drawn highlighted once, until the next paint.
    const PlacedRow* row = m_rows.VisibleRow(sentence);
    if (row && match.otherTo > match.otherFrom) {
        CharSelection counterpart = {sentence, sentence, match.otherFrom, match.otherTo};
        // The counterpart is drawn straight through a client DC, with the caret hidden while
        // drawing, so that nothing in the stored selection changes.
        CClientDc dc(m_hWnd);
        ::HideCaret(m_hWnd);
        DrawPaneText(dc, sentence, other, otherText, row->top, &counterpart);
        ::ShowCaret(m_hWnd);
    }
    PlaceCaret();
}

void CWXBView::OnRButtonUp(POINT point) {
    // The number column opens no menu. Otherwise the point is saved for the lock commands, which
    // find their sentence from it.
    if (m_geometry.PaneAt(point.x) < 0)
        return;
    m_contextPoint = point;
    HMENU menu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kPopupMenu));
    if (!menu)
        return;
    HMENU popup = ::GetSubMenu(menu, 0);
    POINT screen = point;
    ::ClientToScreen(m_hWnd, &screen);
    // The frame owns the menu so that the chosen command goes through the frame's command routing.
    HWND owner = Frame() ? Frame()->GetSafeHwnd() : m_hWnd;
    // Items enabled as the frame's menu would be.
    for (int k = 0, n = ::GetMenuItemCount(popup); k < n; ++k) {
        UINT id = ::GetMenuItemID(popup, k);
        // Separators (id 0) and submenus (id -1) are skipped; every other item takes the enabled
        // state that the frame reports.
        if (id != 0 && id != UINT(-1) && Frame())
            ::EnableMenuItem(popup, id, MF_BYCOMMAND | (Frame()->IsCommandEnabled(id) ? MF_ENABLED : MF_GRAYED));
    }
    ::TrackPopupMenu(popup, TPM_CENTERALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr);
    ::DestroyMenu(menu);
}
