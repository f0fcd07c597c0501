// How a key of the double-pinyin dialog is drawn: frame, conflict face, key and spellings.
#pragma once

#include "SoupinTable.h"

#include <windows.h>

void DrawSoupinKey(const DRAWITEMSTRUCT& item, char character, const SoupinKey& key, bool pressed,
                   bool ambiguous);
