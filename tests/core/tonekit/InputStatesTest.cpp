// The input states and the function rows of their lists.
#include "InputStates.h"

#include <gtest/gtest.h>

#include <string>

TEST(InputStates, ListsHaveTheirRowsAndStateThreeHidesSlotTwenty) {
    // State 3 lists 22 rows although its slots reach 22, because slot 20 is hidden. A state
    // outside 0 to 3 gives no rows and no name.
    const int rows[kInputStateCount] = {14, 23, 17, 22};
    for (int state = 0; state < kInputStateCount; ++state)
        EXPECT_EQ(VisibleFunctionCount(state), rows[state]) << state;
    EXPECT_STREQ(InputStateName(0), "読みの入力状態");
    EXPECT_STREQ(InputStateName(3), "候補一覧の表示状態");
    EXPECT_EQ(InputStateName(4), nullptr);
    EXPECT_EQ(VisibleFunctionCount(-1), 0);
}

TEST(InputStates, RowsStandForTheirSlots) {
    struct Case {
        int state, row, slot;
        const char* name;
    } cases[] = {
        {0, 0, 0, "変換"},
        {0, 13, 13, "辞書ビュア表示"},
        {0, 14, -1, nullptr},
        {1, 22, 22, "辞書ビュア表示"},
        {2, 15, 15, "短縮変換"},
        {3, 19, 19, "変換中の文節を半角変換"},
        {3, 20, 21, "変換中の文節の先頭一文字確定"},
        {3, 21, 22, "変換中の文節の語尾一文字確定"},
        {3, 22, -1, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotOfRow(c.state, c.row), c.slot) << c.state << "/" << c.row;
        const char* name = FunctionName(c.state, c.row);
        EXPECT_EQ(std::string(name ? name : ""), std::string(c.name ? c.name : ""))
            << c.state << "/" << c.row;
    }
}
