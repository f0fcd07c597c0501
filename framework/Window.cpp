// Base of every window class: one thunk ties the HWND to its C++ object.
#include "Window.h"

namespace {
// The object lives in the window's own extra bytes: a window property would cost a round trip to
// the window server on every message under Wine, where the extra bytes are read in the process.
constexpr int kObjectSlot = 0;

CWindow* ObjectOf(HWND hwnd) { return reinterpret_cast<CWindow*>(::GetWindowLongPtrW(hwnd, kObjectSlot)); }
void SetObjectOf(HWND hwnd, CWindow* object) {
    ::SetWindowLongPtrW(hwnd, kObjectSlot, reinterpret_cast<LONG_PTR>(object));
}
} // namespace

CWindow::~CWindow() {
    if (m_hWnd && ::IsWindow(m_hWnd)) {
        // The object goes first: detach so that late messages reach DefWindowProc only.
        SetObjectOf(m_hWnd, nullptr);
        ::DestroyWindow(m_hWnd);
    }
}

CWindow* CWindow::FromHandle(HWND hwnd) {
    // Only a window of a class made here has the slot.
    if (!hwnd || ::GetClassLongPtrW(hwnd, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&Thunk))
        return nullptr;
    return ObjectOf(hwnd);
}

bool CWindow::RegisterWindowClass(const wchar_t* className, UINT style, HCURSOR cursor, HBRUSH background,
                                  HICON icon) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW existing = {sizeof existing};
    if (::GetClassInfoExW(instance, className, &existing))
        return true;
    WNDCLASSEXW wc = {sizeof wc};
    wc.style = style;
    wc.lpfnWndProc = Thunk;
    wc.cbWndExtra = sizeof(CWindow*);
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = className;
    return ::RegisterClassExW(&wc) != 0;
}

bool CWindow::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, int x, int y,
                       int width, int height, HWND parent, HMENU menuOrId) {
    HWND hwnd = ::CreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, menuOrId,
                                  ::GetModuleHandleW(nullptr), this);
    return hwnd != nullptr;
}

LRESULT CWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT CWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CALLBACK CWindow::Thunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWindow* self = ObjectOf(hwnd);
    if (!self && message == WM_NCCREATE) {
        self = static_cast<CWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (self) {
            self->m_hWnd = hwnd;
            SetObjectOf(hwnd, self);
        }
    }
    if (!self)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);

    LRESULT result = 0;
    try {
        result = self->WindowProc(message, wParam, lParam);
    } catch (...) {
        // No exception may unwind through the system's code; the message counts as unhandled.
        result = ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetObjectOf(hwnd, nullptr);
        self->m_hWnd = nullptr;
        self->PostNcDestroy();
    }
    return result;
}
