// A table of words found by the start of a text: a trie over the words' surfaces, so that a
// lookup reads the text once instead of comparing every word that shares its first character.
// The answer is longest first and in the table's order within one length.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace transfer {

// Word has a std::u16string_view (or convertible) member `surface`, never empty.
template <typename Word>
class SurfaceTrie {
public:
    template <size_t N>
    explicit SurfaceTrie(const Word (&words)[N]) {
        m_nodes.push_back(Node{});
        for (const Word& w : words) {
            size_t node = 0;
            for (char16_t c : std::u16string_view(w.surface))
                node = ChildOrNew(node, c);
            m_nodes[node].words.push_back(&w);
        }
        // The children of each node in character order, for the search of a lookup.
        for (Node& n : m_nodes)
            std::sort(n.children.begin(), n.children.end());
    }

    // Appends the words the text starts with; with words already in out, all are ordered longest first.
    void Find(std::u16string_view text, std::vector<const Word*>& out) const {
        const bool had = !out.empty();
        const size_t first = out.size();
        size_t node = 0;
        for (size_t k = 0; k < text.size(); ++k) {
            node = Child(node, text[k]);
            if (node == 0)
                break;
            // Each length's words go in front of the shorter ones found before.
            const std::vector<const Word*>& words = m_nodes[node].words;
            out.insert(out.begin() + std::ptrdiff_t(first), words.begin(), words.end());
        }
        if (had)
            std::stable_sort(out.begin(), out.end(),
                             [](const Word* a, const Word* b) { return a->surface.size() > b->surface.size(); });
    }

private:
    struct Node {
        std::vector<std::pair<char16_t, uint32_t>> children;
        std::vector<const Word*> words;  // ending here, in the table's order
    };

    // The child of node by c; 0 (the root, never a child) when there is none.
    size_t Child(size_t node, char16_t c) const {
        const auto& children = m_nodes[node].children;
        const auto at = std::lower_bound(children.begin(), children.end(), std::make_pair(c, uint32_t(0)));
        return at != children.end() && at->first == c ? at->second : 0;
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
};

} // namespace transfer
