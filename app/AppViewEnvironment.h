// The view's environment in the editor: the fonts of the user settings, the script and the
// direction of the application, the switches of the command line.
#pragma once

#include "ImmInputSystem.h"
#include "ViewEnvironment.h"

class CWXBApp;

// The view's environment bound to the application. Most queries forward to the application or its
// settings store, while script conversion goes straight to the conversion library.
class CAppViewEnvironment : public CViewEnvironment {
public:
    // Only a reference is kept, so the application must outlive the environment.
    explicit CAppViewEnvironment(CWXBApp& app) : m_app(app) {}

    FontSettingValues FontSettings(int section) const override;
    void WriteFontSettings(int section, const FontSettingValues& values) const override;
    int ChineseScript() const override;
    int SourceLanguage() const override;
    // This editor never shows three panes.
    bool ThreePaneDisplay() const override { return false; }
    bool ReadOnlyMark() const override;
    SegmentationValues Segmentation() const override;
    void ConvertScript(std::u16string& text, bool toTraditional) const override;
    void ConvertChineseBytes(std::string& text, bool toTraditional) const override;
    void SetChineseScript(int script) override;
    bool ScriptSwitchedByLoad() const override;
    // Each environment owns its own input system, and the pointer is valid as long as the
    // environment lives.
    IInputSystem* InputSystem() override { return &m_inputSystem; }
    InputSettings CurrentInputSettings() const override;
    bool DictionaryEditorOpen() const override;
    void ShowHelp(unsigned long topic) override;
    bool TakeClipboardInvocation() override;
    PageSetupValues PageSetup() const override;
    void ShowDialogHelp(unsigned dialogId) override;
    void WritePageSetup(const PageSetupValues& values) override;

private:
    CWXBApp& m_app;
    CImmInputSystem m_inputSystem;
};
