// The merge dialog's choice: the refusals in the order they are checked, and the paths kept.
#include "MergeChoice.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The three slots of assigned dictionaries, stored without extension; the empty third one is a
// free slot.
const std::array<std::string, 3> kSlots = {"C:\\dic\\one", "C:\\dic\\two", ""};
// The files the engine takes for dictionaries, without extension; file names know no case.
const std::set<std::string> kDictionaries = {"c:\\dic\\one", "c:\\dic\\two", "c:\\dic\\free", "c:\\dic\\spare",
                                             "c:\\work\\rel"};

// Lowers only the ASCII letters A to Z, so the lookup against the all-lower-case kDictionaries
// ignores the letter case of a path given without extension.
bool IsDictionary(const std::string& base) {
    std::string lower = base;
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    return kDictionaries.count(lower) > 0;
}

// onSource tells which of the two fields the refusal concerns. With both names empty, EmptyName is
// reported against the destination, and an empty destination is reported before an empty source.
// Assigned requires both files in slots, named with their extension, while Other allows neither.
// An accepted choice drops the .dic ending whatever its case, keeps the letter case of the path,
// and joins a relative source to the current folder C:\work. A refused choice keeps both paths
// empty.
TEST(MergeChoiceTest, RefusalsAndAcceptedPaths) {
    const struct {
        const char* name;
        std::string destination, source;
        MergeKind kind;
        MergeRefusal refusal;
        bool onSource;
        std::string keptDestination, keptSource;
    } cases[] = {
        {"assigned pair", "C:\\dic\\one.dic", "c:\\DIC\\TWO.DIC", MergeKind::Assigned, MergeRefusal::None, false,
         "C:\\dic\\one", "c:\\DIC\\TWO"},
        {"other pair", "C:\\dic\\free.dic", "C:\\dic\\spare.dic", MergeKind::Other, MergeRefusal::None, false,
         "C:\\dic\\free", "C:\\dic\\spare"},
        {"relative source", "C:\\dic\\free.dic", "rel.dic", MergeKind::Other, MergeRefusal::None, false,
         "C:\\dic\\free", "C:\\work\\rel"},
        {"no destination", "", "C:\\dic\\spare.dic", MergeKind::Other, MergeRefusal::EmptyName, false, "", ""},
        {"no source", "C:\\dic\\free.dic", "", MergeKind::Other, MergeRefusal::EmptyName, true, "", ""},
        {"neither", "", "", MergeKind::Other, MergeRefusal::EmptyName, false, "", ""},
        {"same texts", "C:\\dic\\free.dic", "C:\\dic\\free.dic", MergeKind::Other, MergeRefusal::SameNames, false,
         "", ""},
        {"destination no dictionary", "C:\\dic\\none.dic", "C:\\dic\\spare.dic", MergeKind::Other,
         MergeRefusal::NotADictionary, false, "", ""},
        {"source no dictionary", "C:\\dic\\free.dic", "C:\\dic\\none.dic", MergeKind::Other,
         MergeRefusal::NotADictionary, true, "", ""},
        {"assigned source among other files", "C:\\dic\\free.dic", "C:\\DIC\\two.dic", MergeKind::Other,
         MergeRefusal::Assigned, true, "", ""},
        {"assigned destination among other files", "C:\\dic\\one.dic", "C:\\dic\\free.dic", MergeKind::Other,
         MergeRefusal::Assigned, false, "", ""},
        {"other file among assigned ones", "C:\\dic\\one.dic", "C:\\dic\\free.dic", MergeKind::Assigned,
         MergeRefusal::NotAssigned, true, "", ""},
        {"assigned base without extension", "C:\\dic\\one", "C:\\dic\\two.dic", MergeKind::Assigned,
         MergeRefusal::NotAssigned, false, "", ""},
    };
    for (const auto& c : cases) {
        // The slots, the current folder and the dictionary test are all passed in, so these cases
        // need no files.
        const MergeChoice choice =
            CheckMergeChoice(c.destination, c.source, c.kind, kSlots, "C:\\work", IsDictionary);
        EXPECT_EQ(choice.refusal, c.refusal) << c.name;
        EXPECT_EQ(choice.onSource, c.onSource) << c.name;
        EXPECT_EQ(choice.destination, c.keptDestination) << c.name;
        EXPECT_EQ(choice.source, c.keptSource) << c.name;
    }
}

TEST(MergeChoiceTest, SameTextsAreComparedWithTheirLetterCase) {
    // Different texts that name one file get past the dialog; the engine refuses the merge.
    const MergeChoice choice =
        CheckMergeChoice("C:\\dic\\free.dic", "C:\\DIC\\FREE.dic", MergeKind::Other, kSlots, "C:\\", IsDictionary);
    EXPECT_EQ(choice.refusal, MergeRefusal::None);
}

TEST(MergeChoiceTest, RelativeTextsJoinTheCurrentFolderOnce) {
    // A relative text follows one backslash, which is not doubled when the folder already ends in
    // one. A text with a drive stays as given.
    EXPECT_EQ(CompletedDicPath("a.dic", "C:\\work"), "C:\\work\\a.dic");
    EXPECT_EQ(CompletedDicPath("a.dic", "C:\\"), "C:\\a.dic");
    EXPECT_EQ(CompletedDicPath("D:\\x\\a.dic", "C:\\work"), "D:\\x\\a.dic");
    EXPECT_EQ(CompletedDicPath("sub\\a.dic", "C:\\work"), "C:\\work\\sub\\a.dic");
}

TEST(MergeChoiceTest, AssignedNamesCarryTheExtensionAndFreeSlotsStayEmpty) {
    // AssignedDicNames appends .dic to each filled slot and leaves free slots empty. IsAssignedDic
    // ignores letter case but needs the extension, and the free slot's empty name does not match a
    // bare ".dic".
    EXPECT_EQ(AssignedDicNames(kSlots), (std::array<std::string, 3>{"C:\\dic\\one.dic", "C:\\dic\\two.dic", ""}));
    EXPECT_TRUE(IsAssignedDic("c:\\DIC\\ONE.DIC", kSlots));
    EXPECT_FALSE(IsAssignedDic("C:\\dic\\one", kSlots));
    EXPECT_FALSE(IsAssignedDic(".dic", kSlots)) << "a free slot names nothing";
}

} // namespace
