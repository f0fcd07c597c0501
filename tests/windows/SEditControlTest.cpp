// The own text field on real windows: the table of ten fields, focus by Tab and by click, a
// GB2312 font on a Japanese system, the clipboard's two forms with the paste room rule, typing,
// undo and the notifications to the parent.
#include "EditControl.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Resource id of the dialog template the fixture opens; the tests take its two fields by the ids
// 146 and 159.
constexpr int kDialogId = 100;

// Every WM_COMMAND notification the dialog got: (control id, code).
std::vector<std::pair<int, int>> g_notified;

// Only notifications (a nonzero code in the high word) are recorded, so commands with code zero
// are left out of g_notified.
INT_PTR CALLBACK RecordingDialog(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && HIWORD(wParam) != 0) {
        g_notified.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    // TRUE only for WM_INITDIALOG, so the dialog manager keeps its default focus handling; every
    // other message falls through to it.
    return message == WM_INITDIALOG;
}

// Dispatches whatever is queued for this thread; the tests need it where the field posts rather
// than sends, as with EN_CHANGE and the Ctrl+Z undo, and after the dialog is destroyed.
void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

std::pair<int, int> Selection(HWND field) {
    DWORD start = 0, end = 0;
    ::SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {int(start), int(end)};
}

// Only the Shift bit of the thread's keyboard state is changed, so the field sees Shift held while
// it handles the sent key; it is cleared again so later keys arrive unshifted.
void Key(HWND field, UINT key, bool shift = false) {
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    ::SetKeyboardState(state);
    ::SendMessageW(field, WM_KEYDOWN, key, 0);
    state[VK_SHIFT] = 0;
    ::SetKeyboardState(state);
}

// Each byte goes as its own ANSI WM_CHAR, so a two-byte character arrives as two messages; the
// cast keeps bytes above 0x7F from becoming negative.
void Type(HWND field, std::string_view bytes) {
    for (char c : bytes)
        ::SendMessageA(field, WM_CHAR, static_cast<unsigned char>(c), 0);
}

LOGFONTW Font(BYTE charSet, const wchar_t* face) {
    LOGFONTW font = {};
    // A negative height asks for a character height of 14 rather than a cell height.
    font.lfHeight = -14;
    font.lfCharSet = charSet;
    wcscpy(font.lfFaceName, face);
    return font;
}

class SEditControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before CreateDialogParamW so that the dialog's fields can be created.
        ASSERT_TRUE(RegisterSEditClass(::GetModuleHandleW(nullptr)));
        dialog = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kDialogId), nullptr, RecordingDialog, 0);
        ASSERT_NE(dialog, nullptr);
        ::ShowWindow(dialog, SW_SHOW);
        first = ::GetDlgItem(dialog, 146);
        second = ::GetDlgItem(dialog, 159);
        // Cleared after creation, so notifications sent while the dialog was built do not count in
        // any test.
        g_notified.clear();
    }
    void TearDown() override {
        if (font)
            ::DeleteObject(font);
        ::DestroyWindow(dialog);
        // Removes messages the destroyed dialog left queued, so they do not reach the next test.
        Pump();
    }
    // The field keeps a pointer to the description, as the dialogs' own fonts do.
    void GiveFont(HWND field, const LOGFONTW& given) {
        // Kept in the fixture so the pointer handed to SetSEditFont stays valid for the whole
        // test.
        description = given;
        font = ::CreateFontIndirectW(&description);
        SetSEditFont(field, font, &description);
    }
    bool Notified(int id, int code) const {
        for (auto [i, c] : g_notified)
            if (i == id && c == code)
                return true;
        return false;
    }

    HWND dialog = nullptr;
    HWND first = nullptr;
    HWND second = nullptr;
    HFONT font = nullptr;
    LOGFONTW description = {};
};

// Eight new fields plus the dialog's two fill the table of ten; the eleventh raises a modal box
// titled "SEdit" that blocks this thread, so a second thread polls for it every 10 ms, giving up
// after 500 tries.
TEST_F(SEditControlTest, AnEleventhFieldReportsCreateErrorAndStaysInertWhileTheOthersWork) {
    std::vector<HWND> fields;
    for (int i = 0; i < 8; ++i)  // the dialog holds two already
        fields.push_back(::CreateWindowExA(0, SEDIT_CLASS, "", WS_CHILD, 0, 0, 50, 20, dialog, nullptr, nullptr, nullptr));
    std::thread closer([] {
        for (int i = 0; i < 500; ++i) {
            if (HWND box = ::FindWindowW(L"#32770", L"SEdit")) {
                wchar_t text[64] = {};
                ::GetDlgItemTextW(box, 0xFFFF, text, 64);
                if (std::wstring(text) == L"Create Error")
                    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
                else
                    ::PostMessageW(box, WM_COMMAND, IDCANCEL, 0);  // shows the fault through the text check below
                return;
            }
            ::Sleep(10);
        }
    });
    // The window is still created, but with no slot it ignores the text given to it.
    HWND eleventh = ::CreateWindowExA(0, SEDIT_CLASS, "", WS_CHILD, 0, 0, 50, 20, dialog, nullptr, nullptr, nullptr);
    closer.join();
    ASSERT_NE(eleventh, nullptr);
    SetSEditText(eleventh, "abc");
    EXPECT_EQ(GetSEditText(eleventh), "");
    for (HWND field : fields) {
        SetSEditText(field, "ok");
        EXPECT_EQ(GetSEditText(field), "ok");
    }
    // A freed slot serves the next field.
    ::DestroyWindow(fields[0]);
    ::DestroyWindow(eleventh);
    // Destroying fields[0] frees a slot, so this field gets one and keeps its text.
    HWND again = ::CreateWindowExA(0, SEDIT_CLASS, "", WS_CHILD, 0, 0, 50, 20, dialog, nullptr, nullptr, nullptr);
    SetSEditText(again, "new");
    EXPECT_EQ(GetSEditText(again), "new");
}

TEST_F(SEditControlTest, TabSelectsTheWholeTextAndAClickDoesNot) {
    SetSEditText(second, "tabbed");
    ::SetFocus(first);
    // The message is built by hand and given straight to IsDialogMessageW, without passing through
    // a queue.
    MSG tab = {first, WM_KEYDOWN, VK_TAB, 0};
    ASSERT_TRUE(::IsDialogMessageW(dialog, &tab));
    ASSERT_EQ(::GetFocus(), second);
    EXPECT_EQ(Selection(second), std::make_pair(0, 6));
    EXPECT_TRUE(Notified(159, SEN_SETFOCUS));
    EXPECT_TRUE(Notified(146, SEN_KILLFOCUS));

    ::SetFocus(first);
    ::SendMessageW(second, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 5));
    ::SendMessageW(second, WM_LBUTTONUP, 0, MAKELPARAM(2, 5));
    EXPECT_EQ(::GetFocus(), second);
    EXPECT_EQ(Selection(second), std::make_pair(0, 0));  // the caret before the first character
}

TEST_F(SEditControlTest, SelectAllOfAnEmptyFieldChangesNothing) {
    ::SendMessageW(first, EM_SETSEL, 0, -1);
    EXPECT_EQ(Selection(first), std::make_pair(0, 0));
    SetSEditText(first, "abc");
    ::SendMessageW(first, EM_SETSEL, 0, -1);
    EXPECT_EQ(Selection(first), std::make_pair(0, 3));
}

TEST_F(SEditControlTest, AGb2312FieldOnAJapaneseSystemStepsAndCopiesBothForms) {
    // The test holds only on code page 932, where the GB2312 font's character set differs from the
    // system's.
    ASSERT_EQ(::GetACP(), 932u);
    GiveFont(first, Font(GB2312_CHARSET, L"RZ-GB P Mincho"));
    SetSEditText(first, "a\xC4\xE3" "b");  // a你b
    // Two Right presses step over 'a' and then the whole two-byte character, ending at byte offset
    // 3; Shift+Left then selects back over both bytes, giving (1, 3).
    Key(first, VK_RIGHT);
    Key(first, VK_RIGHT);
    EXPECT_EQ(Selection(first), std::make_pair(3, 3));
    Key(first, VK_LEFT, true);
    EXPECT_EQ(Selection(first), std::make_pair(1, 3));
    ::SendMessageW(first, WM_COPY, 0, 0);
    ASSERT_TRUE(::OpenClipboard(dialog));
    HANDLE bytes = ::GetClipboardData(CF_TEXT);
    HANDLE units = ::GetClipboardData(CF_UNICODETEXT);
    ASSERT_TRUE(bytes && units);
    EXPECT_STREQ(static_cast<const char*>(::GlobalLock(bytes)), "\xC4\xE3");
    EXPECT_STREQ(static_cast<const wchar_t*>(::GlobalLock(units)), L"\u4F60");
    ::GlobalUnlock(bytes);
    ::GlobalUnlock(units);
    ::CloseClipboard();

    // Typed without the input method: two bytes, one message each, one character.
    Type(first, "\xBA\xC3");
    EXPECT_EQ(GetSEditText(first), "a\xBA\xC3" "b");
}

void PutUnicode(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(::OpenClipboard(owner));
    ::EmptyClipboard();
    // The size counts the terminating zero; once SetClipboardData takes the memory, the system
    // owns it. Only CF_UNICODETEXT is offered, so the paste must convert.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(::GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
}

TEST_F(SEditControlTest, AUnicodePasteNeedsTwoBytesOfRoomPerCharacter) {
    GiveFont(first, Font(SHIFTJIS_CHARSET, L"ＭＳ 明朝"));
    ::SendMessageW(first, EM_LIMITTEXT, 256, 0);  // held at the field's capacity
    // 64 characters at two bytes each need 128 bytes, more room than the field has, so nothing is
    // pasted; the next 63 characters (one ideograph, CR, LF, 60 letters) need 126 and fit, and the
    // line break does not show in the text.
    PutUnicode(dialog, std::wstring(64, L'a'));
    ::SendMessageW(first, WM_PASTE, 0, 0);
    EXPECT_EQ(GetSEditText(first), "");
    PutUnicode(dialog, L"\u732B\r\n" + std::wstring(60, L'a'));
    ::SendMessageW(first, WM_PASTE, 0, 0);
    EXPECT_EQ(GetSEditText(first), "猫" + std::string(60, 'a'));
    EXPECT_TRUE(Notified(146, SEN_TEXTCHANGED));
}

TEST_F(SEditControlTest, TypingUndoAndUndoAgain) {
    SetSEditText(first, "old");
    ::SendMessageW(first, EM_SETSEL, 0, -1);
    g_notified.clear();
    // Typing over the full selection replaces it.
    Type(first, "new!");
    EXPECT_EQ(GetSEditText(first), "new!");
    Pump();  // EN_CHANGE is posted
    EXPECT_TRUE(Notified(146, EN_CHANGE));
    EXPECT_TRUE(Notified(146, SEN_TEXTCHANGED));
    // One level of undo: the first undo restores "old" with it selected, and undoing again brings
    // back "new!".
    EXPECT_EQ(::SendMessageW(first, EM_CANUNDO, 0, 0), 1);
    ::SendMessageW(first, WM_UNDO, 0, 0);
    EXPECT_EQ(GetSEditText(first), "old");
    EXPECT_EQ(Selection(first), std::make_pair(0, 3));
    ::SendMessageW(first, EM_UNDO, 0, 0);
    EXPECT_EQ(GetSEditText(first), "new!");

    // Ctrl+Z posts the undo.
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    // Ctrl+Z only posts the undo, so the text changes only once Pump dispatches it.
    state[VK_CONTROL] = 0x80;
    ::SetKeyboardState(state);
    ::SendMessageW(first, WM_KEYDOWN, 'Z', 0);
    state[VK_CONTROL] = 0;
    ::SetKeyboardState(state);
    Pump();
    EXPECT_EQ(GetSEditText(first), "old");
}

TEST_F(SEditControlTest, ALongerTextIsCutWithoutSplittingACharacter) {
    // 126 letters plus a two-byte character make 128 bytes; the character would cross the limit,
    // so it is dropped whole and 126 bytes remain. With the limit at 3, the fourth typed byte is
    // refused.
    SetSEditText(first, std::string(126, 'a') + "猫");
    EXPECT_EQ(GetSEditText(first), std::string(126, 'a'));
    ::SendMessageW(first, EM_LIMITTEXT, 3, 0);
    SetSEditText(first, "");
    Type(first, "abcd");
    EXPECT_EQ(GetSEditText(first), "abc");
}

}  // namespace
