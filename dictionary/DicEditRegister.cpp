// "辞書編集": registering an entry, new or modified, with the checks of its fields and the
// additional questions of its parts of speech.
#include "DicEditDialog.h"

#include "CodePages.h"
#include "DictionaryText.h"
#include "EditControl.h"
#include "EntryFields.h"
#include "PartOfSpeech.h"
#include "PosQuestionDialogs.h"
#include "resource.h"

#include <commctrl.h>

#include <cstring>

namespace {

// Turns Shift-JIS bytes into the UTF-16 units that the word checks and question dialogs take.
// wchar_t is 16 bits on Windows, so each unit copies across unchanged.
std::u16string Utf16(const std::string& shiftJis) {
    const std::wstring wide = WideFromBytes(shiftJis, 932);
    return std::u16string(wide.begin(), wide.end());
}

// Turns a UTF-16 word back into Shift-JIS bytes for the field and the record.
std::string ShiftJis(const std::u16string& text) { return BytesFromWide(std::wstring(text.begin(), text.end()), 932); }

// The message of a refused word; "" when the word is fine.
const wchar_t* RefusalText(WordRefusal refusal) {
    switch (refusal) {
    case WordRefusal::NotTerminalForm: return L"動詞の原語は、ウ段の音で言い切る終止形で入力してください！";
    case WordRefusal::CannotRegister: return L"この原語は登録できません！";
    case WordRefusal::NotEndingInI: return L"形容詞の原語は、「い」で終わる終止形で入力してください！";
    case WordRefusal::NotEndingInDa: return L"形容動詞の原語は、「だ」で終わる終止形で入力してください！";
    default: return L"";
    }
}

// Returns the current row of a combo, or -1 when none is selected.
int ComboRow(HWND combo) { return int(::SendMessageW(combo, CB_GETCURSEL, 0, 0)); }

// A combo counts as empty when no row is selected or it shows no text.
bool ComboEmpty(HWND combo) { return ComboRow(combo) < 0 || ::GetWindowTextLengthW(combo) == 0; }

} // namespace

// Builds the record for the current direction. A failed check or a cancelled question stops here,
// after its message. update then runs in mode 1 when modifying the loaded entry and mode 0 for a
// new one, and AfterUpdate handles the result.
void CDicEditDialog::Register() {
    std::vector<uint8_t> record;
    if (IsCj()) {
        CjEntryRecord r;
        if (!BuildCjEntry(r))
            return;
        record.assign(r.begin(), r.end());
    } else {
        JcEntryRecord r;
        if (!BuildJcEntry(r))
            return;
        record.assign(r.begin(), r.end());
    }
    const Dictionary* dic = ChosenDictionary();
    if (!dic)
        return;
    const int32_t result = m_host.Engine().update(dic->name.c_str(), dic->identifier, record.data(),
                                                  m_modifiedIdentifier ? 1 : 0);
    AfterUpdate(result, record.data());
}

// The checks run in order: source, target, source part of speech, target part of speech. Only the
// first failure's message is shown. The Chinese source is limited to 30 bytes and the Japanese
// target to 40.
bool CDicEditDialog::BuildCjEntry(CjEntryRecord& record) {
    const UINT chinese = SourceCodePage();
    const std::string source = TrimmedField(GetSEditText(Item(IDC_DICEDIT_SOURCE)), 30, chinese);
    std::string message = CheckCjSource(source);
    const std::string target = TrimmedField(GetSEditText(Item(IDC_DICEDIT_TARGET)), 40, 932);
    if (message.empty())
        message = CheckCjTarget(target);
    if (message.empty() && ComboEmpty(Item(IDC_DICEDIT_SOURCE_POS)))
        message = "原語（中国語）の品詞を指定してください。";
    if (message.empty() && ComboEmpty(Item(IDC_DICEDIT_TARGET_POS)))
        message = "訳語（日本語）の品詞を指定してください。";
    if (!message.empty()) {
        DialogWarning(m_hWnd, message);
        return false;
    }
    // In modify mode the loaded target code seeds the question dialogs; a new entry starts them
    // empty.
    const std::string stored = m_modifiedIdentifier ? m_loadedCj.targetCode : std::string();
    const int sourceRow = ComboRow(Item(IDC_DICEDIT_SOURCE_POS));
    std::string sourceCode = CjSourceTable()[size_t(sourceRow)].code;
    // A Chinese verb asks for its code, and the record keeps only the code's first character.
    if (sourceRow == kCjSourceVerbRow) {
        CChineseVerbQuestionDialog question(m_hWnd, m_modifiedIdentifier ? std::string(1, m_loadedCj.sourceCode) : "");
        if (question.DoModal() != IDOK)
            return false;
        sourceCode = question.Code();  // only its first letter is kept
    }
    const int targetRow = ComboRow(Item(IDC_DICEDIT_TARGET_POS));
    std::string targetCode = CjTargetTable()[size_t(targetRow)].code;
    const std::u16string word = Utf16(target);
    // Time nouns and verbs ask for their target code. Adjectives and adjectival verbs are only
    // checked for their endings.
    if (targetRow == kCjTargetTimeNounRow) {
        CTimeNounQuestionDialog question(m_hWnd, word, stored);
        if (question.DoModal() != IDOK)
            return false;
        targetCode = question.Code();
    } else if (targetRow == kCjTargetVerbRow) {
        // A verb that is refused gets the terminal-form message. Otherwise the word picks either
        // the conjugation question or the form question, which is told whether the word is a past
        // form.
        const TargetVerbQuestion kind = TargetVerbQuestionOf(word);
        if (kind == TargetVerbQuestion::Refused) {
            DialogMessage(m_hWnd, RefusalText(WordRefusal::NotTerminalForm), MB_OK | MB_ICONWARNING);
            return false;
        }
        if (kind == TargetVerbQuestion::Conjugation) {
            CTargetVerbQuestionDialog question(m_hWnd, word, stored);
            if (question.DoModal() != IDOK)
                return false;
            targetCode = question.Code();
        } else {
            CVerbFormQuestionDialog question(m_hWnd, word, kind == TargetVerbQuestion::PastForm, stored);
            if (question.DoModal() != IDOK)
                return false;
            targetCode = question.Code();
        }
    } else if (targetRow == kCjTargetAdjectiveRow || targetRow == kCjTargetAdjVerbRow) {
        const WordRefusal refusal = targetRow == kCjTargetAdjectiveRow ? CheckAdjective(word) : CheckAdjectivalNoun(word);
        if (refusal != WordRefusal::None) {
            DialogMessage(m_hWnd, RefusalText(refusal), MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    CjEntry entry;
    entry.source = source;
    entry.target = target;
    // An empty code is stored as 0.
    entry.sourceCode = sourceCode.empty() ? 0 : sourceCode[0];
    entry.targetCode = targetCode;
    entry.identifier = m_modifiedIdentifier;
    entry.codePage = int32_t(chinese);
    // The dictionary byte is set only when a dictionary is chosen.
    if (const Dictionary* dic = ChosenDictionary())
        entry.dictionaryByte = char(dic->identifier);
    record = BuildCjRecord(entry);
    return true;
}

bool CDicEditDialog::BuildJcEntry(JcEntryRecord& record) {
    std::string source = TrimmedField(GetSEditText(Item(IDC_DICEDIT_SOURCE)), 40, 932);
    // An empty source shows the message CheckJcSource gives for it.
    if (source.empty()) {
        DialogWarning(m_hWnd, CheckJcSource(source));
        return false;
    }
    // A new entry's source is converted to full-width Japanese, trimmed again and written back
    // into the field. A modified entry keeps its source as it is.
    if (!m_modifiedIdentifier) {
        source = TrimmedField(ToFullWidthJapanese(source, SystemCodePages()), 40, 932);
        SetSEditText(Item(IDC_DICEDIT_SOURCE), source);
    }
    std::string message = CheckJcSource(source);
    std::string target = TrimmedField(GetSEditText(Item(IDC_DICEDIT_TARGET)), 40, TargetCodePage());
    // With the Big5 script, the target is converted to its stored form, the reverse of the
    // conversion in LoadSelectedEntry.
    if (m_host.ChineseScript() == 1)
        m_host.ConvertChineseBytes(target, false);
    if (message.empty())
        message = CheckJcTarget(target);
    if (!message.empty()) {
        DialogWarning(m_hWnd, message);
        return false;
    }
    const int sourceRow = ComboRow(Item(IDC_DICEDIT_SOURCE_POS));
    const int targetRow = ComboRow(Item(IDC_DICEDIT_TARGET_POS));
    // With no row selected in either combo, registration stops without a message.
    if (sourceRow < 0 || targetRow < 0)
        return false;
    const JcSourcePos& pos = JcSourceTable()[size_t(sourceRow)];
    // The chosen row's class, subclass and conjugation are the defaults; the verb and adjective
    // branches may overwrite them.
    uint8_t bytes[3] = {pos.wordClass, pos.subclass, pos.conjugation};
    std::u16string word = Utf16(source);
    const bool modify = m_modifiedIdentifier != 0;
    const CDictionaryEngine& engine = m_host.Engine();
    // Asks the engine for the ending of a conjugation type and returns it as UTF-16.
    const EndingOfType endingOf = [&engine](int type) {
        char ending[8] = {};
        engine.ending(type, 2, ending);
        return Utf16(ending);
    };
    // For a verb, a new word is first checked for its terminal form. The dialog then asks for
    // transitivity and type, which become bytes 1 and 2 under word class 2, and the word is cut to
    // the stem that type gives.
    if (sourceRow == kJcSourceVerbRow) {
        if (!modify) {
            const WordRefusal refusal = CheckSourceVerb(word, endingOf);
            if (refusal != WordRefusal::None) {
                DialogMessage(m_hWnd, RefusalText(refusal), MB_OK | MB_ICONWARNING);
                return false;
            }
        }
        // A modified verb keeps its stem: its dictionary form is the stem with its ending.
        const std::u16string asked = modify ? word + endingOf(m_loadedJc.conjugation) : word;
        CSourceVerbQuestionDialog question(m_hWnd, asked, modify ? m_loadedJc.subclass : 1,
                                           modify ? m_loadedJc.conjugation : 0);
        if (question.DoModal() != IDOK)
            return false;
        bytes[0] = 2;
        bytes[1] = uint8_t(question.Transitivity());
        bytes[2] = uint8_t(question.Type());
        word = VerbStem(asked, question.Type(), endingOf);
    } else if (sourceRow == kJcSourceAdjectiveRow || sourceRow == kJcSourceAdjVerbRow) {
        // Once a new adjective or adjectival verb passes its check, its last character is dropped:
        // the い or だ its message asks for. A modified word keeps its loaded conjugation and is
        // left as it is.
        const bool adjective = sourceRow == kJcSourceAdjectiveRow;
        if (!modify) {
            const WordRefusal refusal = adjective ? CheckAdjective(word) : CheckAdjectivalNoun(word);
            if (refusal != WordRefusal::None) {
                DialogMessage(m_hWnd, RefusalText(refusal), MB_OK | MB_ICONWARNING);
                return false;
            }
            word.pop_back();
        } else {
            bytes[2] = m_loadedJc.conjugation;
        }
        // Only an adjectival verb asks for its conjugation, starting from the current bytes[2].
        if (!adjective) {
            CAdjVerbQuestionDialog question(m_hWnd, word, bytes[2]);
            if (question.DoModal() != IDOK)
                return false;
            bytes[2] = uint8_t(question.Conjugation());
        }
    }
    std::string targetCode = JcTargetTable()[size_t(targetRow)].code;
    // A Chinese verb target asks for its code, seeded with the loaded code in modify mode.
    if (targetRow == kJcTargetVerbRow) {
        CChineseVerbQuestionDialog question(m_hWnd, modify ? m_loadedJc.targetCode : "");
        if (question.DoModal() != IDOK)
            return false;
        targetCode = question.Code();
    }
    // The stem replaces the source word only now that every question is answered.
    if (sourceRow == kJcSourceVerbRow || ((sourceRow == kJcSourceAdjectiveRow || sourceRow == kJcSourceAdjVerbRow) && !modify)) {
        // The stem is written back into the field, so the field shows what is stored.
        source = ShiftJis(word);
        SetSEditText(Item(IDC_DICEDIT_SOURCE), source);
    }
    JcEntry entry;
    entry.source = source;
    entry.target = target;
    entry.targetCode = targetCode;
    entry.wordClass = bytes[0];
    entry.subclass = bytes[1];
    entry.conjugation = bytes[2];
    entry.identifier = m_modifiedIdentifier;
    // The dictionary index is the slot number, 0 to 2, taken from the identifier character.
    if (const Dictionary* dic = ChosenDictionary())
        entry.dictionaryIndex = dic->identifier - '0';
    record = BuildJcRecord(entry);
    return true;
}

// Result -2, a duplicate entry, warns and leaves modify mode with the list kept; any other
// negative result closes the dialog.
void CDicEditDialog::AfterUpdate(int32_t result, const uint8_t* record) {
    if (result == -2) {
        DialogMessage(m_hWnd, L"全く同じ内容を重複登録しようとしました。", MB_OK | MB_ICONWARNING);
        const int row = SelectedRow();
        if (m_modifiedIdentifier && row >= 0)
            SelectRow(row);
        LeaveModifyMode();
        return;
    }
    if (result < 0) {
        CloseOnError();
        return;
    }
    // A successful modification copies the built record over the selected buffer row and redraws
    // that row, without reading the list again.
    if (m_modifiedIdentifier) {
        const int row = SelectedRow();
        if (row >= 0 && row < m_rows) {
            std::memcpy(RecordAt(row), record, RecordSize());
            SetRow(row);
            SelectRow(row);
        }
        LeaveModifyMode();
        return;
    }
    // A new entry refreshes the count and refills the list, so the entry appears among the source
    // word's entries.
    if (!ShowCount()) {
        CloseOnError();
        return;
    }
    FillList();
}
