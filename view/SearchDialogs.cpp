// The find, replace and jump dialogs: they read their fields and hand the requests to the view.
#include "SearchDialogs.h"

#include "EditControl.h"
#include "FieldText.h"
#include "FrameworkIds.h"
#include "ResourceText.h"
#include "WXBView.h"
#include "resource.h"

#include <algorithm>
#include <cwchar>

// A function-local static gives one set of options for the whole process. It is made on first use,
// and every dialog and the F3 path see the same values.
SearchOptions& ProcessSearchOptions() {
    static SearchOptions options;
    return options;
}

// The base constructor only wires notifications; the controls exist only from OnInitDialog on.
// Both scope buttons lead to OnScopeChosen, which makes a new font, clears the fields and switches
// the input method.
CSearchDialog::CSearchDialog(UINT templateId, const Controls& controls, CWXBView& view, HWND parent)
    : CDialog(templateId, parent), m_view(view), m_controls(controls) {
    OnNotify(controls.source, BN_CLICKED, [this] { OnScopeChosen(); });
    OnNotify(controls.translation, BN_CLICKED, [this] { OnScopeChosen(); });
    OnNotify(controls.help, BN_CLICKED, [this] { m_view.ShowHelpTopic(m_controls.helpTopic); });
    // A change of the Chinese script while the dialog is open shows when the text changes.
    auto followScript = [this] {
        // The font is remade only when the scope's language is Chinese and the view's script
        // differs from the one the font was made for. It passes false so that the typed text
        // stays.
        if (ScopeLanguage(Scope()) == 1 && m_fontScript != m_view.ChineseScript())
            ApplyScopeFont(false);
    };
    OnNotify(controls.text, SEN_TEXTCHANGED, followScript);
    if (controls.replacement)
        OnNotify(controls.replacement, SEN_TEXTCHANGED, followScript);
    // The wrap box is written to the shared options on each click rather than when the dialog
    // closes, so a later search sees it at once.
    OnNotify(IDC_SEARCH_WRAP, BN_CLICKED,
             [this] { ProcessSearchOptions().wrap = ::IsDlgButtonChecked(m_hWnd, IDC_SEARCH_WRAP) == BST_CHECKED; });
}

// The window is destroyed before the font is deleted, so no field still uses a deleted font.
CSearchDialog::~CSearchDialog() {
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);  // the fields let go of the font before it goes
    if (m_font)
        ::DeleteObject(m_font);
}

int CSearchDialog::Scope() const {
    return ::IsDlgButtonChecked(m_hWnd, m_controls.translation) == BST_CHECKED ? 1 : 0;
}

// Scope 0 is the source pane's language and scope 1 is the other one. With a Chinese source (1),
// scope 1 gives 1 - 1 = 0, Japanese.
int CSearchDialog::ScopeLanguage(int scope) const {
    return scope == 0 ? m_view.SourceLanguage() : 1 - m_view.SourceLanguage();
}

std::string CSearchDialog::FieldText(int id) const { return GetSEditText(Item(id)); }

bool CSearchDialog::OnInitDialog() {
    const bool japaneseSource = m_view.SourceLanguage() == 0;
    ::SetDlgItemTextW(m_hWnd, m_controls.source, japaneseSource ? L"原文域(日本語)" : L"原文域(中国語)");
    ::SetDlgItemTextW(m_hWnd, m_controls.translation, japaneseSource ? L"訳文域(中国語)" : L"訳文域(日本語)");
    // Pane 1 checks the translation button; pane 0 or any third pane checks the source button.
    const int pane = m_view.CurrentPane();
    ::CheckRadioButton(m_hWnd, m_controls.source, m_controls.translation,
                       pane == 1 ? m_controls.translation : m_controls.source);
    ::CheckDlgButton(m_hWnd, IDC_SEARCH_WRAP, ProcessSearchOptions().wrap ? BST_CHECKED : BST_UNCHECKED);
    // The font is applied, and the fields emptied, before the selection is put in the field; the
    // other order would clear the selection that was just put there.
    ApplyScopeFont(true);
    // The selection up to its first line end, cut to the field without splitting a character.
    if (pane <= 1) {
        std::string selected = m_view.SelectedText();
        // Without a '\r', find gives npos and substr keeps the whole selection.
        selected = selected.substr(0, selected.find('\r'));
        const unsigned codePage = m_view.ShowingOf(pane).codePage;
        SetSEditText(Item(m_controls.text), CutToCharacters(selected, kFieldCapacity, codePage));
    }
    ::SendMessageW(Item(m_controls.text), EM_LIMITTEXT, 256, 0);
    if (m_controls.replacement)
        ::SendMessageW(Item(m_controls.replacement), EM_LIMITTEXT, 256, 0);
    // The input method is switched to Japanese when the scope's language is 0, otherwise to
    // Chinese.
    m_view.SwitchSearchInput(m_hWnd, ScopeLanguage(Scope()) == 0);
    return true;
}

// The new font is made before the old one is deleted, because the fields keep drawing with the old
// font until SetSEditFont hands them the new one.
void CSearchDialog::ApplyScopeFont(bool clear) {
    const int language = ScopeLanguage(Scope());
    const int script = m_view.ChineseScript();
    RECT client = {};
    ::GetClientRect(Item(m_controls.text), &client);
    LOGFONTW font = {};
    // The height comes from the search field's client height less 8, and is at least 8. A field 24
    // pixels tall gives 16; one 12 pixels tall gives 8.
    font.lfHeight = std::max<LONG>(client.bottom - 8, 8);
    font.lfWeight = FW_NORMAL;
    // Japanese gets Shift-JIS; Chinese gets GB2312 for script 0 and Big5 for any other script. The
    // face name below follows the same three cases.
    font.lfCharSet = language == 0 ? SHIFTJIS_CHARSET : script == 0 ? GB2312_CHARSET : CHINESEBIG5_CHARSET;
    wcscpy(font.lfFaceName, language == 0 ? L"ＭＳ 明朝" : script == 0 ? L"RZ-GB P Mincho" : L"RZ-B5 P Mincho");
    HFONT old = m_font;
    // The member copy must outlive this call, because the fields keep a pointer to it.
    m_fieldFont = font;
    m_font = ::CreateFontIndirectW(&m_fieldFont);
    m_fontScript = script;
    // The find dialog has no replacement field; its id of 0 is skipped.
    for (int id : {m_controls.text, m_controls.replacement}) {
        if (!id)
            continue;
        SetSEditFont(Item(id), m_font, &m_fieldFont);
        if (clear)
            SetSEditText(Item(id), "");
    }
    if (old)
        ::DeleteObject(old);
}

void CSearchDialog::OnScopeChosen() {
    ApplyScopeFont(true);
    m_view.SwitchSearchInput(m_hWnd, ScopeLanguage(Scope()) == 0);
}

// F1 (WM_HELP) shows the same topic as the help button. Any other message is left to the base
// dialog.
bool CSearchDialog::OnMessage(UINT message, WPARAM, LPARAM, INT_PTR& result) {
    if (message == WM_HELP) {
        m_view.ShowHelpTopic(m_controls.helpTopic);
        result = TRUE;
        return true;
    }
    return false;
}

CFindDialog::CFindDialog(CWXBView& view, HWND parent)
    : CSearchDialog(IDD_FIND,
                    {IDC_FIND_TEXT, 0, IDC_FIND_SOURCE, IDC_FIND_TRANSLATION, IDC_FIND_HELP, HELP_TOPIC_FIND}, view,
                    parent) {
    OnNotify(IDC_SEARCH_FIND_NEXT, BN_CLICKED, [this] { OnFindNext(); });
    // Enter runs the search instead of closing the modeless dialog.
    OnNotify(IDOK, BN_CLICKED, [this] { OnFindNext(); });  // Enter
    OnNotify(IDC_FIND_UP, BN_CLICKED, [] { ProcessSearchOptions().findDown = false; });
    OnNotify(IDC_FIND_DOWN, BN_CLICKED, [] { ProcessSearchOptions().findDown = true; });
    OnNotify(IDC_FIND_CASE, BN_CLICKED,
             [this] { ProcessSearchOptions().findMatchCase = ::IsDlgButtonChecked(m_hWnd, IDC_FIND_CASE) == BST_CHECKED; });
}

bool CFindDialog::OnInitDialog() {
    // The base sets up the labels, the font and the field text first; then the direction and case
    // boxes are restored from the shared options.
    CSearchDialog::OnInitDialog();
    const SearchOptions& options = ProcessSearchOptions();
    ::CheckRadioButton(m_hWnd, IDC_FIND_UP, IDC_FIND_DOWN, options.findDown ? IDC_FIND_DOWN : IDC_FIND_UP);
    ::CheckDlgButton(m_hWnd, IDC_FIND_CASE, options.findMatchCase ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

void CFindDialog::OnFindNext() {
    const std::string text = FieldText(IDC_FIND_TEXT);
    // An empty search text only beeps; nothing is searched.
    if (text.empty()) {
        ::MessageBeep(0xFFFFFFFF);
        return;
    }
    const SearchOptions& options = ProcessSearchOptions();
    m_view.FindNext(text, Scope(), options.findDown, options.findMatchCase);
}

CReplaceDialog::CReplaceDialog(CWXBView& view, HWND parent)
    : CSearchDialog(IDD_REPLACE,
                    {IDC_REPLACE_TEXT, IDC_REPLACE_WITH, IDC_REPLACE_SOURCE, IDC_REPLACE_TRANSLATION, IDC_REPLACE_HELP,
                     HELP_TOPIC_REPLACE},
                    view, parent) {
    // This dialog has no direction buttons. The case flag is read from the box at each click, not
    // from the shared options.
    auto findNext = [this] {
        std::string text;
        if (ReadSearchText(text))
            m_view.FindNext(text, Scope(), true, MatchCase());  // this dialog always searches down
    };
    OnNotify(IDC_SEARCH_FIND_NEXT, BN_CLICKED, findNext);
    OnNotify(IDOK, BN_CLICKED, findNext);
    OnNotify(IDC_REPLACE_NEXT, BN_CLICKED, [this] {
        std::string text;
        if (ReadSearchText(text))
            m_view.ReplaceNext(text, FieldText(IDC_REPLACE_WITH), Scope(), MatchCase());
    });
    // Like Replace Next, Replace All passes the replacement field's text even when it is empty;
    // only the search text must be non-empty.
    OnNotify(IDC_REPLACE_ALL, BN_CLICKED, [this] {
        std::string text;
        if (ReadSearchText(text))
            m_view.ReplaceAll(text, FieldText(IDC_REPLACE_WITH), Scope(), MatchCase());
    });
    OnNotify(IDC_REPLACE_CASE, BN_CLICKED,
             [this] { ProcessSearchOptions().replaceMatchCase = MatchCase(); });
}

bool CReplaceDialog::OnInitDialog() {
    CSearchDialog::OnInitDialog();
    ::CheckDlgButton(m_hWnd, IDC_REPLACE_CASE, ProcessSearchOptions().replaceMatchCase ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

bool CReplaceDialog::MatchCase() const { return ::IsDlgButtonChecked(m_hWnd, IDC_REPLACE_CASE) == BST_CHECKED; }

bool CReplaceDialog::ReadSearchText(std::string& text) const {
    text = FieldText(IDC_REPLACE_TEXT);
    if (text.empty())
        ::MessageBeep(MB_ICONEXCLAMATION);
    return !text.empty();
}

CJumpDialog::CJumpDialog(HWND parent) : CDialog(IDD_JUMP, parent) {}

bool CJumpDialog::OnInitDialog() {
    ::SendDlgItemMessageW(m_hWnd, IDC_JUMP_NUMBER, EM_LIMITTEXT, 5, 0);
    return true;
}

// A bad entry leaves the dialog open with an error message, and the whole field is selected for
// retyping. Only a number in range ends the dialog and is stored.
void CJumpDialog::OnOK() {
    constexpr int kLowest = 1, kHighest = 99999;
    wchar_t text[16] = {};
    ::GetDlgItemTextW(m_hWnd, IDC_JUMP_NUMBER, text, 16);
    wchar_t* end = nullptr;
    const long number = std::wcstol(text, &end, 10);
    // The number counts only when wcstol read at least one digit and nothing follows it. "12a" and
    // an empty field both fail; " 12" passes, because wcstol skips leading blanks.
    const bool whole = end != text && *end == L'\0';
    if (!whole || number < kLowest || number > kHighest) {
        std::wstring message = LoadResourceString(IDP_PARSE_INT_RANGE);
        auto put = [&message](const wchar_t* mark, int value) {
            // Each mark is two characters long, and only its first occurrence is replaced by the
            // bound.
            size_t at = message.find(mark);
            if (at != std::wstring::npos)
                message.replace(at, 2, std::to_wstring(value));
        };
        put(L"%1", kLowest);
        put(L"%2", kHighest);
        ShowMessageBox(m_hWnd, message, MB_OK | MB_ICONEXCLAMATION);
        HWND field = Item(IDC_JUMP_NUMBER);
        ::SetFocus(field);
        ::SendMessageW(field, EM_SETSEL, 0, -1);
        return;
    }
    // The range check above makes the cast to int lossless.
    m_number = int(number);
    EndDialog(IDOK);
}
