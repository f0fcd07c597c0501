// Key bytes of the key table: key codes, Shift and Ctrl, and the names the dialogs show.
#include "KeyNames.h"

namespace {

// Indexed by key code minus one, so code 1 names the first entry and code 20 the last;
// KeyChooserCodes gives the order in which the chooser lists the codes.
const char* const kKeyCodeNames[] = {
    "変換", "無変換", "Enter",    "Space",  "Esc", "Ins", "Del", "BackSpace", "↑",  "↓",
    "←",    "→",      "PageDown", "PageUp", "F5",  "F6",  "F7",  "F8",        "F9", "F4",
};

} // namespace

uint8_t MakeKeyByte(int keyCode, bool shift, bool ctrl) {
    // Only the low six bits of the code are kept, so a code above 63 wraps. For example, code 20
    // with Shift and Ctrl gives 0x14 | 0x40 | 0x80 = 0xD4.
    return uint8_t((keyCode & kKeyCodeMask) | (shift ? kShiftBit : 0) | (ctrl ? kCtrlBit : 0));
}

const char* KeyCodeName(int keyCode) {
    // The range check keeps the index inside the 20 names, and code 0 also gives null.
    if (keyCode < 1 || keyCode > kChooserKeyCount)
        return nullptr;
    return kKeyCodeNames[keyCode - 1];
}

// Shift always comes before Ctrl. For example, 0x43 gives "Shift+Enter", and 0x95 (Ctrl, code 21)
// gives "Ctrl+キー21".
std::string KeyByteName(uint8_t keyByte) {
    std::string name;
    if (HasShift(keyByte))
        name += "Shift+";
    if (HasCtrl(keyByte))
        name += "Ctrl+";
    if (const char* keyName = KeyCodeName(KeyCodeOf(keyByte)))
        name += keyName;
    else
        name += "キー" + std::to_string(KeyCodeOf(keyByte));
    return name;
}

const std::array<int, kChooserKeyCount>& KeyChooserCodes() {
    // Positions 0 to 13 hold codes 1 to 14, position 14 holds code 20, and positions 15 to 19 hold
    // codes 15 to 19.
    static const std::array<int, kChooserKeyCount> codes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                            11, 12, 13, 14, 20, 15, 16, 17, 18, 19};
    return codes;
}

// A linear search: code 20 gives 14, code 15 gives 15, and codes 0 or 21 give -1.
int ChooserPositionOfCode(int keyCode) {
    const auto& codes = KeyChooserCodes();
    for (int i = 0; i < kChooserKeyCount; ++i)
        if (codes[i] == keyCode)
            return i;
    return -1;
}
