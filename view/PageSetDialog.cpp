// Page setup's own controls over the system page-setup dialog.
#include "PageSetDialog.h"

#include "CodePages.h"
#include "GdiMeasurer.h"
#include "PageTemplate.h"
#include "resource.h"

#include <string>

namespace {

// Index i is the printForm value i, so OnInitDialog and OnOK rely on this order.
const int kFormRadios[] = {IDC_FORM_SOURCE, IDC_FORM_TRANSLATION, IDC_FORM_BLOCKS, IDC_FORM_COLUMNS};
// A line spacing's index in this list is the lineSpace value that is stored.
const wchar_t* const kLineSpaces[] = {L"なし", L"狭く", L"標準", L"広く"};
// This is the EM_LIMITTEXT bound for the header and footer edits.
constexpr int kMaxTemplateCharacters = 300;

std::wstring WindowText(HWND window) {
    int length = ::GetWindowTextLengthW(window);
    // One extra unit leaves room for the terminator. The text is then cut to the count actually
    // copied, which is 0 on failure.
    std::wstring text(size_t(length) + 1, L'\0');
    length = ::GetWindowTextW(window, &text[0], length + 1);
    text.resize(size_t(length > 0 ? length : 0));
    return text;
}

}  // namespace

CPageSetDialog::CPageSetDialog(const PageSetupValues& values, std::function<void()> help)
    : CPageSetupDialog(PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS | PSD_ENABLEPAGESETUPTEMPLATE),
      m_values(values),
      m_help(std::move(help)) {
    m_psd.lpPageSetupTemplateName = MAKEINTRESOURCEW(IDD_PAGE_SETUP);
    // PSD_INHUNDREDTHSOFMILLIMETERS makes the dialog work in hundredths, so a 20 mm margin is
    // passed as 2000.
    m_psd.rtMargin = {values.margins.left * 100, values.margins.top * 100, values.margins.right * 100,
                      values.margins.bottom * 100};
}

CPageSetDialog::~CPageSetDialog() {
    // The dialog owns the bitmap that OnInitDialog loads for both code buttons, so it is deleted
    // here.
    if (m_codesBitmap)
        ::DeleteObject(m_codesBitmap);
}

bool CPageSetDialog::OnInitDialog() {
    HWND combo = Item(IDC_LINE_SPACE);
    for (const wchar_t* text : kLineSpaces)
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    ::SendMessageW(combo, CB_SETCURSEL, WPARAM(m_values.lineSpace), 0);
    // An out-of-range printForm leaves every form radio unchecked.
    if (m_values.printForm >= 0 && m_values.printForm < 4)
        ::CheckDlgButton(m_hWnd, kFormRadios[m_values.printForm], BST_CHECKED);
    // This runs after the radios are set, so line spacing starts enabled only for the two-part
    // forms.
    EnableLineSpace();
    const int edits[] = {IDC_PAGE_HEADER, IDC_PAGE_FOOTER};
    const std::string* texts[] = {&m_values.header, &m_values.footer};
    for (int i = 0; i < 2; ++i) {
        ::SendMessageW(Item(edits[i]), EM_LIMITTEXT, kMaxTemplateCharacters, 0);
        ::SetWindowTextW(Item(edits[i]), WideOfText(*texts[i], kCodePageJapanese).c_str());
    }
    m_codesBitmap = static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_TEMPLATE_CODES),
                                                      IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    // The same bitmap handle is given to both buttons.
    for (int button : {IDC_HEADER_CODES, IDC_FOOTER_CODES})
        ::SendMessageW(Item(button), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_codesBitmap));
    return false;
}

void CPageSetDialog::EnableLineSpace() {
    // Only the blocks and columns forms use line spacing, so the combo is disabled for the other
    // two.
    const bool twoParts =
        ::IsDlgButtonChecked(m_hWnd, IDC_FORM_BLOCKS) == BST_CHECKED || ::IsDlgButtonChecked(m_hWnd, IDC_FORM_COLUMNS) == BST_CHECKED;
    ::EnableWindow(Item(IDC_LINE_SPACE), twoParts);
}

void CPageSetDialog::InsertTemplateCode(int button, int edit) {
    HMENU menu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_HEADFOOT));
    if (!menu)
        return;
    RECT r;
    ::GetWindowRect(Item(button), &r);
    // The menu opens under the button's bottom-left corner, in screen coordinates. TPM_RETURNCMD
    // returns the chosen command, or 0 when the menu is dismissed, and 0 reaches the default case
    // and changes nothing.
    UINT chosen = static_cast<UINT>(::TrackPopupMenu(::GetSubMenu(menu, 0), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD,
                                                     r.left, r.bottom, 0, m_hWnd, nullptr));
    ::DestroyMenu(menu);
    const char* code = nullptr;
    switch (chosen) {
    case ID_HEADFOOT_FILENAME: code = kTemplateFileName; break;
    case ID_HEADFOOT_PAGE: code = kTemplatePage; break;
    case ID_HEADFOOT_TIME: code = kTemplateTime; break;
    case ID_HEADFOOT_DATE: code = kTemplateDate; break;
    case ID_HEADFOOT_LEFT: code = kTemplateLeft; break;
    case ID_HEADFOOT_CENTRE: code = kTemplateCentre; break;
    case ID_HEADFOOT_RIGHT: code = kTemplateRight; break;
    default: return;
    }
    // The code string is converted from the Japanese code page. EM_REPLACESEL with TRUE lets the
    // user undo the insertion.
    std::wstring wide = WideOfText(code, kCodePageJapanese);
    ::SendMessageW(Item(edit), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
    ::SetFocus(Item(edit));
}

bool CPageSetDialog::OnCommand(UINT id, UINT code) {
    switch (id) {
    case IDC_FORM_SOURCE:
    case IDC_FORM_TRANSLATION:
    case IDC_FORM_BLOCKS:
    case IDC_FORM_COLUMNS:
        if (code == BN_CLICKED)
            EnableLineSpace();
        // The dialog's own controls report true. Any other id returns false, so the base class
        // handles it.
        return true;
    case IDC_HEADER_CODES:
        if (code == BN_CLICKED)
            InsertTemplateCode(IDC_HEADER_CODES, IDC_PAGE_HEADER);
        return true;
    case IDC_FOOTER_CODES:
        if (code == BN_CLICKED)
            InsertTemplateCode(IDC_FOOTER_CODES, IDC_PAGE_FOOTER);
        return true;
    case IDC_PAGE_SETUP_HELP:
        if (code == BN_CLICKED)
            OnHelp();
        return true;
    }
    return false;
}

bool CPageSetDialog::OnOK() {
    // printForm stays unchanged when no radio is checked.
    for (int form = 0; form < 4; ++form)
        if (::IsDlgButtonChecked(m_hWnd, kFormRadios[form]) == BST_CHECKED)
            m_values.printForm = form;
    LRESULT space = ::SendMessageW(Item(IDC_LINE_SPACE), CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL returns CB_ERR (-1) when nothing is selected, which keeps the old lineSpace.
    if (space >= 0 && space < 4)
        m_values.lineSpace = static_cast<int>(space);
    // The edited wide text goes back to bytes in the Japanese code page, matching how OnInitDialog
    // loaded it.
    m_values.header = FromWide(SystemCodePages(), WindowText(Item(IDC_PAGE_HEADER)), kCodePageJapanese);
    m_values.footer = FromWide(SystemCodePages(), WindowText(Item(IDC_PAGE_FOOTER)), kCodePageJapanese);
    return true;
}

void CPageSetDialog::OnHelp() {
    if (m_help)
        m_help();
}

PageSetupValues CPageSetDialog::Values() const {
    PageSetupValues values = m_values;
    // Integer division truncates, so 2550 hundredths become 25 mm.
    values.margins.left = m_psd.rtMargin.left / 100;
    values.margins.top = m_psd.rtMargin.top / 100;
    values.margins.right = m_psd.rtMargin.right / 100;
    values.margins.bottom = m_psd.rtMargin.bottom / 100;
    return values;
}
