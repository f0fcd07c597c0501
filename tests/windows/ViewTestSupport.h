// A frame, environment and text-file host for driving the editor view on real windows.
#pragma once

#include "CodePages.h"
#include "FrameWindow.h"
#include "TextFileHost.h"
#include "ViewEnvironment.h"
#include "ViewFrameLink.h"

#include "HanswapCore.h"
#include "SentenceTranslator.h"
#include "WXBView.h"
#include "resource.h"

#include <map>
#include <string>

// Records what the view shows in the status panes and the direction combo box, and passes the
// view's sentence requests to the translator a test gives it.
class CViewTestFrame : public CFrameWindow, public CViewFrameLink {
public:
    // Handles WM_TRANSLATE_SENTENCE, where wParam is the mode and lParam a SentenceRequest
    // pointer. Mode 0 requests are given the active view (null if that view is not a CWXBView);
    // requests of any other mode are given null. With no translator, a mode 0 request is deleted
    // here and requests of other modes are left as they are. The handler returns 0 in every case.
    explicit CViewTestFrame(CSentenceTranslator* translator = nullptr) : m_translator(translator) {
        OnMessage(WM_TRANSLATE_SENTENCE, [this](WPARAM mode, LPARAM request) {
            auto* view = mode == 0 ? dynamic_cast<CWXBView*>(ActiveView()) : nullptr;
            if (m_translator)
                m_translator->OnTranslateRequest(mode, reinterpret_cast<SentenceRequest*>(request), view);
            else if (mode == 0)
                delete reinterpret_cast<SentenceRequest*>(request);
            return LRESULT(0);
        });
    }

    // Keeps only the latest text for each pane index. StatusPaneText returns an empty string for a
    // pane never set, which differs from the " " a finished run leaves behind.
    void SetStatusPaneText(int pane, const std::wstring& text) override { panes[pane] = text; }
    std::wstring StatusPaneText(int pane) const override {
        auto found = panes.find(pane);
        return found == panes.end() ? std::wstring() : found->second;
    }
    // Stays at -1 until the view sets the combo box.
    void SetDirectionComboIndex(int index) override { directionIndex = index; }

    std::map<int, std::wstring> panes;
    int directionIndex = -1;

private:
    // Not owned, and may be null.
    CSentenceTranslator* m_translator;
};

// Font settings kept in memory; writes are recorded.
class CTestViewEnvironment : public CViewEnvironment {
public:
    // Indexed by section, with three sections; FontSettings hands back a copy.
    FontSettingValues fonts[3];
    int script = 0;
    bool scriptSwitchedByLoad = false;
    int sourceLanguage = 0;
    bool threePanes = false;
    bool readOnly = false;
    // Mutable because the interface's write method is const. It holds the last values written per
    // section and is never read back by FontSettings, so writes do not change what the view reads.
    mutable std::map<int, FontSettingValues> written;

    SegmentationValues segmentation;
    IInputSystem* inputSystem = nullptr;
    InputSettings inputSettings;
    // The word-selection dialog's answer: the new translation, or none.
    std::string chosenTranslation;
    // Mutable for the same reason; it collects every WordChoice the view offers, in order.
    mutable std::vector<WordChoice> choicesOffered;
    PageSetupValues pageSetup;

    FontSettingValues FontSettings(int section) const override { return fonts[section]; }
    void WriteFontSettings(int section, const FontSettingValues& values) const override { written[section] = values; }
    int ChineseScript() const override { return script; }
    int SourceLanguage() const override { return sourceLanguage; }
    bool ThreePaneDisplay() const override { return threePanes; }
    bool ReadOnlyMark() const override { return readOnly; }
    SegmentationValues Segmentation() const override { return segmentation; }
    // Works in place on the string's buffer, in the direction given.
    void ConvertScript(std::u16string& text, bool toTraditional) const override {
        if (toTraditional)
            ConvertSimplifiedToTraditional(text.data());
        else
            ConvertTraditionalToSimplified(text.data());
    }
    // Converting to traditional reads the bytes as code page 936 (Simplified Chinese, GBK) and
    // writes them back as 950 (Traditional Chinese, Big5); the other direction is the reverse. The
    // round trip through UTF-16 lets the script conversion work on characters rather than bytes.
    void ConvertChineseBytes(std::string& text, bool toTraditional) const override {
        std::u16string wide = SystemCodePages().ToUtf16(text, toTraditional ? 936 : 950);
        ConvertScript(wide, toTraditional);
        text = SystemCodePages().FromUtf16(wide, toTraditional ? 950 : 936);
    }
    // The same script field is read by ChineseScript and changed by CTestTextHost, so loads and
    // the view see one value.
    void SetChineseScript(int newScript) override { script = newScript; }
    bool ScriptSwitchedByLoad() const override { return scriptSwitchedByLoad; }
    IInputSystem* InputSystem() override { return inputSystem; }
    InputSettings CurrentInputSettings() const override { return inputSettings; }
    PageSetupValues PageSetup() const override { return pageSetup; }
    void WritePageSetup(const PageSetupValues& values) override { pageSetup = values; }
    // Every offer is recorded first. An empty chosenTranslation counts as a cancelled dialog: the
    // call returns false, and newTranslation is still set to that empty string.
    bool ChooseTranslationWord(const WordChoice& choice, std::string& newTranslation) override {
        choicesOffered.push_back(choice);
        newTranslation = chosenTranslation;
        return !chosenTranslation.empty();
    }
};

// Detects the code of every file; the environment takes the direction and script found.
class CTestTextHost : public CTextFileHost {
public:
    // Keeps a reference, so the environment must outlive the host; the fixture declares its
    // environment first.
    explicit CTestTextHost(CTestViewEnvironment& environment) : m_environment(environment) {}

    // Script and direction are taken from the environment at the moment of reading. Both the
    // Japanese and the Chinese segmentation split at periods, question marks and exclamation
    // marks.
    TextReadRequest TakeReadRequest() override {
        TextReadRequest request;
        request.chineseScript = m_environment.script;
        request.direction = TransDirection(m_environment.sourceLanguage);
        for (SegmentationValues* v : {&request.japaneseValues, &request.chineseValues})
            v->periodOnly = v->questionMark = v->exclamationMark = 1;
        return request;
    }
    // The source language becomes 1 when Chinese-to-Japanese is detected and 0 for anything else.
    // When a script change is needed, the script flips between 0 and 1; for example, 0 becomes 1.
    void TextFileRead(const TextReadOutcome& outcome) override {
        m_environment.sourceLanguage = outcome.direction == kChineseToJapanese ? 1 : 0;
        if (outcome.scriptChangeNeeded)
            m_environment.script = 1 - m_environment.script;
    }
    void LinePerSentenceFileRead(const LineFileOutcome&) override {}
    int ChineseScript() const override { return m_environment.script; }
    // A negative script in the header means none was given, and the current script is kept.
    void BilingualHeaderRead(const BilingualHeader& header) override {
        if (header.chineseScript >= 0)
            m_environment.script = header.chineseScript;
    }
    void BilingualFileRead(TransDirection direction) override { m_environment.sourceLanguage = direction; }
    // A bilingual text outcome overrides both script and direction.
    void BilingualTextRead(const BilingualTextOutcome& outcome) override {
        m_environment.script = outcome.chineseScript;
        m_environment.sourceLanguage = outcome.direction;
    }
    BilingualTextRequest BilingualTextSettings() const override { return BilingualTextRequest(); }
    TransDirection Direction() const override { return TransDirection(m_environment.sourceLanguage); }
    // Always true, so every file's code is detected.
    bool AutoFileCheck() const override { return true; }
    int LastLoadCode() const override { return 0; }
    // The view tests save nothing.
    bool ChooseSaveFile(const std::wstring&, bool, int, SaveFileChoice&) override { return false; }
    // Only the language is filled in; every other field keeps its default.
    TextWriteRequest TextWriteSettings(int language) const override {
        TextWriteRequest request;
        request.language = language;
        return request;
    }
    std::string TitleSuffixAfterTextSave(int) const override { return std::string(); }

private:
    CTestViewEnvironment& m_environment;
};

// The view owns its environment; this one passes every question on to one the test keeps.
class CForwardingEnvironment : public CViewEnvironment {
public:
    // Keeps a reference to the target, so the target must outlive the view. The fixture's
    // environment member does.
    explicit CForwardingEnvironment(CViewEnvironment& target) : m_target(target) {}
    FontSettingValues FontSettings(int section) const override { return m_target.FontSettings(section); }
    void WriteFontSettings(int section, const FontSettingValues& values) const override {
        m_target.WriteFontSettings(section, values);
    }
    int ChineseScript() const override { return m_target.ChineseScript(); }
    int SourceLanguage() const override { return m_target.SourceLanguage(); }
    bool ThreePaneDisplay() const override { return m_target.ThreePaneDisplay(); }
    bool ReadOnlyMark() const override { return m_target.ReadOnlyMark(); }
    SegmentationValues Segmentation() const override { return m_target.Segmentation(); }
    void ConvertScript(std::u16string& text, bool toTraditional) const override {
        m_target.ConvertScript(text, toTraditional);
    }
    void ConvertChineseBytes(std::string& text, bool toTraditional) const override {
        m_target.ConvertChineseBytes(text, toTraditional);
    }
    void SetChineseScript(int script) override { m_target.SetChineseScript(script); }
    bool ScriptSwitchedByLoad() const override { return m_target.ScriptSwitchedByLoad(); }
    IInputSystem* InputSystem() override { return m_target.InputSystem(); }
    InputSettings CurrentInputSettings() const override { return m_target.CurrentInputSettings(); }
    PageSetupValues PageSetup() const override { return m_target.PageSetup(); }
    void WritePageSetup(const PageSetupValues& values) override { m_target.WritePageSetup(values); }
    bool ChooseTranslationWord(const WordChoice& choice, std::string& newTranslation) override {
        return m_target.ChooseTranslationWord(choice, newTranslation);
    }

private:
    CViewEnvironment& m_target;
};
