// The system print dialog with the program's hook.
#include "PrintDialog.h"

#include "Application.h"
#include "FrameWindow.h"

// The hook is enabled whatever flags are passed, and lCustData carries this object so the hook can
// find it when WM_INITDIALOG arrives.
CPrintDialog::CPrintDialog(DWORD flags, HWND parent) : m_pd{} {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.hwndOwner = parent;
    m_pd.Flags = flags | PD_ENABLEPRINTHOOK;
    m_pd.lpfnPrintHook = Hook;
    m_pd.lCustData = reinterpret_cast<LPARAM>(this);
    m_pd.hInstance = ::GetModuleHandleW(nullptr);
    m_pd.nMinPage = m_pd.nFromPage = m_pd.nToPage = 1;
    // nMaxPage is a WORD, so 0xFFFF is the widest range the dialog can offer until a view sets its
    // own.
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() {
    if (m_pd.hDC)
        ::DeleteDC(m_pd.hDC);
}

INT_PTR CPrintDialog::DoModal() {
    if (!m_pd.hwndOwner)
        if (CApplication* app = CApplication::Current())
            if (app->MainFrame())
                m_pd.hwndOwner = app->MainFrame()->GetSafeHwnd();
    // A DC left from an earlier run is deleted first, as a successful dialog writes its new handle
    // over hDC.
    if (m_pd.hDC) {
        ::DeleteDC(m_pd.hDC);
        m_pd.hDC = nullptr;
    }
    return ::PrintDlgW(&m_pd) ? IDOK : IDCANCEL;
}

// Clearing hDC keeps the destructor from deleting the handle that is now the caller's.
HDC CPrintDialog::DetachPrinterDC() {
    HDC dc = m_pd.hDC;
    m_pd.hDC = nullptr;
    return dc;
}

UINT_PTR CALLBACK CPrintDialog::Hook(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        // Only WM_INITDIALOG carries the PRINTDLGW; the object is kept as a window property so
        // later messages can find it, and messages that come before it find none and return FALSE.
        if (message == WM_INITDIALOG) {
            auto* pd = reinterpret_cast<PRINTDLGW*>(lParam);
            auto* self = reinterpret_cast<CPrintDialog*>(pd->lCustData);
            ::SetPropW(hwnd, L"TwinPrintDialog", self);
            self->m_hWnd = hwnd;
            self->OnInitDialog();
            return TRUE;
        }
        auto* self = static_cast<CPrintDialog*>(::GetPropW(hwnd, L"TwinPrintDialog"));
        if (!self)
            return FALSE;
        if (message == WM_COMMAND)
            return self->OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
        if (message == WM_NCDESTROY) {
            ::RemovePropW(hwnd, L"TwinPrintDialog");
            self->m_hWnd = nullptr;
        }
    } catch (...) {
        // Nothing may unwind through the dialog manager.
    }
    return FALSE;
}

CPrintInfo::CPrintInfo()
    : m_pPD(std::make_unique<CPrintDialog>(PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION)) {}
