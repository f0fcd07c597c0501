// Words sorted by their source form, found by every prefix of a text.
#include "Lexicon.h"

#include <algorithm>

namespace transfer {

// Appends the key to m_keys and each sense's text, followed by its alternative, to m_texts, and
// records the offsets. For example, a key "AB" added when m_keys already holds 5 characters gets
// keyOffset 5 and keyLength 2. A sense beyond the size of kinds gets a default WordKind, and every
// sense gets tier 0. Rows stay in the order they were added, and the trie is not rebuilt, until
// Seal.
void CSortedLexicon::Add(const std::u16string& key, WordKind kind,
                         const std::vector<std::u16string>& texts,
                         const std::vector<std::u16string>& alternatives,
                         const std::vector<WordKind>& kinds) {
    EntryRow row{uint32_t(m_keys.size()), uint16_t(key.size()), kind, uint32_t(m_senses.size()),
                 uint16_t(texts.size())};
    m_keys += key;
    for (size_t i = 0; i < texts.size(); ++i) {
        // With no alternative, the offset and length both stay 0, so the view is empty.
        SenseRow sense{uint32_t(m_texts.size()), uint16_t(texts[i].size()), 0, 0,
                       i < kinds.size() ? kinds[i] : WordKind{}, 0};
        m_texts += texts[i];
        if (i < alternatives.size()) {
            sense.alternativeOffset = uint32_t(m_texts.size());
            sense.alternativeLength = uint16_t(alternatives[i].size());
            m_texts += alternatives[i];
        }
        m_senses.push_back(sense);
    }
    m_entries.push_back(row);
}

// Only the rows move; the keys and texts stay where Add put them, because the rows refer to them
// by offset.
void CSortedLexicon::Seal() {
    // Stable, so that of equal keys the one added first stays first.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [this](const EntryRow& a, const EntryRow& b) { return Key(a) < Key(b); });
    BuildTrie();
}

namespace {

constexpr size_t kDirectRootEntries = 4096;

} // namespace

void CSortedLexicon::BuildTrie() {
    m_root = TrieNode{};
    m_nodes.clear();
    m_rootChildren.clear();
    m_nodes.reserve(m_entries.size());
    m_characters.clear();
    // Each node covers a range of the sorted entries that share its path; its children are
    // made side by side, then each is filled in from its own range. Kept as a list of work
    // rather than recursion: a user's key may be thousands of characters long.
    struct Work {
        size_t node;  // in m_nodes plus one, 0 for the root
        size_t lo, hi, depth;
    };
    // Node 0 stands for the root, so the first pass covers every entry at depth 0.
    std::vector<Work> work{{0, 0, m_entries.size(), 0}};
    while (!work.empty()) {
        const Work w = work.back();
        work.pop_back();
        size_t i = w.lo;
        // In sorted order, a key that ends at this depth sorts before the longer keys it is a
        // prefix of. These keys are the node's own entries.
        while (i < w.hi && m_entries[i].keyLength == w.depth)
            ++i;
        const size_t ending = i;
        const uint32_t firstChild = uint32_t(m_nodes.size());
        while (i < w.hi) {
            // In sorted order, the keys sharing a character at this depth lie in one run, and the
            // runs come in character order. For example, "ab", "ac" and "ad" at depth 1 make three
            // children, b, c and d.
            const char16_t c = m_keys[m_entries[i].keyOffset + w.depth];
            size_t j = i + 1;
            while (j < w.hi && m_keys[m_entries[j].keyOffset + w.depth] == c)
                ++j;
            m_nodes.push_back(TrieNode{});
            m_characters.push_back(c);
            // All children of one node are created before any of them is popped, so they lie side
            // by side in m_nodes.
            work.push_back({m_nodes.size(), i, j, w.depth + 1});
            i = j;
        }
        // Taken only now: the children made above may have moved the nodes.
        TrieNode& node = w.node == 0 ? m_root : m_nodes[w.node - 1];
        node.firstEntry = uint32_t(w.lo);
        node.entryCount = uint32_t(ending - w.lo);
        node.firstChild = firstChild;
        node.childCount = uint32_t(m_nodes.size()) - firstChild;
    }
    IndexManyChildren();
    // The root is popped first, so its children are the first nodes. Each place plus one must fit
    // in the uint16_t table of 65536 characters.
    if (m_entries.size() >= kDirectRootEntries && m_root.firstChild + m_root.childCount < 0xFFFF) {
        m_rootChildren.assign(0x10000, 0);
        for (uint32_t k = m_root.firstChild; k < m_root.firstChild + m_root.childCount; ++k)
            m_rootChildren[m_characters[k]] = uint16_t(k + 1);
    }
}

void CSortedLexicon::IndexManyChildren() {
    size_t children = 0;
    auto many = [](const TrieNode& n) { return n.childCount > kFewChildren; };
    children += many(m_root) ? m_root.childCount : 0;
    for (const TrieNode& n : m_nodes)
        children += many(n) ? n.childCount : 0;
    m_manyChildren.clear();
    m_manyChildrenMask = 0;
    if (children == 0)
        return;
    // At most half full, so that a search ends after a place or two.
    size_t size = 1;
    // The size is the smallest power of two at least twice the count. For 300 children this gives
    // 1024, with a mask of 1023.
    while (size < 2 * children)
        size *= 2;
    m_manyChildren.assign(size, ManyChild{});
    m_manyChildrenMask = uint32_t(size - 1);
    auto index = [&](const TrieNode& n) {
        for (uint32_t k = n.firstChild; k < n.firstChild + n.childCount; ++k) {
            uint32_t slot = ManyChildrenSlot(n.firstChild, m_characters[k]);
            // Linear probing: the table is never more than half full, so an empty place (child 0)
            // is always reached.
            while (m_manyChildren[slot].child != 0)
                slot = (slot + 1) & uint32_t(size - 1);
            m_manyChildren[slot] = {k + 1, m_characters[k]};
        }
    };
    if (many(m_root))
        index(m_root);
    for (const TrieNode& n : m_nodes)
        if (many(n))
            index(n);
}

bool CSortedLexicon::Adopt(std::vector<EntryRow> entries, std::vector<SenseRow> senses,
                           std::u16string keys, std::u16string texts) {
    for (const EntryRow& e : entries) {
        // The sums are taken in 64 bits so that offset plus length cannot wrap. A failure here
        // leaves the current contents untouched.
        if (uint64_t(e.keyOffset) + e.keyLength > keys.size() || e.keyLength == 0 ||
            uint64_t(e.firstSense) + e.senseCount > senses.size())
            return false;
    }
    for (const SenseRow& s : senses) {
        if (uint64_t(s.textOffset) + s.textLength > texts.size() ||
            uint64_t(s.alternativeOffset) + s.alternativeLength > texts.size())
            return false;
    }
    m_entries = std::move(entries);
    m_senses = std::move(senses);
    m_keys = std::move(keys);
    m_texts = std::move(texts);
    for (size_t i = 1; i < m_entries.size(); ++i) {
        // The rows must already be sorted. Equal neighbours pass, but a descent clears everything,
        // because the old contents were replaced above.
        if (Key(m_entries[i]) < Key(m_entries[i - 1])) {
            Clear();
            return false;
        }
    }
    BuildTrie();
    return true;
}

std::u16string_view CSortedLexicon::Key(const EntryRow& row) const {
    return std::u16string_view(m_keys).substr(row.keyOffset, row.keyLength);
}

size_t CSortedLexicon::MemoryBytes() const {
    // Counts capacity, so reserved but unused room is included; m_root and the object itself are
    // not.
    return m_entries.capacity() * sizeof(EntryRow) + m_senses.capacity() * sizeof(SenseRow) +
           m_nodes.capacity() * sizeof(TrieNode) + m_rootChildren.capacity() * sizeof(uint16_t) +
           m_characters.capacity() * sizeof(char16_t) + m_manyChildren.capacity() * sizeof(ManyChild) +
           (m_keys.capacity() + m_texts.capacity()) * sizeof(char16_t);
}

void CSortedLexicon::Clear() {
    // clear keeps each container's capacity, so MemoryBytes does not drop after this.
    m_entries.clear();
    m_root = TrieNode{};
    m_nodes.clear();
    m_rootChildren.clear();
    m_characters.clear();
    m_manyChildren.clear();
    m_manyChildrenMask = 0;
    m_senses.clear();
    m_keys.clear();
    m_texts.clear();
}

} // namespace transfer
