// Editing on the real view: keys, characters, input-method results, the mouse, the clipboard and
// the edit commands, driven by window messages, with the document checked afterwards.
#include "EngineRecords.h"
#include "ScriptedInputSystem.h"
#include "ViewTestFixture.h"
#include "WordRecordLookup.h"
#include "resource.h"

#include <imm.h>

#include <cstring>

namespace {

// Shift-JIS and GB2312 texts.
const std::string kCat = "吾輩は猫である。";
const std::string kName = "名前はまだ無い。";
const std::string kNiHao = "\xC4\xE3\xBA\xC3";  // 你好

// Each helper sends a window message straight to the view or the frame and then paints, so every
// check sees the layout after the message has been handled.
class ViewEditingTest : public ViewFixture {
protected:
    void TearDown() override {
        // SetShift writes this thread's keyboard state. A Shift left down would carry into the
        // next test and change how its keys and pastes behave.
        SetShift(false);
        ViewFixture::TearDown();
    }

    // Japanese source sentences with Chinese translations.
    void OpenJapanese(const std::vector<std::string>& japanese, const std::vector<std::string>& chinese = {}) {
        // Each sentence gets "\r\n" as its break. Japanese texts with no matching Chinese entry
        // get an empty translation.
        std::vector<SentenceTexts> sentences;
        for (size_t i = 0; i < japanese.size(); ++i)
            sentences.push_back({japanese[i], i < chinese.size() ? chinese[i] : "", "\r\n", "", ""});
        // The first call opens the document. Later calls, as in the table tests' loops, replace
        // the open document's data and update its views, so one view serves every case.
        if (!view) {
            OpenTexts(std::move(sentences));
        } else {
            ASSERT_TRUE(Data().ReplaceAll(std::move(sentences)));
            document->UpdateAllViews(nullptr);
        }
        ::SetFocus(view->GetSafeHwnd());
        Paint();
    }

    // lParam 1 is a repeat count of one. With times greater than 1 the keys are sent back to back
    // and painted once at the end.
    void Key(UINT key, int times = 1) {
        for (int k = 0; k < times; ++k)
            ::SendMessageW(view->GetSafeHwnd(), WM_KEYDOWN, key, 1);
        Paint();
    }
    // Each UTF-16 unit goes as its own WM_CHAR. The view stores it in the current pane's code
    // page.
    void Type(const std::wstring& text) {
        for (wchar_t c : text)
            ::SendMessageW(view->GetSafeHwnd(), WM_CHAR, c, 1);
        Paint();
    }
    // Commands go to the frame, which routes them, with notification code 0 as from a menu.
    void Command(UINT id) {
        ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        Paint();
    }
    // Only the high bit 0x80 of VK_SHIFT is set or cleared in the thread's key state. That is what
    // the view sees as a held Shift, without any key message being sent.
    static void SetShift(bool down) {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
    // A point inside the row of the sentence, x pixels into the pane.
    POINT PointIn(int sentence, int pane, int x = 2, int line = 0) {
        // VisibleRow gives null for a sentence scrolled out of sight. The EXPECT records that, and
        // y then falls back to 0.
        const PlacedRow* row = view->Rows().VisibleRow(sentence);
        EXPECT_NE(row, nullptr);
        int lineHeight = view->Fonts().LineHeight(view->ShowingOf(pane).fontSlot);
        return {view->Geometry().left[pane] + x, (row ? row->top : 0) + line * lineHeight + 2};
    }
    void Mouse(UINT message, POINT p, UINT flags = 0) {
        ::SendMessageW(view->GetSafeHwnd(), message, flags, MAKELPARAM(p.x, p.y));
        Paint();
    }

    static void PutUnicodeOnClipboard(const std::wstring& text) {
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        // The size includes the terminating zero, so the reader sees a complete string. After a
        // successful SetClipboardData the memory belongs to the system and is not freed here.
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        std::memcpy(::GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        ::GlobalUnlock(memory);
        ::SetClipboardData(CF_UNICODETEXT, memory);
        ::CloseClipboard();
    }
    // Gives an empty string when the clipboard cannot be opened or holds no CF_UNICODETEXT.
    static std::wstring UnicodeOnClipboard() {
        std::wstring text;
        if (!::OpenClipboard(nullptr))
            return text;
        if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(::GlobalLock(data));
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
        return text;
    }

    CWXBDocData& Data() { return document->Data(); }
};

// Offsets and texts are bytes. あ goes into the Japanese pane as its Shift-JIS pair 82 A0. After
// Tab, the caret is at the start of the translation, so 再见 goes in as GB2312 D4D9 BCFB before 你好.
TEST_F(ViewEditingTest, TypedCharactersGoIntoThePanesCodePage) {
    OpenJapanese({kCat}, {kNiHao});
    Key(VK_END);
    Type(L"a\u3042");  // a あ
    EXPECT_EQ(Data().Japanese(0), kCat + "a\x82\xA0");
    EXPECT_TRUE(document->IsModified());
    Key(VK_TAB);
    EXPECT_EQ(view->CurrentPane(), 1);
    Type(L"\u518D\u89C1");  // 再见
    EXPECT_EQ(Data().Chinese(0), "\xD4\xD9\xBC\xFB" + kNiHao);
}

// Each case opens its texts, puts the caret at (sentence, offset) with an empty selection, presses
// the keys, then checks the caret and the texts. Offsets are bytes: Right from 0 in kCat lands on
// 2, and CR LF is crossed as one step, 1 to 3.
TEST_F(ViewEditingTest, KeysAtTheEdgesOfCharactersSentencesAndTheDocument) {
    struct Case {
        const char* name;
        std::vector<std::string> japanese;
        int sentence, offset;
        std::vector<UINT> keys;
        int caretSentence, caretOffset;
        std::vector<std::string> after;  // the Japanese texts afterwards
    } cases[] = {
        {"Right over a two-byte character", {kCat}, 0, 0, {VK_RIGHT}, 0, 2, {kCat}},
        {"Right over CR LF", {"a\r\nb"}, 0, 1, {VK_RIGHT}, 0, 3, {"a\r\nb"}},
        {"Left back over CR LF", {"a\r\nb"}, 0, 3, {VK_LEFT}, 0, 1, {"a\r\nb"}},
        {"Right at the end goes to the next sentence", {"ab", "cd"}, 0, 2, {VK_RIGHT}, 1, 0, {"ab", "cd"}},
        {"Left at the start goes to the previous end", {"ab", "cd"}, 1, 0, {VK_LEFT}, 0, 2, {"ab", "cd"}},
        {"Enter at offset 0", {kCat}, 0, 0, {VK_RETURN}, 1, 0, {"", kCat}},
        {"Enter in the middle", {kCat}, 0, 6, {VK_RETURN}, 1, 0, {"吾輩は", "猫である。"}},
        {"Delete at the end of the last sentence", {"ab"}, 0, 2, {VK_DELETE}, 0, 2, {"ab"}},
        {"Backspace at the very start", {"ab"}, 0, 0, {VK_BACK}, 0, 0, {"ab"}},
        {"Delete at the end joins", {"ab", "cd"}, 0, 2, {VK_DELETE}, 0, 2, {"abcd"}},
        {"Backspace at the start joins", {"ab", "cd"}, 1, 0, {VK_BACK}, 0, 2, {"abcd"}},
        {"Backspace over a two-byte character", {kCat}, 0, 4, {VK_BACK}, 0, 2, {"吾は猫である。"}},
        {"Home and End", {kCat}, 0, 4, {VK_END, VK_HOME}, 0, 0, {kCat}},
        {"Down to the next sentence", {"ab", "cd"}, 0, 1, {VK_DOWN}, 1, 1, {"ab", "cd"}},
        {"Up to the previous sentence", {"ab", "cd"}, 1, 2, {VK_UP}, 0, 2, {"ab", "cd"}},
    };
    for (const Case& c : cases) {
        OpenJapanese(c.japanese);
        // The sentence is made current before the selection is set inside it.
        view->GoToSentence(c.sentence, 0);
        view->SetSelection({c.sentence, c.offset}, {c.sentence, c.offset});
        for (UINT key : c.keys)
            Key(key);
        EXPECT_EQ(view->CurrentSentence(), c.caretSentence) << c.name;
        EXPECT_EQ(view->CaretOffset(), c.caretOffset) << c.name;
        ASSERT_EQ(Data().SentenceCount(), int(c.after.size())) << c.name;
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(Data().Japanese(int(i)), c.after[i]) << c.name;
    }
}

TEST_F(ViewEditingTest, TypingIntoAFullSentenceChangesNothing) {
    // The sentence already holds kMaxSentenceBytes. Neither the one-byte "y" nor the two-byte あ
    // fits, and no undo step is recorded for the refused typing.
    OpenJapanese({std::string(kMaxSentenceBytes, 'x')});
    Key(VK_END);
    Type(L"y\u3042");
    EXPECT_EQ(Data().Japanese(0).size(), kMaxSentenceBytes);
    EXPECT_FALSE(view->Editor().CanUndo());
}

// The pasted text is cut after each 。. 一。 joins the end of sentence 0, 二。 and 三。 follow, and an
// empty sentence takes the caret, giving 5 sentences. The status pane shows its 1-based number, 4.
// The second undo puts the paste back.
TEST_F(ViewEditingTest, UndoTakesAPasteOfThreeSentencesBackAndASecondUndoRedoesIt) {
    OpenJapanese({kCat, kName});
    PutUnicodeOnClipboard(L"\u4E00\u3002\u4E8C\u3002\u4E09\u3002");  // 一。二。三。
    Key(VK_END);
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(Data().SentenceCount(), 5);
    EXPECT_EQ(Data().Japanese(0), kCat + "一。");
    EXPECT_EQ(Data().Japanese(2), "三。");
    EXPECT_EQ(Data().Japanese(3), "");
    EXPECT_EQ(frame->StatusPaneText(kStatusPaneSentence), L"    4 /    5");
    Command(ID_EDIT_UNDO);
    ASSERT_EQ(Data().SentenceCount(), 2);
    EXPECT_EQ(Data().Japanese(0), kCat);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Data().SentenceCount(), 5);
    EXPECT_EQ(view->SelectedText(), "一。\r\n二。\r\n三。\r\n");
}

// In the translation pane the paste is cut at its CR LF into two sentences. With Shift held, the
// same text stays in one sentence with the line break inside it.
TEST_F(ViewEditingTest, PasteIntoTheTranslationCutsAtLineBreaksUnlessShiftIsHeld) {
    OpenJapanese({kCat});
    Key(VK_TAB);
    PutUnicodeOnClipboard(L"A\r\nB");
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(Data().SentenceCount(), 2);
    EXPECT_EQ(Data().Chinese(0), "A");
    EXPECT_EQ(Data().Chinese(1), "B");
    Command(ID_EDIT_UNDO);
    ASSERT_EQ(Data().SentenceCount(), 1);
    SetShift(true);
    Command(ID_EDIT_PASTE);
    SetShift(false);
    EXPECT_EQ(Data().SentenceCount(), 1);
    EXPECT_EQ(Data().Chinese(0), "A\r\nB");
}

TEST_F(ViewEditingTest, TraditionalUnicodeIsConvertedForASimplifiedPane) {
    OpenJapanese({kCat});
    Key(VK_TAB);
    // 我們 is traditional. The simplified pane stores it as 我们, which GB2312 can hold.
    PutUnicodeOnClipboard(L"\u6211\u5011");  // 我們
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Data().Chinese(0), "\xCE\xD2\xC3\xC7");  // 我们 in GB2312
}

TEST_F(ViewEditingTest, CopiedChineseRoundTripsThroughUnicode) {
    // A3 A1 is the full-width ！ in GB2312, and it must come back from the clipboard as U+FF01.
    // Shift with End selects the whole translation, since the caret is at its start.
    OpenJapanese({kCat}, {kNiHao + "\xA3\xA1"});
    Key(VK_TAB);
    SetShift(true);
    Key(VK_END);
    SetShift(false);
    Command(ID_EDIT_COPY);
    EXPECT_EQ(UnicodeOnClipboard(), L"\u4F60\u597D\uFF01");
    Command(ID_EDIT_CUT);
    EXPECT_EQ(Data().Chinese(0), "");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Data().Chinese(0), kNiHao + "\xA3\xA1");
}

// The composition is set and then completed, and the result string arrives at the caret. The "x"
// typed afterwards joins the same undo step, so one undo removes both.
TEST_F(ViewEditingTest, InputMethodResultsAreTypedAtTheCaret) {
    OpenJapanese({kCat});
    Key(VK_END);
    HIMC context = ::ImmGetContext(view->GetSafeHwnd());
    ASSERT_NE(context, nullptr);
    std::wstring composition = L"\u732B\u3067\u3059";  // 猫です
    ::ImmSetCompositionStringW(context, SCS_SETSTR, composition.data(), DWORD(composition.size() * 2), nullptr, 0);
    ::ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ::ImmReleaseContext(view->GetSafeHwnd(), context);
    Paint();
    EXPECT_EQ(Data().Japanese(0), kCat + "猫です");
    Type(L"x");
    Command(ID_EDIT_UNDO);  // one step with the typing after it
    EXPECT_EQ(Data().Japanese(0), kCat);
}

// A press 1 pixel into pane 0 puts the caret at offset 0. Dragging to x 500 of the next sentence,
// past its text, selects both sentences joined by CR LF. Release gives up the mouse capture, and a
// click in pane 1 switches panes and empties the selection.
TEST_F(ViewEditingTest, ClickPlacesTheCaretAndDraggingSelects) {
    OpenJapanese({"abcdef", "ghijkl"}, {"", ""});
    POINT start = PointIn(0, 0, 1);
    Mouse(WM_LBUTTONDOWN, start, MK_LBUTTON);
    EXPECT_EQ(view->CurrentSentence(), 0);
    EXPECT_EQ(view->CaretOffset(), 0);
    Mouse(WM_MOUSEMOVE, PointIn(1, 0, 500), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, PointIn(1, 0, 500));
    EXPECT_EQ(view->SelectedText(), "abcdef\r\nghijkl");
    EXPECT_EQ(::GetCapture(), nullptr);
    Mouse(WM_LBUTTONDOWN, PointIn(1, 1), MK_LBUTTON);
    EXPECT_EQ(view->CurrentPane(), 1);
    EXPECT_TRUE(view->Selection().IsEmpty());
}

// x 2 is inside the number column. A click marks one sentence, Shift extends the marks to
// sentences 1 through 3, and Control takes sentence 2 out. A double click locks the sentence
// instead.
TEST_F(ViewEditingTest, ClicksInTheNumberColumnMarkSentences) {
    OpenJapanese({"a", "b", "c", "d"});
    POINT number = {2, PointIn(1, 0).y};
    Mouse(WM_LBUTTONDOWN, number);
    EXPECT_TRUE(view->SentenceMarks().Test(1));
    Mouse(WM_LBUTTONDOWN, {2, PointIn(3, 0).y}, MK_SHIFT);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(view->SentenceMarks().Test(s), s >= 1) << s;
    Mouse(WM_LBUTTONDOWN, {2, PointIn(2, 0).y}, MK_CONTROL);
    EXPECT_FALSE(view->SentenceMarks().Test(2));
    Mouse(WM_LBUTTONDBLCLK, {2, PointIn(0, 0).y});
    EXPECT_TRUE(view->LockBits().Test(0));
}

// Word records pair target and source ranges: 猫 with 猫, が with nothing, and 好き (source 2, length
// 2) with 喜欢 (target 0, length 2). The caret at byte 5 and the expected 好き show that these counts
// are characters, not bytes.
TEST_F(ViewEditingTest, DoubleClickSelectsTheWordOfItsRecordButNotAfterAnEdit) {
    OpenJapanese({"猫が好き"}, {"\xCF\xB2\xBB\xB6\xC3\xA8"});  // 喜欢猫
    auto record = [](int targetStart, int targetLength, int sourceStart, int sourceLength) {
        WordRecord r{};
        r.m_nTargetStart = targetStart, r.m_nTargetLength = targetLength;
        r.m_nSourceStart = sourceStart, r.m_nSourceLength = sourceLength;
        return r;
    };
    Data().SetAttachment(0, AttachmentOf({record(2, 1, 0, 1), record(0, 0, 1, 1), record(0, 2, 2, 2)}));
    view->GoToSentence(0, 0);
    view->Editor().MoveTo({0, 5}, false);  // inside 好き
    Mouse(WM_LBUTTONDBLCLK, PointIn(0, 0, 40));
    EXPECT_EQ(view->SelectedText(), "好き");

    // The word choice offers the word and its translation, and puts the new one in.
    environment.chosenTranslation = "\xB0\xAE";  // 爱
    Command(ID_WORD_CHOICE);
    ASSERT_EQ(environment.choicesOffered.size(), 1u);
    EXPECT_EQ(environment.choicesOffered[0].translation, "\xCF\xB2\xBB\xB6");
    EXPECT_EQ(Data().Chinese(0), "\xB0\xAE\xC3\xA8");
    EXPECT_NE(Data().Attachment(0), nullptr);

    // An edit drops the records: nothing to select any more.
    view->Editor().MoveTo({0, 0}, false);
    // Typing into the source drops the sentence's word records. The later double click then finds
    // no word and leaves the selection empty.
    Type(L"x");
    view->Editor().MoveTo({0, 1}, false);
    Mouse(WM_LBUTTONDBLCLK, PointIn(0, 0, 4));
    EXPECT_TRUE(view->Selection().IsEmpty());
}

TEST_F(ViewEditingTest, SelectAllAndTheEditCommandsEnabling) {
    // The empty third sentence is left out of the selection, and the caret ends on the last
    // sentence selected. Deleting the selection leaves two sentences, and undo brings kName back
    // at index 1.
    OpenJapanese({kCat, kName, ""});
    EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_COPY));
    Command(ID_EDIT_SELECT_ALL_SENTENCES);
    EXPECT_EQ(view->SelectedText(), kCat + "\r\n" + kName);
    EXPECT_EQ(view->CurrentSentence(), 1);
    EXPECT_TRUE(frame->IsCommandEnabled(ID_EDIT_COPY));
    EXPECT_TRUE(frame->IsCommandEnabled(ID_EDIT_CUT));
    Key(VK_DELETE);
    EXPECT_EQ(Data().SentenceCount(), 2);
    EXPECT_TRUE(frame->IsCommandEnabled(ID_EDIT_UNDO));
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Data().Japanese(1), kName);
}

// Sentence 3 is locked, and the caret is in sentence 1. Backward marks everything up to and
// including the caret's sentence. Forward replaces those marks with the caret's sentence onward,
// so 0 is cleared, 2 is marked and 3, being locked, is not.
TEST_F(ViewEditingTest, MarkCommandsMarkBeforeAndAfterTheCaretButNeverALockedSentence) {
    OpenJapanese({"a", "b", "c", "d"});
    view->LockBits().Set(3, true);
    view->GoToSentence(1, 0);
    Command(ID_EDIT_SELECT_BACKWARD);
    EXPECT_TRUE(view->SentenceMarks().Test(0));
    EXPECT_TRUE(view->SentenceMarks().Test(1));
    EXPECT_FALSE(view->SentenceMarks().Test(2));
    Command(ID_EDIT_SELECT_FORWARD);
    EXPECT_FALSE(view->SentenceMarks().Test(0));
    EXPECT_TRUE(view->SentenceMarks().Test(2));
    EXPECT_FALSE(view->SentenceMarks().Test(3));
}

// Enter at offset 0 inserts a sentence before sentence 0, so the lock moves from 2 to 3. Backspace
// at the new sentence's start joins them again, and the lock moves back to 2.
TEST_F(ViewEditingTest, LocksMoveWithTheirSentencesWhenSentencesComeAndGo) {
    OpenJapanese({"a", "b", "c"});
    view->LockBits().Set(2, true);
    view->GoToSentence(0, 0);
    Key(VK_RETURN);
    EXPECT_TRUE(view->LockBits().Test(3));
    EXPECT_FALSE(view->LockBits().Test(2));
    Key(VK_BACK);
    EXPECT_TRUE(view->LockBits().Test(2));
}

TEST_F(ViewEditingTest, TheCaretStaysInSightWhileMovingThroughALongDocument) {
    // 300 equal sentences, so 120 steps down must scroll. The row may end at most one row height
    // below the client area, and the status pane shows the 1-based sentence number in a padded
    // field.
    Open(300, kCat);
    ::SetFocus(view->GetSafeHwnd());
    Key(VK_DOWN, 120);
    EXPECT_EQ(view->CurrentSentence(), 120);
    const PlacedRow* row = view->Rows().VisibleRow(120);
    ASSERT_NE(row, nullptr);
    EXPECT_LE(row->bottom, ClientHeight() + view->Rows().RowHeight(120));
    EXPECT_EQ(frame->StatusPaneText(kStatusPaneSentence), L"  121 /  300");
    Key(VK_PRIOR);
    EXPECT_LT(view->CurrentSentence(), 120);
    EXPECT_NE(view->Rows().VisibleRow(view->CurrentSentence()), nullptr);
    Key(VK_NEXT, 3);
    EXPECT_NE(view->Rows().VisibleRow(view->CurrentSentence()), nullptr);
}

} // namespace

namespace {

// The scripted input system starts with the Japanese layout current. The settings name which IME
// file belongs to each language, and the view switches by those names.
class ViewInputSwitchTest : public ViewEditingTest {
protected:
    void SetUp() override {
        system.layouts = {{0xE0010411, "JPIME.IME", L"Japanese"}, {0xE00E0804, "GBIME.IME", L"Chinese"}};
        system.current = 0xE0010411;
        environment.inputSystem = &system;
        environment.inputSettings.selectIMEJPN = "JPIME.IME";
        environment.inputSettings.selectIMECHNGB = "GBIME.IME";
    }
    CScriptedInputSystem system;
};

// Tab moves into the Chinese pane and switches to the Chinese layout, opening it. A move within
// the same pane makes no effect at all, and a click back in the Japanese pane switches back.
TEST_F(ViewInputSwitchTest, TheCaretEnteringAPaneOfTheOtherLanguageSwitchesItsInputMethod) {
    OpenJapanese({kCat, kName});
    system.effects.clear();
    Key(VK_TAB);
    EXPECT_EQ(system.current, KeyboardLayout(0xE00E0804));
    EXPECT_TRUE(system.open);  // opened at the switch, as the settings ask
    system.effects.clear();
    Key(VK_DOWN);  // the same pane of the next sentence: nothing to switch
    EXPECT_TRUE(system.effects.empty());
    Mouse(WM_LBUTTONDOWN, PointIn(0, 0), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, PointIn(0, 0));
    EXPECT_EQ(system.current, KeyboardLayout(0xE0010411));
}

// Getting the focus back switches only when a switch is pending. A layout changed by something
// else is otherwise left alone, and the pending flag is cleared once the switch is done.
TEST_F(ViewInputSwitchTest, FocusSwitchesOnlyWhenASwitchIsPending) {
    OpenJapanese({kCat});
    Key(VK_TAB);  // the Chinese input method
    ::SetFocus(nullptr);
    ::SetFocus(view->GetSafeHwnd());  // the new document's pending switch is done now
    system.current = 0xE0010411;  // another program left the Japanese one
    ::SetFocus(nullptr);
    ::SetFocus(view->GetSafeHwnd());
    EXPECT_EQ(system.current, KeyboardLayout(0xE0010411));
    ::SetFocus(nullptr);
    view->SetInputSwitchPending(true);  // as the frame's activation asks
    ::SetFocus(view->GetSafeHwnd());
    EXPECT_EQ(system.current, KeyboardLayout(0xE00E0804));
    EXPECT_FALSE(view->InputSwitchPending());
}

} // namespace
