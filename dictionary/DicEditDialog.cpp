// "辞書編集": opening, the dictionaries and the list of entries, selection, deletion, order and
// the character conversion. Registration is in DicEditRegister.cpp.
#include "DicEditDialog.h"

#include "ControllerBusy.h"
#include "DictionaryText.h"
#include "EditControl.h"
#include "EntryFields.h"
#include "InputSwitch.h"
#include "PartOfSpeech.h"
#include "resource.h"

#include <commctrl.h>

#include <cstring>

namespace {

// Number of records the buffer holds before the first lookup. FillList grows the buffer when the
// engine reports more matches, and a deletion never shrinks it below this many records.
constexpr int kInitialCapacity = 10;
// Private message posted by the source field's change notifications. m_refillPending keeps at most
// one of them in the queue, so a burst of edits refills the list only once.
constexpr UINT kRefillList = WM_APP + 0x31;  // the source changed: the list follows

// Converts bytes in the given code page to UTF-16 for the list view and combo box controls.
std::wstring Wide(const std::string& text, UINT codePage) { return WideFromBytes(text, codePage); }

// Inserts a text column of the given pixel width into the list view at position index.
void AddColumn(HWND list, int index, const wchar_t* title, int width) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(title);
    column.cx = width;
    ::SendMessageW(list, LVM_INSERTCOLUMNW, WPARAM(index), LPARAM(&column));
}

// Sets the text of one cell of an existing row. Column 0 is the item itself; higher columns are
// subitems.
void SetCell(HWND list, int row, int column, const std::wstring& text) {
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    ::SendMessageW(list, LVM_SETITEMTEXTW, WPARAM(row), LPARAM(&item));
}

} // namespace

// Binds every button and notification to its handler before the window exists. None of these
// handlers runs until the dialog is created.
CDicEditDialog::CDicEditDialog(HWND parent, CDictionaryHost& host, std::string initialWord,
                               std::function<void()> closed)
    : CDialog(IDD_DIC_EDIT, parent), m_host(host), m_initialWord(std::move(initialWord)),
      m_closed(std::move(closed)) {
    OnCommand(IDC_DICEDIT_REGISTER, [this] { Register(); });
    OnCommand(IDC_DICEDIT_SELECT, [this] { LoadSelectedEntry(); });
    OnCommand(IDC_DICEDIT_DELETE, [this] { DeleteSelectedEntry(); });
    OnCommand(IDC_DICEDIT_UP, [this] { MoveSelectedEntry(-1); });
    OnCommand(IDC_DICEDIT_DOWN, [this] { MoveSelectedEntry(1); });
    OnCommand(IDC_DICEDIT_CONVERT, [this] { ConvertSourceCharacters(); });
    OnCommand(IDC_DICEDIT_HELP, [this] { m_host.ShowHelp(m_hWnd, IDD_DIC_EDIT); });
    // A new dictionary choice first refreshes that dictionary's count. Only if the engine answers
    // without an error is the list refilled for the current source word; otherwise the old rows
    // stay.
    OnNotify(IDC_DICEDIT_DICTIONARY, CBN_SELCHANGE, [this] {
        if (ShowCount())
            FillList();
    });
    OnNotify(IDC_DICEDIT_SOURCE_POS, CBN_SELCHANGE, [this] { OnSourcePosChanged(); });
    // Every change of the source lists its entries; several changes in a row list them once.
    for (UINT code : {UINT(EN_CHANGE), UINT(SEN_TEXTCHANGED)})
        OnNotify(IDC_DICEDIT_SOURCE, code, [this] {
            // A refill is posted only when none is pending and the window exists. If PostMessageW
            // fails, the flag stays false, so the next change tries again.
            if (!m_refillPending && m_hWnd)
                m_refillPending = ::PostMessageW(m_hWnd, kRefillList, 0, 0) != FALSE;
        });
    // Both text fields beep when typing reaches their limit, and each switches the input method
    // when it gets the focus.
    for (UINT field : {IDC_DICEDIT_SOURCE, IDC_DICEDIT_TARGET}) {
        OnNotify(field, EN_MAXTEXT, [] { ::MessageBeep(MB_OK); });
        // Each field takes the keyboard of its language.
        OnNotify(field, SEN_SETFOCUS, [this, field] {
            // Decides which fields take Japanese input. In the Chinese-to-Japanese direction
            // IsCj() is true: the source field gets false (Chinese input) and the target field
            // gets true (Japanese input). In the other direction the roles swap.
            const bool japanese = (field == IDC_DICEDIT_SOURCE) != IsCj();
            if (IInputSystem* system = m_host.InputSystem())
                SwitchDialogInput(*system, m_host.CurrentInputSettings(), m_hWnd, japanese);
        });
    }
}

// Releases the two field fonts made by SetFonts. A null handle belongs to a font that was never
// created and is skipped.
CDicEditDialog::~CDicEditDialog() {
    for (HFONT font : m_fonts)
        if (font)
            ::DeleteObject(font);
}

// Busy is posted before the window is created. When Create fails, free is posted at once, because
// the WM_DESTROY handler that normally posts it belongs to a window that was made.
bool CDicEditDialog::Open() {
    PostControllerBusy(true);
    if (Create())
        return true;
    PostControllerBusy(false);
    return false;
}

// In the Chinese-to-Japanese direction the source is Chinese: Big5 (950) when ChineseScript is 1,
// GB (936) otherwise. In the Japanese-to-Chinese direction the source is Shift-JIS (932).
// TargetCodePage is the mirror image.
UINT CDicEditDialog::SourceCodePage() const {
    return IsCj() ? (m_host.ChineseScript() == 1 ? 950 : 936) : 932;
}

UINT CDicEditDialog::TargetCodePage() const {
    return IsCj() ? 932 : (m_host.ChineseScript() == 1 ? 950 : 936);
}

// Maps the combo's current row onto m_dictionaries. No selection (-1), a row past the vector or a
// row past the third gives null.
const CDicEditDialog::Dictionary* CDicEditDialog::ChosenDictionary() const {
    const LRESULT row = ::SendMessageW(Item(IDC_DICEDIT_DICTIONARY), CB_GETCURSEL, 0, 0);
    return row >= 0 && size_t(row) < m_dictionaries.size() && row <= 2 ? &m_dictionaries[size_t(row)] : nullptr;
}

// The order of steps matters. The record buffer must exist before FillList reads records into it,
// and FillDictionaries must fill the combo before ShowCount reads its selection.
bool CDicEditDialog::OnInitDialog() {
    ::SetWindowTextW(m_hWnd, IsCj() ? L"辞書編集（中日）" : L"辞書編集（日中）");
    SetFonts();
    FillPosCombos();
    HWND list = Item(IDC_DICEDIT_LIST);
    ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    RECT area = {};
    ::GetClientRect(list, &area);
    // The three columns share the list's client width, and the last is 4 pixels narrower: a
    // 300-pixel width gives 100, 100 and 96.
    const int third = (area.right - area.left) / 3;
    AddColumn(list, 0, L"訳語", third);
    AddColumn(list, 1, L"原語品詞", third);
    AddColumn(list, 2, L"訳語品詞", third - 4);
    // Zeroed room for kInitialCapacity records, each of the current direction's record size.
    m_records.assign(size_t(kInitialCapacity) * RecordSize(), 0);
    FillDictionaries();
    // An engine error on the first count posts a Cancel. Initialization still returns true, and
    // the posted Cancel closes the window afterwards.
    if (!ShowCount()) {
        CloseOnError();
        return true;
    }
    ::SendMessageW(Item(IDC_DICEDIT_SOURCE), EM_LIMITTEXT, 256, 0);
    ::SendMessageW(Item(IDC_DICEDIT_SOURCE), WM_SETTEXT, 0, LPARAM(m_initialWord.c_str()));
    ::EnableWindow(Item(IDC_DICEDIT_SELECT), FALSE);
    ::EnableWindow(Item(IDC_DICEDIT_DELETE), FALSE);
    // Lists the initial word's entries in the first dictionary straight away.
    FillList();
    return true;
}

// Field 0 is the source and field 1 the target. Each gets a Mincho face and character set matching
// its code page, sized from the field's client height.
void CDicEditDialog::SetFonts() {
    const int fields[2] = {IDC_DICEDIT_SOURCE, IDC_DICEDIT_TARGET};
    for (int i = 0; i < 2; ++i) {
        const UINT codePage = i == 0 ? SourceCodePage() : TargetCodePage();
        LOGFONTW& font = m_fontDescriptions[i];
        RECT client = {};
        ::GetClientRect(Item(fields[i]), &client);
        // A negative lfHeight asks for character height rather than cell height. The value is the
        // client height minus 8, but at least 8: a 28-pixel field gives -20.
        font.lfHeight = -std::max<LONG>(8, client.bottom - client.top - 8);
        font.lfCharSet = BYTE(codePage == 932 ? SHIFTJIS_CHARSET : codePage == 950 ? CHINESEBIG5_CHARSET : GB2312_CHARSET);
        const wchar_t* face = codePage == 932 ? L"ＭＳ 明朝" : codePage == 950 ? L"RZ-B5 P Mincho" : L"RZ-GB P Mincho";
        wcscpy_s(font.lfFaceName, face);
        // The handles stay in m_fonts until the destructor deletes them. SetSEditFont receives the
        // description as well as the handle.
        m_fonts[i] = ::CreateFontIndirectW(&font);
        SetSEditFont(Item(fields[i]), m_fonts[i], &font);
    }
}

// Part-of-speech names are Shift-JIS bytes in both directions, so every table is converted through
// 932. Each combo starts on its first row.
void CDicEditDialog::FillPosCombos() {
    HWND source = Item(IDC_DICEDIT_SOURCE_POS), target = Item(IDC_DICEDIT_TARGET_POS);
    auto add = [](HWND combo, const char* name) {
        ::SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(Wide(name, 932).c_str()));
    };
    if (IsCj()) {
        for (const CodedPos& pos : CjSourceTable())
            add(source, pos.name);
        for (const CodedPos& pos : CjTargetTable())
            add(target, pos.name);
    } else {
        for (const JcSourcePos& pos : JcSourceTable())
            add(source, pos.name);
        for (const CodedPos& pos : JcTargetTable())
            add(target, pos.name);
    }
    ::SendMessageW(source, CB_SETCURSEL, 0, 0);
    ::SendMessageW(target, CB_SETCURSEL, 0, 0);
}

// Queries the engine for slots '0' to '2' and skips any slot that returns no name. Combo rows
// therefore line up with m_dictionaries, not with slot numbers: if slot '1' is unnamed, slot '2'
// becomes row 1. Only the low byte of the identifier the engine writes back is kept.
void CDicEditDialog::FillDictionaries() {
    HWND combo = Item(IDC_DICEDIT_DICTIONARY);
    const CDictionaryEngine& engine = m_host.Engine();
    for (int slot = 0; slot < 3; ++slot) {
        int32_t identifier = '0' + slot;
        int32_t count = 0;
        char name[kUserDicPathSize] = {};
        engine.info(&identifier, name, &count);
        if (!name[0])
            continue;
        // Dictionary names are converted with the ANSI code page, not with either field's code
        // page.
        m_dictionaries.push_back({name, identifier & 0xFF, count});
        ::SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(Wide(name, CP_ACP).c_str()));
    }
    ::SendMessageW(combo, CB_SETCURSEL, 0, 0);
}

// With no dictionary chosen, the count shows 0 and true is returned, so a following FillList finds
// no dictionary and leaves the list empty.
bool CDicEditDialog::ShowCount() {
    const LRESULT row = ::SendMessageW(Item(IDC_DICEDIT_DICTIONARY), CB_GETCURSEL, 0, 0);
    if (row < 0 || size_t(row) >= m_dictionaries.size()) {
        ::SetDlgItemTextW(m_hWnd, IDC_DICEDIT_COUNT, L"0");
        ::EnableWindow(Item(IDC_DICEDIT_DICLIST), FALSE);
        return true;
    }
    Dictionary& dic = m_dictionaries[size_t(row)];
    int32_t identifier = dic.identifier;
    char name[kUserDicPathSize] = {};
    // The engine's answer overwrites the stored count in m_dictionaries. An error or a negative
    // count returns false, and every caller then closes the dialog.
    if (m_host.Engine().info(&identifier, name, &dic.count) < 0 || dic.count < 0)
        return false;
    ::SetDlgItemTextW(m_hWnd, IDC_DICEDIT_COUNT, std::to_wstring(dic.count).c_str());
    ::EnableWindow(Item(IDC_DICEDIT_DICLIST), dic.count > 0);
    return true;
}

// Empties the list and leaves modify mode, then asks the engine for the chosen dictionary's
// entries for the source word.
void CDicEditDialog::FillList() {
    m_filling = true;
    HWND list = Item(IDC_DICEDIT_LIST);
    ::SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    m_rows = 0;
    LeaveModifyMode();
    const Dictionary* dic = ChosenDictionary();
    // The source is trimmed to 30 bytes for Chinese and 40 for Japanese, at the source code page's
    // character boundaries.
    const std::string source = TrimmedField(GetSEditText(Item(IDC_DICEDIT_SOURCE)), IsCj() ? 30 : 40, SourceCodePage());
    if (dic) {
        const int32_t slotIndex = dic->identifier - '0';
        // The first record of the buffer carries the lookup key, built from the source word and
        // the dictionary. The engine's read is passed the buffer's capacity in records, and its
        // result is treated as the number of matches.
        auto read = [&] {
            if (IsCj()) {
                CjEntry lookup;
                lookup.source = source;
                lookup.codePage = int32_t(SourceCodePage());
                lookup.dictionaryByte = char(dic->identifier);
                const CjEntryRecord r = BuildCjRecord(lookup);
                std::memcpy(m_records.data(), r.data(), r.size());
            } else {
                JcEntry lookup;
                lookup.source = source;
                lookup.dictionaryIndex = slotIndex;
                const JcEntryRecord r = BuildJcRecord(lookup);
                std::memcpy(m_records.data(), r.data(), r.size());
            }
            return m_host.Engine().read(m_records.data(), 0, int32_t(m_records.size() / RecordSize()));
        };
        int32_t found = read();
        // When more entries match than the buffer holds, the buffer is regrown to exactly that
        // many records and the read repeated. For example, 14 matches with room for 10 gives a
        // 14-record buffer and a second read.
        if (found > int32_t(m_records.size() / RecordSize())) {
            m_records.assign(size_t(found) * RecordSize(), 0);
            found = read();
        }
        // The clamp means a negative error result lists nothing, and a count above the capacity
        // lists only the records the buffer holds.
        m_rows = std::max(0, std::min(found, int32_t(m_records.size() / RecordSize())));
        for (int row = 0; row < m_rows; ++row)
            AddRow(row);
    }
    if (m_rows > 0)
        SelectRow(0);
    EnableRowButtons();
    m_filling = false;
}

// Inserts an empty item at row, then fills its three cells from the buffer's record.
void CDicEditDialog::AddRow(int row) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<wchar_t*>(L"");
    ::SendMessageW(Item(IDC_DICEDIT_LIST), LVM_INSERTITEMW, 0, LPARAM(&item));
    SetRow(row);
}

// Column 0 shows the target word and the other two show the padded part-of-speech names. Stored
// Japanese-to-Chinese targets are decoded as 936 whatever the script; only LoadSelectedEntry
// converts them for script 1.
void CDicEditDialog::SetRow(int row) {
    HWND list = Item(IDC_DICEDIT_LIST);
    const uint8_t* r = RecordAt(row);
    if (IsCj()) {
        const CjEntry e = ReadCjRecord(r);
        SetCell(list, row, 0, Wide(e.target, 932));
        SetCell(list, row, 1, Wide(PaddedPosName(ShowCjSource(e.sourceCode).name, 8), 932));
        SetCell(list, row, 2, Wide(PaddedPosName(ShowCjTarget(e.targetCode).name, 10), 932));
    } else {
        const JcEntry e = ReadJcRecord(r);
        SetCell(list, row, 0, Wide(e.target, 936));
        SetCell(list, row, 1, Wide(PaddedPosName(ShowJcSource(e.wordClass, e.subclass, e.conjugation).name, 8), 932));
        SetCell(list, row, 2, Wide(PaddedPosName(ShowJcTarget(e.targetCode).name, 8), 932));
    }
}

// Returns the first selected item, or -1 when none is selected.
int CDicEditDialog::SelectedRow() const {
    return int(::SendMessageW(Item(IDC_DICEDIT_LIST), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
}

// Selects and focuses row, then scrolls it into view.
void CDicEditDialog::SelectRow(int row) {
    LVITEMW item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(Item(IDC_DICEDIT_LIST), LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
    ::SendMessageW(Item(IDC_DICEDIT_LIST), LVM_ENSUREVISIBLE, WPARAM(row), FALSE);
}

// An identifier of 0 makes the next registration a new entry, and the button label returns to new
// registration.
void CDicEditDialog::LeaveModifyMode() {
    m_modifiedIdentifier = 0;
    ::SetDlgItemTextW(m_hWnd, IDC_DICEDIT_REGISTER, L"新規登録");
}

void CDicEditDialog::EnableRowButtons() {
    ::EnableWindow(Item(IDC_DICEDIT_SELECT), m_rows > 0);
    ::EnableWindow(Item(IDC_DICEDIT_DELETE), m_rows > 0);
}

// Fetches the full entry from the engine, using the listed record as the key. It then loads the
// entry's parts of speech and target into the controls and remembers its identifier, which
// switches Register to modify mode.
void CDicEditDialog::LoadSelectedEntry() {
    const int row = SelectedRow();
    if (row < 0 || row >= m_rows) {
        DialogMessage(m_hWnd, L"選択された内容がありません！", MB_OK | MB_ICONWARNING);
        return;
    }
    const Dictionary* dic = ChosenDictionary();
    if (!dic) {
        DialogMessage(m_hWnd, IsCj() ? L"選択された辞書が存在しません！" : L"選択された日本語辞書が存在しません！",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    std::vector<uint8_t> record(RecordAt(row), RecordAt(row) + RecordSize());
    // Fewer than one record back counts as an engine error and closes the dialog.
    if (m_host.Engine().list(dic->name.c_str(), dic->identifier, 1, record.data(), 1) < 1) {
        CloseOnError();
        return;
    }
    if (IsCj()) {
        m_loadedCj = ReadCjRecord(record.data());
        m_modifiedIdentifier = m_loadedCj.identifier;
        ::SendMessageW(Item(IDC_DICEDIT_SOURCE_POS), CB_SETCURSEL, WPARAM(ShowCjSource(m_loadedCj.sourceCode).row), 0);
        ::SendMessageW(Item(IDC_DICEDIT_TARGET_POS), CB_SETCURSEL, WPARAM(ShowCjTarget(m_loadedCj.targetCode).row), 0);
        SetSEditText(Item(IDC_DICEDIT_TARGET), m_loadedCj.target);
    } else {
        m_loadedJc = ReadJcRecord(record.data());
        m_modifiedIdentifier = m_loadedJc.identifier;
        const ShownPos source = ShowJcSource(m_loadedJc.wordClass, m_loadedJc.subclass, m_loadedJc.conjugation);
        ::SendMessageW(Item(IDC_DICEDIT_SOURCE_POS), CB_SETCURSEL, WPARAM(source.row), 0);
        ::SendMessageW(Item(IDC_DICEDIT_TARGET_POS), CB_SETCURSEL, WPARAM(ShowJcTarget(m_loadedJc.targetCode).row), 0);
        // With the Big5 script, the stored target is converted before it is shown. BuildJcEntry
        // converts it back, with false, before storing it.
        std::string target = m_loadedJc.target;
        if (m_host.ChineseScript() == 1)
            m_host.ConvertChineseBytes(target, true);
        SetSEditText(Item(IDC_DICEDIT_TARGET), target);
    }
    ::SetDlgItemTextW(m_hWnd, IDC_DICEDIT_REGISTER, L"修  正");
}

// Applies only when modifying a Japanese-to-Chinese entry. A verb, adjective or adjectival verb
// may not change class, and no other word may become one. For example, a loaded word class 3 with
// conjugation 18 allows only the adjective row. A refused choice warns and puts the combo back on
// the loaded row.
void CDicEditDialog::OnSourcePosChanged() {
    if (IsCj() || !m_modifiedIdentifier)
        return;
    const int row = int(::SendMessageW(Item(IDC_DICEDIT_SOURCE_POS), CB_GETCURSEL, 0, 0));
    const uint8_t wordClass = m_loadedJc.wordClass;
    bool allowed;
    if (row == kJcSourceVerbRow)
        allowed = wordClass == 2;
    else if (row == kJcSourceAdjectiveRow)
        allowed = wordClass == 3 && m_loadedJc.conjugation == 18;
    else if (row == kJcSourceAdjVerbRow)
        allowed = wordClass == 3 && m_loadedJc.conjugation != 18;
    else
        allowed = wordClass != 2 && wordClass != 3;
    if (allowed)
        return;
    DialogMessage(m_hWnd, L"日本語の品詞は、動詞・形容詞・形容動詞は変更できません。", MB_OK | MB_ICONWARNING);
    const int loaded = ShowJcSource(m_loadedJc.wordClass, m_loadedJc.subclass, m_loadedJc.conjugation).row;
    ::SendMessageW(Item(IDC_DICEDIT_SOURCE_POS), CB_SETCURSEL, WPARAM(loaded), 0);
}

void CDicEditDialog::DeleteSelectedEntry() {
    const int row = SelectedRow();
    if (row < 0 || row >= m_rows) {
        DialogMessage(m_hWnd, L"削除したい行を選択してください。", MB_OK | MB_ICONWARNING);
        return;
    }
    if (DialogMessage(m_hWnd, L"削除してもよろしいですか？", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const Dictionary* dic = ChosenDictionary();
    if (!dic)
        return;
    // Mode 2 of update removes the entry; a negative result closes the dialog.
    if (m_host.Engine().update(dic->name.c_str(), dic->identifier, RecordAt(row), 2) < 0) {
        CloseOnError();
        return;
    }
    // Removing the record shifts the later records up, so buffer rows keep matching list rows.
    m_records.erase(m_records.begin() + std::ptrdiff_t(size_t(row) * RecordSize()),
                    m_records.begin() + std::ptrdiff_t(size_t(row + 1) * RecordSize()));
    // Pads the buffer back to at least kInitialCapacity records. A 10-record buffer becomes 9
    // records and is padded back to 10; a 14-record buffer stays at 13.
    m_records.resize(std::max(m_records.size(), size_t(kInitialCapacity) * RecordSize()), 0);
    --m_rows;
    if (!ShowCount()) {
        CloseOnError();
        return;
    }
    ::SendMessageW(Item(IDC_DICEDIT_LIST), LVM_DELETEITEM, WPARAM(row), 0);
    // Selection moves to the row that took the deleted row's place, or to the new last row when
    // the last row went.
    if (m_rows > 0)
        SelectRow(std::min(row, m_rows - 1));
    EnableRowButtons();
    LeaveModifyMode();
}

// A step of -1 moves the entry up and 1 moves it down. Moving past either end only beeps.
void CDicEditDialog::MoveSelectedEntry(int step) {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const int other = row + step;
    if (other < 0 || other >= m_rows) {
        ::MessageBeep(MB_OK);
        return;
    }
    // In the Chinese-to-Japanese direction the two records swap in the buffer, and the whole list
    // is handed to the engine, each record carrying the order value of its position.
    if (IsCj()) {
        std::vector<uint8_t> swap(RecordAt(row), RecordAt(row) + RecordSize());
        std::memcpy(RecordAt(row), RecordAt(other), RecordSize());
        std::memcpy(RecordAt(other), swap.data(), RecordSize());
        // The order values stay with the positions.
        for (size_t k = 0; k < 4; ++k)
            std::swap(RecordAt(row)[kCjOrderValueOffset + k], RecordAt(other)[kCjOrderValueOffset + k]);
        m_host.Engine().cjOrderChange(m_records.data(), m_rows);
    } else {
        // In the Japanese-to-Chinese direction the engine is given the buffer and both row
        // numbers. Results -11 to -13 each have their own message and any other nonzero result
        // gets the general one. Every nonzero result then closes the dialog.
        const int32_t result = m_host.Engine().jcOrderChange(m_records.data(), m_rows, row, other);
        if (result != 0) {
            const wchar_t* text =
                result == -11 ? L"日本語の品詞がカ変動詞・サ変動詞と、それ以外の品詞とで優先順位を変更することはできません。"
                : result == -12 ? L"日本語の品詞が動詞・形容詞・形容動詞と、それ以外の品詞とで優先順位を変更することはできません。"
                : result == -13 ? L"システム辞書の訳語順序ファイルの 読み込みでエラーが発生しました！\n環境設定の翻訳関連ページで訳語順序の初期化を行ってください。"
                                : L"エラーが発生しました！辞書順序を変更できません。";
            DialogMessage(m_hWnd, text, MB_OK | MB_ICONWARNING);
            CloseOnError();
            return;
        }
    }
    // Both rows are redrawn from the buffer, and the selection follows the moved entry to its new
    // row.
    SetRow(row);
    SetRow(other);
    SelectRow(other);
    ::SetFocus(Item(IDC_DICEDIT_LIST));
}

// Converts the source word's characters with the engine's kanzi call into the code page of the
// Chinese script (950 or 936). The result goes into the target field. An empty source does
// nothing.
void CDicEditDialog::ConvertSourceCharacters() {
    const std::string source = TrimmedField(GetSEditText(Item(IDC_DICEDIT_SOURCE)), 30, SourceCodePage());
    if (source.empty())
        return;
    const int32_t chinese = m_host.ChineseScript() == 1 ? 950 : 936;
    // The first buffer is twice the source plus 2 bytes: a 10-byte source gets 22. When kanzi
    // answers 333 with a positive size, the buffer becomes that size plus 2 and the call is
    // repeated once.
    std::vector<char> output(source.size() * 2 + 2, '\0');
    int32_t size = int32_t(output.size());
    int32_t result = m_host.Engine().kanzi(source.c_str(), chinese, output.data(), &size);
    if (result == 333 && size > 0) {
        output.assign(size_t(size) + 2, '\0');
        size = int32_t(output.size());
        result = m_host.Engine().kanzi(source.c_str(), chinese, output.data(), &size);
    }
    // Any other nonzero result leaves the target field unchanged.
    if (result != 0)
        return;
    // Forces a terminator at the buffer's last byte, whatever kanzi wrote there.
    output.back() = '\0';
    SetSEditText(Item(IDC_DICEDIT_TARGET), output.data());
    ::SetFocus(Item(IDC_DICEDIT_TARGET));
}

// The Cancel is posted, so the handler that met the error returns before the window closes by the
// same path as the Cancel button.
void CDicEditDialog::CloseOnError() { ::PostMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

// Enter registers the entry instead of closing the dialog.
void CDicEditDialog::OnOK() { Register(); }

void CDicEditDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDicEditDialog::OnMessage(UINT message, WPARAM, LPARAM lParam, INT_PTR& result) {
    switch (message) {
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        // A double-click on the list loads the entry like the Select button. Returning false lets
        // default processing go on.
        if (header->idFrom == IDC_DICEDIT_LIST && header->code == NM_DBLCLK)
            LoadSelectedEntry();
        return false;
    }
    case kRefillList:
        // The flag is cleared before the refill, so any change from this point on queues a new
        // refill.
        m_refillPending = false;
        FillList();
        return true;
    case WM_HELP:
        m_host.ShowHelp(m_hWnd, IDD_DIC_EDIT);
        result = TRUE;
        return true;
    // Every way of closing passes through here. The controller hears that the dictionaries are
    // free, and the owner's callback learns the dialog is gone.
    case WM_DESTROY:
        PostControllerBusy(false);
        if (m_closed)
            m_closed();
        return false;
    default:
        break;
    }
    return false;
}
