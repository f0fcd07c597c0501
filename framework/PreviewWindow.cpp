// Print preview: each page recorded once as an enhanced metafile on the printer's DC and played
// scaled onto the screen, so preview and paper come from the same drawing.
#include "PreviewWindow.h"

#include "FrameWindow.h"
#include "FrameworkIds.h"
#include "ResourceText.h"
#include "View.h"

#include <algorithm>
#include <string>

namespace {

// Height in pixels of the button bar across the top of the client area; pages are laid out below
// it.
constexpr int kBarHeight = 30;
constexpr int kGap = 12;  // around pages
// The order gives each button's index in m_bar and its place from the left.
const UINT kBarCommands[] = {ID_PREVIEW_PRINT, ID_PREVIEW_NEXT, ID_PREVIEW_PREV, ID_PREVIEW_NUMPAGE,
                             ID_PREVIEW_ZOOMIN, ID_PREVIEW_ZOOMOUT, ID_PREVIEW_CLOSE};

}  // namespace

void RunPrintPreview(CView& view, std::unique_ptr<CPrintInfo> info) {
    HWND frame = view.Frame() ? view.Frame()->GetSafeHwnd() : nullptr;
    // Allocated here and deleted here on every path.
    auto* preview = new CPreviewWindow(view, std::move(info));
    // A failed Create has already matched OnBeginPrinting with OnEndPrinting.
    if (!preview->Create(frame)) {
        delete preview;
        return;
    }
    // A loop of its own: nothing reaches the frame's accelerators or the view until it closes.
    MSG msg;
    while (!preview->Closed()) {
        BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        // GetMessageW returns 0 for WM_QUIT and -1 on error. The quit is posted again so the
        // application's own loop ends too.
        if (got <= 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    // Read before the delete. Print is posted only once the preview is gone and the frame is
    // enabled again, so it runs from the main loop.
    bool print = preview->PrintRequested();
    if (preview->IsWindow())
        ::DestroyWindow(preview->GetSafeHwnd());
    delete preview;
    if (print && frame)
        ::PostMessageW(frame, WM_COMMAND, ID_FILE_PRINT, 0);
}

CPreviewWindow::CPreviewWindow(CView& view, std::unique_ptr<CPrintInfo> info)
    : m_view(view), m_info(std::move(info)) {}

CPreviewWindow::~CPreviewWindow() {
    // Each page shown is cached as a metafile and freed only here.
    for (auto& page : m_pages)
        ::DeleteEnhMetaFile(page.second);
    if (m_barFont)
        ::DeleteObject(m_barFont);
}

bool CPreviewWindow::Create(HWND frame) {
    m_printer = m_info->m_pPD->PrinterDC();
    // OnBeginPrinting may clear m_bContinuePrinting to refuse the preview.
    m_view.OnBeginPrinting(m_printer, *m_info);
    if (!m_info->m_bContinuePrinting) {
        m_view.OnEndPrinting(m_printer, *m_info);
        return false;
    }
    // For example, a start page of 0 with pages 1..5 becomes 1.
    m_page = std::clamp(m_view.PreviewStartPage(*m_info), m_info->GetMinPage(), m_info->GetMaxPage());
    m_twoPages = m_info->m_nNumPreviewPages >= 2;

    RegisterWindowClass(kClassName, CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW),
                        reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
    // Without a frame the window is 800x600 at the screen's corner; with one it covers the frame.
    RECT bounds = {0, 0, 800, 600};
    if (frame)
        ::GetWindowRect(frame, &bounds);
    std::wstring title = L"印刷プレビュー";
    if (!CreateEx(0, kClassName, title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL,
                  bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, frame, nullptr)) {
        m_view.OnEndPrinting(m_printer, *m_info);
        // Setting m_closed stops a later Close from calling OnEndPrinting a second time.
        m_closed = true;
        return false;
    }
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        m_barFont = ::CreateFontIndirectW(&metrics.lfMessageFont);
    // Buttons are 84 px wide, one every 88 px from x=4; after seven buttons the page label starts
    // at 4 + 7 × 88 + 8 = 628.
    int x = 4;
    for (size_t i = 0; i < std::size(kBarCommands); ++i) {
        UINT id = kBarCommands[i];
        // The page-count button starts with the two-page text, and UpdateBar sets its real label
        // right away.
        std::wstring text = LoadResourceString(id == ID_PREVIEW_NUMPAGE ? IDS_PREVIEW_TWOPAGE : id);
        m_bar[i] = ::CreateWindowExW(0, L"BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 3, 84,
                                     kBarHeight - 6, m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(id)), nullptr, nullptr);
        ::SendMessageW(m_bar[i], WM_SETFONT, reinterpret_cast<WPARAM>(m_barFont), FALSE);
        x += 88;
    }
    m_pageText = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, x + 8, 8, 160, 18, m_hWnd,
                                   nullptr, nullptr, nullptr);
    ::SendMessageW(m_pageText, WM_SETFONT, reinterpret_cast<WPARAM>(m_barFont), FALSE);
    // Disabling the frame makes the preview modal; Close enables it again.
    if (frame)
        ::EnableWindow(frame, FALSE);
    UpdateBar();
    ::ShowWindow(m_hWnd, SW_SHOW);
    ::SetFocus(m_hWnd);
    return true;
}

void CPreviewWindow::Close() {
    // Later calls return here, so OnEndPrinting runs once per successful Create.
    if (m_closed)
        return;
    m_closed = true;
    m_view.OnEndPrinting(m_printer, *m_info);
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    // The owner is enabled before the preview hides so activation can return to it. The window is
    // only hidden; RunPrintPreview destroys it.
    if (owner) {
        ::EnableWindow(owner, TRUE);
        ::SetActiveWindow(owner);
    }
    ::ShowWindow(m_hWnd, SW_HIDE);
}

void CPreviewWindow::GoToPage(UINT page) {
    UINT last = m_info->GetMaxPage();
    // In two-page mode the last start page is one before the end so a pair fits: pages 1..5 give
    // 4. A one-page document keeps 1.
    if (m_twoPages && last > m_info->GetMinPage())
        last -= 1;
    // std::max keeps the upper bound at or above the lower one.
    page = std::clamp(page, m_info->GetMinPage(), std::max(m_info->GetMinPage(), last));
    if (page == m_page)
        return;
    m_page = page;
    m_scroll = {};
    UpdateBar();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CPreviewWindow::UpdateBar() {
    const UINT maxPage = m_info->GetMaxPage();
    // Two pages show only at zoom 0 and when the current page is not the last. Next is enabled
    // when a page follows those shown: page 3 of 5 in two-page view checks 3 + 2 <= 5.
    const bool two = m_twoPages && m_zoom == 0 && m_page < maxPage;
    ::EnableWindow(::GetDlgItem(m_hWnd, ID_PREVIEW_NEXT), m_page + (two ? 2 : 1) <= maxPage);
    ::EnableWindow(::GetDlgItem(m_hWnd, ID_PREVIEW_PREV), m_page > m_info->GetMinPage());
    ::EnableWindow(::GetDlgItem(m_hWnd, ID_PREVIEW_ZOOMIN), m_zoom < 2);
    ::EnableWindow(::GetDlgItem(m_hWnd, ID_PREVIEW_ZOOMOUT), m_zoom > 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, ID_PREVIEW_NUMPAGE), m_zoom == 0 && maxPage > m_info->GetMinPage());
    ::SetDlgItemTextW(m_hWnd, ID_PREVIEW_NUMPAGE,
                      LoadResourceString(m_twoPages ? IDS_PREVIEW_ONEPAGE : IDS_PREVIEW_TWOPAGE).c_str());
    wchar_t text[64];
    if (two)
        ::swprintf(text, 64, LoadResourceString(IDS_PREVIEW_PAGES).c_str(), m_page, m_page + 1);
    else
        ::swprintf(text, 64, LoadResourceString(IDS_PREVIEW_PAGE).c_str(), m_page);
    ::SetWindowTextW(m_pageText, text);
    UpdateScrollBars();
}

void CPreviewWindow::UpdateScrollBars() {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    RECT page = PageRect(0);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    // At zoom 0 the range is 0, and SIF_DISABLENOSCROLL keeps both bars visible but disabled.
    si.nMax = m_zoom ? page.bottom - page.top + m_scroll.y + 2 * kGap + kBarHeight : 0;
    si.nPage = static_cast<UINT>(client.bottom);
    si.nPos = m_scroll.y;
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
    si.nMax = m_zoom ? page.right - page.left + 2 * kGap : 0;
    si.nPage = static_cast<UINT>(client.right);
    si.nPos = m_scroll.x;
    ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
}

RECT CPreviewWindow::PageRect(int slot) const {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const int paperWidth = std::max(1, ::GetDeviceCaps(m_printer, PHYSICALWIDTH));
    const int paperHeight = std::max(1, ::GetDeviceCaps(m_printer, PHYSICALHEIGHT));
    // The sheet's height over its width in inches, so unequal printer resolutions do not distort
    // the page: 4960 by 7016 dots at 600 dpi gives about 1.4145.
    const double aspect = static_cast<double>(paperHeight) * ::GetDeviceCaps(m_printer, LOGPIXELSX) /
                          (static_cast<double>(paperWidth) * std::max(1, ::GetDeviceCaps(m_printer, LOGPIXELSY)));
    const int slots = m_twoPages && m_zoom == 0 ? 2 : 1;
    const int areaWidth = std::max(1, static_cast<int>(client.right) - kGap * (slots + 1));
    const int areaHeight = std::max(1, static_cast<int>(client.bottom) - kBarHeight - 2 * kGap);
    int width, height;
    if (m_zoom == 0) {
        // Example: a 1000x700 client with two slots gives areaWidth 964 (482 per slot) and
        // areaHeight 646. 646 / 1.4145 is 456, so pages are 456 by 645.
        width = std::min(areaWidth / slots, static_cast<int>(areaHeight / aspect));
        height = static_cast<int>(width * aspect);
    } else {
        // Zoom 1 fills the area's width and zoom 2 doubles it; the rest is reached by scrolling.
        width = areaWidth * m_zoom;
        height = static_cast<int>(width * aspect);
    }
    const int total = slots * width + (slots - 1) * kGap;
    // Pages are centred but never closer than kGap to the left edge, and they shift by the scroll
    // position. In the example above, total 924 puts slot 0 at 38 and slot 1 at 506.
    const int left = std::max(kGap, (static_cast<int>(client.right) - total) / 2) + slot * (width + kGap) - m_scroll.x;
    const int top = kBarHeight + kGap - m_scroll.y;
    return RECT{left, top, left + width, top + height};
}

HENHMETAFILE CPreviewWindow::PageMetafile(UINT page) {
    auto found = m_pages.find(page);
    // Each page is recorded once and played from the cache afterwards.
    if (found != m_pages.end())
        return found->second;
    // The frame is the whole sheet in hundredths of millimetres; drawing starts at the printable
    // area's corner, as on paper.
    const int dpiX = std::max(1, ::GetDeviceCaps(m_printer, LOGPIXELSX));
    const int dpiY = std::max(1, ::GetDeviceCaps(m_printer, LOGPIXELSY));
    // The frame is in hundredths of a millimetre: 4960 dots at 600 dpi gives MulDiv(4960, 2540,
    // 600) = 20997.
    RECT frame = {0, 0, ::MulDiv(::GetDeviceCaps(m_printer, PHYSICALWIDTH), 2540, dpiX),
                  ::MulDiv(::GetDeviceCaps(m_printer, PHYSICALHEIGHT), 2540, dpiY)};
    // The printer is the reference DC, so the recording uses the printer's resolution. On failure
    // nothing is cached and the next paint tries again.
    HDC dc = ::CreateEnhMetaFileW(m_printer, nullptr, &frame, nullptr);
    if (!dc)
        return nullptr;
    ::SetViewportOrgEx(dc, ::GetDeviceCaps(m_printer, PHYSICALOFFSETX), ::GetDeviceCaps(m_printer, PHYSICALOFFSETY),
                       nullptr);
    // The sheet's outline keeps the metafile's bounds the whole page.
    ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::SelectObject(dc, ::GetStockObject(NULL_PEN));
    m_info->m_nCurPage = page;
    m_info->m_bContinuePrinting = true;
    // m_rectDraw is the printable area in printer device units.
    m_info->m_rectDraw = {0, 0, ::GetDeviceCaps(m_printer, HORZRES), ::GetDeviceCaps(m_printer, VERTRES)};
    m_view.OnPrepareDC(dc, m_info.get());
    // If OnPrepareDC clears the flag, the page is recorded empty and still cached.
    if (m_info->m_bContinuePrinting)
        m_view.OnPrint(dc, *m_info);
    HENHMETAFILE metafile = ::CloseEnhMetaFile(dc);
    m_pages[page] = metafile;
    return metafile;
}

void CPreviewWindow::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    const int slots = m_twoPages && m_zoom == 0 ? 2 : 1;
    for (int slot = 0; slot < slots; ++slot) {
        UINT page = m_page + static_cast<UINT>(slot);
        // Slots past the last page are skipped, so the last page in two-page mode is drawn alone.
        if (page > m_info->GetMaxPage())
            break;
        RECT r = PageRect(slot);
        RECT shadow = {r.left + 4, r.top + 4, r.right + 4, r.bottom + 4};
        ::FillRect(dc, &shadow, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        ::FillRect(dc, &r, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        if (HENHMETAFILE metafile = PageMetafile(page)) {
            // The saved state and the clip keep playback inside the sheet and leave the paint DC
            // as it was.
            int saved = ::SaveDC(dc);
            ::IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
            ::PlayEnhMetaFile(dc, metafile, &r);
            ::RestoreDC(dc, saved);
        }
    }
    ::EndPaint(m_hWnd, &ps);
}

void CPreviewWindow::OnCommand(UINT id) {
    switch (id) {
    case ID_PREVIEW_CLOSE:
        Close();
        break;
    case ID_PREVIEW_PRINT:
        // The flag is set before Close; RunPrintPreview posts the print once its loop ends.
        m_printRequested = true;
        Close();
        break;
    case ID_PREVIEW_NEXT:
        GoToPage(m_page + 1);
        break;
    case ID_PREVIEW_PREV:
        // The floor here is 1, and GoToPage then clamps to the first page.
        GoToPage(m_page > 1 ? m_page - 1 : 1);
        break;
    case ID_PREVIEW_NUMPAGE:
        m_twoPages = !m_twoPages;
        // GoToPage re-clamps for the new mode, so entering two-page view on page 5 of 5 moves to
        // 4. It returns early when the page is unchanged, hence the explicit UpdateBar and
        // repaint.
        GoToPage(m_page);
        UpdateBar();
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
        break;
    case ID_PREVIEW_ZOOMIN:
    case ID_PREVIEW_ZOOMOUT:
        // Zoom stays within 0..2. The scroll is reset because offsets from another zoom level no
        // longer fit.
        m_zoom = std::clamp(m_zoom + (id == ID_PREVIEW_ZOOMIN ? 1 : -1), 0, 2);
        m_scroll = {};
        UpdateBar();
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
        break;
    }
    // Focus returns to the preview after a button click so keys keep reaching OnKeyDown.
    if (!m_closed)
        ::SetFocus(m_hWnd);
}

void CPreviewWindow::OnKeyDown(UINT key) {
    switch (key) {
    case VK_NEXT:
    case VK_RIGHT:
        OnCommand(ID_PREVIEW_NEXT);
        break;
    case VK_PRIOR:
    case VK_LEFT:
        OnCommand(ID_PREVIEW_PREV);
        break;
    case VK_ESCAPE:
        OnCommand(ID_PREVIEW_CLOSE);
        break;
    case VK_ADD:
        OnCommand(ID_PREVIEW_ZOOMIN);
        break;
    case VK_SUBTRACT:
        OnCommand(ID_PREVIEW_ZOOMOUT);
        break;
    }
}

LRESULT CPreviewWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_SIZE:
        // CS_HREDRAW and CS_VREDRAW repaint on resize, so only the scroll ranges need updating.
        UpdateScrollBars();
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL: {
        int bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
        SCROLLINFO si = {};
        si.cbSize = sizeof si;
        si.fMask = SIF_ALL;
        ::GetScrollInfo(m_hWnd, bar, &si);
        int pos = si.nPos;
        switch (LOWORD(wParam)) {
        // One line is 40 pixels.
        case SB_LINEUP: pos -= 40; break;
        case SB_LINEDOWN: pos += 40; break;
        case SB_PAGEUP: pos -= static_cast<int>(si.nPage); break;
        case SB_PAGEDOWN: pos += static_cast<int>(si.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = si.nTrackPos; break;
        }
        // The largest position is nMax - nPage + 1: nMax 1500 with nPage 600 gives 901.
        pos = std::clamp(pos, 0, std::max(0, si.nMax - static_cast<int>(si.nPage) + 1));
        (bar == SB_VERT ? m_scroll.y : m_scroll.x) = pos;
        UpdateScrollBars();
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
        return 0;
    }
    case WM_MOUSEWHEEL:
        ::SendMessageW(m_hWnd, WM_VSCROLL, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        return 0;
    case WM_CLOSE:
        // Close only hides the window; it stays alive until RunPrintPreview destroys it.
        Close();
        return 0;
    }
    return CWindow::WindowProc(message, wParam, lParam);
}
