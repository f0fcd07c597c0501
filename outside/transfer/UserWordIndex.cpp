// The words of the three user dictionaries in one index, kept in step with their changes.
#include "UserWordIndex.h"

#include "DataFile.h"
#include "JapanesePosCodes.h"
#include "UserDictionary.h"

namespace transfer {

namespace {

// When as many entries lie dead as live, and more than a few, the index is made again.
constexpr size_t kDeadBeforeRebuild = 1024;

// The slot takes the high 32 bits and the identifier the low 32. The identifier is cast to
// unsigned first, so a negative one cannot spill into the slot: slot 2 with identifier -1 gives
// 0x2FFFFFFFF.
uint64_t IdentifierKey(size_t slot, int32_t identifier) {
    return uint64_t(slot) << 32 | uint32_t(identifier);
}

// The parent node sits above the 16-bit character. The added one keeps every real edge key off 0,
// which marks a free table slot: node 0 with character 0 gives 1.
uint64_t EdgeKey(uint32_t node, char16_t c) { return (uint64_t(node) << 16 | c) + 1; }

// The bits from 32 upward are kept under mask, which acts as a modulus only because the table size
// is a power of two.
size_t EdgeHash(uint64_t key, size_t mask) {
    return size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// What a record says for lookups: its key, kind and translation.
struct UserWord {
    std::u16string key;
    WordKind kind;
    std::u16string text, alternative;
    WordKind textKind;
};

// Reads the fixed layout of either direction's record. From Japanese, the key is Shift JIS and the
// translation GB2312, with a traditional alternative made from it. From Chinese, the record stores
// its key's own code page.
UserWord WordOf(const uint8_t* record, TransDirection direction, const CCharacterTables& tables) {
    const char* r = reinterpret_cast<const char*>(record);
    const CCodePage* shiftJis = tables.Page(kShiftJis);
    UserWord w;
    if (direction == kJapaneseToChinese) {
        w.key = shiftJis->Decode(r).text;
        w.text = tables.Page(kGb2312)->Decode(r + 84).text;
        w.alternative = tables.Map(CharMap::SimplifiedToTraditional, w.text);
        w.kind = {uint8_t(r[136]), uint8_t(r[137]), uint8_t(r[138])};
    } else {
        const int32_t codePage = int32_t(ReadU32(record + 96));
        w.key = tables.Page(codePage)->Decode(r).text;
        // Big5 keys are held in simplified characters, so keys from either Chinese page are stored
        // alike.
        if (codePage == kBig5)
            w.key = tables.Map(CharMap::TraditionalToSimplified, w.key);
        w.text = shiftJis->Decode(r + 32).text;
        w.kind = {uint8_t(r[74]), 0, 0};
        w.textKind = JapaneseKindOfCode(std::string(r + 76), w.text);
    }
    return w;
}

} // namespace

void CUserWordIndex::Clear() {
    m_entries.clear();
    // Node 0, the root, exists even in an empty index, so every walk can start there.
    m_nodeEntries.assign(1, kNone);
    m_children.clear();
    m_nChildren = 0;
    m_firstCharacters.fill(0);
    m_byIdentifier.clear();
    m_texts.clear();
    m_nLive = 0;
    m_nDead = 0;
}

void CUserWordIndex::Follow(const std::array<const CUserDictionary*, 3>& slots, const CCharacterTables& tables) {
    // Dead entries stay until a rebuild: 2,000 dead beside 1,500 live force one, while 900 dead
    // never do.
    bool rebuild = m_nDead > kDeadBeforeRebuild && m_nDead > m_nLive;
    // No dictionary changed since the last call, as before nearly every translation: told by
    // the three revisions at once.
    if (!rebuild && slots[0]->Revision() == m_revisions[0] && slots[1]->Revision() == m_revisions[1] &&
        slots[2]->Revision() == m_revisions[2])
        return;
    // A dictionary that changed but cannot list its changes since the stored revision is read
    // again whole.
    for (size_t s = 0; s < 3 && !rebuild; ++s)
        if (slots[s]->Revision() != m_revisions[s] && !slots[s]->ChangesSince(m_revisions[s], m_changed))
            rebuild = true;
    if (rebuild) {
        Rebuild(slots, tables);
        return;
    }
    for (size_t s = 0; s < 3; ++s) {
        const CUserDictionary& dic = *slots[s];
        if (dic.Revision() == m_revisions[s])
            continue;
        m_changed.clear();
        dic.ChangesSince(m_revisions[s], m_changed);
        // Every changed identifier is removed before any is put back, so an edit becomes a removal
        // and an insertion. The m_byIdentifier check below inserts an identifier listed twice only
        // once.
        for (int32_t identifier : m_changed)
            Remove(s, identifier);
        for (int32_t identifier : m_changed) {
            const size_t index = dic.IndexOf(identifier);
            if (index != CUserDictionary::kNoEntry && !m_byIdentifier.count(IdentifierKey(s, identifier)))
                Insert(dic, s, index, tables);
        }
        m_revisions[s] = dic.Revision();
    }
}

void CUserWordIndex::Rebuild(const std::array<const CUserDictionary*, 3>& slots, const CCharacterTables& tables) {
    Clear();
    size_t total = 0;
    for (const CUserDictionary* dic : slots)
        total += dic->IsOpen() ? dic->EntryCount() : 0;
    m_entries.reserve(total);
    m_byIdentifier.reserve(total);
    for (size_t s = 0; s < 3; ++s) {
        const CUserDictionary& dic = *slots[s];
        if (dic.IsOpen())
            for (size_t i = 0; i < dic.EntryCount(); ++i)
                Insert(dic, s, i, tables);
        // A closed dictionary adds no entries, but its revision is still stored, so the next
        // Follow sees it unchanged.
        m_revisions[s] = dic.Revision();
    }
}

void CUserWordIndex::Insert(const CUserDictionary& dic, size_t slot, size_t index, const CCharacterTables& tables) {
    if (m_nodeEntries.empty())
        m_nodeEntries.assign(1, kNone);
    const uint8_t* record = dic.Record(index);
    const UserWord w = WordOf(record, dic.Direction(), tables);
    if (w.key.empty())
        return;  // no text begins with nothing
    uint32_t node = 0;
    for (char16_t c : w.key) {
        const uint32_t child = Child(node, c);
        node = child != kNone ? child : AddChild(node, c);
    }
    // There is one bit per UTF-16 unit in 1024 words of 64: the top 10 bits pick the word and the
    // low 6 the bit, so 'A' (65) sets bit 1 of word 1.
    m_firstCharacters[w.key[0] >> 6] |= uint64_t(1) << (w.key[0] & 63);

    Entry e;
    // The text and its alternative go back to back into the shared buffer, and the entry keeps
    // only offsets and lengths into it.
    e.sense.textOffset = uint32_t(m_texts.size());
    e.sense.textLength = uint16_t(w.text.size());
    m_texts += w.text;
    e.sense.alternativeOffset = uint32_t(m_texts.size());
    e.sense.alternativeLength = uint16_t(w.alternative.size());
    m_texts += w.alternative;
    e.sense.kind = w.textKind;
    e.sense.tier = 0;
    e.kind = w.kind;
    e.slot = uint8_t(slot);
    e.live = true;
    e.sequence = dic.Sequence(index);
    e.node = node;
    const uint32_t at = uint32_t(m_entries.size());
    // Into the key's list by slot, then by place among the slot's records.
    uint32_t previous = kNone;
    // Walks past lower slots and past the same slot's entries with no later sequence, so an equal
    // sequence goes after those already there.
    uint32_t next = m_nodeEntries[node];
    while (next != kNone) {
        const Entry& other = m_entries[next];
        if (other.slot > e.slot || (other.slot == e.slot && other.sequence > e.sequence))
            break;
        previous = next;
        next = other.next;
    }
    e.next = next;
    m_entries.push_back(e);  // may move the entries: linked by index only after it
    (previous == kNone ? m_nodeEntries[node] : m_entries[previous].next) = at;
    m_byIdentifier[IdentifierKey(slot, CUserDictionary::IdentifierOf(record, dic.Direction()))] = at;
    ++m_nLive;
}

void CUserWordIndex::Remove(size_t slot, int32_t identifier) {
    const auto found = m_byIdentifier.find(IdentifierKey(slot, identifier));
    if (found == m_byIdentifier.end())
        return;
    const uint32_t at = found->second;
    m_byIdentifier.erase(found);
    Entry& e = m_entries[at];
    // Follows a pointer to each link, so the list head and an inner next are unlinked the same
    // way.
    uint32_t* link = &m_nodeEntries[e.node];
    while (*link != kNone && *link != at)
        link = &m_entries[*link].next;
    if (*link == at)
        *link = e.next;
    // The entry keeps its place, since lists link entries by index; it now counts toward the
    // rebuild threshold.
    e.live = false;
    e.next = kNone;
    --m_nLive;
    ++m_nDead;
}

uint32_t CUserWordIndex::Child(uint32_t node, char16_t c) const {
    if (m_children.empty())
        return kNone;
    const uint64_t key = EdgeKey(node, c);
    const size_t mask = m_children.size() - 1;
    // Linear probing ends at the key or at a free slot, and AddChild keeps at least half the slots
    // free.
    for (size_t i = EdgeHash(key, mask);; i = (i + 1) & mask) {
        const ChildSlot& s = m_children[i];
        if (s.key == key)
            return s.child;
        if (s.key == 0)
            return kNone;
    }
}

uint32_t CUserWordIndex::AddChild(uint32_t node, char16_t c) {
    // Grows before the table would pass half full; the first edge finds size 0 and makes it 64.
    if ((m_nChildren + 1) * 2 > m_children.size())
        GrowChildren();
    // A node's number is its index in m_nodeEntries, where it gets an empty entry list.
    const uint32_t child = uint32_t(m_nodeEntries.size());
    m_nodeEntries.push_back(kNone);
    const uint64_t key = EdgeKey(node, c);
    const size_t mask = m_children.size() - 1;
    size_t i = EdgeHash(key, mask);
    while (m_children[i].key != 0)
        i = (i + 1) & mask;
    m_children[i] = {key, child};
    ++m_nChildren;
    return child;
}

void CUserWordIndex::GrowChildren() {
    std::vector<ChildSlot> old;
    old.swap(m_children);
    // Doubling from 64 keeps the size a power of two. Each old edge is placed again because its
    // slot depends on the mask.
    m_children.assign(std::max<size_t>(64, old.size() * 2), ChildSlot{});
    const size_t mask = m_children.size() - 1;
    for (const ChildSlot& s : old) {
        if (s.key == 0)
            continue;
        size_t i = EdgeHash(s.key, mask);
        while (m_children[i].key != 0)
            i = (i + 1) & mask;
        m_children[i] = s;
    }
}

void CUserWordIndex::FindPrefixes(std::u16string_view text, std::vector<LexiconMatch>& out) const {
    // The first-character table turns away most starting places without a trie probe.
    if (m_nLive == 0 || text.empty() || !MayBegin(text[0]))
        return;
    uint32_t node = 0;
    for (size_t n = 1; n <= text.size(); ++n) {
        node = Child(node, text[n - 1]);
        if (node == kNone)
            return;
        // Each entry of the node matches with length n, in slot-then-sequence order, and shorter
        // keys come out first across the loop.
        for (uint32_t at = m_nodeEntries[node]; at != kNone; at = m_entries[at].next) {
            const Entry& e = m_entries[at];
            LexiconMatch& match = out.emplace_back();
            match.length = n;
            match.kind = e.kind;
            match.source = WordSource(e.slot);
            match.senses = SenseList(&e.sense, 1, &m_texts);
        }
    }
}

} // namespace transfer
