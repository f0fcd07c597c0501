// Whether the user-interface thread has something to do before an engine call or its result.
#pragma once

#include <windows.h>

// Input, posted and sent messages and painting count; timers (the caret's blinking among them)
// do not, or the work would wait on them for ever.
inline bool MessageWaiting() {
    MSG msg;
    return ::PeekMessageW(&msg, nullptr, 0, 0,
                          PM_NOREMOVE | PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE | PM_QS_PAINT) != FALSE;
}
