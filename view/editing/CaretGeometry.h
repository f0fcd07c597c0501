// Where the caret stands in a pane's wrapped text, and which offset a point hits.
#pragma once

#include "LineBreaker.h"

#include <string_view>

// The line of the caret: the last line whose start is at or before the offset, so that a caret
// at a wrap point stands at the start of the next line. lines as CountLines gave them.
int CaretLine(const LineStartTable& starts, int lines, int offset);

// Width of the characters from the line start to the offset; bytes below 0x20 take no room.
int CaretX(std::string_view text, int lineStart, int offset, CTextMeasurer& measurer, unsigned codePage);

// The offset a point hits on line `line` of the text (x relative to the pane's left edge plus
// one): the first character whose running width passes the pane width, or whose middle lies
// right of x. A line feed or the end of the text ends the walk. -1 when the line lies outside the
// text's lines.
int HitTestLine(std::string_view text, const LineStartTable& starts, int lines, int line, int x, int paneWidth,
                CTextMeasurer& measurer, unsigned codePage);
