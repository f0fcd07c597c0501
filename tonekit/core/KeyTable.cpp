// The 120 slot values of a key table and the edits of one function's keys.
#include "KeyTable.h"

#include "InputStates.h"
#include "KeyNames.h"

#include <algorithm>

// Each slot is four little-endian bytes. The 4 * i + 3 test reads only whole slots, so a short
// payload leaves the slots past its end 0 (no keys). Bytes past 480 are ignored.
KeySlots KeySlotsFromPayload(const TableBytes& payload) {
    KeySlots slots{};
    for (size_t i = 0; i < slots.size() && 4 * i + 3 < payload.size(); ++i) {
        const uint8_t* p = payload.data() + 4 * i;
        slots[i] =
            uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    return slots;
}

// The inverse of KeySlotsFromPayload: 480 bytes, low byte first, so reading the result back gives
// the same slots.
TableBytes PayloadOfKeySlots(const KeySlots& slots) {
    TableBytes payload;
    payload.reserve(4 * slots.size());
    for (uint32_t slot : slots)
        for (int i = 0; i < 4; ++i)
            payload.push_back(uint8_t(slot >> (8 * i)));
    return payload;
}

int AssignedKeyCount(uint32_t slot) {
    // The count is the top byte, capped at three. For example, 0x05xxxxxx reads as three keys.
    return std::min<int>(slot >> 24, kMaxKeysPerFunction);
}

// Key i sits at bits 16 - 8i, so the first key is in bits 16-23 and the third in bits 0-7. For
// example, 0x02414300 gives {0x41, 0x43}.
std::vector<uint8_t> AssignedKeys(uint32_t slot) {
    std::vector<uint8_t> keys;
    for (int i = 0; i < AssignedKeyCount(slot); ++i)
        keys.push_back(uint8_t(slot >> (16 - 8 * i)));
    return keys;
}

uint32_t SlotOfKeys(const std::vector<uint8_t>& keys) {
    // The top byte holds the vector's size, and only the first three keys are placed. Byte
    // positions past the count stay zero, so a removed key leaves no stale byte.
    uint32_t slot = uint32_t(keys.size()) << 24;
    for (size_t i = 0; i < keys.size() && i < kMaxKeysPerFunction; ++i)
        slot |= uint32_t(keys[i]) << (16 - 8 * i);
    return slot;
}

std::string FunctionRowText(const char* functionName, uint32_t slot) {
    std::string row = functionName;
    // The padding counts bytes, not characters, so a multibyte name fills fewer columns. A name of
    // 30 bytes or more is not cut.
    if (row.size() < 30)
        row.append(30 - row.size(), ' ');
    row += '|';
    std::vector<uint8_t> keys = AssignedKeys(slot);
    if (keys.empty())
        return row + "割当なし";
    for (size_t i = 0; i < keys.size(); ++i)
        row += (i ? "," : "") + KeyByteName(keys[i]);
    return row;
}

uint32_t KeyTable::Slot(int state, int slot) const {
    // The caller keeps state * kSlotsPerState + slot below 120.
    return m_slots[state * kSlotsPerState + slot];
}

uint32_t& KeyTable::At(int state, int slot) {
    return m_slots[state * kSlotsPerState + slot];
}

// A byte already held by the slot being edited also counts as in use, so replacing a key with
// itself returns KeyInUse.
bool KeyTable::IsKeyInUse(int state, uint8_t keyByte) const {
    for (int slot = 0; slot < kSlotsPerState; ++slot) {
        if (state == 3 && slot == 20)
            continue; // never shown, so never a conflict the user could resolve
        // All three bytes, assigned or not: the input method may read any of them.
        uint32_t value = Slot(state, slot);
        for (int shift = 0; shift <= 16; shift += 8)
            if (uint8_t(value >> shift) == keyByte)
                return true;
    }
    return false;
}

KeyEdit KeyTable::AddKey(int state, int slot, uint8_t keyByte) {
    std::vector<uint8_t> keys = AssignedKeys(Slot(state, slot));
    // The count is checked before the conflict, so a full slot reports TooManyKeys even when the
    // key is also in use. Every refusal leaves the slot unchanged.
    if (keys.size() >= kMaxKeysPerFunction)
        return KeyEdit::TooManyKeys;
    if (IsKeyInUse(state, keyByte))
        return KeyEdit::KeyInUse;
    keys.push_back(keyByte);
    At(state, slot) = SlotOfKeys(keys);
    return KeyEdit::Done;
}

KeyEdit KeyTable::ReplaceKey(int state, int slot, int position, uint8_t keyByte) {
    std::vector<uint8_t> keys = AssignedKeys(Slot(state, slot));
    // Position counts the assigned keys from 0, so a position past the count is refused even if
    // that byte is nonzero.
    if (position < 0 || position >= int(keys.size()))
        return KeyEdit::NoSuchKey;
    if (IsKeyInUse(state, keyByte))
        return KeyEdit::KeyInUse;
    keys[position] = keyByte;
    At(state, slot) = SlotOfKeys(keys);
    return KeyEdit::Done;
}

KeyEdit KeyTable::RemoveKey(int state, int slot, int position) {
    std::vector<uint8_t> keys = AssignedKeys(Slot(state, slot));
    if (position < 0 || position >= int(keys.size()))
        return KeyEdit::NoSuchKey;
    // The later keys move forward. For example, removing position 0 of {A, B, C} leaves {B, C}, a
    // count of 2 and a low byte of zero.
    keys.erase(keys.begin() + position);
    At(state, slot) = SlotOfKeys(keys);
    return KeyEdit::Done;
}
