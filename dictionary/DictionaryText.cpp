// Texts of the dictionary dialogs.
#include "DictionaryText.h"

#include <vector>

// Works in two passes: the first call measures, the second converts. A failing measure gives an
// empty string rather than an error.
std::wstring WideFromBytes(const std::string& text, UINT codePage) {
    if (text.empty())
        return std::wstring();
    const int n = ::MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), wide.data(), n);
    return wide;
}

// Mirrors WideFromBytes, with the same measure-then-convert passes and the same empty result on
// failure.
std::string BytesFromWide(const std::wstring& text, UINT codePage) {
    if (text.empty())
        return std::string();
    const int n = ::WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(n > 0 ? n : 0), '\0');
    if (n > 0)
        ::WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
}

std::string ItemBytes(HWND dialog, int id, UINT codePage) {
    HWND item = ::GetDlgItem(dialog, id);
    const int length = item ? ::GetWindowTextLengthW(item) : 0;
    // The buffer has one extra character for the terminator that GetWindowTextW writes, and is
    // then cut back to the length. A missing control gives empty text.
    std::wstring text(size_t(length) + 1, L'\0');
    if (length > 0)
        ::GetWindowTextW(item, text.data(), length + 1);
    text.resize(size_t(length));
    return BytesFromWide(text, codePage);
}

void SetItemBytes(HWND dialog, int id, const std::string& text, UINT codePage) {
    ::SetDlgItemTextW(dialog, id, WideFromBytes(text, codePage).c_str());
}

int DialogMessage(HWND dialog, const std::wstring& text, UINT type) {
    // The message box title is the dialog's caption, cut to 255 characters.
    wchar_t caption[256] = {};
    ::GetWindowTextW(dialog, caption, 256);
    ::MessageBeep(type & MB_ICONMASK);
    return ::MessageBoxW(dialog, text.c_str(), caption, type);
}

void DialogWarning(HWND dialog, const std::string& shiftJisText) {
    // 932 is the Shift-JIS code page.
    DialogMessage(dialog, WideFromBytes(shiftJisText, 932), MB_OK | MB_ICONWARNING);
}

std::wstring TextWith(const wchar_t* pattern, const std::string& text) {
    std::wstring out = pattern;
    // Only the first "%s" is replaced; a pattern without one is returned unchanged.
    const size_t at = out.find(L"%s");
    if (at != std::wstring::npos)
        out.replace(at, 2, WideFromBytes(text, CP_ACP));
    return out;
}
