// The additional questions of "辞書編集".
#include "PosQuestionDialogs.h"

#include "resource.h"

namespace {

// Radio ids in dialog order. The target verb dialog uses the first three for its imperatives and
// the last four, from index 3, as a second group for its past forms.
const int kChoices[7] = {IDC_QUESTION_CHOICE1, IDC_QUESTION_CHOICE2, IDC_QUESTION_CHOICE3, IDC_QUESTION_CHOICE4,
                         IDC_QUESTION_CHOICE5, IDC_QUESTION_CHOICE6, IDC_QUESTION_CHOICE7};
// Index order 0 transitive, 1 intransitive, 2 either, as used by the source and target verb
// dialogs.
const int kTransitivity[3] = {IDC_QUESTION_TRANSITIVE, IDC_QUESTION_INTRANSITIVE, IDC_QUESTION_EITHER};

// Copies unit by unit. wchar_t is 16 bits on Windows, so each UTF-16 unit becomes one wchar_t.
std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

// The index of the checked radio among ids, or fallback.
int Checked(HWND dialog, const int* ids, int count, int fallback) {
    // The first checked id wins. The fallback is returned when none of them is checked, e.g. when
    // a stored answer matched no radio.
    for (int i = 0; i < count; ++i)
        if (::IsDlgButtonChecked(dialog, ids[i]) == BST_CHECKED)
            return i;
    return fallback;
}

void Check(HWND dialog, const int* ids, int count, int index) {
    // Checks the radio at index and unchecks the rest. An index outside 0..count-1 leaves all of
    // them unchecked.
    for (int i = 0; i < count; ++i)
        ::CheckDlgButton(dialog, ids[i], i == index ? BST_CHECKED : BST_UNCHECKED);
}

void Show(HWND dialog, int id, bool shown) { ::ShowWindow(::GetDlgItem(dialog, id), shown ? SW_SHOW : SW_HIDE); }

// Works like TextWith, but takes a UTF-16 word; only the first "%s" is replaced.
std::wstring Formatted(const wchar_t* pattern, const std::u16string& word) {
    std::wstring text = pattern;
    const size_t at = text.find(L"%s");
    if (at != std::wstring::npos)
        text.replace(at, 2, Wide(word));
    return text;
}

} // namespace

CSourceVerbQuestionDialog::CSourceVerbQuestionDialog(HWND owner, const std::u16string& word, int transitivity,
                                                     int storedType)
    : CDialog(IDD_SOURCE_VERB_QUESTION, owner), m_choices(SourceVerbChoicesOf(word, storedType)),
      m_transitivity(transitivity) {
    // Clicking a past form re-evaluates whether the imperative question is shown.
    for (int id : {IDC_QUESTION_CHOICE1, IDC_QUESTION_CHOICE2, IDC_QUESTION_CHOICE3})
        OnCommand(UINT(id), [this] { ShowImperative(); });
}

bool CSourceVerbQuestionDialog::OnInitDialog() {
    // Stored transitivity 1 maps to the first radio, 2 to the second, and anything else to the
    // third. OnOK maps back by adding one, so a stored 0, for example, comes back as 3.
    Check(m_hWnd, kTransitivity, 3, m_transitivity == 1 ? 0 : m_transitivity == 2 ? 1 : 2);
    // Every control of the conjugation part starts hidden and is shown only for words whose
    // choices have a group.
    for (int id : {IDC_QUESTION_CONJUGATION_GROUP, IDC_QUESTION_PAST_LABEL, IDC_QUESTION_IMPERATIVE_LABEL,
                   IDC_QUESTION_CHOICE1, IDC_QUESTION_CHOICE2, IDC_QUESTION_CHOICE3, IDC_QUESTION_CHOICE4,
                   IDC_QUESTION_CHOICE5})
        Show(m_hWnd, id, false);
    if (m_choices.group) {
        Show(m_hWnd, IDC_QUESTION_CONJUGATION_GROUP, true);
        Show(m_hWnd, IDC_QUESTION_PAST_LABEL, true);
        for (int i = 0; i < 3; ++i) {
            ::SetDlgItemTextW(m_hWnd, kChoices[i], Wide(m_choices.past[i]).c_str());
            // A past form with empty text is hidden. Fixed choices stay visible but cannot be
            // changed.
            Show(m_hWnd, kChoices[i], !m_choices.past[i].empty());
            ::EnableWindow(Item(kChoices[i]), !m_choices.fixed);
        }
        Check(m_hWnd, kChoices, 3, m_choices.pastChoice);
        // Only the 'G' special case asks for the imperative, in CHOICE4 and CHOICE5. Their
        // visibility then follows CHOICE1 through ShowImperative.
        if (m_choices.special == 'G') {
            ::SetDlgItemTextW(m_hWnd, IDC_QUESTION_CHOICE4, Wide(m_choices.imperative[0]).c_str());
            ::SetDlgItemTextW(m_hWnd, IDC_QUESTION_CHOICE5, Wide(m_choices.imperative[1]).c_str());
            ::CheckDlgButton(m_hWnd, IDC_QUESTION_CHOICE4, m_choices.imperativeChoice == 0 ? BST_CHECKED : BST_UNCHECKED);
            ::CheckDlgButton(m_hWnd, IDC_QUESTION_CHOICE5, m_choices.imperativeChoice == 1 ? BST_CHECKED : BST_UNCHECKED);
            for (int id : {IDC_QUESTION_CHOICE4, IDC_QUESTION_CHOICE5})
                ::EnableWindow(Item(id), !m_choices.fixed);
            ShowImperative();
        }
    }
    return true;
}

void CSourceVerbQuestionDialog::ShowImperative() {
    // The imperative is asked of 来る only while the plain past is chosen.
    const bool shown = m_choices.special == 'G' && ::IsDlgButtonChecked(m_hWnd, IDC_QUESTION_CHOICE1) == BST_CHECKED;
    for (int id : {IDC_QUESTION_IMPERATIVE_LABEL, IDC_QUESTION_CHOICE4, IDC_QUESTION_CHOICE5})
        Show(m_hWnd, id, shown);
}

void CSourceVerbQuestionDialog::OnOK() {
    // With no transitivity checked, the fallback index 2 gives 3.
    const int transitivity = Checked(m_hWnd, kTransitivity, 3, 2);
    m_transitivity = transitivity + 1;
    const int past = Checked(m_hWnd, kChoices, 3, m_choices.pastChoice);
    // CHOICE5 is read even while hidden, so its initial check still counts.
    const int imperative = ::IsDlgButtonChecked(m_hWnd, IDC_QUESTION_CHOICE5) == BST_CHECKED ? 1 : 0;
    m_type = SourceVerbType(m_choices, past, imperative);
    EndDialog(IDOK);
}

CAdjVerbQuestionDialog::CAdjVerbQuestionDialog(HWND owner, const std::u16string& stem, int conjugation)
    : CDialog(IDD_ADJ_VERB_QUESTION, owner), m_stem(stem), m_conjugation(conjugation) {}

bool CAdjVerbQuestionDialog::OnInitDialog() {
    ::SetDlgItemTextW(m_hWnd, IDC_QUESTION_TEXT, (Formatted(L"「%sの～」", m_stem) + L"といいますか？").c_str());
    Check(m_hWnd, kChoices, 2, AdjectivalNounTakesNo(m_conjugation) ? 0 : 1);
    return true;
}

void CAdjVerbQuestionDialog::OnOK() {
    // The first radio gives 22; the second radio, or none checked, gives 21.
    m_conjugation = Checked(m_hWnd, kChoices, 2, 1) == 0 ? 22 : 21;
    EndDialog(IDOK);
}

CChineseVerbQuestionDialog::CChineseVerbQuestionDialog(HWND owner, const std::string& storedCode)
    : CDialog(IDD_CHINESE_VERB_QUESTION, owner), m_code(storedCode) {}

bool CChineseVerbQuestionDialog::OnInitDialog() {
    // There are five kinds; with none checked, OnOK falls back to the second.
    Check(m_hWnd, kChoices, 5, ChineseVerbChoice(m_code));
    return true;
}

void CChineseVerbQuestionDialog::OnOK() {
    m_code = ChineseVerbCode(Checked(m_hWnd, kChoices, 5, 1));
    EndDialog(IDOK);
}

CTimeNounQuestionDialog::CTimeNounQuestionDialog(HWND owner, const std::u16string& word, const std::string& storedCode)
    : CDialog(IDD_TIME_NOUN_QUESTION, owner), m_word(word), m_code(storedCode) {}

bool CTimeNounQuestionDialog::OnInitDialog() {
    ::SetDlgItemTextW(m_hWnd, IDC_QUESTION_CHOICE1, Formatted(L"%sに～する（した）", m_word).c_str());
    ::SetDlgItemTextW(m_hWnd, IDC_QUESTION_CHOICE2, Formatted(L"%s～する（した）", m_word).c_str());
    Check(m_hWnd, kChoices, 2, TimeNounChoice(m_code));
    return true;
}

void CTimeNounQuestionDialog::OnOK() {
    // With neither choice checked, the first is taken.
    m_code = TimeNounCode(Checked(m_hWnd, kChoices, 2, 0));
    EndDialog(IDOK);
}

CVerbFormQuestionDialog::CVerbFormQuestionDialog(HWND owner, const std::u16string& word, bool past,
                                                 const std::string& storedCode)
    : CDialog(IDD_VERB_FORM_QUESTION, owner), m_word(word), m_past(past), m_code(storedCode) {}

bool CVerbFormQuestionDialog::OnInitDialog() {
    ::SetDlgItemTextW(m_hWnd, IDC_QUESTION_TEXT,
                      Formatted(m_past ? L"「%s」は動詞の過去形です。" : L"「%s」は動詞の否定形です。", m_word).c_str());
    Check(m_hWnd, kChoices, 3, VerbFormChoice(m_code));
    return true;
}

void CVerbFormQuestionDialog::OnOK() {
    m_code = VerbFormCode(m_past, Checked(m_hWnd, kChoices, 3, 0));
    EndDialog(IDOK);
}

CTargetVerbQuestionDialog::CTargetVerbQuestionDialog(HWND owner, const std::u16string& word,
                                                     const std::string& storedCode)
    : CDialog(IDD_TARGET_VERB_QUESTION, owner), m_choices(TargetVerbChoicesOf(word, storedCode)) {
    // Changing the conjugation shows or hides the past forms.
    for (int id : {IDC_QUESTION_CHOICE1, IDC_QUESTION_CHOICE2, IDC_QUESTION_CHOICE3})
        OnCommand(UINT(id), [this] { ShowPast(); });
}

bool CTargetVerbQuestionDialog::OnInitDialog() {
    for (int i = 0; i < 3; ++i)
        ::SetDlgItemTextW(m_hWnd, kChoices[i], Wide(m_choices.imperative[i]).c_str());
    // The third conjugation is offered only when the choices have a special case.
    Show(m_hWnd, IDC_QUESTION_CHOICE3, m_choices.special != 0);
    for (int i = 0; i < 4; ++i)
        ::SetDlgItemTextW(m_hWnd, kChoices[3 + i], Wide(m_choices.past[i]).c_str());
    Check(m_hWnd, kChoices, 3, m_choices.imperativeChoice);
    // The imperatives and the past forms are two separate radio groups, each checked on its own
    // slice of kChoices.
    Check(m_hWnd, kChoices + 3, 4, m_choices.pastChoice);
    Check(m_hWnd, kTransitivity, 3, m_choices.transitivity);
    // Called here once so the first view matches the checked conjugation; after that ShowPast runs
    // only on clicks.
    ShowPast();
    return true;
}

void CTargetVerbQuestionDialog::ShowPast() {
    // The past forms are asked of godan verbs only.
    const bool shown = ::IsDlgButtonChecked(m_hWnd, IDC_QUESTION_CHOICE1) == BST_CHECKED;
    Show(m_hWnd, IDC_QUESTION_PAST_LABEL, shown);
    for (int i = 3; i < 7; ++i)
        Show(m_hWnd, kChoices[i], shown);
}

void CTargetVerbQuestionDialog::OnOK() {
    // All three indices fall back to 0 when nothing is checked. The past index is read even while
    // the past forms are hidden.
    m_code = TargetVerbCode(m_choices, Checked(m_hWnd, kChoices, 3, 0), Checked(m_hWnd, kChoices + 3, 4, 0),
                            Checked(m_hWnd, kTransitivity, 3, 0));
    EndDialog(IDOK);
}
