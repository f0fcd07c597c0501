// The layout display: the double-pinyin layout of the input method's table, or the five-stroke one.
#include "KeyLayoutDlg.h"

#include "TonekitIds.h"

namespace {

// The handle is set to null after deletion, so a second call does nothing.
template <typename Handle> void DeleteGdiObject(Handle& handle) {
    if (handle)
        ::DeleteObject(handle);
    handle = nullptr;
}

} // namespace

CKeyLayoutDlg::CKeyLayoutDlg(HWND owner, LayoutKind kind, const SoupinKeys& keys)
    : CModalDialog(IDD_KEY_LAYOUT, owner), m_kind(kind), m_keys(keys) {}

CKeyLayoutDlg::~CKeyLayoutDlg() {
    DeleteGdiObject(m_textFont);
    DeleteGdiObject(m_chineseFont);
    DeleteGdiObject(m_darkShadowPen);
    DeleteGdiObject(m_shadowPen);
    DeleteGdiObject(m_highlightPen);
    DeleteGdiObject(m_lightPen);
    DeleteGdiObject(m_faceBrush);
}

bool CKeyLayoutDlg::OnInitDialog() {
    // The five-stroke picture is built without m_keys; only the double-pinyin layout depends on
    // the table's keys.
    m_picture =
        m_kind == LayoutKind::DoublePinyin ? DoublePinyinPicture(m_keys) : FiveStrokePicture();
    CreateFonts();
    // The system 3D colours are read once here, so a colour-scheme change while the dialog is open
    // is not picked up.
    m_darkShadowPen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
    m_shadowPen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
    m_highlightPen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
    m_lightPen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_3DLIGHT));
    m_faceBrush = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));

    // The window fits the keyboard: client area plus borders and caption.
    RECT frame = {0, 0, m_picture.clientWidth, m_picture.clientHeight};
    ::AdjustWindowRectEx(&frame, DWORD(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)), FALSE,
                         DWORD(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)));
    // Worked example: with a 1920-wide work area and a 600-wide frame, the left edge goes to 0 +
    // (1920 - 600) / 2 = 660.
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    RECT work = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ::SetWindowPos(m_hWnd, nullptr, work.left + (work.right - work.left - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOZORDER);
    return true;
}

void CKeyLayoutDlg::CreateFonts() {
    HDC dc = ::GetDC(m_hWnd);
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    ::ReleaseDC(m_hWnd, dc);
    // A DC fresh from GetDC holds the default font, so both fonts take that height and key labels
    // line up with the key characters.
    int height = metrics.tmHeight;
    m_textFont = ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
    m_chineseFont = ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  FIXED_PITCH | FF_MODERN, L"ＧＢ 中国ゴシック");
}

bool CKeyLayoutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) {
    // BeginPaint validates the update region, so EndPaint must follow every BeginPaint or WM_PAINT
    // keeps coming.
    if (message == WM_PAINT) {
        PAINTSTRUCT paint = {};
        HDC dc = ::BeginPaint(m_hWnd, &paint);
        Paint(dc);
        ::EndPaint(m_hWnd, &paint);
    } else if (message == WM_PRINTCLIENT) {
        // The picture into another DC (a print or a snapshot), background included.
        HDC dc = reinterpret_cast<HDC>(wParam);
        RECT client = {};
        ::GetClientRect(m_hWnd, &client);
        ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
        Paint(dc);
    } else {
        return false;
    }
    result = 0;
    return true;
}

void CKeyLayoutDlg::Paint(HDC dc) {
    // A transparent background keeps the shadow and the text from blanking each other and the key
    // faces. The old mode and font are restored because the DC may belong to a WM_PRINTCLIENT
    // caller.
    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = ::SelectObject(dc, m_textFont);
    for (const PictureText& title : m_picture.titles)
        DrawShadowedText(dc, title.x, title.y, title.text, RGB(0, 0, 0));
    for (const PictureKey& key : m_picture.keys)
        DrawKey(dc, key);
    ::SelectObject(dc, oldFont);
    ::SetBkMode(dc, oldMode);
}

void CKeyLayoutDlg::DrawKey(HDC dc, const PictureKey& key) {
    // right and bottom are inclusive pixels. Example: left 10, width 30 gives right 39. The two
    // light lines take x 10 and 11, and FillRect, which excludes its right edge 38, fills 12 to
    // 37, leaving 38 and 39 for the shadow lines.
    int left = key.left, top = key.top, right = key.left + key.width - 1,
        bottom = key.top + key.height - 1;
    RECT face = {left + 2, top + 2, right - 1, bottom - 1};
    ::FillRect(dc, &face, m_faceBrush);
    // A raised box: light edges top and left, shadows bottom and right, two pixels each.
    auto edge = [dc](HPEN pen, int x0, int y0, int x1, int y1, int x2, int y2) {
        HGDIOBJ old = ::SelectObject(dc, pen);
        ::MoveToEx(dc, x0, y0, nullptr);
        ::LineTo(dc, x1, y1);
        ::LineTo(dc, x2, y2);
        ::SelectObject(dc, old);
    };
    edge(m_lightPen, left, bottom - 1, left, top, right, top);
    edge(m_highlightPen, left + 1, bottom - 2, left + 1, top + 1, right - 1, top + 1);
    // LineTo leaves out its end point, so this line ends at top - 1 to cover the pixel at top.
    // That corner pixel is left undrawn by the light edge, which stops just short of right.
    edge(m_darkShadowPen, left, bottom, right, bottom, right, top - 1);
    edge(m_shadowPen, left + 1, bottom - 1, right - 1, bottom - 1, right - 1, top);

    ::SetTextColor(dc, RGB(0, 0, 0));
    ::TextOutA(dc, left + 2, top + 2, &key.character, 1);
    if (key.label.text.empty())
        return;
    HGDIOBJ oldFont = nullptr;
    // oldFont stays null unless the Chinese font was selected, so the restore below runs only when
    // something was swapped.
    if (m_picture.chineseLabels)
        oldFont = ::SelectObject(dc, m_chineseFont);
    DrawShadowedText(dc, left + key.label.x, top + key.label.y, key.label.text, RGB(0, 0, 255));
    if (oldFont)
        ::SelectObject(dc, oldFont);
}

// The shadow is drawn first so the black text lands on top. The colour is left black, which
// DrawKey's next TextOutA relies on.
void CKeyLayoutDlg::DrawShadowedText(HDC dc, int x, int y, const std::string& text,
                                     COLORREF shadow) {
    ::SetTextColor(dc, shadow);
    ::TextOutA(dc, x + 1, y + 1, text.c_str(), int(text.size()));
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::TextOutA(dc, x, y, text.c_str(), int(text.size()));
}
