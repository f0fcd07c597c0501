// Table paths in code page 932: their parts, and the input types that come with the input method.
#include "TablePath.h"

namespace {

bool IsLeadByte(unsigned char c) {
    // The Shift-JIS lead-byte ranges. The byte after a lead byte is a trail byte and is never read
    // as a separator, dot or letter.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Length of the character that starts at i.
size_t CharLength(std::string_view text, size_t i) {
    // A lead byte in the last position counts as one byte, so a scan never steps past the end.
    return IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Character lengths come from a alone, so a two-byte character in a must match b byte for byte.
// Only single bytes are case-folded.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size();) {
        size_t length = CharLength(a, i);
        if (length == 2) {
            if (a.substr(i, 2) != b.substr(i, 2))
                return false;
        } else if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

PathParts SplitPath(std::string_view path) {
    PathParts parts;
    size_t start = 0;
    // For example, "C:\dir\a.b.tbl" gives "C:", "\dir\", "a.b" and ".tbl".
    if (path.size() >= 2 && path[1] == ':' && !IsLeadByte(static_cast<unsigned char>(path[0]))) {
        parts.drive = std::string(path.substr(0, 2));
        start = 2;
    }
    size_t nameStart = start;
    size_t lastDot = std::string_view::npos;
    // The scan steps by character, so the trail byte of a double-byte character is skipped. A
    // separator resets the last dot, so a dot in a folder name never starts the extension.
    for (size_t i = start; i < path.size(); i += CharLength(path, i)) {
        if (path[i] == '\\' || path[i] == '/') {
            nameStart = i + 1;
            lastDot = std::string_view::npos;
        } else if (path[i] == '.') {
            lastDot = i;
        }
    }
    parts.folder = std::string(path.substr(start, nameStart - start));
    std::string_view file = path.substr(nameStart);
    if (lastDot == std::string_view::npos) {
        parts.name = std::string(file);
    } else {
        parts.name = std::string(path.substr(nameStart, lastDot - nameStart));
        parts.extension = std::string(path.substr(lastDot));
    }
    return parts;
}

bool IsBuiltInKeyType(std::string_view fileName) {
    // The whole file name must match one of the three; a longer name such as one with an extension
    // does not.
    for (std::string_view builtIn : {"Ａタイプ", "Ｍタイプ", "Ｎタイプ"})
        if (EqualsIgnoringAsciiCase(fileName, builtIn))
            return true;
    return false;
}
