// A user dictionary: the set of five files NAME.DIC (the entry records), NAME.DDB (their order
// by source word), NAME.CCT (counts by class), NAME.DB1 and NAME.DC1 (learned order), written
// together and recognised by header, version and a stamp that all five share.
#pragma once

#include "CharacterTables.h"
#include "SegmentationValues.h"

#include <array>
#include <cstdint>
#include <utility>
#include <filesystem>
#include <vector>

namespace transfer {

// Entry records as the dictionary functions exchange them.
constexpr size_t kJcEntrySize = 156;
constexpr size_t kCjEntrySize = 104;

// The extensions of a set, in the order a reload replaces them.
extern const char* const kUserDicExtensions[5];

enum class UserDicResult : int32_t {
    Done = 0,
    Exists = -2,        // a valid dictionary is there already; it is left as it was
    Identical = -2,     // an update would give an entry that the dictionary holds already
    Foreign = -3,       // files of that name exist and are no dictionary of this engine
    WriteFailed = -4,
    NotADictionary = -5,
    BadRecord = -6,
    NoSuchEntry = -7,
};

enum class UpdateMode : int32_t { Add = 0, Modify = 1, Delete = 2 };

class CUserDictionary {
public:
    explicit CUserDictionary(TransDirection direction);

    // An empty valid set at base (the path without extension). An existing valid set is kept
    // and answers Exists; other files of those names are never overwritten.
    static UserDicResult Create(const std::filesystem::path& base, TransDirection direction);
    // Whether base names a complete, undamaged set of this direction. An interrupted write is
    // first completed or undone.
    static bool Check(const std::filesystem::path& base, TransDirection direction);

    // Reads the set for lookups; false leaves the dictionary empty.
    bool Open(const std::filesystem::path& base, const CCharacterTables& tables);
    void Close();
    bool IsOpen() const { return m_bOpen; }

    // Adds one entry record (kJcEntrySize or kCjEntrySize bytes) with a new identifier and
    // writes the set; the identifier is returned, or a negative UserDicResult.
    int32_t Add(const uint8_t* record, const CCharacterTables& tables);
    // Add, or Modify and Delete of the entry whose identifier the record holds. Add and Modify
    // refuse an entry identical to another. The set on disk is read again first when it was
    // replaced since; a set that is no longer sound is left alone and the update refused.
    // Returns the entry's identifier or a negative UserDicResult; a failed write changes nothing.
    int32_t Update(UpdateMode mode, const uint8_t* record, const CCharacterTables& tables);
    // Puts the entries of the identifiers into the places they hold among the records, in the
    // order given, so that a word's first entry is the one translations take.
    int32_t Reorder(const std::vector<int32_t>& identifiers, const CCharacterTables& tables);
    // Adds every entry of source that this dictionary does not hold yet, with new identifiers,
    // in one write; added tells how many. 0, or a negative UserDicResult with nothing changed.
    int32_t AddFrom(const CUserDictionary& source, const CCharacterTables& tables, int32_t& added);

    // The record with the identifier, or null.
    const uint8_t* Find(int32_t identifier) const;
    static constexpr size_t kNoEntry = SIZE_MAX;
    // The place among the records of the entry with the identifier, or kNoEntry.
    size_t IndexOf(int32_t identifier) const;
    const uint8_t* Record(size_t index) const { return &m_records[index * RecordSize()]; }
    // A number that grows with the place of the record: of two entries of one word, the one
    // with the lower number is the one translations take. Kept by the place, not the record.
    uint64_t Sequence(size_t index) const { return m_derived.sequences[index]; }
    // The records in the order of their source words (bytes as they stand), then as stored.
    const std::vector<uint32_t>& OrderBySource() const { return m_derived.order; }
    const std::filesystem::path& Base() const { return m_base; }
    size_t EntryCount() const { return m_records.size() / RecordSize(); }
    TransDirection Direction() const { return m_direction; }

    // Grows with every change of the entries, an opening, a closing and a reading again.
    uint64_t Revision() const { return m_nRevision; }
    // The identifiers of the entries added, changed, moved or deleted after the revision, into
    // identifiers; false when they are no longer known (the set was opened or read again since,
    // or too much changed): then every entry is to be taken afresh.
    bool ChangesSince(uint64_t revision, std::vector<int32_t>& identifiers) const;

    // Where the fields of an entry record lie.
    static int32_t IdentifierOf(const uint8_t* record, TransDirection direction);
    // Whether two records hold the same words and parts of speech.
    static bool SameEntry(const uint8_t* a, const uint8_t* b, TransDirection direction,
                          const CCharacterTables& tables);

private:
    // Kept beside the records, so that a change costs about the same however many there are:
    // their order by source word (NAME.DDB), counts by class (NAME.CCT), the CRC-32 of the
    // records alone, and a hash of each entry for the check for identical entries. A change
    // takes a copy first, so that a failed write can put it back.
    struct Derived {
        std::vector<uint32_t> order;
        std::array<uint32_t, 16> classCounts{};
        uint32_t recordsCrc = 0;
        std::vector<uint64_t> entryHashes;
        std::vector<uint64_t> sequences;
        uint64_t nextSequence = 0;
        int32_t nextIdentifier = 1;
    };

    size_t RecordSize() const;
    // Writes the set as the records and what is kept beside them say.
    bool Commit();
    // Takes records read from disk, and works out what is kept beside them.
    void Adopt(std::vector<uint8_t> records, int32_t nextIdentifier, const CCharacterTables& tables);
    // Reads the set again when its files changed on disk; false when they are no sound set now.
    bool FollowDisk(const CCharacterTables& tables);
    void NoteDiskState();
    void PlaceInOrder(uint32_t index);
    void Journal(int32_t identifier);
    void StartJournal();

    TransDirection m_direction;
    std::filesystem::path m_base;
    std::vector<uint8_t> m_records;
    bool m_bOpen = false;
    // The header and size of NAME.DIC as last read or written: a replaced set differs.
    std::vector<uint8_t> m_diskHeader;

    Derived m_derived;

    // The identifiers changed at each revision since m_nJournalStart, for the lookup index.
    uint64_t m_nRevision = 0;
    uint64_t m_nJournalStart = 0;
    std::vector<std::pair<uint64_t, int32_t>> m_journal;
};

} // namespace transfer
