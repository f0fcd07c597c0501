// Drives a modal dialog of the test's own thread from a second thread: fills its fields,
// presses a button, answers the message boxes it shows and notes their texts, then reads what
// stayed in the dialog and cancels it when it is still open.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct DialogRun {
    INT_PTR result = 0;
    std::vector<std::wstring> messages;  // the texts of the boxes, in order
    int focusedId = 0;                   // the control with the focus when the dialog stayed open
    bool stayedOpen = false;
};

struct DialogScript {
    std::wstring caption;                        // of the dialog to drive
    std::function<void(HWND dialog)> fill;       // from the driving thread: SendMessage only
    int button = IDOK;                           // pressed after fill
    std::vector<int> answers;                    // for the boxes, in order; IDOK after them
    std::function<void(HWND dialog)> inspect;    // before the cancel, when the dialog stayed open
};

// Runs show (which shows the dialog modally on this thread) while the script drives it.
DialogRun RunDialog(const DialogScript& script, const std::function<INT_PTR()>& show);

// Answers, from a second thread, every box or question that the owner shows while it lives:
// notes "caption|text" of each and presses the next answer, IDOK after them.
class CBoxAnswerer {
public:
    CBoxAnswerer(HWND owner, std::vector<int> answers);
    ~CBoxAnswerer();
    std::vector<std::wstring> Texts();

private:
    struct State;
    State* m_state;
};
