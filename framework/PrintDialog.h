// The system print dialog, optionally with a template of the program's and a hook that hands
// its messages to the object, and the job information the view's print hooks share.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <memory>
#include <string>

class CPrintDialog {
public:
    explicit CPrintDialog(DWORD flags, HWND parent = nullptr);
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;
    virtual ~CPrintDialog();

    // Shows the dialog; IDOK or IDCANCEL. The device handles belong to the application.
    INT_PTR DoModal();
    HDC PrinterDC() const { return m_pd.hDC; }
    // The DC stays with the caller from now on.
    HDC DetachPrinterDC();
    bool PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    bool PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }

    PRINTDLGW m_pd;

protected:
    virtual bool OnInitDialog() { return false; }
    // A command of the dialog; true when dealt with here.
    virtual bool OnCommand(UINT id, UINT code) {
        (void)id, (void)code;
        return false;
    }
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

    HWND m_hWnd = nullptr;

private:
    static UINT_PTR CALLBACK Hook(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// What a print job's hooks share: the dialog, the page being printed, the page range.
struct CPrintInfo {
    CPrintInfo();

    std::unique_ptr<CPrintDialog> m_pPD;
    bool m_bPreview = false;
    bool m_bContinuePrinting = true;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    RECT m_rectDraw = {};  // the page's printable area, in device units
    std::wstring m_outputFile;  // a file the job goes to instead of the printer, when set

    void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = static_cast<WORD>(page); }
    void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(page); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
    UINT GetToPage() const { return m_pPD->m_pd.nToPage; }
};
