// Room for the text a translation composes.
#include "TextArena.h"

#include <algorithm>
#include <cstring>

namespace transfer {

namespace {

constexpr size_t kBlockCharacters = 8192;

// Views may be empty with no characters behind them at all.
char16_t* CopyTo(char16_t* at, std::u16string_view text) {
    if (!text.empty())
        std::memcpy(at, text.data(), text.size() * sizeof(char16_t));
    return at + text.size();
}

} // namespace

char16_t* TextArena::AllocateInBlock(size_t n) {
    if (n == 0)
        return nullptr;
    // The block being filled lacks the room (Allocate took what fits): the next block that has
    // room, or a new one; a text longer than a block gets its own.
    size_t next = m_current < m_blocks.size() ? m_current + 1 : m_blocks.size();
    while (next < m_blocks.size() && m_blocks[next].size < n)
        ++next;
    if (next >= m_blocks.size()) {
        Block block;
        block.size = std::max(n, kBlockCharacters);
        block.characters = std::make_unique<char16_t[]>(block.size);
        m_blocks.push_back(std::move(block));
        next = m_blocks.size() - 1;
    } else if (next != m_current + 1) {
        // Blocks skipped over stay unused until Clear; bring the one taken next in line.
        std::swap(m_blocks[m_current + 1], m_blocks[next]);
        next = m_current + 1;
    }
    m_current = next;
    m_free = m_blocks[m_current].characters.get() + n;
    m_room = m_blocks[m_current].size - n;
    return m_blocks[m_current].characters.get();
}

std::u16string_view TextArena::Keep(std::u16string_view text) {
    char16_t* at = Allocate(text.size());
    if (!at)
        return {};
    CopyTo(at, text);
    return {at, text.size()};
}

std::u16string_view TextArena::Join(std::u16string_view a, std::u16string_view b, std::u16string_view c) {
    const size_t n = a.size() + b.size() + c.size();
    char16_t* at = Allocate(n);
    if (!at)
        return {};
    CopyTo(CopyTo(CopyTo(at, a), b), c);
    return {at, n};
}

void TextArena::Clear() {
    // Blocks of an outsized text are not kept for the next translation.
    m_blocks.erase(std::remove_if(m_blocks.begin(), m_blocks.end(),
                                  [](const Block& b) { return b.size > kBlockCharacters; }),
                   m_blocks.end());
    m_current = 0;
    m_free = m_blocks.empty() ? nullptr : m_blocks[0].characters.get();
    m_room = m_blocks.empty() ? 0 : m_blocks[0].size;
}

} // namespace transfer
