// The running editor of a service number.
#include "EditorInstance.h"

#include <cwctype>

namespace {

// Sent to the editor's main window by TranslationLanguageOf; its answer carries the pane's
// language in the units digit.
const UINT kDirectionQuery = 0x040C;

struct Search {
    int serviceNumber;
    HWND found;
};

// The number in the title's closing "(" n ")", or 0 without one.
int TitleNumber(const std::wstring& title) {
    if (title.empty() || title.back() != L')')
        return 0;
    size_t open = title.find_last_of(L'(');
    if (open == std::wstring::npos || open + 2 > title.size() - 1)
        return 0;
    int number = 0;
    for (size_t i = open + 1; i + 1 < title.size(); ++i) {
        if (!std::iswdigit(title[i]))
            return 0;
        number = number * 10 + (title[i] - L'0');
    }
    return number;
}

// Called by EnumWindows for each top-level window. Returning FALSE at the first title that names
// the editor and carries the wanted number stops the enumeration, so only that window is kept. A
// title without a number yields 0, so service 0 matches it.
BOOL CALLBACK Visit(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    wchar_t title[512] = {};
    ::GetWindowTextW(hwnd, title, 512);
    std::wstring text = title;
    if (text.find(L" - Twintext") != std::wstring::npos && TitleNumber(text) == search->serviceNumber) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindEditorWindow(int serviceNumber) {
    Search search = {serviceNumber, nullptr};
    ::EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int TranslationLanguageOf(HWND editor) {
    DWORD_PTR answer = 0;
    // SMTO_ABORTIFHUNG and the 10-second limit keep a hung editor from blocking the caller. A
    // failure or timeout makes SendMessageTimeoutW return 0, which gives -1.
    if (!editor || !::SendMessageTimeoutW(editor, kDirectionQuery, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer))
        return -1;
    int language = int(LRESULT(answer));
    // For example, an answer of 11 gives 1 and an answer of 10 gives 0.
    return language < 0 ? -1 : language % 10;
}

bool StartEditor(int serviceNumber, const std::wstring& directionSwitch) {
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    // Keeps everything up to and including the last backslash. Without a backslash, npos + 1 wraps
    // to 0 and the path becomes the bare "Twintext.exe".
    path.resize(path.find_last_of(L'\\') + 1);
    path += L"Twintext.exe";
    // "/DDE=" counts only at the very start of the editor's arguments.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (serviceNumber != 0)
        commandLine += L" /DDE=" + std::to_wstring(serviceNumber);
    if (!directionSwitch.empty())
        commandLine += L" " + directionSwitch;
    STARTUPINFOW si = {sizeof si};
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into the command line, so it gets the string's own writable buffer.
    // For number 3 and "/CJ" the line is the quoted path followed by " /DDE=3 /CJ".
    if (!::CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}
