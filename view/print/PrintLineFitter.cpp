// Line fitting: an estimate from the font's widths, corrected by measuring the real text.
#include "PrintLineFitter.h"

#include "CodePages.h"

namespace {

size_t CharLength(std::string_view text, size_t at, unsigned codePage) {
    return IsLeadByte(codePage, static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// The start of the character before `at` (at > start), found by walking from start since
// trail bytes cannot be told from lead bytes going backwards.
size_t PreviousChar(std::string_view text, size_t start, size_t at, unsigned codePage) {
    size_t previous = start;
    for (size_t i = start; i < at; i += CharLength(text, i, codePage))
        previous = i;
    return previous;
}

}  // namespace

FittedLine FitPrintLine(std::string_view text, size_t start, int width, CPrintFontMeasurer& font) {
    const unsigned codePage = font.CodePage();
    const size_t size = text.size();
    if (start >= size)
        return {size, size};

    // Where the line may run at most: the end or a CR.
    size_t limit = start;
    while (limit < size && text[limit] != '\r')
        limit += CharLength(text, limit, codePage);
    if (limit > size)
        limit = size;

    // Estimate: the first character whose estimated width passes the line's width.
    int sum = 0;
    size_t p = start;
    while (p < limit) {
        unsigned char c = static_cast<unsigned char>(text[p]);
        size_t length = CharLength(text, p, codePage);
        sum += length == 2 ? font.AverageCharWidth() : font.SingleByteWidth(c);
        if (sum > width)
            break;
        p += length;
    }

    // Correct it against the real text: back while too wide, forward while it still fits.
    if (p > start && font.TextWidth(text.substr(start, p - start)) > width) {
        do
            p = PreviousChar(text, start, p, codePage);
        while (p > start && font.TextWidth(text.substr(start, p - start)) > width);
    } else {
        while (p < limit) {
            size_t next = p + CharLength(text, p, codePage);
            if (font.TextWidth(text.substr(start, next - start)) > width)
                break;
            p = next;
        }
    }

    if (p >= size)
        return {size, size};
    if (text[p] == '\r') {
        size_t next = p + 1 < size && text[p + 1] == '\n' ? p + 2 : p + 1;
        return {p, next};
    }
    if (p == start) {
        // Not even one character fits: it goes on the line alone rather than never.
        size_t end = p + CharLength(text, p, codePage);
        return {end, end};
    }
    size_t end = IsLeadByte(codePage, static_cast<unsigned char>(text[p])) ? p : p + 1;
    // A CR LF right after the kept character ends this line, not the next one.
    if (end < size && text[end] == '\r')
        return {end, end + 1 < size && text[end + 1] == '\n' ? end + 2 : end + 1};
    return {end, end};
}
