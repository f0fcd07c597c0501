// Stacking of the sentence rows in the window, and the scrolling that moves them.
#include "RowLayout.h"

#include <algorithm>

// CRowLayout turns the wrapped line counts from CRowMeasure into row heights, which it caches in
// the 64-slot CRowSlots ring together with the pane width they were laid out for. It stacks rows
// downward from a top sentence and that row's y offset (m_top, m_topY) until the client height is
// filled. Restack rebuilds m_rows, m_afterLast and m_fits, which ScrollBar, PageUp, PageDown and
// VisibleRow read, so each scroll method that moves the rows ends through SetTop or Restack.
// ScrollBar squeezes sentence counts into fewer than kScrollPositions through m_scale, and
// ThumbReleased multiplies a thumb position back by it. Reset spaces the ring by the current line
// heights, so it takes effect as intended only after SetLineHeights.
void CRowLayout::SetPaneCount(int count) {
    if (count == m_paneCount)
        return;
    m_paneCount = count;
    if (count < 3)
        for (int slot = 0; slot < kRowSlotCount; ++slot)
            m_slots[slot].height[2] = 0;
    // The pane count decides which panes LayoutSlot measures, so every cached row is laid out
    // again.
    m_slots.MarkAll();
}

void CRowLayout::SetLineHeights(const int paneLineHeight[3], int emptyTextHeight) {
    for (int p = 0; p < 3; ++p)
        m_lineHeight[p] = paneLineHeight[p] > 0 ? paneLineHeight[p] : 1;
    m_emptyTextHeight = emptyTextHeight > 0 ? emptyTextHeight : 1;
}

void CRowLayout::Reset() {
    // The ring's initial tops are spaced by three of the tallest line heights.
    int largest = std::max({m_lineHeight[0], m_lineHeight[1], m_lineHeight[2]});
    m_slots.Reset(3 * largest, m_lineHeight);
    m_top = 0;
    m_topY = 0;
    m_afterLast = 1;
    m_fits = false;
    m_scale = 1;
    m_maximum = 0;
    m_rows.clear();
}

void CRowLayout::LayoutSlot(int slot) {
    RowSlot& row = m_slots[slot];
    int sentence = m_slots.SentenceOf(slot);
    // Recording the width first makes the slot current, so Row lays it out again only when the
    // width changes.
    row.laidOutWidth = m_paneWidth;
    for (int p = 0; p < 3; ++p) {
        if (p >= m_paneCount) {
            row.height[p] = 0;
            continue;
        }
        int lines = m_measure.PaneLines(sentence, p, m_paneWidth);
        // An empty text still takes m_emptyTextHeight; for example, 3 lines at line height 14 give
        // 42.
        row.height[p] = lines > 0 ? lines * m_lineHeight[p] : m_emptyTextHeight;
    }
}

const RowSlot& CRowLayout::Row(int sentence) {
    int slot = m_slots.SlotOf(sentence);
    // A slot laid out for another width, or marked with width 0, is laid out before it is
    // returned.
    if (m_slots[slot].laidOutWidth != m_paneWidth)
        LayoutSlot(slot);
    return m_slots[slot];
}

int CRowLayout::RowHeight(int sentence) {
    const RowSlot& row = Row(sentence);
    int height = 0;
    for (int p = 0; p < m_paneCount; ++p)
        height = std::max(height, row.height[p] + m_lineHeight[p]);
    return height;
}

void CRowLayout::SetTop(int sentence, int y) {
    int count = m_measure.SentenceCount();
    // With no sentences the top is clamped to 0.
    m_top = std::clamp(sentence, 0, count > 0 ? count - 1 : 0);
    m_topY = y;
    Restack();
}

void CRowLayout::Restack() {
    m_rows.clear();
    const int count = m_measure.SentenceCount();
    int y = m_topY;
    int sentence = m_top;
    // The last row kept starts above the window bottom but may run past it, and the top row starts
    // above the window when m_topY is negative.
    while (sentence < count && y < m_clientHeight) {
        int height = RowHeight(sentence);
        m_slots[m_slots.SlotOf(sentence)].top = y;
        m_rows.push_back({sentence, y, y + height});
        y += height;
        ++sentence;
    }
    m_afterLast = sentence;
    // For example, with a client height of 100 and rows ending exactly at y 100, everything fits.
    m_fits = sentence >= count && y <= m_clientHeight;
}

const PlacedRow* CRowLayout::VisibleRow(int sentence) const {
    if (m_rows.empty() || sentence < m_rows.front().sentence || sentence > m_rows.back().sentence)
        return nullptr;
    // m_rows holds consecutive sentences from its front, so the offset from the first row is the
    // index.
    return &m_rows[size_t(sentence - m_rows.front().sentence)];
}

ScrollBarState CRowLayout::ScrollBar() {
    const int count = m_measure.SentenceCount();
    // Position 0 only when sentence 0 starts exactly at the window top; otherwise it is the top
    // sentence plus one.
    int position = m_top == 0 && m_topY == 0 ? 0 : m_top + 1;
    if (position == 0 && m_fits) {
        m_scale = 1;
        m_maximum = 0;
        return {false, 0, 0};
    }
    // For example, a total of 65000 gives a scale of 65000/30000+1 = 3 and a maximum of 21666; a
    // position of 9000 then shows as 3000.
    int total = m_top + (count - m_afterLast) + 2;
    m_scale = total / kScrollPositions + 1;
    m_maximum = total / m_scale;
    return {true, m_maximum, m_fits ? m_maximum : position / m_scale};
}

bool CRowLayout::LineUp(int unitPane) {
    // Sentence 0 already starts at or below the window top.
    if (m_top == 0 && m_topY >= 0)
        return false;
    m_topY += m_lineHeight[unitPane];
    // The rows before come into sight one line at a time, each from its bottom up.
    while (m_topY > 0 && m_top > 0) {
        --m_top;
        m_topY -= RowHeight(m_top);
    }
    // Sentence 0 is never left starting below the window top.
    if (m_top == 0 && m_topY > 0)
        m_topY = 0;
    Restack();
    return true;
}

bool CRowLayout::LineDown(int unitPane) {
    if (m_fits)
        return false;
    const int count = m_measure.SentenceCount();
    int top = m_top;
    int y = m_topY - m_lineHeight[unitPane];
    // For example, a top at y -5 with line height 14 gives y -19; a top row of height 19 then ends
    // at 0, so the next sentence becomes the top at y 0.
    while (y + RowHeight(top) <= 0) {
        if (top + 1 >= count)
            return false;  // the last sentence would leave the window
        y += RowHeight(top);
        ++top;
    }
    m_top = top;
    m_topY = y;
    Restack();
    return true;
}

bool CRowLayout::PageUp(int unitPane) {
    // A screenful of lines less two, less the rows drawn: at 300/15 = 20 lines with 5 rows drawn,
    // n = 20 - 1 - 6 = 13. The loop stops early once LineUp reaches the top.
    int n = m_clientHeight / m_lineHeight[unitPane] - 1 + (m_top - m_afterLast - 1);
    if (n < 1)
        n = 1;
    bool moved = false;
    while (n-- > 0 && LineUp(unitPane))
        moved = true;
    return moved;
}

bool CRowLayout::PageDown() {
    const int count = m_measure.SentenceCount();
    // Once the last sentence is at the top there is nowhere further to go.
    if (m_top >= count - 1)
        return false;
    int last = m_afterLast - 1;
    // The last drawn row, usually cut by the window bottom, becomes the top at y 0; when only the
    // top row was drawn, the next sentence does.
    SetTop(last <= m_top ? m_top + 1 : last, 0);
    return true;
}

bool CRowLayout::ThumbReleased(int position) {
    const int count = m_measure.SentenceCount();
    // ScrollBar counted the top sentence plus one, so target - 1 is the sentence; for example,
    // scale 3 and position 100 lead to sentence 299.
    int target = position * m_scale;
    if (target <= 0) {
        SetTop(0, 0);
        return true;
    }
    // The last screenful: rows added backwards from the last sentence until they fill the window.
    int first = count - 1;
    int sum = 0;
    while (first >= 0) {
        sum += RowHeight(first);
        if (sum >= m_clientHeight)
            break;
        --first;
    }
    // The thumb at the end of its track shows the end, whatever the scale rounded away.
    if (first < 0)
        SetTop(0, 0);
    else if (target - 1 < first && (m_maximum == 0 || position < m_maximum))
        SetTop(target - 1, 0);
    else
        SetTop(first, m_clientHeight - sum);
    return true;
}

void CRowLayout::EnsureVisible(int sentence) {
    const int count = m_measure.SentenceCount();
    if (sentence < 0 || sentence >= count)
        return;
    // A sentence above the top becomes the top at y 0.
    if (sentence < m_top) {
        SetTop(sentence, 0);
        return;
    }
    int y = m_topY;
    // Sums the heights from the top through the sentence, stopping once past the window bottom.
    for (int s = m_top; s <= sentence && y <= m_clientHeight; ++s)
        y += RowHeight(s);
    if (y <= m_clientHeight) {
        Restack();
        return;
    }
    // The first candidate from which the sentence's row ends within the window, found backwards.
    int top = sentence;
    int sum = RowHeight(sentence);
    while (top - 1 >= m_top) {
        int height = RowHeight(top - 1);
        if (sum + height > m_clientHeight)
            break;
        sum += height;
        --top;
    }
    // A row taller than the window becomes the top at y 0 and shows only its upper part.
    SetTop(top, 0);
}

bool CRowLayout::BringLineIntoView(int sentence, int lineTop, int lineBottom) {
    const int count = m_measure.SentenceCount();
    if (sentence < 0 || sentence >= count)
        return false;
    const PlacedRow* row = VisibleRow(sentence);
    // Nothing moves when the line starts at or below the window top and either ends inside the
    // window or starts exactly at its top (a line taller than the window).
    if (row && row->top + lineTop >= 0 && (row->top + lineBottom <= m_clientHeight || row->top + lineTop <= 0))
        return false;
    if (sentence < m_top || (row && row->top + lineTop < 0)) {
        // The row starts lineTop above the window, putting the line at y 0.
        SetTop(sentence, -lineTop);
        return true;
    }
    // Rows stacked upwards from the sentence, so that the line ends at the window bottom.
    int y = m_clientHeight - lineBottom;
    int top = sentence;
    while (y > 0 && top > 0) {
        --top;
        y -= RowHeight(top);
    }
    // Sentence 0 is never placed below the window top.
    if (top == 0 && y > 0)
        y = 0;
    SetTop(top, y);
    return true;
}
