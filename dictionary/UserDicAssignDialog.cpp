// "辞書指定": assignment and creation of the user dictionaries of the current direction.
#include "UserDicAssignDialog.h"

#include "DictionaryText.h"
#include "InputSwitch.h"
#include "UserDicBrowse.h"
#include "UserDicPaths.h"
#include "resource.h"

namespace {

// The edits and browse buttons of the three slots, indexed 0..2 in the same order as UserDicSlots.
const int kPathEdits[3] = {IDC_USERDIC_PATH1, IDC_USERDIC_PATH2, IDC_USERDIC_PATH3};
const int kBrowseButtons[3] = {IDC_USERDIC_BROWSE1, IDC_USERDIC_BROWSE2, IDC_USERDIC_BROWSE3};
// Passed to EM_LIMITTEXT, so a typed path stays at most 260 characters.
constexpr int kPathLimit = 260;

// True only when the lookup fails with file or path not found. Any other failure, such as denied
// access, counts as present and goes on to the engine's check.
bool FileIsAbsent(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(WideFromBytes(path, CP_ACP).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace

CUserDicAssignDialog::CUserDicAssignDialog(HWND parent, CDictionaryHost& host)
    : CDialog(IDD_USERDIC_ASSIGN, parent), m_host(host) {
    // slot is captured by value, so each button browses its own slot.
    for (int slot = 0; slot < 3; ++slot)
        OnCommand(UINT(kBrowseButtons[slot]), [this, slot] { Browse(slot); });
    OnCommand(IDC_USERDIC_HELP, [this] { m_host.ShowHelp(m_hWnd, IDD_USERDIC_ASSIGN); });
}

bool CUserDicAssignDialog::OnInitDialog() {
    // The title names the current direction.
    const bool cj = m_host.Direction() == kChineseToJapanese;
    ::SetWindowTextW(m_hWnd, cj ? L"辞書指定（中日）" : L"辞書指定（日中）");
    const CDictionaryEngine& engine = m_host.Engine();
    const std::array<std::string, 3> slots = m_host.UserDicSlots();
    for (int slot = 0; slot < 3; ++slot) {
        ::SendMessageW(Item(kPathEdits[slot]), EM_LIMITTEXT, kPathLimit, 0);
        ShowBrowseIcon(m_hWnd, kBrowseButtons[slot]);
        // A stored slot is shown with ".DIC" appended to its base path. OnOK strips the extension
        // again before storing.
        const std::string& path = slots[size_t(slot)];
        if (path.empty())
            continue;
        // A dictionary gone since it was stored is dropped without a word.
        if (engine.check(path.c_str()))
            SetItemBytes(m_hWnd, kPathEdits[slot], path + ".DIC", CP_ACP);
        else
            m_host.StoreUserDicSlot(slot, "");
    }
    // Input switching happens only when the host has an input system.
    if (IInputSystem* system = m_host.InputSystem())
        SwitchDialogInput(*system, m_host.CurrentInputSettings(), m_hWnd, true);
    return true;
}

void CUserDicAssignDialog::Browse(int slot) {
    // The pick is not checked here; OnOK checks every slot.
    std::string folder = FolderOf(ItemBytes(m_hWnd, kPathEdits[slot], CP_ACP));
    if (folder.empty())
        folder = m_host.UserDicFolder();
    std::string chosen;
    if (BrowseForUserDic(m_hWnd, folder, chosen))
        SetItemBytes(m_hWnd, kPathEdits[slot], chosen, CP_ACP);
}

bool CUserDicAssignDialog::CheckPath(const std::string& text) {
    // An empty slot is accepted and is stored as empty.
    if (text.empty())
        return true;
    if (!IsFullDicPath(text)) {
        DialogMessage(m_hWnd, L"フルパス名で指定して下さい", MB_OK | MB_ICONWARNING);
        return false;
    }
    const std::string base = WithoutExtension(text);
    const CDictionaryEngine& engine = m_host.Engine();
    // An existing file must pass the engine's check on the path without extension. An absent one
    // may be created after a yes.
    if (!FileIsAbsent(text)) {
        if (engine.check(base.c_str()))
            return true;
        DialogMessage(m_hWnd, TextWith(L"指定されたユーザー辞書(%s)はファイルの形式が正しくありません。", text),
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    if (DialogMessage(m_hWnd, TextWith(L"辞書(%s)が存在しません！\n新規作成しますか？", text),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // The wait cursor is shown while the engine creates the file. create returns 0 on success; any
    // other value is treated as failure.
    HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    const int32_t created = engine.create(base.c_str());
    ::SetCursor(previous);
    if (created != 0) {
        DialogMessage(m_hWnd, L"辞書が作成できません！", MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void CUserDicAssignDialog::FocusSlot(int slot) {
    HWND edit = Item(kPathEdits[slot]);
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
}

void CUserDicAssignDialog::OnOK() {
    std::array<std::string, 3> texts;
    int inUse = 0;
    // Slots are checked in order, and the first failure focuses its edit and stops OK. A
    // dictionary created by CheckPath stays on disk even if a later slot or the duplicate check
    // stops OK.
    for (int slot = 0; slot < 3; ++slot) {
        texts[size_t(slot)] = ItemBytes(m_hWnd, kPathEdits[slot], CP_ACP);
        if (!CheckPath(texts[size_t(slot)])) {
            FocusSlot(slot);
            return;
        }
        // Counts the non-empty slots, e.g. "A.DIC", "" and "B.DIC" give 2.
        inUse += !texts[size_t(slot)].empty();
    }
    // DuplicateSlot gives the slot to focus, or a negative value when all names differ.
    const int duplicate = DuplicateSlot(texts);
    if (duplicate >= 0) {
        DialogMessage(m_hWnd, L"辞書が重複しています", MB_OK | MB_ICONWARNING);
        FocusSlot(duplicate);
        return;
    }
    // All three slots are stored, empty ones included, and only after every check has passed.
    for (int slot = 0; slot < 3; ++slot)
        m_host.StoreUserDicSlot(slot, WithoutExtension(texts[size_t(slot)]));
    m_slotsInUse = inUse;
    EndDialog(IDOK);
}

// F1 (WM_HELP) opens the same help as the help button, and is marked as handled.
bool CUserDicAssignDialog::OnMessage(UINT message, WPARAM, LPARAM, INT_PTR& result) {
    if (message != WM_HELP)
        return false;
    m_host.ShowHelp(m_hWnd, IDD_USERDIC_ASSIGN);
    result = TRUE;
    return true;
}
