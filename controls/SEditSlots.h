// The fields' shared table: each living field holds one of ten slots with its text and font.
#pragma once

#include "FieldText.h"

#include <windows.h>

struct FieldSlot {
    HWND window = nullptr;  // none = free
    CFieldText text;
    bool focused = false;
    bool enabled = true;
    HFONT font = nullptr;
    int fontHeight = 16;
    const LOGFONTW* description = nullptr;  // the parent's, not copied
    unsigned char pendingLead = 0;          // the first byte of a two-byte character typed
    bool clicked = false;                   // the focus comes from a click into the field
};

constexpr int kFieldSlots = 10;
// The text is drawn 4 pixels in from the top, as from the left (CFieldText::kTextLeft).
constexpr int FieldSlotTextTop = 4;

// The slot of a field, or null for a window that got none.
FieldSlot* SlotOf(HWND window);

// SEditPaint.cpp: painting, measuring and the caret's place.
void PaintField(HWND window, FieldSlot* slot);
FieldWidth MeasurerFor(HWND window, const FieldSlot& slot);
// Scrolls the caret into sight, moves it and the composition window; redraws on a scroll.
void PlaceFieldCaret(HWND window, FieldSlot& slot);
void SetCompositionFont(HWND window, const FieldSlot& slot);

// SEditClipboard.cpp.
void CopySelection(HWND window, const FieldSlot& slot);
// False when nothing was pasted.
bool PasteClipboard(HWND window, FieldSlot& slot);
// The code page the font's character set gives, or 0.
unsigned FontCodePage(const FieldSlot& slot);
