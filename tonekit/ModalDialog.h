// Base of Tonekit's modal dialogs: templates from Tonekit's own module, one object per window.
#pragma once

#include <windows.h>

#include <string>

// Tonekit's own module, where its dialogs, strings and icon live.
HINSTANCE TonekitModule();

// Tonekit's texts are code page 932 wherever it runs.
std::wstring WideOf932(const std::string& text);
std::string NarrowOf932(const std::wstring& text);

// The sound of the icon, then the box; a box without an icon sounds nothing. A null caption is
// the system's own.
int ShowMessage(HWND owner, const std::string& text, const char* caption, UINT type);

// Not the framework's CDialog: that one loads its templates from the program and belongs to the
// editor's application object, and a library loaded by another program has neither.
class CModalDialog {
public:
    CModalDialog(UINT templateId, HWND owner) : m_templateId(templateId), m_owner(owner) {}
    CModalDialog(const CModalDialog&) = delete;
    CModalDialog& operator=(const CModalDialog&) = delete;
    virtual ~CModalDialog() = default;

    INT_PTR DoModal();

protected:
    virtual bool OnInitDialog() { return true; }
    // Controls' commands and notifications other than OK and Cancel.
    virtual void OnCommand(int id, int code) {
        (void)id;
        (void)code;
    }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // Any other message; true when handled, with the dialog procedure's result in result.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);

    void EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

    HWND m_hWnd = nullptr;

private:
    static INT_PTR CALLBACK Thunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    HWND m_owner;
};
