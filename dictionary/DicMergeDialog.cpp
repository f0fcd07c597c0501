// "辞書合成": the choice of the two dictionaries of a merge.
#include "DicMergeDialog.h"

#include "DictionaryText.h"
#include "UserDicBrowse.h"
#include "UserDicPaths.h"
#include "resource.h"

namespace {

// Each of the three warning patterns takes the dictionary path in place of its "%s" through
// TextWith. Browse and Start both use the first two.
const wchar_t kNotADictionary[] = L"指定されたユーザー辞書(%s)はファイルの形式が正しくありません。";
const wchar_t kAssigned[] = L"使用中のユーザー辞書(%s)が指定されました。";
const wchar_t kNotAssigned[] = L"使用中でないユーザー辞書(%s)が指定されました。";

// Returns the process's current directory in the system code page, or an empty string when
// GetCurrentDirectoryW returns zero. Start passes it to CheckMergeChoice along with the two typed
// names.
std::string CurrentFolder() {
    wchar_t folder[MAX_PATH * 2] = {};
    const DWORD n = ::GetCurrentDirectoryW(MAX_PATH * 2, folder);
    return n ? BytesFromWide(folder, CP_ACP) : std::string();
}

} // namespace

CDicMergeDialog::CDicMergeDialog(HWND parent, CDictionaryHost& host)
    : CDialog(IDD_DIC_MERGE, parent), m_host(host) {
    // Each button and radio is bound to its handler. The help button and WM_HELP in OnMessage open
    // the same help page.
    OnCommand(IDC_MERGE_BROWSE_DESTINATION, [this] { Browse(IDC_MERGE_DESTINATION); });
    OnCommand(IDC_MERGE_BROWSE_SOURCE, [this] { Browse(IDC_MERGE_SOURCE); });
    OnCommand(IDC_MERGE_ASSIGNED, [this] { ShowKind(MergeKind::Assigned); });
    OnCommand(IDC_MERGE_OTHER, [this] { ShowKind(MergeKind::Other); });
    OnCommand(IDC_MERGE_START, [this] { Start(); });
    OnCommand(IDC_MERGE_HELP, [this] { m_host.ShowHelp(m_hWnd, IDD_DIC_MERGE); });
}

bool CDicMergeDialog::OnInitDialog() {
    ShowBrowseIcon(m_hWnd, IDC_MERGE_BROWSE_DESTINATION);
    ShowBrowseIcon(m_hWnd, IDC_MERGE_BROWSE_SOURCE);
    // The assigned radio can be chosen only when more than one slot is in use, and the stored kind
    // is honoured only then. With a single slot the dialog opens on other files even if the last
    // merge was of assigned dictionaries.
    const bool plural = m_host.UserDicPlural();
    ::EnableWindow(Item(IDC_MERGE_ASSIGNED), plural);
    ShowKind(plural && m_host.MergeKind() == 0 ? MergeKind::Assigned : MergeKind::Other);
    return true;
}

void CDicMergeDialog::ShowKind(MergeKind kind) {
    // Browse, Start and Kind() all read m_kind later.
    m_kind = kind;
    const bool assigned = kind == MergeKind::Assigned;
    ::CheckRadioButton(m_hWnd, IDC_MERGE_ASSIGNED, IDC_MERGE_OTHER, assigned ? IDC_MERGE_ASSIGNED : IDC_MERGE_OTHER);
    // Both combos are emptied on every switch, so text typed under the other kind is lost. In
    // assigned mode each combo then gets the non-empty assigned names, with its first entry
    // selected.
    for (int combo : {IDC_MERGE_DESTINATION, IDC_MERGE_SOURCE}) {
        HWND box = Item(combo);
        ::SendMessageW(box, CB_RESETCONTENT, 0, 0);
        ::SetWindowTextW(box, L"");
        if (!assigned)
            continue;
        for (const std::string& name : AssignedDicNames(m_host.UserDicSlots()))
            if (!name.empty())
                ::SendMessageW(box, CB_ADDSTRING, 0, LPARAM(WideFromBytes(name, CP_ACP).c_str()));
        ::SendMessageW(box, CB_SETCURSEL, 0, 0);
    }
    ::EnableWindow(Item(IDC_MERGE_BROWSE_DESTINATION), !assigned);
    ::EnableWindow(Item(IDC_MERGE_BROWSE_SOURCE), !assigned);
}

void CDicMergeDialog::Browse(int combo) {
    // Browsing starts in the folder of the combo's current text, or in the host's dictionary
    // folder when that text gives no folder.
    std::string folder = FolderOf(ItemBytes(m_hWnd, combo, CP_ACP));
    if (folder.empty())
        folder = m_host.UserDicFolder();
    std::string chosen;
    if (!BrowseForUserDic(m_hWnd, folder, chosen))
        return;
    // Under other files an assigned dictionary is refused at once. Every pick must also pass the
    // engine's check of the path without extension, and a refused pick leaves the combo's text as
    // it was.
    if (m_kind == MergeKind::Other && IsAssignedDic(chosen, m_host.UserDicSlots())) {
        Refuse(TextWith(kAssigned, chosen), combo);
        return;
    }
    if (!m_host.Engine().check(WithoutExtension(chosen).c_str())) {
        Refuse(TextWith(kNotADictionary, chosen), combo);
        return;
    }
    SetItemBytes(m_hWnd, combo, chosen, CP_ACP);
}

void CDicMergeDialog::Refuse(const std::wstring& text, int combo) {
    // Warns, then focuses the combo and selects all of its edit text so the user can retype it.
    DialogMessage(m_hWnd, text, MB_OK | MB_ICONWARNING);
    HWND box = Item(combo);
    ::SetFocus(box);
    ::SendMessageW(box, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

// Enter runs the same checks and confirmation as the start button.
void CDicMergeDialog::OnOK() { Start(); }

void CDicMergeDialog::Start() {
    const std::string destination = ItemBytes(m_hWnd, IDC_MERGE_DESTINATION, CP_ACP);
    const std::string source = ItemBytes(m_hWnd, IDC_MERGE_SOURCE, CP_ACP);
    const CDictionaryEngine& engine = m_host.Engine();
    // CheckMergeChoice decides whether there is a refusal and which combo it falls on. The
    // engine's int check is wrapped into a bool for it.
    const MergeChoice choice = CheckMergeChoice(
        destination, source, m_kind, m_host.UserDicSlots(), CurrentFolder(),
        [&engine](const std::string& base) { return engine.check(base.c_str()) != 0; });
    const int combo = choice.onSource ? IDC_MERGE_SOURCE : IDC_MERGE_DESTINATION;
    const std::string& text = choice.onSource ? source : destination;
    switch (choice.refusal) {
    case MergeRefusal::None:
        break;
    case MergeRefusal::EmptyName:
        Refuse(choice.onSource ? L"合成元の辞書名を指定して下さい" : L"合成先の辞書名を指定して下さい", combo);
        return;
    case MergeRefusal::SameNames:
        // Same names always focus the destination combo, whatever onSource says.
        Refuse(L"同一の辞書名が指定されました！", IDC_MERGE_DESTINATION);
        return;
    case MergeRefusal::NotADictionary:
        Refuse(TextWith(kNotADictionary, text), combo);
        return;
    case MergeRefusal::Assigned:
        Refuse(TextWith(kAssigned, text), combo);
        return;
    case MergeRefusal::NotAssigned:
        Refuse(TextWith(kNotAssigned, text), combo);
        return;
    }
    // Nothing is kept unless the user answers yes. Only then are m_choice, which Source() and
    // Destination() return, and the stored kind written.
    if (DialogMessage(m_hWnd, L"合成してもよろしいですか？", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_choice = choice;
    m_host.StoreMergeKind(int(m_kind));
    EndDialog(IDOK);
}

// F1 (WM_HELP) shows the same help as the help button. Returning true with result TRUE marks the
// message as handled.
bool CDicMergeDialog::OnMessage(UINT message, WPARAM, LPARAM, INT_PTR& result) {
    if (message != WM_HELP)
        return false;
    m_host.ShowHelp(m_hWnd, IDD_DIC_MERGE);
    result = TRUE;
    return true;
}
