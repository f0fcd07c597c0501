// Where the caret stands in a pane's wrapped text, and which offset a point hits.
#include "CaretGeometry.h"

#include "CodePages.h"

int CaretLine(const LineStartTable& starts, int lines, int offset) {
    int line = 0;
    while (line + 1 < lines && starts[size_t(line + 1)] <= offset)
        ++line;
    return line;
}

int CaretX(std::string_view text, int lineStart, int offset, CTextMeasurer& measurer, unsigned codePage) {
    const int length = int(text.size());
    int x = 0;
    for (int pos = lineStart; pos < offset && pos < length;) {
        auto b = static_cast<unsigned char>(text[size_t(pos)]);
        // A lead byte that is the text's last byte counts as one byte, so the walk never reads
        // past the end.
        int count = IsLeadByte(codePage, b) && pos + 1 < length ? 2 : 1;
        if (b >= 0x20)
            x += measurer.CharWidth(codePage, text.data() + pos, count);
        pos += count;
    }
    return x;
}

int HitTestLine(std::string_view text, const LineStartTable& starts, int lines, int line, int x, int paneWidth,
                CTextMeasurer& measurer, unsigned codePage) {
    // An empty text still has its one line.
    const int shown = lines > 0 ? lines : 1;
    if (line < 0 || line >= shown)
        return -1;
    const int length = int(text.size());
    const int begin = lines > 0 ? starts[size_t(line)] : 0;
    const int end = lines > 0 ? LineEnd(starts, lines, line) : 0;
    int sum = 0;
    int pos = begin;
    while (pos < length) {
        auto b = static_cast<unsigned char>(text[size_t(pos)]);
        // On every line but the last, reaching the wrap point ends the walk; the last line runs on
        // to a line feed or the text's end.
        if (b == '\n' || (pos >= end && line + 1 < lines))
            return pos;
        if (b == '\r' && pos + 1 < length && text[size_t(pos) + 1] == '\n')
            return pos;  // the caret stands before the pair, never inside it
        if (b < 0x20) {
            ++pos;
            continue;
        }
        if (IsLeadByte(codePage, b) && pos + 1 >= length)
            return pos;
        int count = IsLeadByte(codePage, b) ? 2 : 1;
        int w = measurer.CharWidth(codePage, text.data() + pos, count);
        sum += w;
        // A character is hit when x lies left of its middle: for a first character 8 wide, x = 3
        // is left of 8 - 4 and returns its offset, while x = 5 moves on past it.
        if (sum > paneWidth || x < sum - w / 2)
            return pos;
        pos += count;
    }
    return length;
}
