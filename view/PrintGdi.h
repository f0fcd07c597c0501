// Print layout's measurer and canvas over GDI: printer fonts measured on the printer's DC,
// pages drawn on any DC (the printer, a preview metafile, a test's metafile).
#pragma once

#include "GdiHandles.h"
#include "PrintPager.h"

#include <windows.h>

#include <string_view>

class CGdiPrintFont : public CPrintFontMeasurer {
public:
    CGdiPrintFont(HDC dc, HFONT font, unsigned codePage);

    int SingleByteWidth(unsigned char code) override;
    int AverageCharWidth() override { return m_averageWidth; }
    int TextWidth(std::string_view text) override;
    int LineHeight() override { return m_lineHeight; }
    unsigned CodePage() const override { return m_codePage; }
    HFONT Font() const { return m_font; }

private:
    HDC m_dc;
    HFONT m_font;
    unsigned m_codePage;
    int m_averageWidth = 1;
    int m_lineHeight = 1;
    int m_singleWidths[256];
};

class CGdiPageCanvas : public CPageCanvas {
public:
    // fonts: kPrintFontCount, a missing third-pane font may be null.
    CGdiPageCanvas(HDC dc, CGdiPrintFont* const* fonts);
    ~CGdiPageCanvas();
    CGdiPageCanvas(const CGdiPageCanvas&) = delete;
    CGdiPageCanvas& operator=(const CGdiPageCanvas&) = delete;

    void DrawText(int font, int x, int y, std::string_view text) override;
    void DrawRule(int left, int right, int y) override;

private:
    HDC m_dc;
    CGdiPrintFont* m_fonts[kPrintFontCount];
    int m_saved;
    HPEN m_pen;
};
