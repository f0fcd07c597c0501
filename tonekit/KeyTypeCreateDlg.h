// The new input type dialog: a copy of an existing key table under a new name.
#pragma once

#include "ModalDialog.h"
#include "TablePath.h"

#include <string>

class CKeyTypeCreateDlg : public CModalDialog {
public:
    static constexpr const char* kCaption = "新規作成";

    CKeyTypeCreateDlg(HWND owner, const std::string& sourcePath);
    ~CKeyTypeCreateDlg() override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void OnOK() override;

private:
    void SetSource(const std::string& path);
    void BrowseForSource();
    void Warn(const char* text);

    std::string m_sourcePath;
    PathParts m_source;
    HICON m_browseIcon = nullptr;
};
