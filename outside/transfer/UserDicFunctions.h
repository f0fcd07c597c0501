// The engines' dictionary functions over the user dictionaries a configure opened: what the
// dictionary dialogs ask (information, list, lookup) and change (entries and their order).
#pragma once

#include "TransferEngine.h"

#include <cstdint>
#include <filesystem>

namespace transfer {

// Entry records in and out carry, besides the stored fields, the slot they come from: JC at
// offset 152 (32-bit 0, 1, 2; 4 for the system dictionary), CJ at offset 82 ('0', '1', '2').
constexpr size_t kJcSlotOffset = 152, kCjSlotOffset = 82, kCjOrderOffset = 92;

// Results beside those of UserDicResult.
constexpr int32_t kDicUnknown = -3;           // no open dictionary of that name and identifier
constexpr int32_t kOrderKindsDiffer = -11;    // a ka- or sa-row verb against another word
constexpr int32_t kOrderClassesDiffer = -12;  // a conjugating word against another word

struct UserDicInfo {
    std::filesystem::path base;
    int32_t identifier = 0;  // the character '0', '1' or '2' of the slot
    int32_t entryCount = 0;
};

// False when the slot (0 to 2) has no open dictionary.
bool GetUserDicInfo(CTransferEngine& engine, size_t slot, UserDicInfo& info);

// Mode 0 adds, 1 modifies, 2 deletes the entry of the record's identifier; the identifier of
// the entry, -2 for an identical entry, or another negative value.
int32_t UpdateUserDic(CTransferEngine& engine, const std::filesystem::path& name, int32_t identifier,
                      const uint8_t* record, int32_t mode);

// Entries in the order of their source words around the anchor in records[0] (its identifier
// when set, else its source word): step 1 from it, 2 after it, -1 up to it, -2 before it.
// Returns the number of records filled, at most count.
int32_t ListUserDic(CTransferEngine& engine, const std::filesystem::path& name, int32_t identifier,
                    int32_t step, uint8_t* records, int32_t count);

// The entries of the slot named in records[0] whose source word is the one there, in the
// order translations prefer them. Returns how many there are; at most capacity are filled.
int32_t ReadDicData(CTransferEngine& engine, uint8_t* records, int32_t flag, int32_t capacity);

// JC: swaps the entries at from and to, in the dictionary and in records; 0 when done.
int32_t JcOrderChange(CTransferEngine& engine, uint8_t* records, int32_t count, int32_t from,
                      int32_t to);
// CJ: stores the order of the records by their order values.
int32_t CjOrderChange(CTransferEngine& engine, uint8_t* records, int32_t count);

// The Shift-JIS ending of the conjugation type in the form (2: the dictionary form) into
// ending (room for 8 bytes); 0 when the type has one, -1 otherwise (ending empty).
int32_t DictionaryFormEnding(CTransferEngine& engine, int32_t type, int32_t form, char* ending);

// Results of MergeUserDic.
constexpr int32_t kMergeRefused = -1;            // no paths, the same dictionary twice, an unknown kind
constexpr int32_t kMergeNotOpened = -2;          // the destination could not be read after its check
constexpr int32_t kMergeNotRead = -3;            // the source could not be read after its check
constexpr int32_t kMergeNotWritten = -4;         // the destination could not be written; it is unchanged
constexpr int32_t kMergeBadSource = -11;         // the source is no sound dictionary of this engine
constexpr int32_t kMergeBadDestination = -12;    // the destination is no sound dictionary of this engine

struct MergeCounts {
    int32_t added = 0;
    int32_t duplicates = 0;  // entries of the source the destination held already
};

// Adds the entries of the user dictionary source to destination (both paths without
// extension) in one write. An open slot of the destination reads it again; with kind 0 the
// source leaves the assigned dictionaries, and a slot holding it is closed. 0 or a kMerge result.
int32_t MergeUserDic(CTransferEngine& engine, const std::filesystem::path& source,
                     const std::filesystem::path& destination, int32_t kind, MergeCounts& counts);

} // namespace transfer
