// Print preview: pages drawn by the view's print hooks at the printer's proportions, one or two
// at a time, with paging, zoom, print and close. The main frame is disabled while it is open,
// so the document cannot be edited.
#pragma once

#include "PrintDialog.h"
#include "Window.h"

#include <map>
#include <memory>

class CView;

// Opens the preview over the view's frame and returns when it is closed.
void RunPrintPreview(CView& view, std::unique_ptr<CPrintInfo> info);

class CPreviewWindow : public CWindow {
public:
    CPreviewWindow(CView& view, std::unique_ptr<CPrintInfo> info);
    ~CPreviewWindow() override;

    // Class name of the window, for tests that look for it.
    static constexpr const wchar_t* kClassName = L"TwinPrintPreview";

    bool Create(HWND frame);
    UINT CurrentPage() const { return m_page; }
    int PagesShown() const { return m_twoPages ? 2 : 1; }
    bool Closed() const { return m_closed; }
    bool PrintRequested() const { return m_printRequested; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnCommand(UINT id);
    void OnKeyDown(UINT key);
    void OnPaint();
    void OnSize();
    void Close();
    void GoToPage(UINT page);
    void UpdateBar();
    void UpdateScrollBars();
    // The screen rectangle of the page shown in slot 0 or 1.
    RECT PageRect(int slot) const;
    HENHMETAFILE PageMetafile(UINT page);

    CView& m_view;
    std::unique_ptr<CPrintInfo> m_info;
    HDC m_printer = nullptr;
    HWND m_bar[7] = {};
    HWND m_pageText = nullptr;
    UINT m_page = 1;
    bool m_twoPages = false;
    int m_zoom = 0;  // 0 whole pages, 1 the page's width, 2 twice that
    POINT m_scroll = {};
    std::map<UINT, HENHMETAFILE> m_pages;
    bool m_closed = false;
    bool m_printRequested = false;
    HFONT m_barFont = nullptr;
};
