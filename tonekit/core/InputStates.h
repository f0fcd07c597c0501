// The four input states of the input method and the editing functions of each, by slot.
#pragma once

constexpr int kInputStateCount = 4;
constexpr int kSlotsPerState = 30;

// "読みの入力状態" and the others, in the order of their number; null outside 0 to 3.
const char* InputStateName(int state);

// The rows the function list shows: state 3 hides its slot 20.
int VisibleFunctionCount(int state);

// The state's slot that a list row stands for; -1 outside the list.
int SlotOfRow(int state, int row);

const char* FunctionName(int state, int row);
