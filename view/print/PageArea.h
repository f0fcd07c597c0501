// The printable area of a page inside the margins, and the printer font size of a screen font.
#pragma once

// What the printer tells of its page, in device units (dots).
struct PrinterGeometry {
    int dpiX = 0, dpiY = 0;
    int offsetX = 0, offsetY = 0;                // physical offsets of the printable area
    int physicalWidth = 0, physicalHeight = 0;
    int printableWidth = 0, printableHeight = 0;  // HORZRES, VERTRES
};

// Whole millimetres.
struct PageMargins {
    int left = 15, right = 15, top = 15, bottom = 15;
};

struct PageRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The area inside the margins in the printable area's coordinates; false when it is smaller than
// 50 x 30 mm (nothing can be printed then).
bool ComputePageArea(const PrinterGeometry& printer, const PageMargins& margins, PageRect& area);

// The printer height (negative: character height) of a screen font of the given pixel height at
// the same point size; a height of 0 counts as 16 pixels.
int PrinterFontHeight(int screenHeight, int screenDpi, int printerDpi);
