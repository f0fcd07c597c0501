// The key table dialog: which keys trigger each function of the input method, per input state.
#include "KeyCustomDlg.h"

#include "InputStates.h"
#include "KeyNames.h"
#include "TableFileStore.h"
#include "TablePath.h"
#include "TonekitIds.h"

namespace {

// The wide string made by WideOf932 is a temporary that lives until the end of the full statement,
// so the pointer stays valid for the whole synchronous SendMessageW call.
void AddString(HWND control, UINT message, const std::string& text) {
    ::SendMessageW(control, message, 0, reinterpret_cast<LPARAM>(WideOf932(text).c_str()));
}

// Closes the version box with the pressed button's ID as its result. It reports TRUE only for
// WM_INITDIALOG, so the dialog manager sets the default focus, and FALSE for everything else, so
// default handling applies.
INT_PTR CALLBACK VersionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
        ::EndDialog(dialog, LOWORD(wParam));
    return message == WM_INITDIALOG;
}

} // namespace

CKeyCustomDlg::CKeyCustomDlg(HWND owner, const std::string& tablePath, const KeySlots& slots)
    : CModalDialog(IDD_KEY_CUSTOM, owner), m_tablePath(tablePath), m_table(slots) {}

// A list box does not own a font given through WM_SETFONT, so the dialog frees the one it created
// in OnInitDialog.
CKeyCustomDlg::~CKeyCustomDlg() {
    if (m_listFont)
        ::DeleteObject(m_listFont);
}

bool CKeyCustomDlg::OnInitDialog() {
    // LoadStringW with a buffer size of 0 stores a read-only pointer into the resource rather than
    // copying. That text is not null-terminated, which is why the item is built from the returned
    // length.
    AddVersionMenuItem();
    // The rows line up their "|" only in a fixed-pitch font.
    m_listFont = ::CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
    ::SendMessageW(Item(IDC_FUNCTION_LIST), WM_SETFONT, reinterpret_cast<WPARAM>(m_listFont),
                   FALSE);
    ::SendMessageW(Item(IDC_FUNCTION_LIST), LB_SETHORIZONTALEXTENT, 720, 0);
    // The combo box positions follow the state numbers, so CB_GETCURSEL can be passed straight to
    // SelectState.
    for (int state = 0; state < kInputStateCount; ++state)
        AddString(Item(IDC_INPUT_STATE), CB_ADDSTRING, InputStateName(state));
    ShowKeyTypeName();
    ::SendMessageW(Item(IDC_INPUT_STATE), CB_SETCURSEL, 0, 0);
    SelectState(0);
    // The functions are what the user came for, not the read-only type name.
    ::SetFocus(Item(IDC_FUNCTION_LIST));
    // Returning false follows the WM_INITDIALOG rule for a dialog that has set its own focus, so
    // the function list keeps it.
    return false;
}

void CKeyCustomDlg::AddVersionMenuItem() {
    wchar_t* text = nullptr;
    int length =
        ::LoadStringW(TonekitModule(), IDS_VERSION_MENU, reinterpret_cast<LPWSTR>(&text), 0);
    HMENU menu = ::GetSystemMenu(m_hWnd, FALSE);
    if (length <= 0 || !menu)
        return;
    std::wstring item(text, size_t(length));
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, IDM_VERSION_FIRST, item.c_str());
}

void CKeyCustomDlg::ShowKeyTypeName() {
    std::string name = SplitPath(m_tablePath).name;
    ::SetDlgItemTextW(m_hWnd, IDC_KEY_TYPE_NAME, WideOf932(name).c_str());
    // The input method's own types can be looked at but not changed.
    bool editable = !IsBuiltInKeyType(name);
    for (int id : {IDC_CHANGE_KEY, IDC_ADD_KEY, IDC_DELETE_KEY})
        ::EnableWindow(Item(id), editable);
}

void CKeyCustomDlg::OnCommand(int id, int code) {
    switch (id) {
    case IDC_INPUT_STATE:
        if (code == CBN_SELCHANGE)
            SelectState(int(::SendMessageW(Item(IDC_INPUT_STATE), CB_GETCURSEL, 0, 0)));
        break;
    case IDC_FUNCTION_LIST:
        if (code == LBN_SELCHANGE)
            SelectFunction(int(::SendMessageW(Item(IDC_FUNCTION_LIST), LB_GETCURSEL, 0, 0)));
        break;
    case IDC_ASSIGNED_KEYS:
        if (code == LBN_SELCHANGE)
            SelectAssignedKey(int(::SendMessageW(Item(IDC_ASSIGNED_KEYS), LB_GETCURSEL, 0, 0)));
        break;
    case IDC_SHIFT:
    case IDC_CTRL:
        if (code == BN_CLICKED) {
            // Both boxes are read whichever one was clicked, so m_shift and m_ctrl always mirror
            // the screen.
            m_shift = ::IsDlgButtonChecked(m_hWnd, IDC_SHIFT) == BST_CHECKED;
            m_ctrl = ::IsDlgButtonChecked(m_hWnd, IDC_CTRL) == BST_CHECKED;
        }
        break;
    case IDC_CHANGE_KEY:
        if (code == BN_CLICKED)
            ChangeKey();
        break;
    case IDC_ADD_KEY:
        if (code == BN_CLICKED)
            AddKey();
        break;
    case IDC_DELETE_KEY:
        if (code == BN_CLICKED)
            DeleteKey();
        break;
    }
}

bool CKeyCustomDlg::OnMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) {
    // The system uses the low four bits of a WM_SYSCOMMAND wParam, so they are masked off before
    // the range test.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) >= IDM_VERSION_FIRST &&
        (wParam & 0xFFF0) <= IDM_VERSION_LAST) {
        ::DialogBoxParamW(TonekitModule(), MAKEINTRESOURCEW(IDD_TONEKIT_VERSION), m_hWnd,
                          VersionDialogProc, 0);
        result = 0;
        return true;
    }
    return false;
}

void CKeyCustomDlg::SelectState(int state) {
    m_state = state;
    // No function is selected in the new state, so SelectedSlot has no row until the user picks
    // one. The key lists and chooser are cleared because they belonged to the old state's
    // function.
    m_function = -1;
    HWND functions = Item(IDC_FUNCTION_LIST);
    ::SendMessageW(functions, LB_RESETCONTENT, 0, 0);
    ::SendMessageW(Item(IDC_ASSIGNED_KEYS), LB_RESETCONTENT, 0, 0);
    ::SendMessageW(Item(IDC_KEY_CHOOSER), CB_RESETCONTENT, 0, 0);
    // Rows are mapped to slots through SlotOfRow, so a row number is not used as a slot index
    // directly.
    for (int row = 0; row < VisibleFunctionCount(state); ++row)
        AddString(
            functions, LB_ADDSTRING,
            FunctionRowText(FunctionName(state, row), m_table.Slot(state, SlotOfRow(state, row))));
}

void CKeyCustomDlg::SelectFunction(int row) {
    m_function = row;
    HWND assigned = Item(IDC_ASSIGNED_KEYS);
    HWND chooser = Item(IDC_KEY_CHOOSER);
    ::SendMessageW(assigned, LB_RESETCONTENT, 0, 0);
    ::SendMessageW(chooser, CB_RESETCONTENT, 0, 0);
    ::CheckDlgButton(m_hWnd, IDC_SHIFT, BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_CTRL, BST_UNCHECKED);
    // The check boxes and their members are reset together so that ChosenKeyByte never combines
    // stale modifiers with a new function.
    m_shift = m_ctrl = false;
    if (SelectedSlot() < 0)
        return;
    for (uint8_t key : AssignedKeys(SelectedSlotValue()))
        AddString(assigned, LB_ADDSTRING, KeyByteName(key));
    // The chooser is filled in KeyChooserCodes order, so a chooser position indexes that list,
    // which ChosenKeyByte relies on.
    for (int code : KeyChooserCodes())
        AddString(chooser, CB_ADDSTRING, KeyCodeName(code));
}

void CKeyCustomDlg::SelectAssignedKey(int position) {
    std::vector<uint8_t> keys = AssignedKeys(SelectedSlotValue());
    // LB_GETCURSEL returns -1 when nothing is selected, and the list may be out of step with the
    // slot, so both ends are checked.
    if (position < 0 || position >= int(keys.size()))
        return;
    uint8_t key = keys[position];
    // Loading the key's modifiers and code into the controls lets Change start from the existing
    // key.
    m_shift = HasShift(key);
    m_ctrl = HasCtrl(key);
    ::CheckDlgButton(m_hWnd, IDC_SHIFT, m_shift ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_CTRL, m_ctrl ? BST_CHECKED : BST_UNCHECKED);
    ::SendMessageW(Item(IDC_KEY_CHOOSER), CB_SETCURSEL,
                   WPARAM(ChooserPositionOfCode(KeyCodeOf(key))), 0);
}

uint8_t CKeyCustomDlg::ChosenKeyByte() const {
    int position = int(::SendMessageW(Item(IDC_KEY_CHOOSER), CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL returns -1 with no selection. The 0 returned here is what the three edit
    // commands take as "no key chosen".
    if (position < 0 || position >= kChooserKeyCount)
        return 0;
    return MakeKeyByte(KeyChooserCodes()[position], m_shift, m_ctrl);
}

void CKeyCustomDlg::ChangeKey() {
    uint8_t key = ChosenKeyByte();
    if (!key)
        return Warn("変更するキーが選択されていません");
    int position = int(::SendMessageW(Item(IDC_ASSIGNED_KEYS), LB_GETCURSEL, 0, 0));
    // A change needs both a new key from the chooser and the assigned key it replaces.
    if (position < 0 || SelectedSlot() < 0)
        return Warn("変更の対象のキーが選択されていません");
    // The row is redrawn only when the table accepted the edit. A refused edit has already been
    // reported by Refuse.
    if (!Refuse(m_table.ReplaceKey(m_state, SelectedSlot(), position, key)))
        RefreshFunction();
}

void CKeyCustomDlg::AddKey() {
    uint8_t key = ChosenKeyByte();
    if (!key || SelectedSlot() < 0)
        return Warn("追加するキーが選択されていません");
    if (!Refuse(m_table.AddKey(m_state, SelectedSlot(), key)))
        RefreshFunction();
}

void CKeyCustomDlg::DeleteKey() {
    int position = int(::SendMessageW(Item(IDC_ASSIGNED_KEYS), LB_GETCURSEL, 0, 0));
    if (position < 0 || SelectedSlot() < 0)
        return Warn("削除するキーが選択されていません");
    if (!Refuse(m_table.RemoveKey(m_state, SelectedSlot(), position)))
        RefreshFunction();
}

// Returns true when the edit was refused. Each named failure shows its own warning; a value
// outside the listed cases is refused without a message.
bool CKeyCustomDlg::Refuse(KeyEdit edit) {
    switch (edit) {
    case KeyEdit::Done:
        return false;
    case KeyEdit::TooManyKeys:
        Warn("登録できるキーは３つまでです");
        return true;
    case KeyEdit::KeyInUse:
        Warn("このキーの割り当ては他で使用されています");
        return true;
    case KeyEdit::NoSuchKey:
        Warn("変更の対象のキーが選択されていません");
        return true;
    }
    return true;
}

void CKeyCustomDlg::Warn(const char* text) {
    ShowMessage(m_hWnd, text, kCaption, MB_OK | MB_ICONEXCLAMATION);
}

void CKeyCustomDlg::RefreshFunction() {
    HWND functions = Item(IDC_FUNCTION_LIST);
    // m_function is used as the list box index. After a successful edit it is a valid row, because
    // each edit command first requires SelectedSlot to be non-negative.
    int row = m_function;
    ::SendMessageW(functions, LB_DELETESTRING, WPARAM(row), 0);
    ::SendMessageW(
        functions, LB_INSERTSTRING, WPARAM(row),
        reinterpret_cast<LPARAM>(
            WideOf932(FunctionRowText(FunctionName(m_state, row), SelectedSlotValue())).c_str()));
    ::SendMessageW(functions, LB_SETCURSEL, WPARAM(row), 0);
    // Only the assigned keys are reloaded. The chooser and check boxes keep the user's choice for
    // further edits.
    HWND assigned = Item(IDC_ASSIGNED_KEYS);
    ::SendMessageW(assigned, LB_RESETCONTENT, 0, 0);
    for (uint8_t key : AssignedKeys(SelectedSlotValue()))
        AddString(assigned, LB_ADDSTRING, KeyByteName(key));
}

// Callers take a negative result as "no function selected".
int CKeyCustomDlg::SelectedSlot() const {
    return SlotOfRow(m_state, m_function);
}

uint32_t CKeyCustomDlg::SelectedSlotValue() const {
    int slot = SelectedSlot();
    // With no slot selected, 0 stands in as the slot value and the table is not read.
    return slot < 0 ? 0 : m_table.Slot(m_state, slot);
}

// Every state's slots are saved together, not only the state on screen.
void CKeyCustomDlg::OnOK() {
    // A table that keeps its old contents leaves the dialog open: the edits are not lost.
    if (SaveTable(m_hWnd, m_tablePath, TableKind::Keys, PayloadOfKeySlots(m_table.Slots())))
        EndDialog(IDOK);
}
