// Base of the document's view: the frame's client child, first in the command chain.
#pragma once

#include "CommandTarget.h"
#include "Window.h"

class CDocument;
class CFrameWindow;
struct CPrintInfo;

class CView : public CWindow, public CCommandTarget {
public:
    bool Create(CFrameWindow* frame, CDocument* document);
    CDocument* GetDocument() const { return m_document; }
    CFrameWindow* Frame() const { return m_frame; }

    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0); }

    // The input method is to be switched to the pane's language at the view's next focus gain.
    void SetInputSwitchPending(bool pending) { m_inputSwitchPending = pending; }
    bool InputSwitchPending() const { return m_inputSwitchPending; }
    virtual void OnUpdate(CView* sender, LPARAM hint);

    // The view first, then its document.
    bool OnCmdMsg(UINT id, UINT code) override;
    bool OnUpdateCmdUI(CCommandUI& ui) override;
    bool HasCommandHandler(UINT id, UINT code) override;

    // Print hooks: prepare (the print dialog), begin (with the printer's DC), the DC of each
    // page, the page itself, end. Preview calls the same hooks with m_bPreview set.
    virtual bool OnPreparePrinting(CPrintInfo& info);
    virtual void OnBeginPrinting(HDC dc, CPrintInfo& info) { (void)dc, (void)info; }
    virtual void OnPrepareDC(HDC dc, CPrintInfo* info) { (void)dc, (void)info; }
    virtual void OnPrint(HDC dc, CPrintInfo& info);
    virtual void OnEndPrinting(HDC dc, CPrintInfo& info) { (void)dc, (void)info; }
    // The first page preview shows.
    virtual UINT PreviewStartPage(CPrintInfo& info);

    // The framework's print and preview commands; a view wires them to its commands. Printing
    // shows its progress with Cancel and ends the job cleanly when it is pressed.
    void OnFilePrint();
    void OnFilePrintPreview();
    // The print dialog, or in preview the current printer; false when the job is not to be.
    bool DoPreparePrinting(CPrintInfo& info);

protected:
    virtual const wchar_t* WindowClassName() const { return L"TwinView"; }
    virtual DWORD WindowStyle() const { return WS_CHILD | WS_VISIBLE; }
    virtual void OnDraw(HDC dc) { (void)dc; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Views live on the heap and go with their window.
    void PostNcDestroy() override;

private:
    CDocument* m_document = nullptr;
    CFrameWindow* m_frame = nullptr;
    bool m_inputSwitchPending = false;
};
