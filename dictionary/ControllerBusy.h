// WM_TRANSLATE_BUSY to the controller program's window, when one runs: the dictionaries are
// in use (wParam 1) or free again (0).
#pragma once

void PostControllerBusy(bool busy);
