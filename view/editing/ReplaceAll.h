// Replacing every occurrence of a text in one column of the document, found byte for byte and
// only at character boundaries; the search and the non-translation spans share it.
#pragma once

#include "WXBDocData.h"

#include <string>
#include <string_view>

// The start of the first occurrence at or after from that begins on a character boundary, or
// npos.
size_t FindText(std::string_view text, std::string_view what, size_t from, unsigned codePage);

// column: 0 Japanese, 1 Chinese, 2 third pane. A replaced text that would grow beyond the
// sentence limit is left as it is. Returns the number of replacements.
int ReplaceAllInColumn(CWXBDocData& data, int column, unsigned codePage, std::string_view what,
                       std::string_view replacement);
