// Words sorted by their source form, found by every prefix of a text.
#include "Lexicon.h"

#include <algorithm>

namespace transfer {

void CSortedLexicon::Add(const std::u16string& key, WordKind kind,
                         const std::vector<std::u16string>& texts,
                         const std::vector<std::u16string>& alternatives,
                         const std::vector<WordKind>& kinds) {
    EntryRow row{uint32_t(m_keys.size()), uint16_t(key.size()), kind, uint32_t(m_senses.size()),
                 uint16_t(texts.size())};
    m_keys += key;
    for (size_t i = 0; i < texts.size(); ++i) {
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

void CSortedLexicon::Seal() {
    // Stable, so that of equal keys the one added first stays first.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [this](const EntryRow& a, const EntryRow& b) { return Key(a) < Key(b); });
    BuildTrie();
}

namespace {

constexpr size_t kDirectRootEntries = 4096;
// Children a node has before they are found by their pair of characters rather than searched.
constexpr uint32_t kSearchedChildren = 8;

uint32_t PairKey(char16_t first, char16_t second) { return uint32_t(first) << 16 | second; }

} // namespace

void CSortedLexicon::BuildTrie() {
    m_root = TrieNode{};
    m_nodes.clear();
    m_rootChildren.clear();
    m_pairChildren.clear();
    m_nodes.reserve(m_entries.size());
    // Each node covers a range of the sorted entries that share its path; its children are
    // made side by side, then each is filled in from its own range. Kept as a list of work
    // rather than recursion: a user's key may be thousands of characters long.
    struct Work {
        size_t node;  // in m_nodes plus one, 0 for the root
        size_t lo, hi, depth;
    };
    std::vector<Work> work{{0, 0, m_entries.size(), 0}};
    while (!work.empty()) {
        const Work w = work.back();
        work.pop_back();
        size_t i = w.lo;
        while (i < w.hi && m_entries[i].keyLength == w.depth)
            ++i;
        const size_t ending = i;
        const uint32_t firstChild = uint32_t(m_nodes.size());
        while (i < w.hi) {
            const char16_t c = m_keys[m_entries[i].keyOffset + w.depth];
            size_t j = i + 1;
            while (j < w.hi && m_keys[m_entries[j].keyOffset + w.depth] == c)
                ++j;
            TrieNode child;
            child.character = c;
            m_nodes.push_back(child);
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
    m_characters.resize(m_nodes.size());
    for (size_t k = 0; k < m_nodes.size(); ++k)
        m_characters[k] = m_nodes[k].character;
    if (m_entries.size() >= kDirectRootEntries && m_root.firstChild + m_root.childCount < 0xFFFF) {
        m_rootChildren.assign(0x10000, 0);
        for (uint32_t k = m_root.firstChild; k < m_root.firstChild + m_root.childCount; ++k)
            m_rootChildren[m_nodes[k].character] = uint16_t(k + 1);
        BuildPairTable();
    }
}

inline size_t CSortedLexicon::PairSlotOf(uint32_t key) const {
    return size_t((key * 2654435761u) >> m_pairShift);
}

void CSortedLexicon::BuildPairTable() {
    size_t pairs = 0;
    for (uint32_t k = m_root.firstChild; k < m_root.firstChild + m_root.childCount; ++k)
        if (m_nodes[k].childCount > kSearchedChildren)
            pairs += m_nodes[k].childCount;
    // At most half the slots taken, so that a probe ends soon.
    uint32_t bits = 4;
    while ((size_t(1) << bits) < 2 * pairs)
        ++bits;
    m_pairShift = 32 - bits;
    m_pairChildren.assign(size_t(1) << bits, PairSlot{});
    for (uint32_t k = m_root.firstChild; k < m_root.firstChild + m_root.childCount; ++k) {
        const TrieNode& first = m_nodes[k];
        if (first.childCount <= kSearchedChildren)
            continue;
        for (uint32_t j = first.firstChild; j < first.firstChild + first.childCount; ++j) {
            const uint32_t key = PairKey(first.character, m_nodes[j].character);
            size_t slot = PairSlotOf(key);
            while (m_pairChildren[slot].node != 0)
                slot = (slot + 1) & (m_pairChildren.size() - 1);
            m_pairChildren[slot] = {key, j + 1};
        }
    }
}

inline const CSortedLexicon::TrieNode* CSortedLexicon::RootChild(char16_t c) const {
    if (m_rootChildren.empty())
        return ChildOf(m_root, c);
    const uint32_t at = m_rootChildren[c];
    return at ? &m_nodes[at - 1] : nullptr;
}

inline const CSortedLexicon::TrieNode* CSortedLexicon::SecondChild(const TrieNode& node, char16_t first,
                                                                   char16_t second) const {
    if (m_pairChildren.empty() || node.childCount <= kSearchedChildren)
        return ChildOf(node, second);
    const uint32_t key = PairKey(first, second);
    for (size_t slot = PairSlotOf(key); m_pairChildren[slot].node != 0;
         slot = (slot + 1) & (m_pairChildren.size() - 1)) {
        if (m_pairChildren[slot].characters == key)
            return &m_nodes[m_pairChildren[slot].node - 1];
    }
    return nullptr;
}

inline const CSortedLexicon::TrieNode* CSortedLexicon::ChildOf(const TrieNode& node, char16_t c) const {
    const char16_t* first = m_characters.data() + node.firstChild;
    const char16_t* last = first + node.childCount;
    if (node.childCount <= 8) {
        for (const char16_t* at = first; at != last; ++at)
            if (*at == c)
                return &m_nodes[size_t(at - m_characters.data())];
        return nullptr;
    }
    const char16_t* at = std::lower_bound(first, last, c);
    return at != last && *at == c ? &m_nodes[size_t(at - m_characters.data())] : nullptr;
}

bool CSortedLexicon::Adopt(std::vector<EntryRow> entries, std::vector<SenseRow> senses,
                           std::u16string keys, std::u16string texts) {
    for (const EntryRow& e : entries) {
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

void CSortedLexicon::FindPrefixes(std::u16string_view text, WordSource source,
                                  std::vector<LexiconMatch>& out) const {
    if (text.empty())
        return;
    const TrieNode* node = RootChild(text[0]);
    for (size_t n = 1; node; ++n) {
        for (uint32_t i = node->firstEntry; i < node->firstEntry + node->entryCount; ++i) {
            const EntryRow& row = m_entries[i];
            LexiconMatch& match = out.emplace_back();
            match.length = n;
            match.kind = row.kind;
            match.source = source;
            match.senses = SenseList(m_senses.data() + row.firstSense, row.senseCount, &m_texts);
        }
        if (n == text.size())
            return;
        node = n == 1 ? SecondChild(*node, text[0], text[1]) : ChildOf(*node, text[n]);
    }
}

size_t CSortedLexicon::MemoryBytes() const {
    return m_entries.capacity() * sizeof(EntryRow) + m_senses.capacity() * sizeof(SenseRow) +
           m_nodes.capacity() * sizeof(TrieNode) + m_rootChildren.capacity() * sizeof(uint16_t) +
           m_pairChildren.capacity() * sizeof(PairSlot) +
           m_characters.capacity() * sizeof(char16_t) +
           (m_keys.capacity() + m_texts.capacity()) * sizeof(char16_t);
}

void CSortedLexicon::Clear() {
    m_entries.clear();
    m_root = TrieNode{};
    m_nodes.clear();
    m_rootChildren.clear();
    m_pairChildren.clear();
    m_characters.clear();
    m_senses.clear();
    m_keys.clear();
    m_texts.clear();
}

} // namespace transfer
