// WM_TRANSLATE_BUSY to the controller program's window.
#include "ControllerBusy.h"

#include "resource.h"

#include <windows.h>

void PostControllerBusy(bool busy) {
    static HWND controller = nullptr;
    // Looked up again when the remembered window has gone.
    if (!controller || !::IsWindow(controller))
        controller = ::FindWindowW(nullptr, L"Velmarind \uFF7A\uFF9D\uFF84\uFF9B\uFF70\uFF97");
    if (controller)
        ::PostMessageW(controller, WM_TRANSLATE_BUSY, busy ? 1 : 0, 0);
}
