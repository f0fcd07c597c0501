// Table paths in code page 932 and the built-in input types.
#include "TablePath.h"

#include <gtest/gtest.h>

// Each path must split into drive, folder, name and extension and then join back unchanged. The
// extension comes from the last dot of the name only, so "d:/a.b/name" has none. A UNC prefix
// stays in the folder, and an empty path gives four empty parts.
TEST(TablePath, SplitsLikeSplitpathWithoutCuttingDoubleByteCharacters) {
    struct Case {
        const char* path;
        PathParts parts;
    } cases[] = {
        {"C:\\IME\\Ａタイプ.ktb", {"C:", "\\IME\\", "Ａタイプ", ".ktb"}},
        {"C:\\表\\ソフト.ktb", {"C:", "\\表\\", "ソフト", ".ktb"}}, // trail bytes 0x5C
        {"d:/a.b/name", {"d:", "/a.b/", "name", ""}},
        {"Soupin.stb", {"", "", "Soupin", ".stb"}},
        {"\\\\host\\share\\x.y.ktb", {"", "\\\\host\\share\\", "x.y", ".ktb"}},
        {"", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.drive, c.parts.drive) << c.path;
        EXPECT_EQ(parts.folder, c.parts.folder) << c.path;
        EXPECT_EQ(parts.name, c.parts.name) << c.path;
        EXPECT_EQ(parts.extension, c.parts.extension) << c.path;
        EXPECT_EQ(JoinPath(parts), c.path);
    }
}

// Only exact matches of the three full-width names count; a half-width letter, a trailing
// character or an empty name does not.
TEST(TablePath, BuiltInTypesAreTheFullWidthANAndMTypes) {
    EXPECT_TRUE(IsBuiltInKeyType("Ａタイプ"));
    EXPECT_TRUE(IsBuiltInKeyType("Ｍタイプ"));
    EXPECT_TRUE(IsBuiltInKeyType("Ｎタイプ"));
    EXPECT_FALSE(IsBuiltInKeyType("Ｂタイプ"));
    EXPECT_FALSE(IsBuiltInKeyType("Aタイプ")); // half-width letter
    EXPECT_FALSE(IsBuiltInKeyType("Ａタイプ2"));
    EXPECT_FALSE(IsBuiltInKeyType(""));
}
