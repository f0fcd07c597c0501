// What the layout display paints: the keyboard rows of the double-pinyin or five-stroke layout,
// with their titles, key boxes and labels, in client coordinates.
#pragma once

#include "SoupinTable.h"

#include <string>
#include <vector>

enum class LayoutKind { DoublePinyin = 1, FiveStroke = 2 };

bool IsLayoutKind(int kind);

struct PictureText {
    int x = 0;
    int y = 0;
    std::string text;
};

struct PictureKey {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    char character = 0;
    // Relative to the key's top left; empty for a key without a label.
    PictureText label;
};

struct KeyboardPicture {
    int clientWidth = 0;
    int clientHeight = 0;
    std::vector<PictureText> titles;
    std::vector<PictureKey> keys;
    // Five-stroke labels are GB2312 characters, drawn in a Chinese font.
    bool chineseLabels = false;
};

// The three keyboard rows, top to bottom.
extern const char* const kKeyboardRows[3];

// Two keyboards: the initials, then the first finals, of the table's keys.
KeyboardPicture DoublePinyinPicture(const SoupinKeys& keys);
// One keyboard with the key-name characters of the five-stroke method.
KeyboardPicture FiveStrokePicture();
