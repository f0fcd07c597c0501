// Slot paths of the assignment dialog: full-path rule, extension, duplicates, flags.
#include "UserDicPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(UserDicPathsTest, OnlyFullPathsAreTaken) {
    const struct {
        const char* text;
        bool full;
    } cases[] = {{"C:\\dic\\a.DIC", true}, {"c:\\a", true}, {"dic\\a.DIC", false}, {"a.DIC", false},
                 {"\\\\server\\share\\a.DIC", false}, {"C:a.DIC", false}, {"1:\\a", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsFullDicPath(c.text), c.full) << c.text;
}

TEST(UserDicPathsTest, TheExtensionOfTheLastNameIsCut) {
    const struct {
        const char* path;
        const char* base;
    } cases[] = {
        {"C:\\dic\\a.txt", "C:\\dic\\a"},
        {"C:\\dic\\a.DIC", "C:\\dic\\a"},
        {"C:\\dic\\a", "C:\\dic\\a"},
        {"C:\\dic.old\\a", "C:\\dic.old\\a"},
        {"C:\\dic\\a.b.dic", "C:\\dic\\a.b"},
        // 表 is 95 5C: its trail byte is no backslash, so the name is 表.dic.
        {"C:\\\x95\x5C.dic", "C:\\\x95\x5C"},
        {"C:\\\x95\x5C\\x.dic", "C:\\\x95\x5C\\x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutExtension(c.path), c.base) << c.path;
    EXPECT_EQ(FolderOf("C:\\dic\\a.DIC"), "C:\\dic\\");
    EXPECT_EQ(FolderOf("C:\\\x95\x5C.dic"), "C:\\");
    EXPECT_EQ(FolderOf("a.dic"), "");
}

TEST(UserDicPathsTest, Duplicates) {
    const struct {
        std::array<std::string, 3> texts;
        int slot;
    } cases[] = {
        {{"c:\\DIC\\A.dic", "C:\\dic\\a.DIC", ""}, 1},
        {{"C:\\dic\\a.DIC", "", "c:\\dic\\A.dic"}, 2},
        {{"", "C:\\dic\\a.DIC", "c:\\dic\\A.dic"}, 2},
        {{"C:\\dic\\a.DIC", "C:\\dic\\b.DIC", "C:\\dic\\c.DIC"}, -1},
        {{"", "", ""}, -1},
        // The engine is given the path without its extension: these are one dictionary.
        {{"C:\\dic\\a.txt", "C:\\dic\\a.DIC", ""}, 1},
        // Two-byte characters compare exactly: ａ and Ａ are different names.
        {{"C:\\\x82\x81.DIC", "C:\\\x82\x60.DIC", ""}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DuplicateSlot(c.texts), c.slot) << c.texts[0] << "|" << c.texts[1] << "|" << c.texts[2];
}

TEST(UserDicPathsTest, FlagsFollowTheCount) {
    EXPECT_FALSE(FlagsOfCount(0).available);
    EXPECT_FALSE(FlagsOfCount(0).plural);
    EXPECT_TRUE(FlagsOfCount(1).available);
    EXPECT_FALSE(FlagsOfCount(1).plural);
    EXPECT_TRUE(FlagsOfCount(3).available);
    EXPECT_TRUE(FlagsOfCount(3).plural);
}

} // namespace
