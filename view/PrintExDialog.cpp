// The print dialog's sentence-number range: its radio enables the two number fields.
#include "PrintExDialog.h"

#include "ResourceText.h"
#include "resource.h"

#include <dlgs.h>

#include <cwchar>
#include <string>

namespace {
constexpr int kLowestNumber = 1;
// Five digits, which matches the EM_LIMITTEXT in OnInitDialog and the message in
// ReadSentenceNumbers.
constexpr int kHighestNumber = 99999;
}  // namespace

CPrintExDialog::CPrintExDialog(bool anyMarked)
    : CPrintDialog(PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_ENABLEPRINTTEMPLATE |
                   (anyMarked ? 0 : PD_NOSELECTION)) {
    m_pd.lpPrintTemplateName = MAKEINTRESOURCEW(IDD_PRINT_EX);
    m_pd.nMinPage = 1;
    // The page range accepts 1 to 65535, and both page fields start at 1.
    m_pd.nMaxPage = 65535;
    m_pd.nFromPage = m_pd.nToPage = 1;
}

bool CPrintExDialog::OnInitDialog() {
    for (int id : {IDC_PRINT_SENTENCE_FROM, IDC_PRINT_SENTENCE_TO}) {
        ::SetDlgItemInt(m_hWnd, id, 1, FALSE);
        ::SendMessageW(Item(id), EM_LIMITTEXT, 5, 0);
    }
    // The sentence fields stay disabled until their radio is clicked.
    EnableSentenceRange(false);
    return false;
}

void CPrintExDialog::EnableSentenceRange(bool on) {
    m_sentenceRange = on;
    ::EnableWindow(Item(IDC_PRINT_SENTENCE_FROM), on);
    ::EnableWindow(Item(IDC_PRINT_SENTENCE_TO), on);
}

bool CPrintExDialog::ReadSentenceNumbers() {
    int* targets[] = {&m_firstNumber, &m_lastNumber};
    const int ids[] = {IDC_PRINT_SENTENCE_FROM, IDC_PRINT_SENTENCE_TO};
    // Checking stops at the first bad field. That field gets the focus with all of its text
    // selected, and a later field keeps its earlier value.
    for (int i = 0; i < 2; ++i) {
        wchar_t text[16] = {};
        ::GetDlgItemTextW(m_hWnd, ids[i], text, 16);
        wchar_t* end = nullptr;
        long value = std::wcstol(text, &end, 10);
        // "12a" fails because end stops at "a". "0" and "100000" fail the range check, and an
        // empty field fails the first test.
        if (text[0] == 0 || (end && *end) || value < kLowestNumber || value > kHighestNumber) {
            ::MessageBeep(MB_ICONEXCLAMATION);
            wchar_t message[128];
            std::swprintf(message, 128, LoadResourceString(IDS_NUMBER_RANGE).c_str(), kLowestNumber, kHighestNumber);
            ::MessageBoxW(m_hWnd, message, LoadResourceString(IDS_PRINT_CAPTION).c_str(), MB_ICONEXCLAMATION);
            ::SetFocus(Item(ids[i]));
            ::SendMessageW(Item(ids[i]), EM_SETSEL, 0, -1);
            return false;
        }
        *targets[i] = static_cast<int>(value);
    }
    return true;
}

bool CPrintExDialog::OnCommand(UINT id, UINT code) {
    switch (id) {
    case IDC_PRINT_SENTENCES:
    // rad1 to rad3 are the system dialog's own range radios from dlgs.h. Choosing one of them
    // turns the sentence range off.
    case rad1:
    case rad2:
    case rad3:
        if (code == BN_CLICKED)
            EnableSentenceRange(id == IDC_PRINT_SENTENCES);
        return false;  // the system dialog follows its own radios too
    case IDOK:
        if (code == BN_CLICKED && m_sentenceRange && !ReadSentenceNumbers())
            return true;  // stays open
        return false;
    }
    return false;
}

PrintRequest CPrintExDialog::Request() const {
    PrintRequest request;
    request.sentenceRange = m_sentenceRange;
    request.firstNumber = m_firstNumber;
    request.lastNumber = m_lastNumber;
    // The sentence range takes precedence over the selection, so the request never carries both.
    request.selection = !m_sentenceRange && PrintSelection();
    return request;
}
