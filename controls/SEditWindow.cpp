// The field's window: registration, the slot table, its messages, keys, typing, focus, mouse
// and the shared popup menu.
#include "EditControl.h"
#include "SEditSlots.h"

#include <imm.h>

#include <array>

namespace {

// The table is fixed at ten entries. A window created while all ten are taken gets no slot.
std::array<FieldSlot, kFieldSlots> g_slots;
// A single menu serves every field. It is created when slot 0 is taken or at the first right
// click, and destroyed when slot 0's field is destroyed.
HMENU g_popupMenu = nullptr;

// The enum values follow on from 1100. OnMenuCommand matches them against the menu's commands.
enum : UINT { kMenuUndo = 1100, kMenuCut, kMenuCopy, kMenuPaste, kMenuClear, kMenuSelectAll };

// Sends the code to the parent at once as WM_COMMAND, carrying the control's ID. Without a parent,
// nothing is sent.
void Notify(HWND window, WORD code) {
    HWND parent = ::GetParent(window);
    if (parent)
        ::SendMessageW(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(window), code), reinterpret_cast<LPARAM>(window));
}

// EN_CHANGE is posted rather than sent, so the parent sees it after the current message is done.
void PostChange(HWND window) {
    HWND parent = ::GetParent(window);
    if (parent)
        ::PostMessageW(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(window), EN_CHANGE), reinterpret_cast<LPARAM>(window));
}

void Redraw(HWND window) { ::InvalidateRect(window, nullptr, FALSE); }

// Places the caret first, since that may scroll. Then the whole window is invalidated.
void AfterChange(HWND window, FieldSlot& slot) {
    PlaceFieldCaret(window, slot);
    Redraw(window);
}

// The item IDs are the ones OnMenuCommand turns into edit messages. The separators carry ID 0.
HMENU MakePopupMenu() {
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuW(menu, MF_STRING, kMenuUndo, L"元に戻す(&U)");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kMenuCut, L"切り取り(&T)");
    ::AppendMenuW(menu, MF_STRING, kMenuCopy, L"コピー(&C)");
    ::AppendMenuW(menu, MF_STRING, kMenuPaste, L"貼り付け(&P)");
    ::AppendMenuW(menu, MF_STRING, kMenuClear, L"削除(&D)");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kMenuSelectAll, L"すべて選択(&A)");
    return menu;
}

// Takes the first free slot. On a reused slot the state is reset but the code page is kept. If all
// slots are taken, a message box is shown and the window stays slotless.
void OnCreate(HWND window) {
    for (int i = 0; i < kFieldSlots; ++i) {
        FieldSlot& slot = g_slots[i];
        if (slot.window)
            continue;
        const unsigned codePage = slot.text.CodePage();  // a reused slot keeps its last code page
        slot = FieldSlot();
        slot.text.SetCodePage(codePage);
        slot.window = window;
        // The menu is made here only when slot 0 is the one taken.
        if (i == 0 && !g_popupMenu)
            g_popupMenu = MakePopupMenu();
        return;
    }
    ::MessageBoxA(::GetParent(window), "Create Error", "SEdit", MB_OK);
}

void OnDestroy(HWND window, FieldSlot* slot) {
    if (!slot)
        return;
    // Destroying slot 0's field also destroys the shared menu. OnRButtonDown makes it again on
    // demand.
    if (slot == &g_slots[0] && g_popupMenu) {
        ::DestroyMenu(g_popupMenu);
        g_popupMenu = nullptr;
    }
    // The caret belongs to this window only while the field has focus.
    if (slot->focused)
        ::DestroyCaret();
    // Clearing window frees the slot. Its text stays until OnCreate resets it on reuse.
    slot->window = nullptr;
    (void)window;
}

// Keeps the font and, when lParam is a pointer, the parent's description. The description's
// character set may switch the code page.
void OnSetFont(HWND window, FieldSlot& slot, HFONT font, LPARAM description) {
    slot.font = font;
    // The dialog manager sends its own font with a redraw flag here; only a pointer is a description.
    slot.description = description > 0xFFFF ? reinterpret_cast<const LOGFONTW*>(description) : nullptr;
    if (slot.description) {
        // A character set that CodePageOfCharSet does not map leaves the code page as it was.
        if (unsigned codePage = CodePageOfCharSet(slot.description->lfCharSet))
            slot.text.SetCodePage(codePage);
    }
    HDC dc = ::GetDC(window);
    HGDIOBJ old = ::SelectObject(dc, font ? font : ::GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics = {};
    // If the metrics cannot be read, fontHeight keeps its old value, which starts at 16.
    if (::GetTextMetricsW(dc, &metrics))
        slot.fontHeight = metrics.tmHeight;
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    SetCompositionFont(window, slot);
    // The caret's height follows the font, so a focused field's caret is created again and moved.
    if (slot.focused) {
        ::DestroyCaret();
        ::CreateCaret(window, nullptr, 1, slot.fontHeight);
        PlaceFieldCaret(window, slot);
        ::ShowCaret(window);
    }
    Redraw(window);
}

// Beeps when the text refuses the character. The caret, the redraw and EN_CHANGE follow either
// way.
void TypeBytes(HWND window, FieldSlot& slot, std::string_view bytes) {
    if (!slot.text.TypeCharacter(bytes))
        ::MessageBeep(MB_OK);
    AfterChange(window, slot);
    PostChange(window);
}

void OnChar(HWND window, FieldSlot& slot, unsigned code) {
    const unsigned char byte = static_cast<unsigned char>(code);
    // After a stored lead byte, the next byte is taken as the trail byte whatever its value.
    if (slot.pendingLead) {
        const char pair[2] = {static_cast<char>(slot.pendingLead), static_cast<char>(byte)};
        slot.pendingLead = 0;
        TypeBytes(window, slot, std::string_view(pair, 2));
    } else if (byte == 8) {
        slot.text.Backspace();
        AfterChange(window, slot);
        PostChange(window);
    } else if (byte < 32) {
        return;
    } else if (IsFieldLeadByte(slot.text.CodePage(), byte)) {
        slot.pendingLead = byte;  // a two-byte character typed without the input method
        return;
    } else {
        TypeBytes(window, slot, std::string_view(reinterpret_cast<const char*>(&byte), 1));
    }
    Notify(window, SEN_TEXTCHANGED);
}

// Ctrl+V, C, X and Z are posted back to this window, so they run later through HandleMessage like
// the menu commands.
void OnKeyDown(HWND window, FieldSlot& slot, UINT key) {
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    if (::GetKeyState(VK_CONTROL) < 0) {
        const UINT posted = key == 'V' ? WM_PASTE : key == 'C' ? WM_COPY : key == 'X' ? WM_CUT : key == 'Z' ? WM_UNDO : 0;
        if (posted) {
            ::PostMessageW(window, posted, 0, 0);
            return;
        }
    }
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        // With Shift held, the step extends the selection instead of dropping it.
        slot.text.StepCaret(key == VK_RIGHT, shift);
        AfterChange(window, slot);
        break;
    case VK_DELETE: {
        // This is read before the delete, since DeleteForward drops the selection. Only a
        // one-character delete posts EN_CHANGE.
        const bool oneCharacter = !slot.text.HasSelection();
        if (slot.text.DeleteForward()) {
            AfterChange(window, slot);
            if (oneCharacter)
                PostChange(window);
        }
        Notify(window, SEN_TEXTCHANGED);
        break;
    }
    default:
        break;
    }
}

// The result of the input method, read as Unicode and converted to the field's code page, typed
// character by character with the limit checked for each.
void OnImeResult(HWND window, FieldSlot& slot) {
    HIMC context = ::ImmGetContext(window);
    if (!context)
        return;
    // The size comes in bytes, hence the division by the size of wchar_t.
    LONG size = ::ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    std::wstring result(size > 0 ? size / sizeof(wchar_t) : 0, L'\0');
    if (size > 0)
        ::ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(), size);
    ::ImmReleaseContext(window, context);
    // With no code page from the font, the system ANSI code page is used for conversion.
    const unsigned codePage = FontCodePage(slot) ? FontCodePage(slot) : CP_ACP;
    int length = ::WideCharToMultiByte(codePage, 0, result.data(), int(result.size()), nullptr, 0, nullptr, nullptr);
    // A result of 256 bytes or more is dropped whole.
    if (length <= 0 || length >= 256)
        return;
    std::string bytes(length, '\0');
    ::WideCharToMultiByte(codePage, 0, result.data(), int(result.size()), bytes.data(), length, nullptr, nullptr);
    for (size_t at = 0; at < bytes.size();) {
        // A lead byte takes two bytes only if another byte follows, so a lead at the end is typed
        // alone. The lead test uses the text's code page, not the conversion's.
        size_t step = IsFieldLeadByte(slot.text.CodePage(), static_cast<unsigned char>(bytes[at])) && at + 1 < bytes.size() ? 2 : 1;
        // Control bytes are skipped, but at still moves past them.
        if (static_cast<unsigned char>(bytes[at]) >= 32)
            TypeBytes(window, slot, std::string_view(bytes).substr(at, step));
        at += step;
    }
}

// Creates and shows the caret, places it, and gives the input method the font.
void OnSetFocus(HWND window, FieldSlot& slot, HWND previous) {
    Notify(window, SEN_SETFOCUS);
    ::CreateCaret(window, nullptr, 1, slot.fontHeight);
    slot.focused = true;
    // Select-all happens only when focus comes from a sibling window under the same parent and not
    // from a click into this field.
    const bool fromOutside = previous && previous != window && ::GetParent(previous) == ::GetParent(window);
    if (!slot.clicked && fromOutside)
        slot.text.SelectAll();
    slot.clicked = false;
    PlaceFieldCaret(window, slot);
    Redraw(window);
    ::ShowCaret(window);
    SetCompositionFont(window, slot);
}

void OnKillFocus(HWND window, FieldSlot& slot) {
    Notify(window, SEN_KILLFOCUS);
    ::HideCaret(window);
    slot.focused = false;
    if (slot.text.HasSelection())
        Redraw(window);
    ::DestroyCaret();
}

void OnLButtonDown(HWND window, FieldSlot& slot, int x) {
    // SetFocus sends WM_SETFOCUS before it returns, so the flag set around it tells OnSetFocus to
    // skip select-all.
    if (::GetFocus() != window) {
        slot.clicked = true;
        ::SetFocus(window);
        slot.clicked = false;
    }
    ::SetCapture(window);
    slot.text.PlaceCaret(slot.text.HitTest(x, MeasurerFor(window, slot)));
    AfterChange(window, slot);
}

// Extends the selection from its anchor to the character boundary under x.
void OnMouseDrag(HWND window, FieldSlot& slot, int x) {
    slot.text.ExtendTo(slot.text.HitTest(x, MeasurerFor(window, slot)));
    AfterChange(window, slot);
}

// The menu is shared, so its items are enabled again from this field's state on each right click.
void OnRButtonDown(HWND window, FieldSlot& slot, POINT point) {
    if (!g_popupMenu)
        g_popupMenu = MakePopupMenu();
    const CFieldText& text = slot.text;
    auto enable = [](UINT id, bool on) { ::EnableMenuItem(g_popupMenu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    enable(kMenuUndo, text.CanUndo());
    enable(kMenuCut, text.HasSelection());
    enable(kMenuCopy, text.HasSelection());
    enable(kMenuClear, text.HasSelection());
    // Paste is enabled by the presence of CF_TEXT.
    enable(kMenuPaste, ::IsClipboardFormatAvailable(CF_TEXT));
    // Select All is grayed for an empty text or one already wholly selected.
    enable(kMenuSelectAll, text.Length() > 0 && !text.WhollySelected());
    ::ClientToScreen(window, &point);
    ::TrackPopupMenu(g_popupMenu, TPM_LEFTBUTTON, point.x, point.y, 0, window, nullptr);
}

// Each command is posted as the matching edit message, so it runs through HandleMessage.
void OnMenuCommand(HWND window, UINT id) {
    switch (id) {
    case kMenuUndo: ::PostMessageW(window, WM_UNDO, 0, 0); break;
    case kMenuCut: ::PostMessageW(window, WM_CUT, 0, 0); break;
    case kMenuCopy: ::PostMessageW(window, WM_COPY, 0, 0); break;
    case kMenuPaste: ::PostMessageW(window, WM_PASTE, 0, 0); break;
    case kMenuClear: ::PostMessageW(window, WM_CLEAR, 0, 0); break;
    // An end of -1 makes SetSelection select to the end of the text.
    case kMenuSelectAll: ::PostMessageW(window, EM_SETSEL, 0, -1); break;
    default: break;
    }
}

// A field that got no slot keeps no text: these messages do nothing for it.
bool HandlesWithoutSlot(UINT message) {
    switch (message) {
    case WM_SETFONT: case WM_SETTEXT: case WM_GETTEXT: case WM_GETTEXTLENGTH: case EM_SETSEL: case EM_GETSEL:
    case EM_LIMITTEXT: case EM_CANUNDO: case EM_UNDO: case WM_UNDO: case WM_CUT: case WM_COPY: case WM_PASTE:
    case WM_CLEAR: case WM_CHAR: case WM_KEYDOWN: case WM_IME_COMPOSITION: case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_COMMAND:
        return true;
    default:
        return false;
    }
}

// WM_CREATE is handled before the slot lookup, since that is where the slot gets assigned.
LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        OnCreate(window);
        return 0;
    }
    FieldSlot* slot = SlotOf(window);
    switch (message) {
    case WM_DESTROY:
        OnDestroy(window, slot);
        return 0;
    case WM_PAINT:
        PaintField(window, slot);
        return 0;
    // The field asks the dialog manager for arrow keys and characters.
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_IME_CHAR:
        return 0;  // the result arrives through WM_IME_COMPOSITION
    default:
        break;
    }
    // Listed messages are swallowed for a slotless field. Everything else goes to DefWindowProcA.
    if (!slot)
        return HandlesWithoutSlot(message) ? 0 : ::DefWindowProcA(window, message, wParam, lParam);
    CFieldText& text = slot->text;
    switch (message) {
    case WM_SETFONT:
        OnSetFont(window, *slot, reinterpret_cast<HFONT>(wParam), lParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(slot->font);
    case WM_SETTEXT:
        // A null text pointer sets an empty text.
        text.SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        AfterChange(window, *slot);
        Notify(window, SEN_TEXTCHANGED);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam)
            return 0;
        // wParam counts the terminator. For example, wParam 5 with 8 bytes copies 4, adds a zero,
        // and returns 4.
        const size_t copied = std::min<size_t>(text.Text().size(), wParam - 1);
        char* out = reinterpret_cast<char*>(lParam);
        text.Text().copy(out, copied);
        out[copied] = '\0';
        return copied;
    }
    case WM_GETTEXTLENGTH:
        return text.Length();
    case EM_SETSEL:
        text.SetSelection(static_cast<int>(wParam), static_cast<int>(lParam));
        AfterChange(window, *slot);
        return 0;
    case EM_GETSEL: {
        // Without a selection, both ends report the caret.
        const int start = text.HasSelection() ? text.SelectionStart() : text.Caret();
        const int end = text.HasSelection() ? text.SelectionEnd() : text.Caret();
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = end;
        // MAKELRESULT keeps 16 bits of each end.
        return MAKELRESULT(start, end);
    }
    case EM_LIMITTEXT:
        // SetLimit turns 0, a negative value or a value over capacity into kFieldCapacity.
        text.SetLimit(static_cast<int>(wParam));
        return 0;
    case EM_CANUNDO:
        return text.CanUndo() ? 1 : 0;
    case EM_UNDO:
    case WM_UNDO:
        text.Undo();
        AfterChange(window, *slot);
        Notify(window, SEN_TEXTCHANGED);
        return TRUE;
    case WM_CUT:
    case WM_COPY:
        // The copy happens before the cut deletes anything. With no selection, neither step does
        // anything, yet SEN_TEXTCHANGED is still sent.
        if (text.HasSelection())
            CopySelection(window, *slot);
        if (message == WM_CUT && text.DeleteSelection())
            AfterChange(window, *slot);
        Notify(window, SEN_TEXTCHANGED);
        return 0;
    case WM_PASTE:
        if (PasteClipboard(window, *slot))
            AfterChange(window, *slot);
        Notify(window, SEN_TEXTCHANGED);
        return 0;
    case WM_CLEAR:
        if (text.DeleteSelection())
            AfterChange(window, *slot);
        Notify(window, SEN_TEXTCHANGED);
        return 0;
    case WM_CHAR:
        OnChar(window, *slot, static_cast<unsigned>(wParam));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(window, *slot, static_cast<UINT>(wParam));
        return 0;
    case WM_IME_COMPOSITION:
        // Only the final result is typed. DefWindowProcA then turns the composition into
        // WM_IME_CHAR messages, which are ignored above, so nothing is typed twice.
        if (lParam & GCS_RESULTSTR)
            OnImeResult(window, *slot);
        Notify(window, SEN_TEXTCHANGED);
        return ::DefWindowProcA(window, message, wParam, lParam);
    case WM_SETFOCUS:
        OnSetFocus(window, *slot, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(window, *slot);
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(window, *slot, static_cast<short>(LOWORD(lParam)));
        return 0;
    case WM_MOUSEMOVE:
        // Moves count only while captured, that is, after a left press in this field.
        if (::GetCapture() == window)
            OnMouseDrag(window, *slot, static_cast<short>(LOWORD(lParam)));
        return 0;
    case WM_LBUTTONUP:
        if (::GetCapture() == window) {
            OnMouseDrag(window, *slot, static_cast<short>(LOWORD(lParam)));
            ::ReleaseCapture();
        }
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(window, *slot, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_COMMAND:
        OnMenuCommand(window, LOWORD(wParam));
        return 0;
    case WM_ENABLE:
        slot->enabled = wParam != 0;
        Redraw(window);
        return 0;
    default:
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // No exception may cross into the system's message dispatch.
    try {
        return HandleMessage(window, message, wParam, lParam);
    } catch (...) {
        ::MessageBeep(MB_ICONHAND);
        return 0;
    }
}

}  // namespace

// Searches the ten slots in order. A null window finds nothing.
FieldSlot* SlotOf(HWND window) {
    if (!window)
        return nullptr;
    for (FieldSlot& slot : g_slots)
        if (slot.window == window)
            return &slot;
    return nullptr;
}

// Clears every slot first. Registering a class that already exists counts as success.
bool RegisterSEditClass(HINSTANCE instance) {
    for (FieldSlot& slot : g_slots)
        slot = FieldSlot();
    WNDCLASSEXA wc = {sizeof wc};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = FieldProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_IBEAM);
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = SEDIT_CLASS;
    return ::RegisterClassExA(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

std::string GetSEditText(HWND field) {
    // The buffer holds kFieldCapacity bytes plus the terminator, which WM_GETTEXT reserves.
    char buffer[kFieldCapacity + 1] = {};
    int length = static_cast<int>(::SendMessageA(field, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)));
    return std::string(buffer, length > 0 ? length : 0);
}

void SetSEditText(HWND field, std::string_view bytes) {
    // The copy gives the message a zero-terminated string.
    std::string text(bytes);
    ::SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
