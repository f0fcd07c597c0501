// The field's clipboard: the selection in its bytes and in Unicode, and pasting either form.
#include "SEditSlots.h"

#include "CodePages.h"

#include <cstring>

namespace {

// Copies size bytes into a movable global block and hands it to the clipboard under the given
// format. The caller must already have opened the clipboard. Once SetClipboardData succeeds, the
// system owns the block, so the block is freed here only when a later step fails. Returns false on
// any failure.
bool PutOnClipboard(UINT format, const void* data, size_t size) {
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return false;
    void* locked = ::GlobalLock(memory);
    if (!locked) {
        ::GlobalFree(memory);
        return false;
    }
    std::memcpy(locked, data, size);
    ::GlobalUnlock(memory);
    if (!::SetClipboardData(format, memory)) {
        ::GlobalFree(memory);
        return false;
    }
    return true;
}

}  // namespace

// Gives 0 when the field has no font description, or when CodePageOfCharSet does not map its
// character set. For example, character set 128 gives 932.
unsigned FontCodePage(const FieldSlot& slot) {
    return slot.description ? CodePageOfCharSet(slot.description->lfCharSet) : 0;
}

// Stores the selected bytes as CF_TEXT, and also as CF_UNICODETEXT when the font gives a code
// page. It beeps when the clipboard cannot be opened or when either store fails.
void CopySelection(HWND window, const FieldSlot& slot) {
    const std::string bytes = slot.text.SelectedText();
    if (!::OpenClipboard(window)) {
        ::MessageBeep(MB_OK);
        return;
    }
    ::EmptyClipboard();
    // The extra byte is the terminator that c_str provides, so an empty selection still stores one
    // zero byte.
    bool stored = PutOnClipboard(CF_TEXT, bytes.c_str(), bytes.size() + 1);
    if (unsigned codePage = FontCodePage(slot)) {
        std::u16string units = SystemCodePages().ToUtf16(bytes, codePage);
        // The Unicode store is tried even when the byte store failed. stored stays true only if
        // both succeeded.
        stored = PutOnClipboard(CF_UNICODETEXT, units.c_str(), (units.size() + 1) * sizeof(char16_t)) && stored;
    }
    ::CloseClipboard();
    if (!stored)
        ::MessageBeep(MB_OK);
}

// Locks whichever clipboard form is chosen and hands its text to the field. Returns true only when
// the field took the paste.
bool PasteClipboard(HWND window, FieldSlot& slot) {
    if (!::OpenClipboard(window)) {
        ::MessageBeep(MB_OK);
        return false;
    }
    const unsigned codePage = FontCodePage(slot);
    const bool hasUnicode = ::IsClipboardFormatAvailable(CF_UNICODETEXT);
    const bool hasBytes = ::IsClipboardFormatAvailable(CF_TEXT);
    // Unicode is used when the font gives a code page, or when only Unicode is offered. With code
    // page 0 and both forms present, the bytes are used. With 932 and both forms present, Unicode
    // is used.
    const bool useUnicode = hasUnicode && (codePage != 0 || !hasBytes);
    bool pasted = false;
    // With neither form offered, GetClipboardData is not called and pasted stays false.
    if (HANDLE data = useUnicode || hasBytes ? ::GetClipboardData(useUnicode ? CF_UNICODETEXT : CF_TEXT) : nullptr) {
        const size_t size = ::GlobalSize(data);
        if (const void* locked = ::GlobalLock(data)) {
            if (useUnicode) {
                const char16_t* units = static_cast<const char16_t*>(locked);
                size_t count = 0;  // bounded: the block need not end in a terminator
                // GlobalSize can exceed the written text, so the scan stops at the first zero unit
                // or at the last whole unit in the block.
                while (count < size / sizeof(char16_t) && units[count])
                    ++count;
                pasted = slot.text.PasteUnits(std::u16string_view(units, count), SystemCodePages());
            } else {
                const char* bytes = static_cast<const char*>(locked);
                // strnlen applies the same bound to the byte form, stopping at a zero byte or at
                // the end of the block.
                pasted = slot.text.PasteBytes(std::string_view(bytes, strnlen(bytes, size)));
            }
            ::GlobalUnlock(data);
        } else {
            ::MessageBeep(MB_OK);
        }
    }
    ::CloseClipboard();
    return pasted;
}
