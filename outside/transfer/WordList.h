// A fixed list of words, asked many times whether it holds a word.
#pragma once

#include "TextViews.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace transfer {

// A list of words asked about many times, mostly of words not in it: those are told by one bit
// of a small table that a word's length and its first and last characters pick, without
// comparing. Of the words not in a list, few pick a bit that one of its words set.
template <size_t N> class WordList {
public:
    constexpr WordList(const std::u16string_view (&words)[N]) {
        for (size_t k = 0; k < N; ++k) {
            m_words[k] = words[k];
            const size_t bit = BitOf(words[k]);
            m_bits[bit >> 6] |= uint64_t(1) << (bit & 63);
        }
    }
    bool Has(std::u16string_view word) const {
        const size_t bit = BitOf(word);
        if (!((m_bits[bit >> 6] >> (bit & 63)) & 1))
            return false;
        for (std::u16string_view w : m_words)
            if (w == word)
                return true;
        return false;
    }

private:
    static constexpr size_t BitOf(std::u16string_view word) {
        if (word.empty())
            return 0;
        return (size_t(word.front()) + size_t(word.back()) * 31 + word.size() * 131) & 1023;
    }

    std::u16string_view m_words[N] = {};
    uint64_t m_bits[16] = {};
};

} // namespace transfer
