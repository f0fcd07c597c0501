// Painting the field, measuring its text and placing its caret.
#include "SEditSlots.h"

#include <imm.h>

#include <algorithm>

namespace {

// The field's bytes as the font draws them: Unicode from the field's code page.
std::wstring Wide(std::string_view bytes, unsigned codePage) {
    // MultiByteToWideChar fails on a zero length, so empty input returns an empty string before
    // any call.
    if (bytes.empty())
        return {};
    // The first call, with no output buffer, asks for the length. A failed conversion gives 0 and
    // therefore an empty string.
    int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring wide(std::max(length, 0), L'\0');
    if (length > 0)
        ::MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), wide.data(), length);
    return wide;
}

// Draws the two segments (x1,y1)–(x2,y2)–(x3,y3) with a temporary one-pixel pen. The old pen is
// put back before the new pen is deleted.
void Line(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2, int x3, int y3) {
    HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
    ::LineTo(dc, x3, y3);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

// Draws grey on the outer top and left, black just inside them, and light grey on the bottom and
// right. These two border pixels are what PaintField's inside rectangle leaves out.
void SunkenBorder(HDC dc, const RECT& r) {
    Line(dc, RGB(128, 128, 128), r.left, r.bottom - 1, r.left, r.top, r.right, r.top);
    Line(dc, RGB(0, 0, 0), r.left + 1, r.bottom - 2, r.left + 1, r.top + 1, r.right - 1, r.top + 1);
    Line(dc, RGB(192, 192, 192), r.left, r.bottom - 1, r.right - 1, r.bottom - 1, r.right - 1, r.top - 1);
}

// Draws bytes from x while x is left of the right edge; returns the new x.
int DrawRun(HDC dc, int x, int right, std::string_view bytes, unsigned codePage, COLORREF text, COLORREF back) {
    // A run that starts at or past the right edge is skipped. A run that starts inside but reaches
    // past the edge is cut by the clip region PaintField selects.
    if (bytes.empty() || x >= right)
        return x;
    std::wstring wide = Wide(bytes, codePage);
    ::SetTextColor(dc, text);
    ::SetBkColor(dc, back);
    ::TextOutW(dc, x, FieldSlotTextTop, wide.c_str(), int(wide.size()));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
    // The returned x is where the next run begins, so the plain, highlighted and plain runs sit
    // back to back.
    return x + size.cx;
}

}  // namespace

// Paints the border and background even for a window with no slot. Text is drawn only when there
// is a slot, starting at the first visible byte.
void PaintField(HWND window, FieldSlot* slot) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(window, &ps);
    RECT client;
    ::GetClientRect(window, &client);
    SunkenBorder(dc, client);
    // A window without a slot is painted as enabled.
    const bool enabled = !slot || slot->enabled;
    const COLORREF back = ::GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    RECT inside = {client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
    if (inside.right > inside.left && inside.bottom > inside.top) {
        HBRUSH brush = ::CreateSolidBrush(back);
        ::FillRect(dc, &inside, brush);
        ::DeleteObject(brush);
    }
    if (slot) {
        // Clipping to the inside keeps text off the border.
        HRGN clip = ::CreateRectRgnIndirect(&inside);
        ::SelectClipRgn(dc, clip);
        HGDIOBJ oldFont = ::SelectObject(dc, slot->font ? slot->font : ::GetStockObject(SYSTEM_FONT));
        ::SetBkMode(dc, OPAQUE);
        const CFieldText& field = slot->text;
        const std::string_view text(field.Text());
        const unsigned codePage = field.CodePage();
        // The min keeps the start within the text if the text got shorter than the scrolled
        // position.
        const int first = std::min(field.FirstVisible(), field.Length());
        const COLORREF ink = enabled ? ::GetSysColor(COLOR_WINDOWTEXT) : ::GetSysColor(COLOR_GRAYTEXT);
        const int right = inside.right;
        int x = CFieldText::kTextLeft;
        if (slot->focused && field.HasSelection()) {
            // Both selection ends are pulled up to the first visible byte. For example, first 5
            // with selection 2..8 gives runs 5..5, 5..8 and 8 onward. A selection wholly before
            // byte 5 gives an empty highlighted run.
            const int start = std::max(first, field.SelectionStart());
            const int end = std::max(first, field.SelectionEnd());
            x = DrawRun(dc, x, right, text.substr(first, start - first), codePage, ink, back);
            x = DrawRun(dc, x, right, text.substr(start, end - start), codePage, ::GetSysColor(COLOR_HIGHLIGHTTEXT),
                        ::GetSysColor(COLOR_HIGHLIGHT));
            DrawRun(dc, x, right, text.substr(end), codePage, ink, back);
        } else {
            DrawRun(dc, x, right, text.substr(first), codePage, ink, back);
        }
        ::SelectObject(dc, oldFont);
        ::SelectClipRgn(dc, nullptr);
        ::DeleteObject(clip);
    }
    ::EndPaint(window, &ps);
}

// Returns a function that gives the pixel width of a byte run in the slot's font and code page.
// The font and code page are captured when this is called, so a measurer made before a font change
// keeps the old ones. Each call gets and releases its own device context.
FieldWidth MeasurerFor(HWND window, const FieldSlot& slot) {
    HFONT font = slot.font;
    unsigned codePage = slot.text.CodePage();
    return [window, font, codePage](std::string_view bytes) {
        std::wstring wide = Wide(bytes, codePage);
        HDC dc = ::GetDC(window);
        HGDIOBJ old = ::SelectObject(dc, font ? font : ::GetStockObject(SYSTEM_FONT));
        SIZE size = {};
        ::GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
        ::SelectObject(dc, old);
        ::ReleaseDC(window, dc);
        return int(size.cx);
    };
}

// Scrolling comes first so that CaretX measures from the new first visible byte.
void PlaceFieldCaret(HWND window, FieldSlot& slot) {
    RECT client;
    ::GetClientRect(window, &client);
    FieldWidth width = MeasurerFor(window, slot);
    if (slot.text.ScrollToCaret(client.right, width))
        ::InvalidateRect(window, nullptr, FALSE);
    const int x = slot.text.CaretX(width);
    // The caret exists only while the field is focused, since OnSetFocus creates it and
    // OnKillFocus destroys it.
    if (slot.focused)
        ::SetCaretPos(x, FieldSlotTextTop);
    if (HIMC context = ::ImmGetContext(window)) {
        // The composition window is placed at the caret's x, on the text's top line.
        COMPOSITIONFORM form = {CFS_POINT, {x, FieldSlotTextTop}};
        ::ImmSetCompositionWindow(context, &form);
        ::ImmReleaseContext(window, context);
    }
}

// Hands the input method a copy of the parent's font description. Without a description, nothing
// is set.
void SetCompositionFont(HWND window, const FieldSlot& slot) {
    if (!slot.description)
        return;
    if (HIMC context = ::ImmGetContext(window)) {
        LOGFONTW font = *slot.description;
        ::ImmSetCompositionFontW(context, &font);
        ::ImmReleaseContext(window, context);
    }
}
