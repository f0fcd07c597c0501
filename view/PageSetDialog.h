// Page setup: the system dialog with the print form, line spacing, header and footer.
#pragma once

#include "PageSetupDialog.h"
#include "PageSetupValues.h"

class CPageSetDialog : public CPageSetupDialog {
public:
    explicit CPageSetDialog(const PageSetupValues& values);
    ~CPageSetDialog() override;

    // After OK: the dialog's values (margins in whole millimetres).
    PageSetupValues Values() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code) override;
    bool OnOK() override;

private:
    void EnableLineSpace();
    // The header/footer code menu under the button; the chosen code replaces the edit's selection.
    void InsertTemplateCode(int button, int edit);

    PageSetupValues m_values;
    HBITMAP m_codesBitmap = nullptr;
};
