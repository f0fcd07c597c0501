// A table of words found by the start of a text: a trie over the words' surfaces, so that a
// lookup reads the text once instead of comparing every word that shares its first character.
// The answer is longest first and in the table's order within one length.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

// Word has a std::u16string_view (or convertible) member `surface`, never empty.
template <typename Word>
class SurfaceTrie {
public:
    template <size_t N>
    explicit SurfaceTrie(const Word (&words)[N]) : m_rootChildren(0x10000, 0) {
        // A node is made for each distinct start of a surface: fewer than the characters of all.
        size_t characters = 0;
        for (const Word& w : words)
            characters += Surface(&w).size();
        if (characters >= 0xFFFF)
            throw std::length_error("SurfaceTrie: too many characters for the root's table");
        // Built from the words sorted by surface, so that the words below a node lie side by
        // side: each node's children are made at once, in character order, and a node's words
        // are the ones whose surface is its path. Stable, so that words spelled alike keep the
        // table's order. No list is made per node: the table is built inside the first translation.
        std::vector<const Word*> sorted(N);
        for (size_t k = 0; k < N; ++k)
            sorted[k] = &words[k];
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Word* a, const Word* b) { return SurfaceBefore(Surface(a), Surface(b)); });
        // A node's list is its own words, then the list of the deepest node above it that ends
        // words (already in m_words, as a node is laid out before those below it): the words
        // of its whole path, the deepest first, so that a lookup hands over one list.
        struct Work {
            uint32_t node;
            size_t lo, hi, depth;
            uint32_t aboveFirst, aboveCount;  // the list of the deepest node above that ends words
        };
        m_nodes.emplace_back();
        m_childCharacters.push_back(0);
        std::vector<Work> work{{0, 0, N, 0, 0, 0}};
        while (!work.empty()) {
            const Work w = work.back();
            work.pop_back();
            size_t i = w.lo;
            while (i < w.hi && Surface(sorted[i]).size() == w.depth)
                ++i;
            uint32_t listFirst = w.aboveFirst, listCount = w.aboveCount;
            // The root ends no words: a lookup starts below it.
            if (i > w.lo && w.node != 0) {
                listFirst = uint32_t(m_words.size());
                listCount = uint32_t(i - w.lo) + w.aboveCount;
                m_words.insert(m_words.end(), sorted.begin() + w.lo, sorted.begin() + i);
                for (uint32_t k = w.aboveFirst; k < w.aboveFirst + w.aboveCount; ++k) {
                    const Word* above = m_words[k];
                    m_words.push_back(above);
                }
                m_nodes[w.node].firstWord = listFirst;
                m_nodes[w.node].wordCount = listCount;
            }
            const uint32_t firstChild = uint32_t(m_nodes.size());
            while (i < w.hi) {
                const char16_t c = Surface(sorted[i])[w.depth];
                size_t j = i + 1;
                while (j < w.hi && Surface(sorted[j])[w.depth] == c)
                    ++j;
                if (w.node == 0)
                    m_rootChildren[c] = uint16_t(m_nodes.size());
                m_nodes[w.node].childMask |= uint64_t(1) << (c & 63);
                work.push_back({uint32_t(m_nodes.size()), i, j, w.depth + 1, listFirst, listCount});
                m_nodes.emplace_back();
                m_childCharacters.push_back(c);
                i = j;
            }
            m_nodes[w.node].firstChild = firstChild;
            m_nodes[w.node].childCount = uint32_t(m_nodes.size()) - firstChild;
        }
    }

    // Appends the words the text starts with; with words already in out, all are ordered longest first.
    void Find(std::u16string_view text, std::vector<const Word*>& out) const {
        const uint32_t deepest = Deepest(text);
        if (deepest == 0)
            return;
        const Node& n = m_nodes[deepest];
        const bool had = !out.empty();
        out.insert(out.end(), m_words.begin() + n.firstWord, m_words.begin() + n.firstWord + n.wordCount);
        if (had)
            std::stable_sort(out.begin(), out.end(),
                             [](const Word* a, const Word* b) { return a->surface.size() > b->surface.size(); });
    }

    // The words the text starts with, longest first, as the table keeps them: valid while it lives.
    struct Words {
        const Word* const* first = nullptr;
        size_t count = 0;
        size_t size() const { return count; }
        const Word* operator[](size_t i) const { return first[i]; }
        const Word* const* begin() const { return first; }
        const Word* const* end() const { return first + count; }
    };
    Words Along(std::u16string_view text) const {
        const uint32_t deepest = Deepest(text);
        if (deepest == 0)
            return {};
        return {m_words.data() + m_nodes[deepest].firstWord, m_nodes[deepest].wordCount};
    }

    // The first of the longest words the text starts with (the first Find would give), or nullptr.
    const Word* Longest(std::u16string_view text) const {
        const uint32_t deepest = Deepest(text);
        return deepest != 0 ? m_words[m_nodes[deepest].firstWord] : nullptr;
    }

private:
    struct Node {
        uint32_t firstChild = 0, childCount = 0;  // the children are side by side in m_nodes
        uint32_t firstWord = 0, wordCount = 0;  // the words of the path, in m_words; none where none end here
        uint64_t childMask = 0;  // bit c % 64 set for the character c of each child
    };

    static std::u16string_view Surface(const Word* w) { return w->surface; }
    // The order of std::u16string_view, compared character by character in place: the sort
    // runs inside the first translation, where the library's comparison was a call a character.
    static bool SurfaceBefore(std::u16string_view a, std::u16string_view b) {
        const size_t common = std::min(a.size(), b.size());
        for (size_t k = 0; k < common; ++k)
            if (a[k] != b[k])
                return a[k] < b[k];
        return a.size() < b.size();
    }

    // The deepest node along the text that ends words; 0 (the root, which ends none) for none.
    uint32_t Deepest(std::u16string_view text) const {
        if (text.empty())
            return 0;
        uint32_t deepest = 0;
        uint32_t node = m_rootChildren[text[0]];
        for (size_t k = 1; node != 0; ++k) {
            const Node& n = m_nodes[node];
            if (n.wordCount != 0)
                deepest = node;
            if (k == text.size())
                break;
            const char16_t c = text[k];
            // Most steps find no child: told by the mask alone.
            if (!((n.childMask >> (c & 63)) & 1))
                break;
            const char16_t* first = m_childCharacters.data() + n.firstChild;
            uint32_t next = 0;
            for (uint32_t j = 0; j < n.childCount; ++j)
                if (first[j] == c) {
                    next = n.firstChild + j;
                    break;
                }
            node = next;
        }
        return deepest;
    }

    std::vector<Node> m_nodes;
    std::u16string m_childCharacters;  // the last character of each node's path, by node
    std::vector<const Word*> m_words;
    // The root's child by its character, 0 for none. Two bytes a place: the table is filled
    // with zeros inside the first translation, and the nodes are few.
    std::vector<uint16_t> m_rootChildren;
};

} // namespace transfer
