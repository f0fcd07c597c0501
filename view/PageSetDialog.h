// Page setup: the system dialog with the print form, line spacing, header and footer.
#pragma once

#include "PageSetupDialog.h"
#include "PageSetupValues.h"

#include <functional>

class CPageSetDialog : public CPageSetupDialog {
public:
    // help shows the dialog's help topic (its button and F1).
    CPageSetDialog(const PageSetupValues& values, std::function<void()> help);
    ~CPageSetDialog() override;

    // After OK: the dialog's values (margins in whole millimetres).
    PageSetupValues Values() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;
    bool OnOK() override;
    void OnHelp() override;

private:
    void EnableLineSpace();
    // The header/footer code menu under the button; the chosen code replaces the edit's selection.
    void InsertTemplateCode(int button, int edit);

    PageSetupValues m_values;
    std::function<void()> m_help;
    HBITMAP m_codesBitmap = nullptr;
};
