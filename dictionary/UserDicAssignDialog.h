// "辞書指定": the three user dictionaries of the current direction, browsed for, checked by
// its engine, created on request and stored.
#pragma once

#include "Dialog.h"
#include "DictionaryHost.h"

#include <array>
#include <string>

class CUserDicAssignDialog : public CDialog {
public:
    CUserDicAssignDialog(HWND parent, CDictionaryHost& host);

    // After OK: how many slots are in use now.
    int SlotsInUse() const { return m_slotsInUse; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    void Browse(int slot);
    // Shows why a path is refused; an empty text is valid.
    bool CheckPath(const std::string& text);
    void FocusSlot(int slot);

    CDictionaryHost& m_host;
    int m_slotsInUse = 0;
};
