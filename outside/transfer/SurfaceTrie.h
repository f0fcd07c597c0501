// A table of words found by the start of a text: a trie over the words' surfaces, so that a
// lookup reads the text once instead of comparing every word that shares its first character.
// The answer is longest first and in the table's order within one length.
#pragma once

#include <algorithm>
#include <cstdint>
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
        std::vector<Building> nodes(1);
        for (const Word& w : words) {
            size_t node = 0;
            for (char16_t c : std::u16string_view(w.surface))
                node = ChildOrNew(nodes, node, c);
            nodes[node].words.push_back(&w);
        }
        // Laid out flat, each node's children side by side in character order, and with each
        // node that ends words the words of its whole path, the deepest first: a lookup then
        // walks the text and hands over one list.
        m_nodes.resize(nodes.size());
        for (size_t n = 0; n < nodes.size(); ++n) {
            std::sort(nodes[n].children.begin(), nodes[n].children.end());
            m_nodes[n].firstChild = uint32_t(m_childCharacters.size());
            m_nodes[n].childCount = uint32_t(nodes[n].children.size());
            for (const auto& child : nodes[n].children) {
                m_childCharacters.push_back(child.first);
                m_childNodes.push_back(child.second);
            }
        }
        std::vector<std::vector<const Word*>> path(nodes.size());
        std::vector<size_t> work{0};
        while (!work.empty()) {
            const size_t n = work.back();
            work.pop_back();
            for (const auto& child : nodes[n].children) {
                std::vector<const Word*>& along = path[child.second];
                along = nodes[child.second].words;
                along.insert(along.end(), path[n].begin(), path[n].end());
                work.push_back(child.second);
            }
        }
        for (size_t n = 0; n < nodes.size(); ++n) {
            if (nodes[n].words.empty())
                continue;
            m_nodes[n].firstWord = uint32_t(m_words.size());
            m_nodes[n].wordCount = uint32_t(path[n].size());
            m_words.insert(m_words.end(), path[n].begin(), path[n].end());
        }
        for (const auto& child : nodes[0].children)
            m_rootChildren[child.first] = child.second;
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
    struct Building {
        std::vector<std::pair<char16_t, uint32_t>> children;
        std::vector<const Word*> words;  // ending here, in the table's order
    };
    struct Node {
        uint32_t firstChild = 0, childCount = 0;  // in m_childCharacters and m_childNodes
        uint32_t firstWord = 0, wordCount = 0;  // the words of the path, in m_words; none where none end here
    };

    static size_t ChildOrNew(std::vector<Building>& nodes, size_t node, char16_t c) {
        for (const auto& child : nodes[node].children)
            if (child.first == c)
                return child.second;
        const uint32_t index = uint32_t(nodes.size());
        nodes.emplace_back();
        nodes[node].children.push_back({c, index});
        return index;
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
            if (k == text.size() || n.childCount == 0)
                break;
            const char16_t c = text[k];
            const char16_t* first = m_childCharacters.data() + n.firstChild;
            uint32_t next = 0;
            for (uint32_t j = 0; j < n.childCount; ++j)
                if (first[j] == c) {
                    next = m_childNodes[n.firstChild + j];
                    break;
                }
            node = next;
        }
        return deepest;
    }

    std::vector<Node> m_nodes;
    std::u16string m_childCharacters;
    std::vector<uint32_t> m_childNodes;
    std::vector<const Word*> m_words;
    std::vector<uint32_t> m_rootChildren;  // the root's child by its character, 0 for none
};

} // namespace transfer
