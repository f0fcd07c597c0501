// The new input type dialog: a copy of an existing key table under a new name.
#include "KeyTypeCreateDlg.h"

#include "TableFileStore.h"
#include "TonekitIds.h"

#include <commdlg.h>

#include <vector>

namespace {

constexpr int kLongestName = 260;

// The source's bytes, through a temporary file, to a new table; false when any step fails, with
// nothing left behind.
bool CopyToNewTable(const std::wstring& source, const std::wstring& target) {
    TableBytes contents;
    if (ReadTableFile(source, contents) != TableRead::Read)
        return false;
    return !FileExists(target) && ReplaceTableFile(target, contents) == TableWrite::Written;
}

} // namespace

CKeyTypeCreateDlg::CKeyTypeCreateDlg(HWND owner, const std::string& sourcePath)
    : CModalDialog(IDD_KEY_TYPE_CREATE, owner) {
    SetSource(sourcePath);
}

CKeyTypeCreateDlg::~CKeyTypeCreateDlg() {
    // The library stays loaded between calls, so each call gives back what it took.
    if (m_browseIcon)
        ::DestroyIcon(m_browseIcon);
}

bool CKeyTypeCreateDlg::OnInitDialog() {
    SetSource(m_sourcePath);
    m_browseIcon = static_cast<HICON>(
        ::LoadImageW(TonekitModule(), MAKEINTRESOURCEW(IDI_BROWSE), IMAGE_ICON, 16, 16, 0));
    ::SendMessageW(Item(IDC_BROWSE_SOURCE), BM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(m_browseIcon));
    ::SendMessageW(Item(IDC_NEW_TYPE_NAME), EM_LIMITTEXT, kLongestName, 0);
    // The new name is all there is to type.
    ::SetFocus(Item(IDC_NEW_TYPE_NAME));
    return false;
}

void CKeyTypeCreateDlg::SetSource(const std::string& path) {
    m_sourcePath = path;
    m_source = SplitPath(path);
    if (m_hWnd)
        ::SetDlgItemTextW(m_hWnd, IDC_SOURCE_TYPE, WideOf932(m_source.name).c_str());
}

void CKeyTypeCreateDlg::OnCommand(int id, int code) {
    if (id == IDC_BROWSE_SOURCE && code == BN_CLICKED)
        BrowseForSource();
}

void CKeyTypeCreateDlg::BrowseForSource() {
    std::wstring filter = WideOf932("入力タイプ (*.ktb)|*.ktb|全ファイル (*.*)|*.*||");
    for (wchar_t& c : filter)
        if (c == L'|')
            c = L'\0';
    std::vector<wchar_t> file(MAX_PATH * 2, L'\0');
    std::wstring initial = WideOf932(m_source.name + m_source.extension);
    initial.copy(file.data(), file.size() - 1);
    std::wstring folder = WideOf932(m_source.drive + m_source.folder);
    std::wstring extension =
        WideOf932(m_source.extension.empty() ? "" : m_source.extension.substr(1));
    OPENFILENAMEW dialog = {sizeof dialog};
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER;
    if (::GetOpenFileNameW(&dialog))
        SetSource(NarrowOf932(file.data()));
}

void CKeyTypeCreateDlg::Warn(const char* text) {
    // These messages sound the asterisk, not the exclamation of their icon.
    ::MessageBeep(MB_ICONASTERISK);
    ::MessageBoxW(m_hWnd, WideOf932(text).c_str(), WideOf932(kCaption).c_str(),
                  MB_OK | MB_ICONEXCLAMATION);
}

void CKeyTypeCreateDlg::OnOK() {
    wchar_t entry[kLongestName + 1] = {};
    ::GetDlgItemTextW(m_hWnd, IDC_NEW_TYPE_NAME, entry, kLongestName + 1);
    std::string typed = NarrowOf932(entry);
    if (typed.empty())
        return Warn("新規作成のファイル名が入力されていません");
    // Only a name: the new type stands beside its source.
    std::string name = SplitPath(typed).name;
    ::SetDlgItemTextW(m_hWnd, IDC_NEW_TYPE_NAME, WideOf932(name).c_str());
    if (name.empty())
        return Warn("新規作成のファイル名が入力されていません");
    std::string newPath = m_source.drive + m_source.folder + name + m_source.extension;
    std::wstring target = WideOf932(newPath);
    if (FileExists(target))
        return Warn("新規作成のファイル名がすでに存在します");
    if (::MessageBoxW(m_hWnd, WideOf932("新しい入力タイプを作成します").c_str(),
                      WideOf932(kCaption).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!CopyToNewTable(WideOf932(m_sourcePath), target))
        return Warn("新しい入力タイプを作成できません");
    EndDialog(IDOK);
}
