// The key table dialog: which keys trigger each function of the input method, per input state.
#pragma once

#include "KeyTable.h"
#include "ModalDialog.h"

#include <string>

class CKeyCustomDlg : public CModalDialog {
public:
    static constexpr const char* kCaption = "キーカスタマイズ";

    // The slots as read from the table at the path.
    CKeyCustomDlg(HWND owner, const std::string& tablePath, const KeySlots& slots);
    ~CKeyCustomDlg() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void OnOK() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    void AddVersionMenuItem();
    void ShowKeyTypeName();
    void SelectState(int state);
    void SelectFunction(int row);
    void SelectAssignedKey(int position);
    void ChangeKey();
    void AddKey();
    void DeleteKey();
    // The row's text again, the row reselected and its keys listed anew.
    void RefreshFunction();
    // The chosen key with the check boxes, or 0 when no key is chosen.
    uint8_t ChosenKeyByte() const;
    bool Refuse(KeyEdit edit);
    void Warn(const char* text);
    uint32_t SelectedSlotValue() const;
    int SelectedSlot() const;

    std::string m_tablePath;
    KeyTable m_table;
    int m_state = -1;
    int m_function = -1; // row of the function list
    bool m_shift = false;
    bool m_ctrl = false;
    HFONT m_listFont = nullptr;
};
