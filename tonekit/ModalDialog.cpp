// Base of Tonekit's modal dialogs: templates from Tonekit's own module, one object per window.
#include "ModalDialog.h"

// The linker places this symbol at the start of the module that holds this code, so its address is
// this library's own instance handle and not that of the program that loaded it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
const wchar_t kObjectProperty[] = L"TonekitDialogObject";
constexpr UINT kTonekitCodePage = 932;
} // namespace

HINSTANCE TonekitModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

// Empty text returns early; otherwise the first call only measures and the second fills a string
// of exactly that length, so a failed conversion yields length 0 and an empty result.
std::wstring WideOf932(const std::string& text) {
    if (text.empty())
        return std::wstring();
    int length =
        ::MultiByteToWideChar(kTonekitCodePage, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(length), L'\0');
    ::MultiByteToWideChar(kTonekitCodePage, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

// Measures and fills in two calls, as WideOf932 does; unmappable characters are left to the
// system's default character.
std::string NarrowOf932(const std::wstring& text) {
    if (text.empty())
        return std::string();
    int length = ::WideCharToMultiByte(kTonekitCodePage, 0, text.data(), int(text.size()), nullptr,
                                       0, nullptr, nullptr);
    std::string narrow(size_t(length), '\0');
    ::WideCharToMultiByte(kTonekitCodePage, 0, text.data(), int(text.size()), narrow.data(), length,
                          nullptr, nullptr);
    return narrow;
}

int ShowMessage(HWND owner, const std::string& text, const char* caption, UINT type) {
    // Only the icon bits of the type choose the sound, so a plain MB_OK box stays silent.
    if (type & MB_ICONMASK)
        ::MessageBeep(type & MB_ICONMASK);
    std::wstring wideCaption = caption ? WideOf932(caption) : std::wstring();
    return ::MessageBoxW(owner, WideOf932(text).c_str(), caption ? wideCaption.c_str() : nullptr,
                         type);
}

INT_PTR CModalDialog::DoModal() {
    return ::DialogBoxParamW(TonekitModule(), MAKEINTRESOURCEW(m_templateId), m_owner, Thunk,
                             reinterpret_cast<LPARAM>(this));
}

bool CModalDialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR&) {
    return false;
}

// The object is found through a window property, so messages that arrive before WM_INITDIALOG find
// none and get FALSE, the dialog manager's default handling.
INT_PTR CALLBACK CModalDialog::Thunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<CModalDialog*>(::GetPropW(hwnd, kObjectProperty));
    if (!self && message == WM_INITDIALOG) {
        // The lParam of WM_INITDIALOG is the value DoModal handed to DialogBoxParamW, which is the
        // object itself.
        self = reinterpret_cast<CModalDialog*>(lParam);
        self->m_hWnd = hwnd;
        ::SetPropW(hwnd, kObjectProperty, self);
    }
    if (!self)
        return FALSE;
    INT_PTR result = FALSE;
    try {
        result = self->DialogProc(message, wParam, lParam);
    } catch (...) {
        // No exception may unwind through the dialog manager into the input method.
        result = FALSE;
    }
    // WM_NCDESTROY is the last message a window receives, so the property and handle are dropped
    // only after the object has seen it.
    if (message == WM_NCDESTROY) {
        ::RemovePropW(hwnd, kObjectProperty);
        self->m_hWnd = nullptr;
    }
    return result;
}

INT_PTR CModalDialog::DialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        return OnInitDialog() ? TRUE : FALSE;
    if (message == WM_COMMAND) {
        int id = LOWORD(wParam);
        int code = HIWORD(wParam);
        if (id == IDOK && code == BN_CLICKED)
            OnOK();
        else if (id == IDCANCEL && code == BN_CLICKED)
            OnCancel();
        else
            OnCommand(id, code);
        // Every command counts as handled, whether or not an override acted on it.
        return TRUE;
    }
    INT_PTR result = 0;
    // A dialog procedure's return value only says whether the message was handled; the message's
    // own result must go in DWLP_MSGRESULT.
    if (OnMessage(message, wParam, lParam, result)) {
        ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    return FALSE;
}
