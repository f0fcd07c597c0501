// What the dictionary dialogs need of the program around them: the direction, the slot table
// and its settings, the engine of the direction, input switching and help. The application
// implements it; tests give their own.
#pragma once

#include "DictionaryEngine.h"
#include "InputSettings.h"

#include <windows.h>

#include <array>
#include <string>

class CDictionaryHost {
public:
    virtual ~CDictionaryHost() = default;

    virtual TransDirection Direction() const = 0;
    // 0 simplified (GB2312), 1 traditional (Big5).
    virtual int ChineseScript() const = 0;
    virtual const CDictionaryEngine& Engine() const { return DictionaryEngineOf(Direction()); }

    // The slot paths of the current direction, without extension, in the system code page.
    virtual std::array<std::string, 3> UserDicSlots() const = 0;
    // The folder offered for browsing when a slot is empty.
    virtual std::string UserDicFolder() const = 0;
    // Writes the slot's key of the direction and puts the path into the slot table.
    virtual void StoreUserDicSlot(int slot, const std::string& path) = 0;

    // More than one slot is in use (`UserDicPlural`): assigned dictionaries can be merged.
    virtual bool UserDicPlural() const { return false; }
    // The direction's last merge kind (0 assigned dictionaries, 1 other files), and its store.
    virtual int MergeKind() const { return 0; }
    virtual void StoreMergeKind(int kind) { (void)kind; }

    // GB2312 text to Big5 or back, in place.
    virtual void ConvertChineseBytes(std::string& text, bool toTraditional) const = 0;

    // No system means no switching.
    virtual IInputSystem* InputSystem() { return nullptr; }
    virtual InputSettings CurrentInputSettings() const { return InputSettings(); }
    virtual void ShowHelp(HWND owner, UINT dialogId) { (void)owner, (void)dialogId; }
};
