// The words of the three user dictionaries in one index, kept in step with their changes: a
// lookup reads each character of the text once however many dictionaries are open, and a change
// of one entry touches that entry only.
#pragma once

#include "CharacterTables.h"
#include "Lexicon.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace transfer {

class CUserDictionary;

class CUserWordIndex {
public:
    // Brings the index in step with the dictionaries of slots 1 to 3: their changes since the
    // last call, or all of their entries again after one was opened, closed or read again.
    void Follow(const std::array<const CUserDictionary*, 3>& slots, const CCharacterTables& tables);

    // Every entry whose key begins the text, shorter keys first; of one key, slot 1 before
    // slots 2 and 3, and within a slot in the order of its records. Allocates nothing once out
    // has room.
    void FindPrefixes(std::u16string_view text, std::vector<LexiconMatch>& out) const;
    size_t EntryCount() const { return m_nLive; }
    void Clear();

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    struct Entry {
        LexiconSenseRow sense;  // the one sense of a user's entry
        WordKind kind;
        uint8_t slot = 0;
        bool live = false;
        uint64_t sequence = 0;  // the record's place within its slot
        uint32_t node = 0;
        uint32_t next = kNone;  // the next entry of the same key
    };
    struct ChildSlot {
        uint64_t key = 0;  // parent node and character, plus one; 0 for a free slot
        uint32_t child = 0;
    };

    void Rebuild(const std::array<const CUserDictionary*, 3>& slots, const CCharacterTables& tables);
    void Insert(const CUserDictionary& dic, size_t slot, size_t index, const CCharacterTables& tables);
    void Remove(size_t slot, int32_t identifier);
    uint32_t Child(uint32_t node, char16_t c) const;
    uint32_t AddChild(uint32_t node, char16_t c);
    void GrowChildren();
    bool MayBegin(char16_t c) const { return (m_firstCharacters[c >> 6] >> (c & 63)) & 1; }

    std::vector<Entry> m_entries;
    std::vector<uint32_t> m_nodeEntries;  // each node's first entry; node 0 is the root
    // The trie's edges in one open-addressed table: a step down is one probe, whatever the
    // number of children.
    std::vector<ChildSlot> m_children;
    size_t m_nChildren = 0;
    // The characters that begin a key: most places of a text begin none, and are passed by a
    // read of this table alone.
    std::array<uint64_t, 1024> m_firstCharacters{};
    std::unordered_map<uint64_t, uint32_t> m_byIdentifier;  // slot and identifier to entry
    std::u16string m_texts;
    std::array<uint64_t, 3> m_revisions{};
    size_t m_nLive = 0;
    size_t m_nDead = 0;
    std::vector<int32_t> m_changed;  // kept between calls
};

} // namespace transfer
