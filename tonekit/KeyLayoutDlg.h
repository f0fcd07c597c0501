// The layout display: the double-pinyin layout of the input method's table, or the five-stroke one.
#pragma once

#include "KeyboardPicture.h"
#include "ModalDialog.h"

class CKeyLayoutDlg : public CModalDialog {
public:
    CKeyLayoutDlg(HWND owner, LayoutKind kind, const SoupinKeys& keys);
    ~CKeyLayoutDlg() override;

protected:
    bool OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    void Paint(HDC dc);
    void CreateFonts();
    void DrawKey(HDC dc, const PictureKey& key);
    // A one-pixel shadow to the lower right in the shadow colour, then the text in black.
    void DrawShadowedText(HDC dc, int x, int y, const std::string& text, COLORREF shadow);

    LayoutKind m_kind;
    SoupinKeys m_keys;
    KeyboardPicture m_picture;
    HFONT m_textFont = nullptr;
    HFONT m_chineseFont = nullptr;
    HPEN m_darkShadowPen = nullptr;
    HPEN m_shadowPen = nullptr;
    HPEN m_highlightPen = nullptr;
    HPEN m_lightPen = nullptr;
    HBRUSH m_faceBrush = nullptr;
};
