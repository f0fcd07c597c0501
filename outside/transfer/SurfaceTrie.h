// A table of words found by the start of a text: a trie over the words' surfaces, so that a
// lookup reads the text once instead of comparing every word that shares its first character.
// The answer is longest first and in the table's order within one length.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace transfer {

// Word has a std::u16string_view (or convertible) member `surface`, never empty.
template <typename Word>
class SurfaceTrie {
public:
    template <size_t N>
    explicit SurfaceTrie(const Word (&words)[N]) : m_rootChildren(0x10000, 0) {
        m_nodes.push_back(Node{});
        for (const Word& w : words) {
            size_t node = 0;
            for (char16_t c : std::u16string_view(w.surface))
                node = ChildOrNew(node, c);
            m_nodes[node].words.push_back(&w);
        }
        // The children of each node in character order, for the search of a lookup; the
        // root's by the character itself.
        for (Node& n : m_nodes)
            std::sort(n.children.begin(), n.children.end());
        for (const auto& child : m_nodes[0].children)
            m_rootChildren[child.first] = child.second;
    }

    // Appends the words the text starts with; with words already in out, all are ordered longest first.
    void Find(std::u16string_view text, std::vector<const Word*>& out) const {
        if (text.empty())
            return;
        const bool had = !out.empty();
        // The nodes with words along the text, then their words from the deepest up.
        std::array<uint32_t, 32> found;
        size_t count = 0;
        uint32_t node = m_rootChildren[text[0]];
        for (size_t k = 1; node != 0; ++k) {
            if (!m_nodes[node].words.empty()) {
                if (count == found.size()) {
                    // Longer than any table's words are: the shorter ones go in front.
                    Append(out, found.data(), count);
                    count = 0;
                }
                found[count++] = node;
            }
            if (k == text.size())
                break;
            node = Child(node, text[k]);
        }
        Append(out, found.data(), count);
        if (had)
            std::stable_sort(out.begin(), out.end(),
                             [](const Word* a, const Word* b) { return a->surface.size() > b->surface.size(); });
    }

    // The first of the longest words the text starts with (the first Find would give), or nullptr.
    const Word* Longest(std::u16string_view text) const {
        if (text.empty())
            return nullptr;
        uint32_t deepest = 0;
        uint32_t node = m_rootChildren[text[0]];
        for (size_t k = 1; node != 0; ++k) {
            if (!m_nodes[node].words.empty())
                deepest = node;
            if (k == text.size())
                break;
            node = Child(node, text[k]);
        }
        return deepest != 0 ? m_nodes[deepest].words.front() : nullptr;
    }

private:
    struct Node {
        std::vector<std::pair<char16_t, uint32_t>> children;
        std::vector<const Word*> words;  // ending here, in the table's order
    };

    // The words of the nodes, the deepest first.
    void Append(std::vector<const Word*>& out, const uint32_t* nodes, size_t count) const {
        for (size_t k = count; k-- > 0;)
            for (const Word* w : m_nodes[nodes[k]].words)
                out.push_back(w);
    }

    // The child of node by c; 0 (the root, never a child) when there is none.
    uint32_t Child(size_t node, char16_t c) const {
        for (const auto& child : m_nodes[node].children)
            if (child.first == c)
                return child.second;
        return 0;
    }
    size_t ChildOrNew(size_t node, char16_t c) {
        for (const auto& child : m_nodes[node].children)
            if (child.first == c)
                return child.second;
        const uint32_t index = uint32_t(m_nodes.size());
        m_nodes.push_back(Node{});
        m_nodes[node].children.push_back({c, index});
        return index;
    }

    std::vector<Node> m_nodes;
    std::vector<uint32_t> m_rootChildren;  // the root's child by its character, 0 for none
};

} // namespace transfer
