// Words sorted by their source form, found by every prefix of a text: the form that both the
// system dictionary and the user dictionaries take in memory.
#pragma once

#include "TextViews.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

// Where a word was found, best first: user dictionaries 1, 2, 3, the system dictionary.
enum class WordSource : uint8_t { UserDic1, UserDic2, UserDic3, System, Grammar };

// Word classes of the source side. Japanese: 2 verb, 3 adjective or adjectival noun, 6 noun
// (subclass 1 common, 2 taking する, 3 proper, 4 place, 5 person, 6 organisation, 10 time),
// 8 adverb, 10 conjunction, 11 adnominal, 12 interjection and set phrases. Chinese: the letters
// of the dictionaries ('N', 'V', 'A', ...).
struct WordKind {
    uint8_t wordClass = 0;
    uint8_t subclass = 0;
    uint8_t conjugation = 0;  // Japanese conjugation type, 0 when the word does not conjugate
};

constexpr uint8_t kVerbClass = 2, kAdjectiveClass = 3, kNounClass = 6, kAdverbClass = 8,
                  kConjunctionClass = 10, kAdnominalClass = 11, kPhraseClass = 12;
constexpr uint8_t kSuruNounSubclass = 2, kTimeNounSubclass = 10;

// One translation of a word. Japanese-to-Chinese: simplified text and its traditional form.
// Chinese-to-Japanese: the Japanese dictionary form with its own kind.
struct Sense {
    std::u16string_view text;
    std::u16string_view alternative;
    WordKind kind;
    uint8_t tier = 0;  // lower is surer
};

struct LexiconSenseRow {
    uint32_t textOffset;
    uint16_t textLength;
    uint32_t alternativeOffset;
    uint16_t alternativeLength;
    WordKind kind;
    uint8_t tier;
};

// The senses of one entry as the lexicon holds them: a view, valid while the lexicon is
// unchanged, so that a lookup allocates nothing.
class SenseList {
public:
    SenseList() = default;
    SenseList(const LexiconSenseRow* rows, size_t count, const std::u16string* pool)
        : m_rows(rows), m_count(count), m_pool(pool) {}
    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }
    // The rows lie inside the pool (a lexicon checks them when it takes them): read unchecked,
    // as the rules of a translation read the senses of every word many times over.
    Sense operator[](size_t i) const {
        const LexiconSenseRow& r = m_rows[i];
        const char16_t* pool = m_pool->data();
        return {std::u16string_view(pool + r.textOffset, r.textLength),
                std::u16string_view(pool + r.alternativeOffset, r.alternativeLength), r.kind, r.tier};
    }

private:
    const LexiconSenseRow* m_rows = nullptr;
    size_t m_count = 0;
    const std::u16string* m_pool = nullptr;
};

struct LexiconMatch {
    size_t length = 0;   // of the key matched
    WordKind kind;
    WordSource source = WordSource::System;
    SenseList senses;
};

class CSortedLexicon {
public:
    struct EntryRow {
        uint32_t keyOffset;
        uint16_t keyLength;
        WordKind kind;
        uint32_t firstSense;
        uint16_t senseCount;
    };
    using SenseRow = LexiconSenseRow;

    // Adds a word; call Seal before the first lookup.
    void Add(const std::u16string& key, WordKind kind, const std::vector<std::u16string>& texts,
             const std::vector<std::u16string>& alternatives, const std::vector<WordKind>& kinds);
    void Seal();
    // Takes rows and pools as a file holds them; false when they do not fit together.
    bool Adopt(std::vector<EntryRow> entries, std::vector<SenseRow> senses, std::u16string keys,
               std::u16string texts);

    // Every entry whose key is a prefix of text, appended to out.
    void FindPrefixes(std::u16string_view text, WordSource source,
                      std::vector<LexiconMatch>& out) const;
    // The same handed one by one to visit(length, kind, senses), shortest key first, with no
    // list made of them.
    template <typename Visit> void ForEachPrefix(std::u16string_view text, Visit&& visit) const;
    size_t EntryCount() const { return m_entries.size(); }
    size_t MemoryBytes() const;
    void Clear();

private:
    std::u16string_view Key(const EntryRow& row) const;
    void BuildTrie();
    void IndexManyChildren();

    std::vector<EntryRow> m_entries;
    // A trie over the sorted keys, so that a lookup reads the text once. A node covers the
    // entries whose keys begin with its path; those that end there come first among them. The
    // children of a node lie side by side in character order, each with all a lookup needs of
    // it, so that a step down reads one place.
    struct TrieNode {
        uint32_t firstEntry = 0;  // the entries whose keys are exactly the node's path
        uint32_t entryCount = 0;
        uint32_t firstChild = 0;  // in m_nodes
        uint32_t childCount = 0;
    };
    static constexpr uint32_t kFewChildren = 8;  // searched side by side
    // The child of a trie node other than the root by c, or nullptr.
    const TrieNode* ChildOf(const TrieNode& node, char16_t c) const;
    // The root's child by c, or nullptr.
    const TrieNode* RootChildOf(char16_t c) const;
    TrieNode m_root;
    std::vector<TrieNode> m_nodes;
    // For a large lexicon, the root's child by the character itself (its place in m_nodes plus
    // one, 0 for none): the root has thousands of children. They are the first nodes, so two
    // bytes hold the place, and a line of the cache the places of 32 characters.
    std::vector<uint16_t> m_rootChildren;
    // The last character of each node's path, side by side, for the search among a node's
    // children: it reads a few cache lines of them rather than many of whole nodes.
    std::u16string m_characters;
    // The children of nodes with many of them (the first characters of thousands of words
    // share a few kanji) by a hash of the node's first child and the character, so that a step
    // down reads one place rather than searching hundreds of characters. A place holds the
    // character too: telling it from another node's child reads nothing else.
    struct ManyChild {
        uint32_t child = 0;  // its place in m_nodes plus one, 0 for none
        char16_t character = 0;
    };
    std::vector<ManyChild> m_manyChildren;
    // Its size less one (a power of two): kept, as a step down would work it out anew each time.
    uint32_t m_manyChildrenMask = 0;
    uint32_t ManyChildrenSlot(uint32_t firstChild, char16_t c) const;
    std::vector<SenseRow> m_senses;
    std::u16string m_keys;
    std::u16string m_texts;
};

inline uint32_t CSortedLexicon::ManyChildrenSlot(uint32_t firstChild, char16_t c) const {
    const uint32_t hash = (firstChild * 0x9E3779B1u) ^ (uint32_t(c) * 0x85EBCA6Bu);
    return (hash ^ (hash >> 15)) & m_manyChildrenMask;
}

inline const CSortedLexicon::TrieNode* CSortedLexicon::RootChildOf(char16_t c) const {
    if (m_rootChildren.empty())
        return ChildOf(m_root, c);
    const uint32_t at = m_rootChildren[c];
    return at ? &m_nodes[at - 1] : nullptr;
}

inline const CSortedLexicon::TrieNode* CSortedLexicon::ChildOf(const TrieNode& node, char16_t c) const {
    const char16_t* first = m_characters.data() + node.firstChild;
    const char16_t* last = first + node.childCount;
    if (node.childCount <= kFewChildren) {
        for (const char16_t* at = first; at != last; ++at)
            if (*at == c)
                return &m_nodes[size_t(at - m_characters.data())];
        return nullptr;
    }
    for (uint32_t slot = ManyChildrenSlot(node.firstChild, c);; slot = (slot + 1) & m_manyChildrenMask) {
        const ManyChild& at = m_manyChildren[slot];
        if (at.child == 0)
            return nullptr;
        if (at.character == c && at.child - 1 >= node.firstChild && at.child - 1 < node.firstChild + node.childCount)
            return &m_nodes[at.child - 1];
    }
}

// Inline: asked at every place of a text, where the walk is often shorter than a call.
template <typename Visit> void CSortedLexicon::ForEachPrefix(std::u16string_view text, Visit&& visit) const {
    if (text.empty())
        return;
    const TrieNode* node = RootChildOf(text[0]);
    for (size_t n = 1; node; node = ChildOf(*node, text[n++])) {
        for (uint32_t i = node->firstEntry; i < node->firstEntry + node->entryCount; ++i) {
            const EntryRow& row = m_entries[i];
            visit(n, row.kind, SenseList(m_senses.data() + row.firstSense, row.senseCount, &m_texts));
        }
        if (n == text.size())
            return;
    }
}

// The walk of ForEachPrefix written out: the analyzer fills its list at every place of a text,
// and the call through a visitor measured a hundredth slower there. Always inline: the compiler
// left it a call of its own, whose entry and exit cost as much as a short walk.
[[gnu::always_inline]] inline void CSortedLexicon::FindPrefixes(std::u16string_view text, WordSource source,
                                                                std::vector<LexiconMatch>& out) const {
    if (text.empty())
        return;
    const TrieNode* node = RootChildOf(text[0]);
    for (size_t n = 1; node; node = ChildOf(*node, text[n++])) {
        for (uint32_t i = node->firstEntry; i < node->firstEntry + node->entryCount; ++i) {
            // Made whole in its place, rather than zeroed first and then filled in.
            const EntryRow& row = m_entries[i];
            out.push_back(LexiconMatch{n, row.kind, source, SenseList(m_senses.data() + row.firstSense, row.senseCount, &m_texts)});
        }
        if (n == text.size())
            return;
    }
}

} // namespace transfer
