// The browse buttons of the dictionary dialogs: their picture and the file dialog they open.
#pragma once

#include <windows.h>

#include <string>

// Puts icon 227 on the button (the program's own resource).
void ShowBrowseIcon(HWND dialog, int buttonId);

// "ユーザー辞書ファイル名指定" on "*.dic", starting in the folder (the system's current one when
// empty). The process's current folder is kept. False when cancelled.
bool BrowseForUserDic(HWND owner, const std::string& initialFolder, std::string& chosen);
