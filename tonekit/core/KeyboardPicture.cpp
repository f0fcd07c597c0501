// What the layout display paints: the keyboard rows of the double-pinyin or five-stroke layout,
// with their titles, key boxes and labels, in client coordinates.
#include "KeyboardPicture.h"

#include <cstring>

const char* const kKeyboardRows[3] = {"QWERTYUIOP@", "ASDFGHJKL;", "ZXCVBNM,."};

namespace {

constexpr int kMarginLeft = 10;
constexpr int kMarginRight = 10;
constexpr int kMarginBottom = 10;
constexpr int kMarginTop = 30;
constexpr int kTitleTop = 5;
constexpr int kLongestRow = 11;

// The key-name characters of Q to P, A to L and Z to M in GB2312 (Z, the learning key, as 学).
const char* const kFiveStrokeLabels[26] = {
    "\xBD\xF0", "\xC8\xCB", "\xD4\xC2", "\xB0\xD7", "\xBA\xCC", "\xD1\xD4", "\xC1\xA2",
    "\xCB\xAE", "\xBB\xF0", "\xD6\xAE", "\xB9\xA4", "\xC4\xBE", "\xB4\xF3", "\xCD\xC1",
    "\xCD\xF5", "\xC4\xBF", "\xC8\xD5", "\xBF\xDA", "\xCC\xEF", "\xD1\xA7", "\xE6\xF9",
    "\xD3\xD6", "\xC5\xAE", "\xD7\xD3", "\xD2\xD1", "\xC9\xBD"};

int RowOfCharacter(char character) {
    const char* at = std::strchr(kSoupinKeyCharacters, character);
    return at ? int(at - kSoupinKeyCharacters) : -1;
}

// Three rows from top, the second indented half a key, the third a whole key.
void AddRows(KeyboardPicture& picture, int top, int keyWidth, int keyHeight,
             std::string (*labelOf)(char character, void* context), void* context,
             PictureText labelPlace) {
    for (int row = 0; row < 3; ++row) {
        int indent = row * keyWidth / 2;
        const char* characters = kKeyboardRows[row];
        for (int i = 0; characters[i]; ++i) {
            PictureKey key;
            key.left = kMarginLeft + indent + i * keyWidth;
            key.top = top + row * keyHeight;
            key.width = keyWidth;
            key.height = keyHeight;
            key.character = characters[i];
            key.label = labelPlace;
            key.label.text = labelOf(characters[i], context);
            picture.keys.push_back(key);
        }
    }
}

// Right-aligned to four characters, as the keys of a fixed-pitch font line them up.
std::string RightAligned(const char* spelling) {
    std::string text = spelling;
    return text.size() < 4 ? std::string(4 - text.size(), ' ') + text : text;
}

std::string InitialLabel(char character, void* context) {
    const SoupinKey& key = (*static_cast<const SoupinKeys*>(context))[RowOfCharacter(character)];
    return key.initial ? RightAligned(InitialSpelling(key.initial)) : std::string();
}

std::string FirstFinalLabel(char character, void* context) {
    const SoupinKey& key = (*static_cast<const SoupinKeys*>(context))[RowOfCharacter(character)];
    return key.firstFinal ? RightAligned(FinalSpelling(key.firstFinal)) : std::string();
}

std::string FiveStrokeLabel(char character, void*) {
    // Keys past these (@, ; and the two punctuation keys) carry no label.
    const int labelledKeys[3] = {10, 9, 7};
    int index = 0;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < labelledKeys[row]; ++i, ++index)
            if (kKeyboardRows[row][i] == character)
                return kFiveStrokeLabels[index];
    return std::string();
}

} // namespace

bool IsLayoutKind(int kind) {
    return kind == int(LayoutKind::DoublePinyin) || kind == int(LayoutKind::FiveStroke);
}

KeyboardPicture DoublePinyinPicture(const SoupinKeys& keys) {
    constexpr int kKeyWidth = 42, kKeyHeight = 50;
    KeyboardPicture picture;
    void* context = const_cast<SoupinKeys*>(&keys);
    PictureText labelPlace{2, 14, {}};
    picture.titles.push_back({kMarginLeft, kTitleTop, "声母用キーボード配列"});
    AddRows(picture, kMarginTop, kKeyWidth, kKeyHeight, InitialLabel, context, labelPlace);
    // The finals' keyboard stands below, its title 5 pixels under the third row.
    int secondTitleTop = kMarginTop + 3 * kKeyHeight + kTitleTop;
    picture.titles.push_back({kMarginLeft, secondTitleTop, "韻母用キーボード配列"});
    int secondTop = secondTitleTop - kTitleTop + kMarginTop;
    AddRows(picture, secondTop, kKeyWidth, kKeyHeight, FirstFinalLabel, context, labelPlace);
    picture.clientWidth = kMarginLeft + kLongestRow * kKeyWidth + kMarginRight;
    picture.clientHeight = secondTop + 3 * kKeyHeight + kMarginBottom;
    return picture;
}

KeyboardPicture FiveStrokePicture() {
    constexpr int kKeySize = 40;
    KeyboardPicture picture;
    picture.chineseLabels = true;
    picture.titles.push_back({kMarginLeft, kTitleTop, "五筆字型キーボード配列"});
    AddRows(picture, kMarginTop, kKeySize, kKeySize, FiveStrokeLabel, nullptr,
            PictureText{17, 17, {}});
    picture.clientWidth = kMarginLeft + kLongestRow * kKeySize + kMarginRight;
    picture.clientHeight = kMarginTop + 3 * kKeySize + kMarginBottom;
    return picture;
}
