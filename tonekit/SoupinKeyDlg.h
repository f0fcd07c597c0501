// The double-pinyin dialog: the initial and finals of each of 30 keys, on a keyboard of buttons.
#pragma once

#include "ModalDialog.h"
#include "SoupinTable.h"

#include <array>
#include <string>

class CSoupinKeyDlg : public CModalDialog {
public:
    static constexpr const char* kCaption = "双ピンキー設定";

    // The keys as read from the table at the path.
    CSoupinKeyDlg(HWND owner, const std::string& tablePath, const SoupinKeys& keys);

protected:
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void OnOK() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    void FillChoosers();
    void EnableChoosers(bool enable);
    void SelectKey(int row);
    void RebuildSecondFinals(int firstFinal);
    void SelectSecondFinal(int final);
    // The list index that the chooser's entry stands for, -1 with none chosen.
    int ChosenIndex(int chooserId) const;
    void ChooseInitial();
    void ChooseFirstFinal();
    void ChooseSecondFinal();
    void LoadPreset(const SoupinKeys& preset);
    void KeyChanged(int row);
    void ReleaseAllKeys();

    std::string m_tablePath;
    SoupinKeys m_keys;
    int m_selectedRow = -1;
    std::array<bool, kSoupinKeyCount> m_conflicts{};
};
