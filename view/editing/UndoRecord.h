// The single-step undo: the sentences a change touched, as they were before it.
#pragma once

#include "EditPositions.h"
#include "WXBDocData.h"

#include <vector>

struct UndoRecord {
    // Consecutive typing, Delete presses at one place and Enter presses extend their record.
    enum class Kind { None, Typing, DeleteForward, Enter, Other };

    Kind kind = Kind::None;
    int serial = 0;  // tells a new step from an extended one
    int pane = 0;
    TextPosition start;        // where the change begins
    TextPosition insertedEnd;  // end of the text it inserted, now; start when it inserted nothing
    TextPosition removedEnd;   // end of the text it removed, in the sentences before it
    int first = 0;             // the change replaced the sentences [first, first + before.size())
    int countNow = 0;          // ... by the sentences [first, first + countNow)
    std::vector<SentenceEntry> before;
    std::vector<bool> lockedBefore;
    std::vector<bool> markedBefore;

    bool IsEmpty() const { return kind == Kind::None; }
};
