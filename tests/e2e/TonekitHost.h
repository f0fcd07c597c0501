// tonekithost.exe started by a test, and the driving of Tonekit's dialogs through real messages.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class TonekitHost {
public:
    // tonekithost <function> <argument>; the argument is quoted.
    TonekitHost(const std::wstring& function, const std::wstring& argument);
    ~TonekitHost();
    TonekitHost(const TonekitHost&) = delete;
    TonekitHost& operator=(const TonekitHost&) = delete;

    DWORD ProcessId() const { return m_process.dwProcessId; }
    // Exit code, or STILL_ACTIVE when the program has not ended within the time.
    DWORD WaitForExit(DWORD timeoutMs = 10000);
    // The host's visible dialog with exactly that caption and no owner; null after the wait.
    HWND WaitForDialog(const std::wstring& caption, DWORD timeoutMs = 10000) const;

private:
    PROCESS_INFORMATION m_process = {};
};

// A message box owned by the dialog, its text, and its closing with the button.
HWND WaitForOwnedBox(HWND owner, DWORD timeoutMs = 10000);
std::wstring MessageBoxText(HWND box);
void AnswerBox(HWND box, int button);

// A control's text; another process's edit answers only WM_GETTEXT with what it holds.
std::wstring ItemText(HWND dialog, int id);
// Posts the click, so that a message box it opens (or the dialog's end) does not hold the test.
void Click(HWND dialog, int id);
// Sends the click and returns when the dialog has handled it.
void Press(HWND dialog, int id);
void ChooseComboItem(HWND dialog, int id, int item);
void ChooseListItem(HWND dialog, int id, int item);
std::vector<std::wstring> ComboItems(HWND dialog, int id);
std::vector<std::wstring> ListItems(HWND dialog, int id);

// Files for the tests, in a folder of their own, removed with it.
class TableFolder {
public:
    TableFolder();
    ~TableFolder();
    std::wstring Path(const std::wstring& name) const { return m_folder + L"\\" + name; }
    // The names of the files in the folder, sorted.
    std::vector<std::wstring> FileNames() const;
    static std::vector<uint8_t> Read(const std::wstring& path);
    static void Write(const std::wstring& path, const std::vector<uint8_t>& bytes);

private:
    std::wstring m_folder;
};

// A key table's slot as the file holds it.
uint32_t SlotAt(const std::vector<uint8_t>& file, int state, int slot);
