// How a key of the double-pinyin dialog is drawn: frame, conflict face, key and spellings.
#include "SoupinKeyButton.h"

#include <string>

namespace {

// Deletes the font when drawing ends; by then the dc's old font has been selected back, as GDI
// does not delete an object still selected into a dc.
struct FontHolder {
    HFONT font;
    explicit FontHolder(HFONT f) : font(f) {}
    ~FontHolder() { ::DeleteObject(font); }
};

// DT_SINGLELINE is what lets DT_VCENTER and DT_BOTTOM take effect, and DT_NOPREFIX keeps an
// ampersand from turning into an underline.
void DrawSpelling(HDC dc, const char* spelling, RECT box, UINT format) {
    std::string text = spelling;
    ::DrawTextA(dc, text.c_str(), int(text.size()), &box, format | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

void DrawSoupinKey(const DRAWITEMSTRUCT& item, char character, const SoupinKey& key, bool pressed,
                   bool ambiguous) {
    HDC dc = item.hDC;
    RECT frame = item.rcItem;
    ::DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    // The white face is inset 2 pixels at the top left and 3 at the bottom right, so the raised or
    // pushed frame edges still show around it.
    if (ambiguous) {
        RECT face = {frame.left + 2, frame.top + 2, frame.right - 3, frame.bottom - 3};
        ::FillRect(dc, &face, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    FontHolder font(::CreateFontW(16, 0, 10, 10, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_SWISS, L"Arial"));
    HGDIOBJ oldFont = ::SelectObject(dc, font.font);
    int oldMode = ::SetBkMode(dc, TRANSPARENT);

    ::SetTextColor(dc, RGB(0x30, 0x80, 0x30));
    ::TextOutA(dc, frame.left + 4, frame.top + 2, &character, 1);
    // An index of 0 draws no spelling, here and for both finals.
    if (key.initial) {
        ::SetTextColor(dc, RGB(0xC0, 0x30, 0x30));
        // The initial sits at the top right, 6 pixels in from the frame's edge; the first final is
        // centred in the whole frame and the second along its bottom, 2 pixels up.
        RECT box = {frame.left, frame.top + 2, frame.right - 6, frame.bottom};
        DrawSpelling(dc, InitialSpelling(key.initial), box, DT_RIGHT | DT_TOP);
    }
    ::SetTextColor(dc, RGB(0x30, 0x30, 0xC0));
    if (key.firstFinal)
        DrawSpelling(dc, FinalSpelling(key.firstFinal), frame, DT_CENTER | DT_VCENTER);
    if (key.secondFinal) {
        RECT box = {frame.left, frame.top, frame.right, frame.bottom - 2};
        DrawSpelling(dc, FinalSpelling(key.secondFinal), box, DT_CENTER | DT_BOTTOM);
    }

    ::SetBkMode(dc, oldMode);
    ::SelectObject(dc, oldFont);
    // Drawn last and inset 3 pixels so it lies inside the frame and over the spellings.
    if (item.itemState & ODS_FOCUS) {
        RECT focus = {frame.left + 3, frame.top + 3, frame.right - 3, frame.bottom - 3};
        ::DrawFocusRect(dc, &focus);
    }
}
