// What print layout asks of the platform about one printer font.
#pragma once

#include <string_view>

class CPrintFontMeasurer {
public:
    // The font's advance width of a single-byte code (0 to 255).
    virtual int SingleByteWidth(unsigned char code) = 0;
    // The font's average character width, the estimate for a double-byte character.
    virtual int AverageCharWidth() = 0;
    // The width of text in the font's code page.
    virtual int TextWidth(std::string_view text) = 0;
    // Text height plus external leading.
    virtual int LineHeight() = 0;
    // The code page the font's texts are in.
    virtual unsigned CodePage() const = 0;

protected:
    ~CPrintFontMeasurer() = default;
};
