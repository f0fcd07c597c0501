// Text between the view and the clipboard: what a copy puts there in multibyte and Unicode
// form, and how pasted Unicode text becomes the text of a pane.
#pragma once

#include "CodePages.h"

#include <functional>
#include <string>
#include <string_view>

struct ClipboardTexts {
    std::string multibyte;  // in the system's ANSI code page
    std::u16string unicode;
};

// Text of codePage for the clipboard; text already in the ANSI code page is put as it is.
ClipboardTexts MakeClipboardTexts(std::string_view text, unsigned codePage, unsigned ansiCodePage,
                                  const CCodePages& codePages);

// Characters of converted text that stand for none: "?" in every code page, and in GB2312 also
// the pairs outside it (lead or trail byte 0xA0 or lower, or 0xFF).
size_t CountUnconvertible(std::string_view text, unsigned codePage);

// Simplified/traditional conversion of UTF-16 text in place; empty when the pane wants none.
using ScriptConversion = std::function<void(std::u16string& text)>;

struct PastedText {
    std::string text;
    size_t lost = 0;  // characters the code page has no room for
};

// The Unicode text in codePage: the script-converted form when it loses strictly fewer
// characters than the direct conversion.
PastedText ConvertPastedText(std::u16string_view unicode, unsigned codePage, const ScriptConversion& convertScript,
                             const CCodePages& codePages);
