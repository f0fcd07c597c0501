// The part-of-speech tables: every row's code shows its own name and row again; the codes of
// the questions and the unknown codes are shown as the tables say.
#include "PartOfSpeech.h"

#include <gtest/gtest.h>

namespace {

TEST(PartOfSpeechTest, TableSizes) {
    // The other tests index rows by position, so these sizes fix the range of valid rows.
    EXPECT_EQ(JcSourceTable().size(), 16u);
    EXPECT_EQ(JcTargetTable().size(), 12u);
    EXPECT_EQ(CjSourceTable().size(), 19u);
    EXPECT_EQ(CjTargetTable().size(), 19u);
    EXPECT_EQ(JapaneseVerbCodes().size(), 31u);
}

TEST(PartOfSpeechTest, EveryJapaneseSourceRowRoundTrips) {
    const std::vector<JcSourcePos>& table = JcSourceTable();
    // The stored bytes of each source row must show that very row and its name.
    for (size_t row = 0; row < table.size(); ++row) {
        const ShownPos shown = ShowJcSource(table[row].wordClass, table[row].subclass, table[row].conjugation);
        EXPECT_EQ(shown.row, int(row)) << table[row].name;
        EXPECT_EQ(shown.name, table[row].name);
    }
    // A verb whatever its transitivity and type; an adjectival noun that takes の.
    EXPECT_EQ(ShowJcSource(2, 3, 16).row, kJcSourceVerbRow);
    EXPECT_EQ(ShowJcSource(3, 0, 22).name, "形容動詞");
}

TEST(PartOfSpeechTest, StoredJapaneseSourceBytesOutsideTheTable) {
    // These are bytes that no row holds. A known word class with an unknown subclass shows the
    // stars on that class's row (6/7 on row 6, 12/9 on row 15), while a known subclass such as
    // 12/3 keeps its name. An unknown word class (99) and all-zero bytes fall to row 0.
    const struct {
        uint8_t wordClass, subclass, conjugation;
        const char* name;
        int row;
    } cases[] = {
        {6, 7, 0, "********", 6},  {12, 3, 0, "成語", 15},   {12, 9, 0, "********", 15},
        {99, 0, 0, "********", 0}, {3, 0, 19, "形容詞", 9}, {0, 0, 0, "********", 0},
    };
    for (const auto& c : cases) {
        const ShownPos shown = ShowJcSource(c.wordClass, c.subclass, c.conjugation);
        EXPECT_EQ(shown.name, c.name) << int(c.wordClass) << "/" << int(c.subclass);
        EXPECT_EQ(shown.row, c.row) << int(c.wordClass) << "/" << int(c.subclass);
    }
}

TEST(PartOfSpeechTest, CodedTablesRoundTrip) {
    for (const auto* table : {&JcTargetTable(), &CjTargetTable()}) {
        for (size_t row = 0; row < table->size(); ++row) {
            const char* code = (*table)[row].code;
            // Rows with an empty code are skipped, since an empty code shows no row of its own:
            // row 0 in one table and -1 in the other.
            if (!*code)
                continue;
            // The table's address decides which lookup applies.
            const ShownPos shown = table == &JcTargetTable() ? ShowJcTarget(code) : ShowCjTarget(code);
            EXPECT_EQ(shown.row, int(row)) << code;
            EXPECT_EQ(shown.name, (*table)[row].name) << code;
        }
    }
    for (size_t row = 0; row < CjSourceTable().size(); ++row) {
        // Chinese-source codes are single characters, so only the first one is passed.
        const ShownPos shown = ShowCjSource(CjSourceTable()[row].code[0]);
        EXPECT_EQ(shown.row, int(row));
        EXPECT_EQ(shown.name, CjSourceTable()[row].name);
    }
}

TEST(PartOfSpeechTest, CodesOfTheQuestionsAndUnknownCodes) {
    // The fallbacks differ by table. An unknown Japanese-target code shows the stars on row 0, an
    // unknown Chinese-source code shows the stars on row -1, and an unknown Chinese-target code
    // gives an empty name on row -1. Lookups are case-sensitive ('t' against 'T'), and '2' shows
    // the verb row, though with the stars as its name. Several codes share one row, so a row alone
    // cannot give its code back.
    const struct {
        ShownPos shown;
        const char* name;
        int row;
    } cases[] = {
        {ShowJcTarget("V0"), "動詞", kJcTargetVerbRow},
        {ShowJcTarget("VH"), "動詞", kJcTargetVerbRow},
        {ShowJcTarget("Z"), "********", 0},
        {ShowJcTarget(""), "********", 0},
        {ShowCjSource('t'), "時間名詞", 12},
        {ShowCjSource('T'), "********", -1},
        {ShowCjSource('2'), "********", kCjSourceVerbRow},
        {ShowCjTarget("NJ000"), "時間名詞", kCjTargetTimeNounRow},
        {ShowCjTarget("NJN00"), "時間名詞", kCjTargetTimeNounRow},
        {ShowCjTarget("TZG03"), "動詞", kCjTargetVerbRow},
        {ShowCjTarget("DOKU3"), "動詞", kCjTargetVerbRow},
        {ShowCjTarget("XXXXX"), "", -1},
        {ShowCjTarget(""), "", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown.name, c.name);
        EXPECT_EQ(c.shown.row, c.row) << c.name;
    }
    // Every Japanese verb code shows as the Chinese-target verb row.
    for (const std::string& code : JapaneseVerbCodes())
        EXPECT_EQ(ShowCjTarget(code).row, kCjTargetVerbRow) << code;
}

TEST(PartOfSpeechTest, NamesArePaddedToTheirColumn) {
    // The width counts bytes: 名詞 takes four, so four blanks make eight, and a name that already
    // fills its width gets no blanks.
    EXPECT_EQ(PaddedPosName("名詞", 8), "名詞    ");
    EXPECT_EQ(PaddedPosName("成語・熟語", 10), "成語・熟語");
}

} // namespace
