// Texts of the dictionary dialogs: code-page conversions of their fields, and message boxes
// titled with the dialog's own caption after the matching beep.
#pragma once

#include <windows.h>

#include <string>

std::wstring WideFromBytes(const std::string& text, UINT codePage);
std::string BytesFromWide(const std::wstring& text, UINT codePage);

// The pattern with its "%s" replaced by the text (in the system code page).
std::wstring TextWith(const wchar_t* pattern, const std::string& text);

// The control's text in the code page.
std::string ItemBytes(HWND dialog, int id, UINT codePage);
void SetItemBytes(HWND dialog, int id, const std::string& text, UINT codePage);

// MessageBeep of the box's icon, then the box with the dialog's caption as its title.
int DialogMessage(HWND dialog, const std::wstring& text, UINT type);
// A warning from Shift-JIS text, as the platform-free checks give it.
void DialogWarning(HWND dialog, const std::string& shiftJisText);
