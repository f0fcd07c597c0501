// Fitting one printed line of multibyte text into a width.
#pragma once

#include "PrintMeasurer.h"

#include <cstddef>
#include <string_view>

struct FittedLine {
    size_t end;   // the line is text[start, end)
    size_t next;  // where the next line starts; the text's size after the last line
};

// The line of text that starts at start and fits into width. A CR LF ends a line; a lead byte
// never ends one; a single-byte character at the break stays on the line. Every line holds at
// least one character (or ends at a CR), so a narrow width still moves on.
FittedLine FitPrintLine(std::string_view text, size_t start, int width, CPrintFontMeasurer& font);
