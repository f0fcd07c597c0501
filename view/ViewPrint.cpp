// The view's printing: page setup, and the framework's print hooks over the view's print job.
#include "WXBView.h"

#include "CodePages.h"
#include "Document.h"
#include "FrameWindow.h"
#include "InputSwitch.h"
#include "PageSetDialog.h"
#include "PrintExDialog.h"
#include "ResourceText.h"
#include "resource.h"

// Print and print preview share one idle rule; page setup leaves out the dictionary-editor check.
void CWXBView::RegisterPrintCommands() {
    OnCommand(ID_FILE_PAGE_FORMAT, [this] { OnPageSetup(); });
    CCommandTarget::OnUpdate(ID_FILE_PAGE_FORMAT, [this](CCommandUI& ui) {
        ui.Enable(!m_translationRunning && !m_environment->ServiceTranslationBusy());
    });
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW})
        CCommandTarget::OnUpdate(id, [this](CCommandUI& ui) { ui.Enable(IsIdleForPrinting()); });
}

bool CWXBView::IsIdleForPrinting() const {
    // Idle means no translation running, no service translation in progress and no
    // dictionary-editing window open.
    return !m_translationRunning && !m_environment->ServiceTranslationBusy() && !m_environment->DictionaryEditorOpen();
}

void CWXBView::OnPageSetup() {
    CPageSetDialog dialog(m_environment->PageSetup(), [this] { m_environment->ShowDialogHelp(IDD_PAGE_SETUP); });
    // The input system is switched for the dialog before it opens, and the values are written only
    // when the dialog closes with OK.
    if (IInputSystem* input = m_environment->InputSystem())
        SwitchDialogInput(*input, m_environment->CurrentInputSettings(), m_hWnd, true);
    if (dialog.DoModal() == IDOK)
        m_environment->WritePageSetup(dialog.Values());
}

bool CWXBView::OnPreparePrinting(CPrintInfo& info) {
    CommitEditBuffer();
    // The dialog is told whether any sentence is marked. Ownership passes to info, and the raw
    // pointer is kept to read the request once the dialog has closed.
    auto dialog = std::make_unique<CPrintExDialog>(m_marks.Any());
    CPrintExDialog* printDialog = dialog.get();
    info.m_pPD = std::move(dialog);
    if (!DoPreparePrinting(info))
        return false;
    // The sentence range holds for this job only; preview prints the whole document.
    m_printRequest = info.m_bPreview ? PrintRequest{} : printDialog->Request();
    return true;
}

void CWXBView::OnBeginPrinting(HDC dc, CPrintInfo& info) {
    TemplateFields fields;
    if (CDocument* document = GetDocument()) {
        // The saved path is used when there is one, otherwise the title, converted to the Japanese
        // code page for the template fields.
        const std::wstring& name = document->PathName().empty() ? document->Title() : document->PathName();
        fields.fileName = FromWide(SystemCodePages(), name, kCodePageJapanese);
    }
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    fields.year = now.wYear;
    fields.month = now.wMonth;
    fields.day = now.wDay;
    fields.hour = now.wHour;
    fields.minute = now.wMinute;
    fields.second = now.wSecond;

    m_printJob = std::make_unique<CViewPrintJob>(*this, dc, m_printRequest, m_environment->PageSetup(), fields);
    // The job has taken the request, so it is reset and a later job starts again from the whole
    // document.
    m_printRequest = PrintRequest{};
    // A job with no printable area beeps, shows a message and stops printing.
    if (!m_printJob->HasArea()) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        ::MessageBoxW(Frame() ? Frame()->GetSafeHwnd() : m_hWnd, LoadResourceString(IDS_PRINT_NO_AREA).c_str(),
                      LoadResourceString(IDS_PRINT_CAPTION).c_str(), MB_ICONEXCLAMATION);
        info.m_bContinuePrinting = false;
        return;
    }
    // Only preview is given its page range here, counted by the job's pages.
    if (info.m_bPreview) {
        info.SetMinPage(1);
        info.SetMaxPage(static_cast<UINT>(m_printJob->Pages().CountPages()));
    }
}

UINT CWXBView::PreviewStartPage(CPrintInfo& info) {
    if (!m_printJob)
        return info.GetMinPage();
    // Preview opens at the page that holds the sentence at the top of the view.
    return static_cast<UINT>(m_printJob->Pages().PageOfSentence(m_rows.TopSentence()));
}

void CWXBView::OnPrepareDC(HDC, CPrintInfo* info) {
    if (!info)
        return;
    // A page the job does not reach ends it (the pages before are laid out without drawing).
    if (!m_printJob || !m_printJob->HasArea() || !m_printJob->Pages().ReachPage(static_cast<int>(info->m_nCurPage)))
        info->m_bContinuePrinting = false;
}

void CWXBView::OnPrint(HDC dc, CPrintInfo& info) {
    if (m_printJob && m_printJob->HasArea())
        m_printJob->DrawPage(static_cast<int>(info.m_nCurPage), dc);
}

// The job made in OnBeginPrinting is released when printing ends.
void CWXBView::OnEndPrinting(HDC, CPrintInfo&) { m_printJob.reset(); }
