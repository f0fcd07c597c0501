// Printer fonts measured and pages drawn with GDI on the wide-character path.
#include "PrintGdi.h"

#include "CodePages.h"
#include "GdiMeasurer.h"

#include <algorithm>

namespace {

// Selects a font for the object's lifetime.
class SelectedFont {
public:
    SelectedFont(HDC dc, HFONT font) : m_dc(dc), m_old(::SelectObject(dc, font)) {}
    // The previously selected object is put back when the scope ends, even on an early return.
    ~SelectedFont() { ::SelectObject(m_dc, m_old); }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

}  // namespace

CGdiPrintFont::CGdiPrintFont(HDC dc, HFONT font, unsigned codePage) : m_dc(dc), m_font(font), m_codePage(codePage) {
    // -1 marks a width not yet measured. SingleByteWidth fills each entry on first use.
    std::fill(std::begin(m_singleWidths), std::end(m_singleWidths), -1);
    SelectedFont selected(dc, font);
    TEXTMETRICW metrics = {};
    if (::GetTextMetricsW(dc, &metrics)) {
        // If GetTextMetricsW fails, both members keep their initial values. Otherwise each is at
        // least 1.
        m_averageWidth = std::max(1, static_cast<int>(metrics.tmAveCharWidth));
        m_lineHeight = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
    }
}

int CGdiPrintFont::SingleByteWidth(unsigned char code) {
    int& width = m_singleWidths[code];
    // A width is measured once and then cached. Control codes below 0x20 and lead bytes stay 0,
    // and so does a failed measurement.
    if (width < 0) {
        width = 0;
        if (code >= 0x20 && !IsLeadByte(m_codePage, code)) {
            const char byte = static_cast<char>(code);
            wchar_t wide = WideOfCharacter(m_codePage, &byte, 1);
            SelectedFont selected(m_dc, m_font);
            SIZE size = {};
            if (::GetTextExtentPoint32W(m_dc, &wide, 1, &size))
                width = size.cx;
        }
    }
    return width;
}

int CGdiPrintFont::TextWidth(std::string_view text) {
    std::wstring wide = WideOfText(text, m_codePage);
    // Empty text returns 0 without selecting the font or measuring.
    if (wide.empty())
        return 0;
    SelectedFont selected(m_dc, m_font);
    SIZE size = {};
    ::GetTextExtentPoint32W(m_dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

// SaveDC lets the destructor undo the background mode, colour, alignment and pen selection in one
// step. kPrintFontCount font pointers are copied from the caller's array.
CGdiPageCanvas::CGdiPageCanvas(HDC dc, CGdiPrintFont* const* fonts) : m_dc(dc), m_saved(::SaveDC(dc)) {
    for (int i = 0; i < kPrintFontCount; ++i)
        m_fonts[i] = fonts[i];
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    // A rule of about a quarter millimetre.
    int width = std::max(1, ::GetDeviceCaps(dc, LOGPIXELSY) / 100);
    m_pen = ::CreatePen(PS_SOLID, width, RGB(0, 0, 0));
    ::SelectObject(dc, m_pen);
}

CGdiPageCanvas::~CGdiPageCanvas() {
    ::RestoreDC(m_dc, m_saved);
    ::DeleteObject(m_pen);
}

void CGdiPageCanvas::DrawText(int font, int x, int y, std::string_view text) {
    // An index outside 0 to kPrintFontCount - 1, or a null slot, draws nothing.
    CGdiPrintFont* printFont = font >= 0 && font < kPrintFontCount ? m_fonts[font] : nullptr;
    if (!printFont)
        return;
    std::wstring wide = WideOfText(text, printFont->CodePage());
    // Control characters take no room on paper.
    wide.erase(std::remove_if(wide.begin(), wide.end(), [](wchar_t c) { return c < 0x20; }), wide.end());
    if (wide.empty())
        return;
    ::SelectObject(m_dc, printFont->Font());
    ::TextOutW(m_dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

void CGdiPageCanvas::DrawRule(int left, int right, int y) {
    ::MoveToEx(m_dc, left, y, nullptr);
    ::LineTo(m_dc, right, y);
}
