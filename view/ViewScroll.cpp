// The view's own vertical scroll bar and the scrolling by line, page, thumb and wheel.
#include "WXBView.h"

void CWXBView::UpdateScrollBar() {
    if (!m_scrollBar)
        return;
    // The disabled state resets the range to 0..0. When enabled, the range is set without a redraw
    // and the position with one, so the bar repaints once.
    ScrollBarState state = m_rows.ScrollBar();
    if (!state.enabled) {
        ::SetScrollRange(m_scrollBar, SB_CTL, 0, 0, TRUE);
        ::EnableWindow(m_scrollBar, FALSE);
        return;
    }
    ::EnableWindow(m_scrollBar, TRUE);
    ::SetScrollRange(m_scrollBar, SB_CTL, 0, state.maximum, FALSE);
    ::SetScrollPos(m_scrollBar, SB_CTL, state.position, TRUE);
}

void CWXBView::OnVScroll(int code, int position) {
    // Pending typing is committed before the rows move.
    CommitEditBuffer();
    bool moved = false;
    switch (code) {
    case SB_LINEUP:
        moved = m_rows.LineUp(CurrentPane());
        break;
    case SB_LINEDOWN:
        moved = m_rows.LineDown(CurrentPane());
        break;
    case SB_PAGEUP:
        moved = m_rows.PageUp(CurrentPane());
        break;
    case SB_PAGEDOWN:
        moved = m_rows.PageDown();
        break;
    case SB_THUMBPOSITION:
        moved = m_rows.ThumbReleased(position);
        break;
    // Thumb tracking and the other codes are ignored, so a thumb drag scrolls only when it is
    // released.
    default:
        break;
    }
    if (moved)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CWXBView::OnMouseWheel(int delta) {
    CommitEditBuffer();
    // Each wheel message moves one line whatever its delta's size; zero counts as downward.
    bool moved = delta <= 0 ? m_rows.LineDown(CurrentPane()) : m_rows.LineUp(CurrentPane());
    if (moved)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
}
