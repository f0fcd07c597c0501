// tonekithost.exe started by a test, and the driving of Tonekit's dialogs through real messages.
#include "TonekitHost.h"

#include "InstalledFiles.h"
#include "TopWindows.h"

#include <algorithm>

namespace {

// This carries the owner in and the found window out through EnumWindows's LPARAM.
struct OwnedSearch {
    HWND owner;
    HWND found;
};

// Returning FALSE stops the enumeration at the first visible window owned by search.owner.
BOOL CALLBACK VisitOwned(HWND hwnd, LPARAM param) {
    auto& search = *reinterpret_cast<OwnedSearch*>(param);
    if (::IsWindowVisible(hwnd) && ::GetWindow(hwnd, GW_OWNER) == search.owner) {
        search.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Class names longer than 63 characters are cut to fit the buffer.
std::wstring ClassName(HWND hwnd) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return name;
}

} // namespace

TonekitHost::TonekitHost(const std::wstring& function, const std::wstring& argument) {
    // The result is "\"exe\" function \"argument\"". CreateProcessW may write into its command
    // line, so a writable buffer from the string is passed.
    std::wstring commandLine = L"\"" + InstalledFile(L"tonekithost.exe") + L"\" " + function + L" \"" + argument + L"\"";
    STARTUPINFOW si = {sizeof si};
    ::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                     &m_process);
}

// A process still running after a zero wait is ended with code 99. Both handles are then closed.
TonekitHost::~TonekitHost() {
    if (!m_process.hProcess)
        return;
    if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
        ::TerminateProcess(m_process.hProcess, 99);
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

// STILL_ACTIVE is returned when no process was started or the timeout passes first.
DWORD TonekitHost::WaitForExit(DWORD timeoutMs) {
    DWORD code = STILL_ACTIVE;
    if (m_process.hProcess && ::WaitForSingleObject(m_process.hProcess, timeoutMs) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

// The do-while looks at least once, even with a zero timeout. Unsigned tick subtraction stays
// correct across a GetTickCount wrap. Only an unowned #32770 window with exactly this caption
// counts; owned boxes are left to WaitForOwnedBox.
HWND TonekitHost::WaitForDialog(const std::wstring& caption, DWORD timeoutMs) const {
    DWORD start = ::GetTickCount();
    do {
        HWND found = FindTopWindow(caption, m_process.dwProcessId);
        if (found && WindowTitle(found) == caption && ClassName(found) == L"#32770" &&
            !::GetWindow(found, GW_OWNER))
            return found;
        ::Sleep(25);
    } while (::GetTickCount() - start < timeoutMs);
    return nullptr;
}

// Every top-level window is enumerated on each pass until one visible window owned by owner
// appears or the time runs out.
HWND WaitForOwnedBox(HWND owner, DWORD timeoutMs) {
    DWORD start = ::GetTickCount();
    do {
        OwnedSearch search = {owner, nullptr};
        ::EnumWindows(VisitOwned, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        ::Sleep(25);
    } while (::GetTickCount() - start < timeoutMs);
    return nullptr;
}

std::wstring MessageBoxText(HWND box) {
    // The message box's text is its static control 0xFFFF.
    return ItemText(box, 0xFFFF);
}

// The click goes with the button's handle in lParam, as a real click does. The function then waits
// up to 400 × 25 ms for the box to be destroyed.
void AnswerBox(HWND box, int button) {
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(box, button)));
    for (int i = 0; i < 400 && ::IsWindow(box); ++i)
        ::Sleep(25);
}

// The text is read into a 512-character buffer and cut there.
std::wstring ItemText(HWND dialog, int id) {
    wchar_t text[512] = {};
    ::SendMessageW(::GetDlgItem(dialog, id), WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

// Posting returns before the dialog handles the click, so the caller can go on to wait for any box
// the handler opens. Press sends instead and returns only after the handler has run.
void Click(HWND dialog, int id) {
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

void Press(HWND dialog, int id) {
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand as a user's choice
// would raise it.
void ChooseComboItem(HWND dialog, int id, int item) {
    HWND combo = ::GetDlgItem(dialog, id);
    ::SendMessageW(combo, CB_SETCURSEL, WPARAM(item), 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
}

// LB_SETCURSEL also raises no notification, so LBN_SELCHANGE is sent explicitly.
void ChooseListItem(HWND dialog, int id, int item) {
    HWND list = ::GetDlgItem(dialog, id);
    ::SendMessageW(list, LB_SETCURSEL, WPARAM(item), 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
}

namespace {

// The count message sets how many items are read. Each item's text is read by index into a
// 512-character buffer.
std::vector<std::wstring> ItemsOf(HWND control, UINT countMessage, UINT textMessage) {
    std::vector<std::wstring> items;
    int count = int(::SendMessageW(control, countMessage, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[512] = {};
        ::SendMessageW(control, textMessage, WPARAM(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

} // namespace

std::vector<std::wstring> ComboItems(HWND dialog, int id) {
    return ItemsOf(::GetDlgItem(dialog, id), CB_GETCOUNT, CB_GETLBTEXT);
}

std::vector<std::wstring> ListItems(HWND dialog, int id) {
    return ItemsOf(::GetDlgItem(dialog, id), LB_GETCOUNT, LB_GETTEXT);
}

TableFolder::TableFolder() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // The name joins the process id and tick count, so separate processes and separately made
    // folders get different names.
    m_folder = std::wstring(temp) + L"tonekit-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
               std::to_wstring(::GetTickCount());
    ::CreateDirectoryW(m_folder.c_str(), nullptr);
}

// Attributes are reset before each delete so read-only files can go too. Only files directly
// inside are removed, then the empty folder.
TableFolder::~TableFolder() {
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((m_folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring path = m_folder + L"\\" + found.cFileName;
            ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileW(path.c_str());
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(m_folder.c_str());
}

// Directory entries, including "." and "..", are skipped. The names are sorted so comparisons do
// not depend on enumeration order.
std::vector<std::wstring> TableFolder::FileNames() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((m_folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

// A missing file gives an empty vector. The vector is trimmed to the bytes ReadFile actually
// returned.
std::vector<uint8_t> TableFolder::Read(const std::wstring& path) {
    std::vector<uint8_t> bytes;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(::GetFileSize(file, nullptr));
    DWORD read = 0;
    ::ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr);
    bytes.resize(read);
    ::CloseHandle(file);
    return bytes;
}

void TableFolder::Write(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    // CREATE_ALWAYS replaces any existing file, so the result holds only these bytes.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

uint32_t SlotAt(const std::vector<uint8_t>& file, int state, int slot) {
    // Each state spans 30 four-byte slots after byte 517, read little-endian. State 1, slot 2
    // gives 517 + 4 × 32 = 645. at() throws std::out_of_range when the file is too short.
    size_t offset = 517 + 4 * size_t(state * 30 + slot);
    return uint32_t(file.at(offset)) | uint32_t(file.at(offset + 1)) << 8 |
           uint32_t(file.at(offset + 2)) << 16 | uint32_t(file.at(offset + 3)) << 24;
}
