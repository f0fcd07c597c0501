// The double-pinyin dialog: the initial and finals of each of 30 keys, on a keyboard of buttons.
#include "SoupinKeyDlg.h"

#include "SoupinKeyButton.h"
#include "TableFileStore.h"
#include "TonekitIds.h"

namespace {

int IdOfRow(int row) {
    return IDC_FIRST_SOUPIN_KEY + row;
}

LRESULT Send(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageW(control, message, wParam, lParam);
}

// The entry's item data holds the list index, so ChosenIndex and SelectSecondFinal read the index
// back from it and not from the entry's position; the wide text lives until the end of the full
// expression, past the send.
int AddEntry(HWND chooser, const char* spelling, int value) {
    int position =
        int(Send(chooser, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideOf932(spelling).c_str())));
    Send(chooser, CB_SETITEMDATA, WPARAM(position), LPARAM(value));
    return position;
}

} // namespace

CSoupinKeyDlg::CSoupinKeyDlg(HWND owner, const std::string& tablePath, const SoupinKeys& keys)
    : CModalDialog(IDD_SOUPIN_KEY, owner), m_tablePath(tablePath), m_keys(keys) {}

// Conflicts are worked out for every key before the first paint; the choosers stay disabled until
// a key is clicked.
bool CSoupinKeyDlg::OnInitDialog() {
    FillChoosers();
    for (int row = 0; row < kSoupinKeyCount; ++row)
        m_conflicts[row] = IsAmbiguous(m_keys[row]);
    EnableChoosers(false);
    return true;
}

void CSoupinKeyDlg::FillChoosers() {
    for (int initial = 0; initial < kInitialCount; ++initial)
        AddEntry(Item(IDC_INITIAL), InitialSpelling(initial), initial);
    // Both final choosers get the full list here; whenever a key is selected, RebuildSecondFinals
    // replaces the second one's entries.
    for (int final = 0; final < kFinalCount; ++final) {
        AddEntry(Item(IDC_FIRST_FINAL), FinalSpelling(final), final);
        AddEntry(Item(IDC_SECOND_FINAL), FinalSpelling(final), final);
    }
}

void CSoupinKeyDlg::EnableChoosers(bool enable) {
    for (int id : {IDC_INITIAL, IDC_FIRST_FINAL, IDC_SECOND_FINAL})
        ::EnableWindow(Item(id), enable);
}

void CSoupinKeyDlg::OnCommand(int id, int code) {
    // Key buttons map to rows by their offset from the first one, e.g. id 1020 is row 6.
    if (id >= IDC_FIRST_SOUPIN_KEY && id <= IDC_LAST_SOUPIN_KEY) {
        if (code == BN_CLICKED)
            SelectKey(id - IDC_FIRST_SOUPIN_KEY);
        return;
    }
    switch (id) {
    case IDC_INITIAL:
        if (code == CBN_SELCHANGE)
            ChooseInitial();
        break;
    case IDC_FIRST_FINAL:
        if (code == CBN_SELCHANGE)
            ChooseFirstFinal();
        break;
    case IDC_SECOND_FINAL:
        if (code == CBN_SELCHANGE)
            ChooseSecondFinal();
        break;
    case IDC_K_TYPE_PRESET:
        if (code == BN_CLICKED)
            LoadPreset(KTypePreset());
        break;
    case IDC_M_TYPE_PRESET:
        if (code == BN_CLICKED)
            LoadPreset(MTypePreset());
        break;
    }
}

// Paints only the owner-drawn key buttons; WM_DRAWITEM from any other control falls through as
// unhandled.
bool CSoupinKeyDlg::OnMessage(UINT message, WPARAM, LPARAM lParam, INT_PTR& result) {
    if (message != WM_DRAWITEM)
        return false;
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    int row = int(item.CtlID) - IDC_FIRST_SOUPIN_KEY;
    if (row < 0 || row >= kSoupinKeyCount)
        return false;
    DrawSoupinKey(item, kSoupinKeyCharacters[row], m_keys[row], row == m_selectedRow,
                  m_conflicts[row]);
    result = TRUE;
    return true;
}

void CSoupinKeyDlg::ReleaseAllKeys() {
    // The old row is cleared before its button is invalidated, so the later repaint draws it
    // unpressed.
    int previous = m_selectedRow;
    m_selectedRow = -1;
    if (previous >= 0)
        ::InvalidateRect(Item(IdOfRow(previous)), nullptr, FALSE);
}

// ReleaseAllKeys repaints the previously selected key as unpressed, and setting m_selectedRow
// afterwards makes OnMessage draw the new key pressed.
void CSoupinKeyDlg::SelectKey(int row) {
    ReleaseAllKeys();
    EnableChoosers(true);
    m_selectedRow = row;
    ::InvalidateRect(Item(IdOfRow(row)), nullptr, FALSE);
    // Punctuation keys carry finals only.
    ::EnableWindow(Item(IDC_INITIAL), !CarriesFinalsOnly(row));
    const SoupinKey& key = m_keys[row];
    Send(Item(IDC_INITIAL), CB_SETCURSEL, key.initial);
    Send(Item(IDC_FIRST_FINAL), CB_SETCURSEL, key.firstFinal);
    // The second-final chooser is rebuilt for this key's first final before its second final is
    // picked, because its entries depend on the first final.
    RebuildSecondFinals(key.firstFinal);
    SelectSecondFinal(key.secondFinal);
}

// Entry 0 always heads the list, so a key can be left without a second final; when the first final
// has no candidates, that entry alone remains and the chooser is disabled.
void CSoupinKeyDlg::RebuildSecondFinals(int firstFinal) {
    HWND chooser = Item(IDC_SECOND_FINAL);
    Send(chooser, CB_RESETCONTENT);
    AddEntry(chooser, FinalSpelling(0), 0);
    std::vector<int> candidates = SecondFinalCandidates(firstFinal);
    for (int final : candidates)
        AddEntry(chooser, FinalSpelling(final), final);
    ::EnableWindow(chooser, !candidates.empty());
}

void CSoupinKeyDlg::SelectSecondFinal(int final) {
    // By the entry's final, not by its spelling: "i" must not pick "ia" or "in".
    HWND chooser = Item(IDC_SECOND_FINAL);
    int count = int(Send(chooser, CB_GETCOUNT));
    int found = -1;
    // Stops at the first match; with no match found stays -1, and CB_SETCURSEL with -1 clears the
    // selection.
    for (int position = 0; position < count && found < 0; ++position)
        if (int(Send(chooser, CB_GETITEMDATA, WPARAM(position))) == final)
            found = position;
    Send(chooser, CB_SETCURSEL, WPARAM(found));
}

int CSoupinKeyDlg::ChosenIndex(int chooserId) const {
    int position = int(Send(Item(chooserId), CB_GETCURSEL));
    return position < 0 ? -1 : int(Send(Item(chooserId), CB_GETITEMDATA, WPARAM(position)));
}

void CSoupinKeyDlg::ChooseInitial() {
    int initial = ChosenIndex(IDC_INITIAL);
    // A key that carries finals only ignores an initial even if the chooser reports one.
    if (m_selectedRow < 0 || CarriesFinalsOnly(m_selectedRow) || initial < 0)
        return;
    m_keys[m_selectedRow].initial = uint8_t(initial);
    KeyChanged(m_selectedRow);
}

void CSoupinKeyDlg::ChooseFirstFinal() {
    int final = ChosenIndex(IDC_FIRST_FINAL);
    if (m_selectedRow < 0 || final < 0)
        return;
    // The old second final may not be a candidate for the new first final, so it is reset to entry
    // 0 both in the chooser and in the key.
    RebuildSecondFinals(final);
    Send(Item(IDC_SECOND_FINAL), CB_SETCURSEL, 0);
    m_keys[m_selectedRow].secondFinal = 0;
    m_keys[m_selectedRow].firstFinal = uint8_t(final);
    KeyChanged(m_selectedRow);
}

void CSoupinKeyDlg::ChooseSecondFinal() {
    int final = ChosenIndex(IDC_SECOND_FINAL);
    if (m_selectedRow < 0 || final < 0)
        return;
    m_keys[m_selectedRow].secondFinal = uint8_t(final);
    KeyChanged(m_selectedRow);
}

// Called after every change to a key so that its conflict face stays in step with its values.
void CSoupinKeyDlg::KeyChanged(int row) {
    m_conflicts[row] = IsAmbiguous(m_keys[row]);
    ::InvalidateRect(Item(IdOfRow(row)), nullptr, FALSE);
}

// The selection is dropped and the choosers disabled because they would still show the previous
// key's values; every row is then rechecked and repainted.
void CSoupinKeyDlg::LoadPreset(const SoupinKeys& preset) {
    m_keys = preset;
    ReleaseAllKeys();
    EnableChoosers(false);
    for (int row = 0; row < kSoupinKeyCount; ++row)
        KeyChanged(row);
}

void CSoupinKeyDlg::OnOK() {
    // A single conflicting key blocks saving and keeps the dialog open.
    for (bool conflict : m_conflicts) {
        if (conflict) {
            ShowMessage(m_hWnd, "韻母の組み合わせが矛盾しています。", nullptr, MB_OK);
            return;
        }
    }
    // On failure SaveTable has already shown its message, and the dialog stays open for another
    // try.
    if (SaveTable(m_hWnd, m_tablePath, TableKind::Soupin, PayloadOfSoupinKeys(m_keys)))
        EndDialog(IDOK);
}
