// The checks of the entry dialog's word fields before an entry is registered. Each check
// answers "" when the field is fine, else the message to show (Shift-JIS).
#pragma once

#include "CodePages.h"

#include <string>

// At most maxBytes of the text, cut on a character boundary, without trailing half-width blanks.
std::string TrimmedField(const std::string& text, size_t maxBytes, unsigned codePage);

// Chinese source (GB2312 or Big5): every character a two-byte one.
std::string CheckCjSource(const std::string& source);
// Japanese target: no question mark of either width.
std::string CheckCjTarget(const std::string& target);
// Japanese source: no "？", full-width space or "。".
std::string CheckJcSource(const std::string& source);
// Chinese target, GB2312: no "…", "?" or "&".
std::string CheckJcTarget(const std::string& target);

// Every half-width character of Shift-JIS text as its full-width form; a half-width katakana
// with a voiced or semi-voiced sound mark becomes one character.
std::string ToFullWidthJapanese(const std::string& text, const CCodePages& codePages);
