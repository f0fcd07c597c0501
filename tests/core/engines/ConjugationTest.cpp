// The endings the analysis compares after a conjugating word's stem: those beginning with the
// character that follows, then the empty ones, in the order of the type's whole list.
#include "Conjugation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using transfer::Ending;

// The type's endings as the whole list gives them, kept where they could fit before c.
std::vector<const Ending*> Filtered(uint8_t type, char16_t c) {
    std::vector<const Ending*> kept;
    for (const Ending& e : transfer::EndingsOf(type))
        if (e.text.empty() || e.text[0] == c)
            kept.push_back(&e);
    return kept;
}

TEST(ConjugationTest, EndingsBeforeACharacterAreTheWholeListsFittingOnesInOrder) {
    size_t typesSeen = 0;
    for (unsigned type = 0; type < 256; ++type) {
        const std::vector<Ending>& all = transfer::EndingsOf(uint8_t(type));
        typesSeen += !all.empty();
        // Beside the endings' own first characters, the edges of the hiragana block and one past them.
        std::vector<char16_t> characters = {0, u'本', 0x3040, u'ぁ', 0x309F, 0x30A0};
        for (const Ending& e : all)
            if (!e.text.empty())
                characters.push_back(e.text[0]);
        for (char16_t c : characters) {
            const transfer::EndingList list = transfer::EndingsBefore(uint8_t(type), c);
            EXPECT_EQ(std::vector<const Ending*>(list.begin(), list.end()), Filtered(uint8_t(type), c))
                << "type " << type << ", character " << unsigned(c);
        }
    }
    EXPECT_GE(typesSeen, 20u);
}

} // namespace
