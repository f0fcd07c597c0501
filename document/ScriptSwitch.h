// The document's Chinese texts carried over into the other script (GB2312 and Big5).
#pragma once

#include "WXBDocData.h"

#include <functional>
#include <string>

// Rewrites GB2312 text as Big5 or the reverse, in place.
using ChineseBytesConverter = std::function<void(std::string&)>;

// Every sentence's Chinese text, and its third-pane text when that is Chinese of the same script.
void ConvertChineseTexts(CWXBDocData& document, const ChineseBytesConverter& convert, bool thirdPanes);

// Where an offset into text lands once the text is converted: the length of the converted text
// before it, so that a caret keeps its character when a conversion changes lengths.
size_t ConvertedOffset(std::string_view text, size_t offset, const ChineseBytesConverter& convert);
