// The framework's print command: the print dialog, the job on the printer's DC through the
// view's hooks, the printing-in-progress dialog with Cancel; and the print preview command.
#include "View.h"

#include "Application.h"
#include "Document.h"
#include "FrameWindow.h"
#include "FrameworkIds.h"
#include "PreviewWindow.h"
#include "PrintDialog.h"
#include "ResourceText.h"

#include <string>

namespace {

// The job being printed: its progress dialog and whether the user cancelled.
HWND g_printingDialog = nullptr;
// Set by the progress dialog's Cancel; PrintAbortProc and OnFilePrint read it, and OnFilePrint
// clears it before each job.
bool g_userAbort = false;

INT_PTR CALLBACK PrintingDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        // The button is disabled after the first press; the dialog itself stays up until
        // OnFilePrint destroys it.
        g_userAbort = true;
        ::EnableWindow(::GetDlgItem(hwnd, IDCANCEL), FALSE);
        return TRUE;
    }
    return FALSE;
}

// Called by GDI while the job spools: keeps the progress dialog alive and answers its Cancel.
BOOL CALLBACK PrintAbortProc(HDC, int) {
    MSG msg;
    // Messages are pumped until the queue is empty or Cancel has been pressed; returning FALSE
    // tells GDI to give up the job.
    while (!g_userAbort && ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!g_printingDialog || !::IsDialogMessageW(g_printingDialog, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return !g_userAbort;
}

std::wstring PrinterName(HDC) {
    CApplication* app = CApplication::Current();
    if (!app || !app->PrinterDevNames())
        return L"";
    auto* names = static_cast<DEVNAMES*>(::GlobalLock(app->PrinterDevNames()));
    // wDeviceOffset counts characters from the start of the DEVNAMES block; the DC argument is not
    // used.
    std::wstring name = names ? reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset : L"";
    ::GlobalUnlock(app->PrinterDevNames());
    return name;
}

}  // namespace

bool CView::OnPreparePrinting(CPrintInfo& info) { return DoPreparePrinting(info); }

void CView::OnPrint(HDC dc, CPrintInfo&) { OnDraw(dc); }

UINT CView::PreviewStartPage(CPrintInfo& info) { return info.GetMinPage(); }

bool CView::DoPreparePrinting(CPrintInfo& info) {
    CApplication* app = CApplication::Current();
    if (!app)
        return false;
    CPrintDialog& dialog = *info.m_pPD;
    // Preview takes the application's printer DC without showing a dialog; the dialog object then
    // owns that handle and deletes it when destroyed.
    if (info.m_bPreview) {
        HDC dc = app->CreatePrinterDC();
        if (!dc)
            return false;
        dialog.m_pd.hDC = dc;
        return true;
    }
    dialog.m_pd.Flags |= PD_RETURNDC;
    // PD_RETURNDEFAULT is cleared so the dialog is shown rather than the default printer returned
    // without asking.
    dialog.m_pd.Flags &= ~PD_RETURNDEFAULT;
    if (!app->DoPrintDialog(dialog))
        return false;
    return dialog.PrinterDC() != nullptr;
}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (!OnPreparePrinting(info))
        return;
    HDC dc = info.m_pPD->PrinterDC();
    if (!dc)
        return;

    std::wstring title = GetDocument() ? GetDocument()->Title() : std::wstring();
    HWND frame = m_frame ? m_frame->GetSafeHwnd() : nullptr;
    OnBeginPrinting(dc, info);
    // A view that clears m_bContinuePrinting in OnBeginPrinting ends the job before any document
    // starts, but OnEndPrinting still runs.
    if (!info.m_bContinuePrinting) {
        OnEndPrinting(dc, info);
        return;
    }

    // The progress dialog; the frame is disabled while it stands.
    g_userAbort = false;
    HWND progress = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_PRINTING), frame,
                                         PrintingDialogProc, 0);
    g_printingDialog = progress;
    if (progress) {
        ::SetDlgItemTextW(progress, IDC_PRINT_DOCNAME, title.c_str());
        ::SetDlgItemTextW(progress, IDC_PRINT_PRINTERNAME, PrinterName(dc).c_str());
        ::ShowWindow(progress, SW_SHOW);
        ::UpdateWindow(progress);
    }
    if (frame)
        ::EnableWindow(frame, FALSE);
    ::SetAbortProc(dc, PrintAbortProc);

    DOCINFOW document = {};
    document.cbSize = sizeof document;
    document.lpszDocName = title.c_str();
    if (!info.m_outputFile.empty())
        document.lpszOutput = info.m_outputFile.c_str();
    bool failed = ::StartDocW(dc, &document) <= 0;
    // The whole range from the minimum to the maximum page, unless the dialog's page numbers were
    // chosen: From 2 To 3 prints pages 2 and 3.
    UINT first = info.GetMinPage(), last = info.GetMaxPage();
    if (info.m_pPD->PrintRange()) {
        first = info.GetFromPage();
        last = info.GetToPage();
    }
    const std::wstring pageFormat = LoadResourceString(IDS_PRINT_PAGE);
    for (UINT page = first; !failed && page <= last && info.m_bContinuePrinting; ++page) {
        info.m_nCurPage = page;
        // This first call lets the view stop the job by clearing m_bContinuePrinting before a page
        // is started.
        OnPrepareDC(dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (progress) {
            wchar_t text[64];
            ::swprintf(text, 64, pageFormat.c_str(), page);
            ::SetDlgItemTextW(progress, IDC_PRINT_PAGENUM, text);
        }
        // Reset for each page to the whole printable area in device pixels, so a view's change to
        // it does not carry over to the next page.
        info.m_rectDraw = {0, 0, ::GetDeviceCaps(dc, HORZRES), ::GetDeviceCaps(dc, VERTRES)};
        if (::StartPage(dc) <= 0) {
            failed = true;
            break;
        }
        // Called again once the page is started, so the DC settings the view makes hold for this
        // page.
        OnPrepareDC(dc, &info);
        OnPrint(dc, info);
        // The abort procedure runs once after every page to pump messages and see Cancel; a cancel
        // marks the job failed, which ends the loop and aborts the document.
        if (::EndPage(dc) <= 0 || !PrintAbortProc(dc, 0))
            failed = true;
    }
    if (failed || g_userAbort)
        ::AbortDoc(dc);
    else
        ::EndDoc(dc);

    OnEndPrinting(dc, info);
    if (frame)
        ::EnableWindow(frame, TRUE);
    if (progress)
        ::DestroyWindow(progress);
    g_printingDialog = nullptr;
}

void CView::OnFilePrintPreview() {
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = true;
    // Preview needs a printer DC; RunPrintPreview takes ownership of the job information and
    // returns only when the preview is closed.
    if (!OnPreparePrinting(*info) || !info->m_pPD->PrinterDC())
        return;
    RunPrintPreview(*this, std::move(info));
}
