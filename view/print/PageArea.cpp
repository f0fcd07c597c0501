// The page area and printer font sizes.
#include "PageArea.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Converts millimetre margins to printer dots to trim the printable rectangle and check its
// minimum size, and turns a screen font's pixel height into points and then into printer dots.
int MillimetresToDots(int dpi, int millimetres) {
    return static_cast<int>(static_cast<double>(dpi) * millimetres / 25.4);
}

}  // namespace

bool ComputePageArea(const PrinterGeometry& printer, const PageMargins& margins, PageRect& area) {
    // Margins count from the paper edge, so the printer's offset is subtracted; 15 mm at 600 dpi
    // is 354 dots, and an offset of 100 leaves 254.
    area.left = std::max(0, MillimetresToDots(printer.dpiX, margins.left) - printer.offsetX);
    area.top = std::max(0, MillimetresToDots(printer.dpiY, margins.top) - printer.offsetY);
    area.right = std::min(printer.printableWidth,
                          printer.physicalWidth - (MillimetresToDots(printer.dpiX, margins.right) + printer.offsetX));
    area.bottom = std::min(printer.printableHeight,
                           printer.physicalHeight - (MillimetresToDots(printer.dpiY, margins.bottom) + printer.offsetY));
    return area.Width() >= static_cast<double>(printer.dpiX) * 50 / 25.4 &&
           area.Height() >= static_cast<double>(printer.dpiY) * 30 / 25.4;
}

int PrinterFontHeight(int screenHeight, int screenDpi, int printerDpi) {
    int pixels = screenHeight == 0 ? 16 : std::abs(screenHeight);
    if (screenDpi <= 0)
        screenDpi = 96;
    // Rounded to the nearest point: 16 px at 96 dpi gives (1152+48)/96 = 12 pt.
    int points = (pixels * 72 + screenDpi / 2) / screenDpi;
    // 12 pt at 600 dpi gives (7200+36)/72 = 100, returned as -100.
    return -static_cast<int>((static_cast<long long>(points) * printerDpi + 36) / 72);
}
