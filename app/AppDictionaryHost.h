// The dictionary dialogs' host in the editor: the application's direction, slot table,
// settings store, conversion library, input system and help.
#pragma once

#include "DictionaryHost.h"
#include "ImmInputSystem.h"

class CWXBApp;

class CAppDictionaryHost : public CDictionaryHost {
public:
    explicit CAppDictionaryHost(CWXBApp& app) : m_app(app) {}

    TransDirection Direction() const override;
    int ChineseScript() const override;
    std::array<std::string, 3> UserDicSlots() const override;
    std::string UserDicFolder() const override;
    void StoreUserDicSlot(int slot, const std::string& path) override;
    bool UserDicPlural() const override;
    int MergeKind() const override;
    void StoreMergeKind(int kind) override;
    void ConvertChineseBytes(std::string& text, bool toTraditional) const override;
    IInputSystem* InputSystem() override { return &m_inputSystem; }
    InputSettings CurrentInputSettings() const override;
    void ShowHelp(HWND owner, UINT dialogId) override;

private:
    CWXBApp& m_app;
    CImmInputSystem m_inputSystem;
};
