// Room for the text a translation composes (characters mapped, words joined), kept until the
// translation is encoded, so that its pieces can point into it rather than own strings.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace transfer {

class TextArena {
public:
    // A copy of text that stays where it is until Clear.
    std::u16string_view Keep(std::u16string_view text);
    // The texts one after another, kept likewise.
    std::u16string_view Join(std::u16string_view a, std::u16string_view b, std::u16string_view c = {});
    // Room for n characters that the caller fills; stays until Clear. Mostly the block being
    // filled has the room, which is told here; a block is found apart.
    char16_t* Allocate(size_t n) {
        if (n == 0 || n > m_room)
            return AllocateInBlock(n);
        char16_t* at = m_free;
        m_free += n;
        m_room -= n;
        return at;
    }
    // Frees everything kept; the room is used again by what is kept next.
    void Clear();

private:
    char16_t* AllocateInBlock(size_t n);

    struct Block {
        std::unique_ptr<char16_t[]> characters;
        size_t size = 0;
    };
    std::vector<Block> m_blocks;
    size_t m_current = 0;        // the block being filled
    char16_t* m_free = nullptr;  // where its room begins
    size_t m_room = 0;           // and how many characters it holds
};

} // namespace transfer
