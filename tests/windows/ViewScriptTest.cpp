// The third-pane mode commands and the switch of the document's Chinese script in a real view.
#include "ViewTestFixture.h"

#include "CodePages.h"

#include <gtest/gtest.h>

namespace {

// Encodes a UTF-16 text in code page 936 (GBK), and below in code page 950 (Big5), giving the byte
// strings the document's Chinese panes are compared against.
std::string Gb(const std::u16string& text) { return SystemCodePages().FromUtf16(text, 936); }
std::string Big5(const std::u16string& text) { return SystemCodePages().FromUtf16(text, 950); }

// The two sentences differ only in 们/們 and 园/園, so a script conversion shows as changed bytes
// while the other characters simply change encoding.
const std::u16string kSimplified = u"我们今天去公园。";
const std::u16string kTraditional = u"我們今天去公園。";

class ViewScriptTest : public ViewFixture {
protected:
    // Each of the three sentences gets the same Japanese bytes, the given Chinese, a CRLF and
    // "third", the text ThirdPane reads back, so every test starts with non-empty third panes and
    // can tell whether a mode change emptied them.
    void OpenWithThirdPanes(const std::string& chinese) {
        std::vector<SentenceTexts> sentences(3);
        for (SentenceTexts& s : sentences)
            s = {"\x82\xA0", chinese, "\r\n", "third", ""};
        OpenTexts(std::move(sentences));
        ::SetFocus(view->GetSafeHwnd());
    }
    // Sends the command to the frame so it takes the normal WM_COMMAND routing, then paints so the
    // view's updated state is what the test checks.
    void Command(UINT id) {
        ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        Paint();
    }
    // True only when every sentence's third pane is empty; with no sentences it returns true at
    // once.
    bool ThirdPanesEmpty() {
        for (int i = 0; i < document->Data().SentenceCount(); ++i)
            if (!document->Data().ThirdPane(i).empty())
                return false;
        return true;
    }
};

TEST_F(ViewScriptTest, ModeCommandsShowTheThirdPaneAndEmptyItOnlyWhenTheModeChanges) {
    OpenWithThirdPanes(Gb(kSimplified));
    // Before any mode command no third pane is shown, so turning it off or clearing it is
    // disabled.
    EXPECT_FALSE(frame->IsCommandEnabled(ID_THIRD_PANE_OFF));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_THIRD_PANE_CLEAR));

    Command(ID_THIRD_PANE_PINYIN);
    EXPECT_TRUE(view->ThreePaneDisplay());
    EXPECT_EQ(view->ThirdPane(), ThirdPaneMode::Pinyin);
    EXPECT_TRUE(ThirdPanesEmpty());
    EXPECT_FALSE(frame->IsCommandEnabled(ID_THIRD_PANE_PINYIN));  // a second Ctrl+Y does nothing
    EXPECT_TRUE(frame->IsCommandEnabled(ID_THIRD_PANE_CLEAR));

    // Text typed after entering pinyin mode survives a repeat of the same command, which is
    // disabled and changes nothing.
    document->Data().SetThirdPane(0, "typed");
    Command(ID_THIRD_PANE_PINYIN);
    EXPECT_EQ(document->Data().ThirdPane(0), "typed");
    Command(ID_THIRD_PANE_SCRIPT);  // pinyin to conversion empties the pane
    EXPECT_EQ(view->ThirdPane(), ThirdPaneMode::Conversion);
    EXPECT_TRUE(ThirdPanesEmpty());

    // Turning the pane off is not a mode change that empties it: "kept" survives, and only the
    // next mode, back-translation, empties every pane.
    document->Data().SetThirdPane(1, "kept");
    Command(ID_THIRD_PANE_OFF);
    EXPECT_FALSE(view->ThreePaneDisplay());
    EXPECT_EQ(view->ThirdPane(), ThirdPaneMode::None);
    EXPECT_EQ(document->Data().ThirdPane(1), "kept");
    Command(ID_THIRD_PANE_BACK_TRANSLATION);
    EXPECT_EQ(view->ThirdPane(), ThirdPaneMode::BackTranslation);
    EXPECT_TRUE(ThirdPanesEmpty());
}

TEST_F(ViewScriptTest, ScriptSwitchConvertsTheDocumentAndTwiceReturnsToTheFirstScript) {
    OpenWithThirdPanes(Gb(kSimplified));
    view->GoToSentence(1, 1);
    // In GBK each of these characters takes two bytes, so offsets 2 to 6 cover 们今; after the
    // switch the same range covers 們今 in Big5, with the caret still at 6.
    view->SetSelection({1, 2}, {1, 6});
    Command(ID_SCRIPT_CONVERT);
    EXPECT_EQ(environment.script, 1);
    EXPECT_EQ(view->ChineseScript(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(document->Data().Chinese(i), Big5(kTraditional)) << i;
    EXPECT_EQ(document->Data().ThirdPane(0), "third");  // not Chinese outside back-translation of Chinese
    EXPECT_EQ(view->CurrentSentence(), 1);
    EXPECT_EQ(view->CurrentPane(), 1);
    EXPECT_EQ(view->CaretOffset(), 6);
    EXPECT_EQ(view->SelectedText(), Big5(u"們今"));
    // The switch leaves the editor with no undo history.
    EXPECT_FALSE(view->Editor().CanUndo());

    // A second switch converts back, so simplified, traditional, simplified returns the original
    // GBK bytes in all three sentences.
    Command(ID_SCRIPT_CONVERT);
    EXPECT_EQ(environment.script, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(document->Data().Chinese(i), Gb(kSimplified)) << i;
}

// A load that found the other script has set it already: the command leaves the new texts alone
// and only the Chinese fonts change places.
TEST_F(ViewScriptTest, ScriptSwitchOfALoadLetsOnlyTheFontsFollow) {
    OpenWithThirdPanes(Big5(kTraditional));
    // Font slot 1 holds the simplified font while the script is still 0; the test expects it in
    // slot 2 after the switch.
    const LOGFONTW simplifiedFont = view->Fonts().LogFont(1);
    // Setting the script and the load flag directly stands for a load that already switched to the
    // traditional script.
    environment.script = 1;
    environment.scriptSwitchedByLoad = true;
    Command(ID_SCRIPT_CONVERT);
    EXPECT_EQ(environment.script, 1);
    EXPECT_EQ(view->ChineseScript(), 1);
    EXPECT_EQ(document->Data().Chinese(0), Big5(kTraditional));
    EXPECT_EQ(std::wstring(view->Fonts().LogFont(2).lfFaceName), simplifiedFont.lfFaceName);

    environment.scriptSwitchedByLoad = false;
    Command(ID_SCRIPT_CONVERT);  // the user's own switch converts again
    EXPECT_EQ(environment.script, 0);
    EXPECT_EQ(document->Data().Chinese(0), Gb(kSimplified));
    // Converting back also returns the simplified font to slot 1.
    EXPECT_EQ(std::wstring(view->Fonts().LogFont(1).lfFaceName), simplifiedFont.lfFaceName);
}

} // namespace
