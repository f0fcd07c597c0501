// Key bytes, slot values, function rows and the rules of editing a function's keys.
#include "InputStates.h"
#include "KeyNames.h"
#include "KeyTable.h"

#include <gtest/gtest.h>

namespace {

// A key byte holds a key code in its low six bits, with 0x40 for Shift and 0x80 for Ctrl, as the
// names below show (0x43 is Shift+Enter, 0xC3 is Shift+Ctrl+Enter).
const uint8_t kEnter = MakeKeyByte(3, false, false);
const uint8_t kShiftEnter = MakeKeyByte(3, true, false);
const uint8_t kEsc = MakeKeyByte(5, false, false);
const uint8_t kSpace = MakeKeyByte(4, false, false);
const uint8_t kF4 = MakeKeyByte(20, false, false);

} // namespace

TEST(KeyNames, KeyBytesAreNamedWithTheirModifiers) {
    struct Case {
        uint8_t keyByte;
        const char* name;
    } cases[] = {
        {0x01, "変換"},
        {0x03, "Enter"},
        {0x43, "Shift+Enter"},
        {0x83, "Ctrl+Enter"},
        {0xC3, "Shift+Ctrl+Enter"},
        {0x0B, "←"},
        {0x14, "F4"},
        {0x0F, "F5"},
        {0x00, "キー0"},
        {0x7F, "Shift+キー63"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyByteName(c.keyByte), c.name) << int(c.keyByte);
}

// The chooser lists key codes in display order, not code order. Code 20 (F4) sits at position 14,
// before code 15 (F5), and code 21 is not in the chooser.
TEST(KeyNames, ChooserPutsF4BetweenPageUpAndF5) {
    const auto& codes = KeyChooserCodes();
    EXPECT_STREQ(KeyCodeName(codes[13]), "PageUp");
    EXPECT_STREQ(KeyCodeName(codes[14]), "F4");
    EXPECT_STREQ(KeyCodeName(codes[15]), "F5");
    EXPECT_STREQ(KeyCodeName(codes[19]), "F9");
    EXPECT_EQ(ChooserPositionOfCode(20), 14);
    EXPECT_EQ(ChooserPositionOfCode(15), 15);
    EXPECT_EQ(ChooserPositionOfCode(21), -1);
}

TEST(KeyTable, SlotsAreLittleEndianCountThenKeysInOrder) {
    KeySlots slots{};
    slots[0] = SlotOfKeys({kEnter, kShiftEnter});
    slots[119] = 0xA1B2C3D4;
    // In a slot, the key count is the top byte and the keys follow in order below it; the lowest
    // byte is unused here. Written little-endian, the payload therefore shows the count last.
    EXPECT_EQ(slots[0], 0x02034300u);
    TableBytes payload = PayloadOfKeySlots(slots);
    // 120 slots of 4 bytes each. Slot 119 starts at byte 476 with its lowest byte.
    ASSERT_EQ(payload.size(), 480u);
    EXPECT_EQ(payload[0], 0x00);
    EXPECT_EQ(payload[1], 0x43);
    EXPECT_EQ(payload[2], 0x03);
    EXPECT_EQ(payload[3], 0x02);
    EXPECT_EQ(payload[476], 0xD4);
    EXPECT_EQ(KeySlotsFromPayload(payload), slots);
}

TEST(KeyTable, ADamagedCountNeverReadsMoreThanThreeKeys) {
    // A count byte above 3 is read as 3. A count of 0 yields no keys, whatever the key bytes hold.
    EXPECT_EQ(AssignedKeys(0xFF030405), (std::vector<uint8_t>{3, 4, 5}));
    EXPECT_EQ(AssignedKeyCount(0x07000000), 3);
    EXPECT_TRUE(AssignedKeys(0x00030405).empty());
}

TEST(KeyTable, RowsPadTheNameToThirtyBytesThenListTheKeys) {
    // Padding is counted in code page 932 bytes, not characters. The keys follow a "|", joined by
    // commas, or "割当なし" follows when none are assigned.
    std::string pad(30 - 4, ' '); // "変換" is four bytes in code page 932
    EXPECT_EQ(FunctionRowText("変換", 0), "変換" + pad + "|割当なし");
    EXPECT_EQ(FunctionRowText("変換", SlotOfKeys({0xC3, kEsc})),
              "変換" + pad + "|Shift+Ctrl+Enter,Esc");
}

// Arguments are state, slot and key byte. A key byte counts as used if any slot of the same state
// holds it, even the slot it is being added to. Other states are not checked.
TEST(KeyTable, AKeyByteMayBeUsedOncePerState) {
    KeyTable table;
    EXPECT_EQ(table.AddKey(0, 0, kEnter), KeyEdit::Done);
    EXPECT_EQ(table.AddKey(0, 1, kShiftEnter), KeyEdit::Done); // other modifiers, other key
    EXPECT_EQ(table.AddKey(0, 2, kEnter), KeyEdit::KeyInUse);
    EXPECT_EQ(table.AddKey(0, 0, kEnter), KeyEdit::KeyInUse); // twice to one function
    EXPECT_EQ(table.AddKey(1, 0, kEnter), KeyEdit::Done);     // another state
    EXPECT_EQ(table.ReplaceKey(0, 1, 0, kEnter), KeyEdit::KeyInUse);
    EXPECT_EQ(table.Slot(0, 0), SlotOfKeys({kEnter}));
    EXPECT_EQ(table.Slot(0, 1), SlotOfKeys({kShiftEnter}));
    EXPECT_EQ(table.Slot(0, 2), 0u);
}

// Slots are 30 to a state. A key in a slot beyond the visible rows, or in a key byte the count
// does not cover (count 0 here, Space in the low byte), still counts as used. State 3's hidden
// slot 20 is skipped.
TEST(KeyTable, ConflictsLookAtEverySlotOfTheStateButTheHiddenOne) {
    KeySlots slots{};
    slots[0 * 30 + 25] = SlotOfKeys({kEsc}); // beyond state 0's list
    slots[0 * 30 + 3] = 0x00000004;          // Space left in an unassigned byte
    slots[3 * 30 + 20] = SlotOfKeys({kF4});  // state 3's hidden dictionary viewer
    KeyTable table(slots);
    EXPECT_TRUE(table.IsKeyInUse(0, kEsc));
    EXPECT_TRUE(table.IsKeyInUse(0, kSpace));
    EXPECT_FALSE(table.IsKeyInUse(3, kF4));
    // SlotOfRow(3, 20) is slot 21, so F4 goes to slot 21 and the hidden slot 20 keeps its own F4.
    EXPECT_EQ(table.AddKey(3, SlotOfRow(3, 20), kF4), KeyEdit::Done);
    EXPECT_EQ(table.Slot(3, 21), SlotOfKeys({kF4}));
    EXPECT_EQ(table.Slot(3, 20), SlotOfKeys({kF4}));
}

TEST(KeyTable, AFourthKeyIsRefusedBeforeAnyConflict) {
    // With three keys assigned, adding a fourth fails with TooManyKeys, even for Enter, which is
    // also already in use.
    KeyTable table;
    for (uint8_t key : {kEnter, kEsc, kSpace})
        ASSERT_EQ(table.AddKey(2, 5, key), KeyEdit::Done);
    EXPECT_EQ(table.AddKey(2, 5, kEnter), KeyEdit::TooManyKeys);
    EXPECT_EQ(table.AddKey(2, 5, kF4), KeyEdit::TooManyKeys);
}

TEST(KeyTable, RemovingMovesLaterKeysForwardAndClearsTheThird) {
    // {Enter, Esc, Space} is count 3 with key bytes 03 05 04. Removing index 0 moves Esc and Space
    // forward and clears the freed byte, giving 0x02050400. Index 2 then lies beyond the count of
    // 2.
    KeySlots slots{};
    slots[4] = SlotOfKeys({kEnter, kEsc, kSpace});
    KeyTable table(slots);
    EXPECT_EQ(table.RemoveKey(0, 4, 0), KeyEdit::Done);
    EXPECT_EQ(table.Slot(0, 4), 0x02050400u);
    EXPECT_EQ(table.RemoveKey(0, 4, 2), KeyEdit::NoSuchKey);
    EXPECT_EQ(table.ReplaceKey(0, 4, 1, kF4), KeyEdit::Done);
    EXPECT_EQ(table.Slot(0, 4), 0x02051400u);
    EXPECT_EQ(table.RemoveKey(0, 4, 1), KeyEdit::Done);
    EXPECT_EQ(table.RemoveKey(0, 4, 0), KeyEdit::Done);
    EXPECT_EQ(table.Slot(0, 4), 0u);
}
