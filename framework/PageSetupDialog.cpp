// The system page-setup dialog with the program's hook.
#include "PageSetupDialog.h"

#include "Application.h"
#include "FrameWindow.h"

namespace {
// Window property that ties the dialog's window to its object from WM_INITDIALOG until
// WM_NCDESTROY.
const wchar_t kObjectProperty[] = L"TwinPageSetupDialog";
}

CPageSetupDialog::CPageSetupDialog(DWORD flags, HWND parent) : m_psd{} {
    m_psd.lStructSize = sizeof m_psd;
    m_psd.hwndOwner = parent;
    // The hook is installed whatever flags are given, and lCustData carries the object to it.
    m_psd.Flags = flags | PSD_ENABLEPAGESETUPHOOK;
    m_psd.lpfnPageSetupHook = Hook;
    m_psd.lCustData = reinterpret_cast<LPARAM>(this);
    m_psd.hInstance = ::GetModuleHandleW(nullptr);
}

INT_PTR CPageSetupDialog::DoModal() {
    CApplication* app = CApplication::Current();
    // Without a given owner, the main frame owns the dialog.
    if (!m_psd.hwndOwner && app && app->MainFrame())
        m_psd.hwndOwner = app->MainFrame()->GetSafeHwnd();
    if (app) {
        PRINTDLGW pd = {};
        // With message false, a missing printer leaves both handles null and shows no system
        // dialog.
        app->GetPrinterDeviceDefaults(pd, false);
        m_psd.hDevMode = pd.hDevMode;
        m_psd.hDevNames = pd.hDevNames;
    }
    BOOL ok = ::PageSetupDlgW(&m_psd);
    // The dialog may have replaced the handles: the application keeps what it left.
    if (app)
        app->SelectPrinter(m_psd.hDevNames, m_psd.hDevMode);
    // Cancel and failure both give IDCANCEL.
    return ok ? IDOK : IDCANCEL;
}

UINT_PTR CALLBACK CPageSetupDialog::Hook(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        // Here lParam points at m_psd, whose lCustData is the object; returning TRUE lets the
        // dialog set its default focus.
        if (message == WM_INITDIALOG) {
            auto* psd = reinterpret_cast<PAGESETUPDLGW*>(lParam);
            auto* self = reinterpret_cast<CPageSetupDialog*>(psd->lCustData);
            ::SetPropW(hwnd, kObjectProperty, self);
            self->m_hWnd = hwnd;
            self->OnInitDialog();
            return TRUE;
        }
        auto* self = static_cast<CPageSetupDialog*>(::GetPropW(hwnd, kObjectProperty));
        // Messages before WM_INITDIALOG or after WM_NCDESTROY find no object and get default
        // processing.
        if (!self)
            return FALSE;
        if (message == WM_COMMAND) {
            UINT id = LOWORD(wParam);
            if (id == IDOK && HIWORD(wParam) == BN_CLICKED)
                return self->OnOK() ? FALSE : TRUE;  // FALSE lets the dialog close
            return self->OnCommand(id, HIWORD(wParam)) ? TRUE : FALSE;
        }
        if (message == WM_HELP) {
            self->OnHelp();
            return TRUE;
        }
        // From here on the window no longer leads to the object.
        if (message == WM_NCDESTROY) {
            ::RemovePropW(hwnd, kObjectProperty);
            self->m_hWnd = nullptr;
        }
    } catch (...) {
        // Nothing may unwind through the dialog manager.
    }
    return FALSE;
}
