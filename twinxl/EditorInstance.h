// The running editor of a service number: its main window, its direction, and a start of one.
#pragma once

#include <windows.h>

#include <string>

// The main window of the editor numbered n (its title ends with "(" n ")" unless n is 0).
HWND FindEditorWindow(int serviceNumber);

// The translation pane's language by the direction query: 0 Japanese, 1 Chinese; -1 without an
// answer. The read-only mark's 10 is dropped.
int TranslationLanguageOf(HWND editor);

// Starts Twintext.exe from the folder of this program with "/DDE=" n and the direction switch
// (empty for none); false when it cannot be started.
bool StartEditor(int serviceNumber, const std::wstring& directionSwitch);
