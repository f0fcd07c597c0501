// The system page-setup dialog, optionally with a template of the program's and a hook that
// hands its messages to the object.
#pragma once

#include <windows.h>
#include <commdlg.h>

class CPageSetupDialog {
public:
    explicit CPageSetupDialog(DWORD flags, HWND parent = nullptr);
    CPageSetupDialog(const CPageSetupDialog&) = delete;
    CPageSetupDialog& operator=(const CPageSetupDialog&) = delete;
    virtual ~CPageSetupDialog() = default;

    // Shows the dialog over the application's printer, which follows the one chosen in it;
    // IDOK or IDCANCEL.
    INT_PTR DoModal();

    PAGESETUPDLGW m_psd;

protected:
    virtual bool OnInitDialog() { return false; }
    virtual bool OnCommand(UINT id, UINT code) {
        (void)id, (void)code;
        return false;
    }
    // The dialog's OK, before it closes; false keeps it open.
    virtual bool OnOK() { return true; }
    // F1 in the dialog.
    virtual void OnHelp() {}
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

    HWND m_hWnd = nullptr;

private:
    static UINT_PTR CALLBACK Hook(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};
