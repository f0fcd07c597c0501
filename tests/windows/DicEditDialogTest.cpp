// "辞書編集" on a real dialog with the real engines: a word registered through the dialog is
// used by the next translation, its deletion brings the system's word back; the questions give
// the stems and codes stored; the controller program hears of the dialog's lifetime.
#include "DialogDriver.h"
#include "DicEditDialog.h"
#include "DictionaryText.h"
#include "EditControl.h"
#include "EntryRecords.h"
#include "FakeDictionaryHost.h"
#include "resource.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Runs five rounds of draining this thread's queue with a 5 ms sleep after each, so messages the
// dialog posts while handling earlier ones are also dispatched before the test reads its state; a
// single pass could return before they arrive.
void Pump() {
    MSG msg;
    for (int round = 0; round < 5; ++round) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(5);
    }
}

// A fresh dictionary of the direction, the only one its engine has.
std::string FreshDictionary(TransDirection direction, const std::string& name) {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends with a backslash, so the folder is, for example, <temp>dicedit-roundtrip,
    // converted to the ANSI code page because the engine takes char paths.
    const std::string folder = BytesFromWide(temp, CP_ACP) + "dicedit-" + name;
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const std::string base = folder + "\\words";
    // A folder left from an earlier run may still hold files of this base, and CreateDirectoryA's
    // failure on an existing folder is ignored, so they are deleted first and the dictionary is
    // created empty.
    for (const char* e : {".DIC", ".DDB", ".CCT", ".DB1", ".DC1"})
        ::DeleteFileA((base + e).c_str());
    // Value-initialised, so only the first user dictionary path is set; strcpy relies on the path
    // fitting that field.
    TransConfig config{};
    std::strcpy(config.m_szUserDic1, base.c_str());
    // Creation returns 0 on success, while the configure call returns nonzero on success, as the
    // two expectations state.
    if (direction == kJapaneseToChinese) {
        EXPECT_EQ(nCreatUserDic_JC(base.c_str()), 0);
        EXPECT_NE(Set_JCTrans_Configure(config), 0);
    } else {
        config.m_nTransHomo = 1;
        EXPECT_EQ(nCreatUserDic_CJ(base.c_str()), 0);
        EXPECT_NE(Set_CJTrans_Configure(config), 0);
    }
    return base;
}

// Translates into a zero-filled 6000-byte buffer whose size goes in as the capacity; the result is
// read up to its first zero byte, so the zero fill terminates it.
std::string TranslateJc(const std::string& source) {
    std::vector<char> output(6000, '\0');
    int32_t size = int32_t(output.size()), count = 0;
    // 932 and 936 are the Japanese and the Simplified Chinese code pages, matching the Shift-JIS
    // source literals and kMimi's encoding.
    TransMode mode = {0, 932, 936, 0};
    EXPECT_EQ(JC_Transfer(mode, source.c_str(), output.data(), &size, nullptr, &count), 0);
    return output.data();
}

// The controller program's window: it notes the busy messages it is posted.
std::vector<WPARAM> g_busy;
// Keeps each WM_TRANSLATE_BUSY wParam in arrival order and hands every message, that one included,
// to the default procedure.
LRESULT CALLBACK ControllerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TRANSLATE_BUSY)
        g_busy.push_back(wParam);
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// A second test registers the class again; that registration fails and its result is ignored,
// while CreateWindowW still finds the class from the first registration.
HWND MakeController() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ControllerProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"DicEditTestController";
    ::RegisterClassW(&wc);
    return ::CreateWindowW(L"DicEditTestController", L"Velmarind \uFF7A\uFF9D\uFF84\uFF9B\uFF70\uFF97", WS_OVERLAPPED,
                           0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

class DicEditDialogTest : public testing::Test {
protected:
    // The entry list is a list-view, so that common-control class must exist before any dialog is
    // created, as must the SEdit class used by the word fields.
    void SetUp() override {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
        ::InitCommonControlsEx(&controls);
        RegisterSEditClass(::GetModuleHandleW(nullptr));
    }

    // Opens the dialog on word, the engine's one dictionary chosen.
    void Open(TransDirection direction, const std::string& word) {
        // Host and dialog are members so that TearDown can close a dialog a test leaves open; the
        // close callback sets closed, which the round-trip test checks.
        host = std::make_unique<CFakeDictionaryHost>(direction);
        dialog = std::make_unique<CDicEditDialog>(nullptr, *host, word, [this] { closed = true; });
        ASSERT_TRUE(dialog->Open());
        ::ShowWindow(*dialog, SW_SHOW);
        // Lets the dialog finish the messages of its start-up before a test reads its rows or
        // count.
        Pump();
    }
    void TearDown() override {
        // Cancels only a dialog that still has a window; the pump lets its close complete before
        // the object is destroyed.
        if (dialog && dialog->GetSafeHwnd())
            ::SendMessageW(*dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        Pump();
        dialog.reset();
    }
    HWND Field(int id) { return ::GetDlgItem(*dialog, id); }
    void SetWords(const std::string& source, const std::string& target) {
        SetSEditText(Field(IDC_DICEDIT_SOURCE), source);
        SetSEditText(Field(IDC_DICEDIT_TARGET), target);
        Pump();
    }
    // CB_SETCURSEL sends no selection-change notification, so the dialog only sees the row when it
    // reads the combo itself.
    void Choose(int combo, int row) { ::SendMessageW(Field(combo), CB_SETCURSEL, WPARAM(row), 0); }
    // Presses the button; boxes and questions it shows get the answers.
    std::vector<std::wstring> Press(int button, std::vector<int> answers = {}) {
        // The answerer is built before the click so it can answer boxes the click shows modally;
        // SendMessageW returns only after the handler, and with it every box, is done, and the
        // texts are copied out before the answerer is destroyed at the closing brace.
        std::vector<std::wstring> texts;
        {
            CBoxAnswerer answerer(*dialog, std::move(answers));
            ::SendMessageW(*dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(Field(button)));
            Pump();
            texts = answerer.Texts();
        }
        return texts;
    }
    int Rows() { return int(::SendMessageW(Field(IDC_DICEDIT_LIST), LVM_GETITEMCOUNT, 0, 0)); }
    // At most 127 characters and the terminator fit; a longer cell would come back cut.
    std::wstring Cell(int row, int column) {
        wchar_t text[128] = {};
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 128;
        ::SendMessageW(Field(IDC_DICEDIT_LIST), LVM_GETITEMTEXTW, WPARAM(row), LPARAM(&item));
        return text;
    }
    std::wstring Count() {
        wchar_t text[32] = {};
        ::GetDlgItemTextW(*dialog, IDC_DICEDIT_COUNT, text, 32);
        return text;
    }

    std::unique_ptr<CFakeDictionaryHost> host;
    std::unique_ptr<CDicEditDialog> dialog;
    bool closed = false;
};

// Encoded with code page 936 so it can be searched for in the bytes TranslateJc returns.
const std::string kMimi = BytesFromWide(L"\u54AA\u54AA", 936);  // 咪咪 in GB2312

TEST_F(DicEditDialogTest, ARegisteredWordIsUsedByTheNextTranslationAndItsDeletionBringsTheSystemWordBack) {
    FreshDictionary(kJapaneseToChinese, "roundtrip");
    // The system's own translation is kept for the comparison after deletion; it must lack kMimi,
    // or finding kMimi later would prove nothing.
    const std::string before = TranslateJc("猫である。");
    ASSERT_EQ(before.find(kMimi), std::string::npos);
    // Cleared before the controller exists, so only this dialog's busy messages are counted.
    g_busy.clear();
    HWND controller = MakeController();
    Open(kJapaneseToChinese, "猫");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Count(), L"0");
    SetWords("猫", kMimi);
    // An empty list means no box was shown: a new entry registers without a message.
    EXPECT_TRUE(Press(IDC_DICEDIT_REGISTER).empty());
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0), L"\u54AA\u54AA");  // 咪咪
    EXPECT_EQ(Cell(0, 1), L"普通名詞");
    EXPECT_EQ(Cell(0, 2), L"名詞    ");
    EXPECT_EQ(Count(), L"1");
    // The very next translation already uses the new word, with no reconfiguration in between.
    EXPECT_NE(TranslateJc("猫である。").find(kMimi), std::string::npos);

    // The same entry again is refused.
    const std::vector<std::wstring> again = Press(IDC_DICEDIT_REGISTER);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], L"辞書編集（日中）|全く同じ内容を重複登録しようとしました。");

    // IDYES answers the deletion question, so the entry is removed.
    const std::vector<std::wstring> asked = Press(IDC_DICEDIT_DELETE, {IDYES});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], L"辞書編集（日中）|削除してもよろしいですか？");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Count(), L"0");
    // Byte-for-byte equal to the first translation: the system's word is back.
    EXPECT_EQ(TranslateJc("猫である。"), before);

    ::SendMessageW(*dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    Pump();
    EXPECT_TRUE(closed);
    // Exactly two posts are expected, 1 first and then 0, the second only once Cancel has closed
    // the dialog.
    ASSERT_EQ(g_busy.size(), 2u);
    EXPECT_EQ(g_busy[0], 1u);
    EXPECT_EQ(g_busy[1], 0u);
    ::DestroyWindow(controller);
}

TEST_F(DicEditDialogTest, HalfWidthSourcesAreRegisteredFullWidth) {
    FreshDictionary(kJapaneseToChinese, "fullwidth");
    Open(kJapaneseToChinese, "");
    SetWords("ﾃｽﾄ", "\xB2\xE2\xCA\xD4");  // 测试
    EXPECT_TRUE(Press(IDC_DICEDIT_REGISTER).empty());
    // The source field itself is rewritten to full width, not just the stored entry.
    EXPECT_EQ(GetSEditText(Field(IDC_DICEDIT_SOURCE)), "テスト");
    EXPECT_EQ(Rows(), 1);
}

TEST_F(DicEditDialogTest, AJapaneseVerbIsAskedAboutAndRegisteredAsItsStem) {
    FreshDictionary(kJapaneseToChinese, "verb");
    Open(kJapaneseToChinese, "");
    SetWords("書く", "\xD0\xB4");  // 写
    Choose(IDC_DICEDIT_SOURCE_POS, 7);  // 動詞
    const std::vector<std::wstring> asked = Press(IDC_DICEDIT_REGISTER);
    ASSERT_EQ(asked.size(), 1u);
    // Only the caption, the part before '|', is compared; the question's text is not fixed here.
    EXPECT_EQ(asked[0].substr(0, asked[0].find(L'|')), L"原語についての追加質問");
    // After the question, the field holds the stem that was stored, without its ending.
    EXPECT_EQ(GetSEditText(Field(IDC_DICEDIT_SOURCE)), "書");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 1), L"動詞    ");
    // Selected again, the entry shows its parts of speech.
    ::SendMessageW(*dialog, WM_COMMAND, MAKEWPARAM(IDC_DICEDIT_SELECT, BN_CLICKED), 0);
    wchar_t button[32] = {};
    ::GetDlgItemTextW(*dialog, IDC_DICEDIT_REGISTER, button, 32);
    EXPECT_EQ(std::wstring(button), L"修  正");
    EXPECT_EQ(::SendMessageW(Field(IDC_DICEDIT_SOURCE_POS), CB_GETCURSEL, 0, 0), 7);
}

TEST_F(DicEditDialogTest, FieldChecks) {
    FreshDictionary(kChineseToJapanese, "checks");
    Open(kChineseToJapanese, "");
    const struct {
        const char* source;
        const char* target;
        const wchar_t* message;
    } cases[] = {
        {"", "パソコン", L"原語（中国語）を入力してください。"},
        {"\xB5\xE7" "a", "パソコン", L"原語（中国語）に半角文字は使用できません。"},
        {"\xB5\xE7\xC4\xD4", "", L"訳語（日本語）を入力してください。"},
        {"\xB5\xE7\xC4\xD4", "パソコン？", L"訳語（日本語）に使用できない文字があります。"},
    };
    // All cases run on one dialog; each must show exactly one box and store nothing, so the list
    // is still empty after the loop.
    for (const auto& c : cases) {
        SetWords(c.source, c.target);
        const std::vector<std::wstring> texts = Press(IDC_DICEDIT_REGISTER);
        // The streamed source names the failing case in the report.
        ASSERT_EQ(texts.size(), 1u) << c.source;
        EXPECT_EQ(texts[0], std::wstring(L"辞書編集（中日）|") + c.message);
    }
    EXPECT_EQ(Rows(), 0);
}

} // namespace
