// The editor's own single-line text field for dialogs, window class "SEDIT_CLASS". It keeps at
// most 127 bytes in the code page of the font its parent gives it (932, 936, 950 or 949), so a
// Japanese system can type, show, copy and paste GB2312 or Big5 text.
//
// Place it in a template as CONTROL "", id, "SEDIT_CLASS", WS_CHILD | WS_VISIBLE | WS_TABSTOP, ...
// The class is ANSI: WM_SETTEXT and WM_GETTEXT (SetWindowTextA, GetWindowTextA or the helpers
// below) carry the field's own bytes, whatever the system's code page.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#define SEDIT_CLASS "SEDIT_CLASS"

// Once at start-up; clears the table of ten fields. False when the system refuses the class.
bool RegisterSEditClass(HINSTANCE instance);

// Sent to the parent in WM_COMMAND's high word, the field's id in the low word. EN_CHANGE is
// also posted after each typed character and after Delete removes one.
enum : WORD {
    SEN_SETFOCUS = 100,
    SEN_KILLFOCUS = 101,
    SEN_TEXTCHANGED = 102,  // after any message that may have changed the text
};

// Font and code page: WM_SETFONT's lParam is the font's description (not a redraw flag), which
// the parent keeps alive while the field lives. Its lfCharSet picks the code page: 128 932,
// 134 936, 136 950, 129 949; any other keeps the code page the field had.
inline void SetSEditFont(HWND field, HFONT font, const LOGFONTW* description) {
    ::SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), reinterpret_cast<LPARAM>(description));
}

// The text as the field's bytes; setting clears its selection and undo.
std::string GetSEditText(HWND field);
void SetSEditText(HWND field, std::string_view bytes);
