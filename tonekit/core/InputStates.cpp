// The four input states of the input method and the editing functions of each, by slot.
#include "InputStates.h"

#include <vector>

namespace {

// Indexed by state number, the same numbering FunctionsOf uses.
const char* const kStateNames[kInputStateCount] = {"読みの入力状態", "変換状態", "文節長の変更状態",
                                                   "候補一覧の表示状態"};

// Each list is in slot order; the position in it is the slot number.
const std::vector<const char*>& FunctionsOf(int state) {
    // Built once, on the first call; this indexes without a bounds check, so callers test the
    // state first. The lists hold 14, 23, 17 and 23 functions, all within kSlotsPerState.
    static const std::vector<const char*> functions[kInputStateCount] = {
        {"変換", "文字の一括確定", "カーソルを右へ移動", "カーソルを左へ移動", "先頭の文字を確定",
         "入力の取り消し", "カーソル位置の文字を削除", "カーソルの左文字を削除",
         "声調付きピンイン変換", "ひらがな変換", "カタカナ変換", "英数字変換", "半角変換",
         "辞書ビュア表示"},
        {"文字の一括確定",
         "部分確定",
         "次候補の表示",
         "前候補の表示",
         "文節を右へ移動",
         "文節を左へ移動",
         "先頭の文節へ移動",
         "末尾の文節に移動",
         "「読みの入力状態」へ戻す",
         "変換中の文節の先頭１文字確定",
         "変換中の文節の語尾１文字確定",
         "入力の取り消し",
         "文節を伸ばす",
         "文節を縮める",
         "「文節長の変更状態」へ戻す",
         "文節を延長後、変換",
         "文節を縮小後、変換",
         "声調付きピンイン変換",
         "変換中の文節をひらがな変換",
         "変換中の文節をカタカナ変換",
         "変換中の文節を英数字変換",
         "変換中の文節を半角変換",
         "辞書ビュア表示"},
        {"変換", "文字の一括確定", "カーソルを右へ移動", "カーソルを左へ移動",
         "カーソル位置の文字を削除", "カーソルの左文字を削除", "「読みの入力状態」へ戻す",
         "入力の取り消し", "部分確定", "先頭１文字を確定", "声調付きピンイン変換",
         "変換中の文節をひらがな変換", "変換中の文節をカタカナ変換", "変換中の文節を英数字変換",
         "変換中の文節を半角変換", "短縮変換", "辞書ビュア表示"},
        {"次候補へ移動",
         "前候補へ移動",
         "次候補群へ移動",
         "前候補群へ移動",
         "文字の一括確定",
         "「読みの入力状態」へ戻す",
         "入力の取り消し",
         "候補を選択後、確定",
         "候補の選択、右の文節へ移動",
         "候補の選択、左の文節へ移動",
         "文節を伸ばす",
         "文節を縮める",
         "先頭の文節へ移動",
         "末尾の文節へ移動",
         "「文節長の変更状態」へ戻す",
         "声調付きピンイン変換",
         "変換中の文節をひらがな変換",
         "変換中の文節をカタカナ変換",
         "変換中の文節を英数字変換",
         "変換中の文節を半角変換",
         "辞書ビュア表示",
         "変換中の文節の先頭一文字確定",
         "変換中の文節の語尾一文字確定"},
    };
    return functions[state];
}

// The candidate list's dictionary viewer function has a slot but no row.
constexpr int kHiddenState = 3;
// In state 3, slot 20 is "辞書ビュア表示".
constexpr int kHiddenSlot = 20;

bool IsState(int state) {
    return state >= 0 && state < kInputStateCount;
}

} // namespace

const char* InputStateName(int state) {
    return IsState(state) ? kStateNames[state] : nullptr;
}

int VisibleFunctionCount(int state) {
    if (!IsState(state))
        return 0;
    int count = int(FunctionsOf(state).size());
    // State 3 shows 22 of its 23 functions.
    return state == kHiddenState ? count - 1 : count;
}

int SlotOfRow(int state, int row) {
    if (row < 0 || row >= VisibleFunctionCount(state))
        return -1;
    // In state 3, rows from 20 on skip the hidden slot, so row 20 is slot 21 and row 21 is slot
    // 22; in every other state the row is the slot.
    return state == kHiddenState && row >= kHiddenSlot ? row + 1 : row;
}

// Rows outside the list give null through SlotOfRow's -1.
const char* FunctionName(int state, int row) {
    int slot = SlotOfRow(state, row);
    return slot < 0 ? nullptr : FunctionsOf(state)[slot];
}
