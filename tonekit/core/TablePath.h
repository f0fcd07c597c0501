// Table paths in code page 932: their parts, and the input types that come with the input method.
#pragma once

#include <string>
#include <string_view>

// As _splitpath divides a path, but aware of Shift-JIS: a trail byte 0x5C (ソ, 表) is no separator.
struct PathParts {
    std::string drive;  // "C:" or empty
    std::string folder; // with its final separator
    std::string name;
    std::string extension; // with its dot
};
PathParts SplitPath(std::string_view path);

inline std::string JoinPath(const PathParts& parts) {
    return parts.drive + parts.folder + parts.name + parts.extension;
}

// "Ａタイプ", "Ｍタイプ" and "Ｎタイプ" can be viewed but not edited; ASCII letters compare
// without regard to case, double-byte characters exactly.
bool IsBuiltInKeyType(std::string_view fileName);
