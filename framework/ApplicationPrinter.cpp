// The application's printer: chosen in the print, printer-setup and page-setup dialogs, the
// system's default until then.
#include "Application.h"

#include "FrameWindow.h"
#include "PrintDialog.h"

namespace {

// Owner for the system printer dialogs: the main frame's window, or null when there is no
// application or frame.
HWND OwnerWindow() {
    CApplication* app = CApplication::Current();
    return app && app->MainFrame() ? app->MainFrame()->GetSafeHwnd() : nullptr;
}

}  // namespace

void CApplication::SelectPrinter(HGLOBAL devNames, HGLOBAL devMode) {
    // Old handles are freed unless they are passed in again, so selecting the current handles
    // keeps them. After the call the application owns both new handles.
    if (devNames != m_devNames && m_devNames)
        ::GlobalFree(m_devNames);
    if (devMode != m_devMode && m_devMode)
        ::GlobalFree(m_devMode);
    m_devNames = devNames;
    m_devMode = devMode;
}

bool CApplication::DoPrintDialog(CPrintDialog& dialog) {
    // The dialog starts from the application's current printer.
    dialog.m_pd.hDevMode = m_devMode;
    dialog.m_pd.hDevNames = m_devNames;
    INT_PTR result = dialog.DoModal();
    // The dialog may have replaced the handles (and freed the old ones): take what it left.
    m_devMode = dialog.m_pd.hDevMode;
    m_devNames = dialog.m_pd.hDevNames;
    // The handles are taken back whatever the result; only IDOK gives true.
    return result == IDOK;
}

bool CApplication::GetPrinterDeviceDefaults(PRINTDLGW& pd, bool message) {
    // The default printer is fetched once, with no dialog (PD_RETURNDEFAULT) and no warning. If
    // that fails and message is true, the printer-setup dialog lets the user pick one.
    if (!m_devNames) {
        PRINTDLGW defaults = {};
        defaults.lStructSize = sizeof defaults;
        defaults.hwndOwner = OwnerWindow();
        defaults.Flags = PD_RETURNDEFAULT | PD_NOWARNING;
        if (::PrintDlgW(&defaults)) {
            SelectPrinter(defaults.hDevNames, defaults.hDevMode);
        } else if (message) {
            // No printer: the system's own dialog says so.
            PRINTDLGW ask = {};
            ask.lStructSize = sizeof ask;
            ask.hwndOwner = OwnerWindow();
            ask.Flags = PD_PRINTSETUP;
            if (::PrintDlgW(&ask))
                SelectPrinter(ask.hDevNames, ask.hDevMode);
        }
    }
    // pd gets the application's own handles, so the caller must not free them.
    pd.hDevNames = m_devNames;
    pd.hDevMode = m_devMode;
    return m_devNames != nullptr;
}

HDC CApplication::CreatePrinterDC(bool message) {
    PRINTDLGW pd = {};
    if (!GetPrinterDeviceDefaults(pd, message))
        return nullptr;
    auto* names = static_cast<DEVNAMES*>(::GlobalLock(m_devNames));
    if (!names)
        return nullptr;
    // DEVNAMES offsets count wchar_t units from the start of the structure, hence the character
    // pointer.
    const wchar_t* base = reinterpret_cast<const wchar_t*>(names);
    DEVMODEW* mode = m_devMode ? static_cast<DEVMODEW*>(::GlobalLock(m_devMode)) : nullptr;
    // Both blocks are unlocked after CreateDCW. The returned DC belongs to the caller, who
    // releases it with DeleteDC.
    HDC dc = ::CreateDCW(base + names->wDriverOffset, base + names->wDeviceOffset, nullptr, mode);
    if (mode)
        ::GlobalUnlock(m_devMode);
    ::GlobalUnlock(m_devNames);
    return dc;
}

void CApplication::OnFilePrintSetup() {
    // The result is ignored because DoPrintDialog already makes any chosen printer the
    // application's.
    CPrintDialog dialog(PD_PRINTSETUP);
    DoPrintDialog(dialog);
}
