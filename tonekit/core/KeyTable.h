// The 120 slot values of a key table and the edits of one function's keys.
#pragma once

#include "TableFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kKeySlotCount = 120;
constexpr int kMaxKeysPerFunction = 3;

using KeySlots = std::array<uint32_t, kKeySlotCount>;

KeySlots KeySlotsFromPayload(const TableBytes& payload);
TableBytes PayloadOfKeySlots(const KeySlots& slots);

// A slot value: bits 24-31 the count, then the first, second and third key byte.
// A damaged file may hold a larger count; no more than three keys are ever read.
int AssignedKeyCount(uint32_t slot);
std::vector<uint8_t> AssignedKeys(uint32_t slot);
uint32_t SlotOfKeys(const std::vector<uint8_t>& keys);

// A function list row: the name padded to 30 bytes, "|", then "割当なし" or the keys joined by ",".
std::string FunctionRowText(const char* functionName, uint32_t slot);

enum class KeyEdit { Done, TooManyKeys, KeyInUse, NoSuchKey };

class KeyTable {
public:
    KeyTable() { m_slots.fill(0); }
    explicit KeyTable(const KeySlots& slots) : m_slots(slots) {}

    const KeySlots& Slots() const { return m_slots; }
    uint32_t Slot(int state, int slot) const;

    // Whether any key byte of the state's slots (those behind the list) equals the key byte.
    bool IsKeyInUse(int state, uint8_t keyByte) const;

    // Edits of the slot behind a function; the count is refused before any conflict.
    KeyEdit AddKey(int state, int slot, uint8_t keyByte);
    KeyEdit ReplaceKey(int state, int slot, int position, uint8_t keyByte);
    KeyEdit RemoveKey(int state, int slot, int position);

private:
    uint32_t& At(int state, int slot);

    KeySlots m_slots;
};
