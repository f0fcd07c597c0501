// Search, replace and jump on the real view: the dialogs driven by their buttons and fields,
// F3 and Shift+F3, the jump dialog's range check, with the document and the caret checked.
#include "EditControl.h"
#include "SearchDialogs.h"
#include "ViewTestFixture.h"
#include "resource.h"

#include <atomic>
#include <thread>

namespace {

// Closes the next message box of this process (found by its text control) and keeps its text.
class CMessageBoxCloser {
public:
    // With a window to watch, it also stops looking once that window is gone.
    explicit CMessageBoxCloser(HWND watched = nullptr) {
        m_thread = std::thread([this, watched] {
            for (int i = 0; i < 1000 && !m_stop && (!watched || ::IsWindow(watched)); ++i) {
                for (HWND w = ::FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
                     w = ::FindWindowExW(nullptr, w, L"#32770", nullptr)) {
                    DWORD process = 0;
                    ::GetWindowThreadProcessId(w, &process);
                    HWND text = ::GetDlgItem(w, 0xFFFF);
                    if (process != ::GetCurrentProcessId() || !text || !::IsWindowVisible(w))
                        continue;
                    wchar_t buffer[256] = {};
                    ::GetWindowTextW(text, buffer, 256);
                    m_text = buffer;
                    ::GetWindowTextW(w, buffer, 256);
                    m_caption = buffer;
                    m_box = w;
                    ::PostMessageW(w, WM_COMMAND, IDOK, 0);
                    return;
                }
                ::Sleep(10);
            }
        });
    }
    ~CMessageBoxCloser() { Join(); }
    void Join() {
        m_stop = true;
        Finish();
    }
    // Waits until it has closed a box or given up.
    void Finish() {
        if (m_thread.joinable())
            m_thread.join();
    }
    // The box's text, empty when none was shown.
    std::wstring Text() {
        Join();
        return m_text;
    }
    std::wstring Caption() {
        Join();
        return m_caption;
    }
    // Waits until the box it closed is gone, so that a later look cannot take it for the next.
    void WaitUntilClosed() {
        Join();
        for (int i = 0; i < 500 && m_box && ::IsWindow(m_box); ++i)
            ::Sleep(10);
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::wstring m_text, m_caption;
    HWND m_box = nullptr;
};

class ViewSearchTest : public ViewFixture {
public:
    // sentence, pane, start and end of the selection (-1 without one) and the caret.
    struct Hit {
        int sentence, pane, start, end, caret;
        bool operator==(const Hit& o) const {
            return sentence == o.sentence && pane == o.pane && start == o.start && end == o.end && caret == o.caret;
        }
    };

protected:
    static void SetUpTestSuite() { RegisterSEditClass(::GetModuleHandleW(nullptr)); }
    void TearDown() override {
        if (view) {
            ProcessSearchOptions() = SearchOptions();
        }
        ViewFixture::TearDown();
    }

    void OpenJapanese(const std::vector<std::string>& japanese, const std::vector<std::string>& chinese = {}) {
        std::vector<SentenceTexts> sentences;
        for (size_t i = 0; i < japanese.size(); ++i)
            sentences.push_back({japanese[i], i < chinese.size() ? chinese[i] : "", "\r\n", "", ""});
        OpenTexts(std::move(sentences));
        ::SetFocus(view->GetSafeHwnd());
        Paint();
    }
    void Command(UINT id) {
        ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        Paint();
    }
    HWND FindDialog() {
        Command(ID_EDIT_FIND);
        return view->FindDialog() ? view->FindDialog()->GetSafeHwnd() : nullptr;
    }
    HWND ReplaceDialog() {
        Command(ID_EDIT_REPLACE);
        return view->ReplaceDialog() ? view->ReplaceDialog()->GetSafeHwnd() : nullptr;
    }
    void Click(HWND dialog, int id) {
        ::SendMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
        Paint();
    }
    // Clicks and returns the text of the message box it brought, empty when none.
    std::wstring ClickExpectingBox(HWND dialog, int id) {
        CMessageBoxCloser closer;
        Click(dialog, id);
        return closer.Text();
    }
    Hit Selected() {
        const CharSelection& s = view->Selection();
        if (s.IsEmpty())
            return {view->CurrentSentence(), view->CurrentPane(), -1, -1, view->CaretOffset()};
        return {view->CurrentSentence(), view->CurrentPane(), s.startOffset, s.endOffset, view->CaretOffset()};
    }
    CWXBDocData& Data() { return document->Data(); }
};

std::ostream& operator<<(std::ostream& out, const ViewSearchTest::Hit& h) {
    return out << "{" << h.sentence << "," << h.pane << "," << h.start << "," << h.end << "," << h.caret << "}";
}

const std::wstring kNotFound = L"検索文字列が見つかりません";

TEST_F(ViewSearchTest, FindIgnoresAsciiCaseUnlessAskedAndF3RepeatsTheLastSearch) {
    OpenJapanese({"xx abc", "ABC", "aBc", "abd"});
    HWND dialog = FindDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FindDialog(), dialog);  // asking again brings the open one
    SetSEditText(::GetDlgItem(dialog, IDC_FIND_TEXT), "abc");
    Click(dialog, IDC_SEARCH_FIND_NEXT);
    EXPECT_EQ(Selected(), (Hit{0, 0, 3, 6, 6}));
    Click(dialog, IDC_SEARCH_FIND_NEXT);
    EXPECT_EQ(Selected(), (Hit{1, 0, 0, 3, 3}));
    Command(ID_SEARCH_NEXT);
    EXPECT_EQ(Selected(), (Hit{2, 0, 0, 3, 3}));
    // "abd" is no hit; without wrap the search ends there, caret and selection kept.
    {
        CMessageBoxCloser closer;
        Command(ID_SEARCH_NEXT);
        EXPECT_EQ(closer.Text(), kNotFound);
        EXPECT_EQ(closer.Caption(), L"文字列の検索");
    }
    EXPECT_EQ(Selected(), (Hit{2, 0, 0, 3, 3}));
    // Shift+F3 goes back up.
    Command(ID_SEARCH_PREVIOUS);
    EXPECT_EQ(Selected(), (Hit{1, 0, 0, 3, 0}));

    // With the case flag only the lower-case text is found; with wrap the search comes round.
    Click(dialog, IDC_FIND_CASE);
    Click(dialog, IDC_SEARCH_WRAP);
    Click(dialog, IDC_SEARCH_FIND_NEXT);
    EXPECT_EQ(Selected(), (Hit{0, 0, 3, 6, 6}));
    Click(dialog, IDC_SEARCH_FIND_NEXT);
    EXPECT_EQ(Selected(), (Hit{0, 0, 3, 6, 6}));
    // Up takes the last hit of each sentence.
    Click(dialog, IDC_FIND_UP);
    view->SetSelection({1, 0}, {1, 0});
    SetSEditText(::GetDlgItem(dialog, IDC_FIND_TEXT), "x");
    Click(dialog, IDC_SEARCH_FIND_NEXT);
    EXPECT_EQ(Selected(), (Hit{0, 0, 1, 2, 1}));

    // An empty search text only beeps.
    SetSEditText(::GetDlgItem(dialog, IDC_FIND_TEXT), "");
    EXPECT_EQ(ClickExpectingBox(dialog, IDC_SEARCH_FIND_NEXT), L"");
    Click(dialog, IDCANCEL);
    EXPECT_FALSE(view->FindDialog()->IsOpen());
}

TEST_F(ViewSearchTest, ScopeButtonsFollowTheDirectionAndTheFieldsTheScopesLanguage) {
    OpenJapanese({"猫です", "犬"}, {"\xC4\xE3\xBA\xC3", "x"});
    view->SetSelection({0, 0}, {0, 2});  // 猫
    HWND dialog = FindDialog();
    wchar_t label[64] = {};
    ::GetDlgItemTextW(dialog, IDC_FIND_SOURCE, label, 64);
    EXPECT_STREQ(label, L"原文域(日本語)");
    ::GetDlgItemTextW(dialog, IDC_FIND_TRANSLATION, label, 64);
    EXPECT_STREQ(label, L"訳文域(中国語)");
    HWND field = ::GetDlgItem(dialog, IDC_FIND_TEXT);
    EXPECT_EQ(GetSEditText(field), "猫");
    EXPECT_EQ(::IsDlgButtonChecked(dialog, IDC_FIND_SOURCE), BST_CHECKED);
    auto charSet = [field] {
        LOGFONTW font = {};
        ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(field, WM_GETFONT, 0, 0)), sizeof font, &font);
        return int(font.lfCharSet);
    };
    EXPECT_EQ(charSet(), SHIFTJIS_CHARSET);

    // The translation scope: a GB2312 font, an emptied field, and the search in that pane.
    Click(dialog, IDC_FIND_TRANSLATION);
    EXPECT_EQ(charSet(), GB2312_CHARSET);
    EXPECT_EQ(GetSEditText(field), "");
    SetSEditText(field, "\xBA\xC3");  // 好
    Click(dialog, IDC_SEARCH_FIND_NEXT);
    EXPECT_EQ(Selected(), (Hit{0, 1, 2, 4, 4}));
    // A GB2312 trail byte equal to a lead byte never starts a hit: "\xE3\xBA" is not found.
    SetSEditText(field, "\xE3\xBA");
    EXPECT_EQ(ClickExpectingBox(dialog, IDC_SEARCH_FIND_NEXT), kNotFound);
}

TEST_F(ViewSearchTest, ReplaceNextReplacesTheFoundTextAndReplaceAllIsOneUndoStep) {
    OpenJapanese({"a cat", "no", "Cat and cat"});
    HWND dialog = ReplaceDialog();
    ASSERT_NE(dialog, nullptr);
    SetSEditText(::GetDlgItem(dialog, IDC_REPLACE_TEXT), "cat");
    SetSEditText(::GetDlgItem(dialog, IDC_REPLACE_WITH), "dog");
    Click(dialog, IDC_REPLACE_NEXT);  // nothing selected yet: it only finds
    EXPECT_EQ(Data().Japanese(0), "a cat");
    EXPECT_EQ(Selected(), (Hit{0, 0, 2, 5, 5}));
    Click(dialog, IDC_REPLACE_NEXT);
    EXPECT_EQ(Data().Japanese(0), "a dog");
    EXPECT_EQ(Selected(), (Hit{2, 0, 0, 3, 3}));
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Data().Japanese(0), "a cat");

    // No hit: nothing changes and no message.
    SetSEditText(::GetDlgItem(dialog, IDC_REPLACE_TEXT), "bird");
    EXPECT_EQ(ClickExpectingBox(dialog, IDC_REPLACE_ALL), L"");
    EXPECT_EQ(Data().Japanese(2), "Cat and cat");

    SetSEditText(::GetDlgItem(dialog, IDC_REPLACE_TEXT), "cat");
    EXPECT_EQ(ClickExpectingBox(dialog, IDC_REPLACE_ALL), L"");
    EXPECT_EQ(Data().Japanese(0), "a dog");
    EXPECT_EQ(Data().Japanese(2), "dog and dog");
    EXPECT_TRUE(document->IsModified());
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Data().Japanese(0), "a cat");
    EXPECT_EQ(Data().Japanese(2), "Cat and cat");
}

TEST_F(ViewSearchTest, ReplacingRefusesToGrowASentenceBeyondItsLimit) {
    OpenJapanese({std::string(kMaxSentenceBytes - 1, 'x') + "a"});
    HWND dialog = ReplaceDialog();
    SetSEditText(::GetDlgItem(dialog, IDC_REPLACE_TEXT), "a");
    SetSEditText(::GetDlgItem(dialog, IDC_REPLACE_WITH), "bb");
    Click(dialog, IDC_REPLACE_NEXT);
    Click(dialog, IDC_REPLACE_NEXT);
    EXPECT_EQ(Data().Japanese(0).size(), size_t(kMaxSentenceBytes));
    EXPECT_EQ(Data().Japanese(0).back(), 'a');
    Click(dialog, IDC_REPLACE_ALL);
    EXPECT_EQ(Data().Japanese(0).back(), 'a');
}

// Drives the modal jump dialog from another thread: each number in turn, closing the range
// message each refused one brings.
std::vector<std::wstring> DriveJumpDialog(const std::vector<std::wstring>& numbers) {
    std::vector<std::wstring> messages;
    HWND dialog = nullptr;
    for (int i = 0; i < 500 && !dialog; ++i, ::Sleep(10))
        dialog = ::FindWindowW(L"#32770", L"ジャンプ");
    if (!dialog)
        return messages;
    for (const std::wstring& number : numbers) {
        ::SetDlgItemTextW(dialog, IDC_JUMP_NUMBER, number.c_str());
        CMessageBoxCloser closer(dialog);
        ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        closer.Finish();
        messages.push_back(closer.Text());
        closer.WaitUntilClosed();
    }
    return messages;
}

TEST_F(ViewSearchTest, JumpRefusesZeroAndGoesToTheLastSentenceForALargerNumber) {
    OpenJapanese({"a", "b", "c", "d"});
    std::vector<std::wstring> messages;
    std::thread driver([&] { messages = DriveJumpDialog({L"0", L"x", L"999"}); });
    Command(ID_JUMP_TO);
    driver.join();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], L"1 から 99999 までの整数を入力してください。");
    EXPECT_EQ(messages[1], messages[0]);
    EXPECT_EQ(messages[2], L"");
    EXPECT_EQ(Selected(), (Hit{3, 0, -1, -1, 0}));

    std::thread second([&] { messages = DriveJumpDialog({L"2"}); });
    Command(ID_JUMP_TO);
    second.join();
    EXPECT_EQ(view->CurrentSentence(), 1);

    Command(ID_JUMP_LAST);
    EXPECT_EQ(view->CurrentSentence(), 3);
    view->SetSelection({3, 0}, {3, 1});
    Command(ID_JUMP_FIRST);
    EXPECT_EQ(Selected(), (Hit{0, 0, -1, -1, 0}));
}

}  // namespace
