// The browse buttons of the dictionary dialogs.
#include "UserDicBrowse.h"

#include "DictionaryText.h"
#include "resource.h"

#include <commdlg.h>

#include <vector>

// The icon is loaded at 16 by 16 with LR_SHARED, so the system owns it and it is never destroyed
// here. If loading fails, the button is left as it was.
void ShowBrowseIcon(HWND dialog, int buttonId) {
    HANDLE icon = ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_BROWSE), IMAGE_ICON, 16, 16,
                               LR_SHARED);
    if (icon)
        ::SendDlgItemMessageW(dialog, buttonId, BM_SETIMAGE, IMAGE_ICON, LPARAM(icon));
}

bool BrowseForUserDic(HWND owner, const std::string& initialFolder, std::string& chosen) {
    const std::wstring folder = WideFromBytes(initialFolder, CP_ACP);
    // The buffer is zero-filled, so the dialog opens with no file name. nMaxFile passes the same
    // count of wide characters.
    std::vector<wchar_t> file(MAX_PATH * 2, L'\0');
    static const wchar_t kFilter[] = L"ユーザー辞書ﾌｧｲﾙ(*.dic)\0*.dic\0All Files (*.*)\0*.*\0";
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = kFilter;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = DWORD(file.size());
    // An empty folder leaves lpstrInitialDir null, so the dialog picks its own starting folder.
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    ofn.lpstrTitle = L"ユーザー辞書ファイル名指定";
    ofn.lpstrDefExt = L"dic";
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    // The file dialog moves the process's current folder; it is put back afterwards.
    wchar_t current[MAX_PATH * 2] = {};
    // kept is zero when the current folder could not be read, and then nothing is put back
    // afterwards.
    const DWORD kept = ::GetCurrentDirectoryW(MAX_PATH * 2, current);
    const BOOL done = ::GetOpenFileNameW(&ofn);
    if (kept)
        ::SetCurrentDirectoryW(current);
    if (!done)
        return false;
    // The chosen wide path comes back in the ANSI code page.
    chosen = BytesFromWide(file.data(), CP_ACP);
    return true;
}
