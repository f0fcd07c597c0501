// Key bytes of the key table: key codes, Shift and Ctrl, and the names the dialogs show.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr uint8_t kKeyCodeMask = 0x3F;
constexpr uint8_t kShiftBit = 0x40;
constexpr uint8_t kCtrlBit = 0x80;
constexpr int kChooserKeyCount = 20;

uint8_t MakeKeyByte(int keyCode, bool shift, bool ctrl);
inline int KeyCodeOf(uint8_t keyByte) {
    return keyByte & kKeyCodeMask;
}
inline bool HasShift(uint8_t keyByte) {
    return (keyByte & kShiftBit) != 0;
}
inline bool HasCtrl(uint8_t keyByte) {
    return (keyByte & kCtrlBit) != 0;
}

// The name of a key code 1 to 20; null for any other code.
const char* KeyCodeName(int keyCode);

// "Shift+" and "Ctrl+" in front of the key's name; codes no key has (from a damaged file) are
// named by their number so that they can still be seen and deleted.
std::string KeyByteName(uint8_t keyByte);

// The key codes in the order of the key chooser: F4 (code 20) stands between PageUp and F5.
const std::array<int, kChooserKeyCount>& KeyChooserCodes();

// Position of the code in the chooser, -1 when it is not there.
int ChooserPositionOfCode(int keyCode);
