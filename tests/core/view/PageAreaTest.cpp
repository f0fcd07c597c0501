// The page area inside the margins and the printer sizes of screen fonts.
#include "PageArea.h"

#include <gtest/gtest.h>

namespace {

// A4 at 600 dpi with a 100-dot unprintable border on every side.
PrinterGeometry A4At600() {
    PrinterGeometry p;
    p.dpiX = p.dpiY = 600;
    p.offsetX = p.offsetY = 100;
    p.physicalWidth = 4960;
    p.physicalHeight = 7016;
    p.printableWidth = 4760;
    p.printableHeight = 6816;
    return p;
}

TEST(PageArea, FifteenMillimetresAt600DpiWithOffset) {
    PageRect area;
    ASSERT_TRUE(ComputePageArea(A4At600(), PageMargins{15, 15, 15, 15}, area));
    EXPECT_EQ(254, area.left);  // 354 dots less the 100-dot offset
    EXPECT_EQ(254, area.top);
    EXPECT_EQ(4960 - (354 + 100), area.right);
    EXPECT_EQ(7016 - (354 + 100), area.bottom);
}

TEST(PageArea, EdgesStayInsideThePrintableArea) {
    PageRect area;
    ASSERT_TRUE(ComputePageArea(A4At600(), PageMargins{0, 0, 0, 0}, area));
    EXPECT_EQ(0, area.left);
    EXPECT_EQ(0, area.top);
    EXPECT_EQ(4760, area.right);
    EXPECT_EQ(6816, area.bottom);
}

TEST(PageArea, RefusedBelowFiftyByThirtyMillimetres) {
    // A4 is 210 x 297 mm; 50 x 30 mm is 1181 x 708 dots at 600 dpi.
    struct Case {
        PageMargins margins;
        bool fits;
    } cases[] = {
        {{80, 79, 15, 15}, true},     // 51 mm wide
        {{80, 81, 15, 15}, false},    // 49 mm wide
        {{15, 15, 130, 135}, true},   // 32 mm high
        {{15, 15, 130, 140}, false},  // 27 mm high
        {{200, 200, 15, 15}, false},  // margins past each other
    };
    for (const Case& c : cases) {
        PageRect area;
        EXPECT_EQ(c.fits, ComputePageArea(A4At600(), c.margins, area))
            << c.margins.left << "," << c.margins.right << "," << c.margins.top << "," << c.margins.bottom;
    }
}

TEST(PrinterFontHeight, SamePointSizeOnThePrinter) {
    struct Case {
        int screenHeight, screenDpi, printerDpi, expected;
    } cases[] = {
        {-16, 96, 300, -50},   // 12 points
        {16, 96, 600, -100},   // the sign of the screen height does not matter
        {0, 96, 300, -50},     // 0 counts as 16 pixels
        {-13, 96, 300, -42},   // 10 points, rounded
        {-20, 120, 360, -60},  // 12 points at 120 dpi
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, PrinterFontHeight(c.screenHeight, c.screenDpi, c.printerDpi)) << c.screenHeight;
}

}  // namespace
