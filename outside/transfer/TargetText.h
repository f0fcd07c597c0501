// A translation as it is built: pieces of target text, each with the source characters it
// renders, turned into the output bytes and the word records.
#pragma once

#include "EngineRecords.h"
#include "TextArena.h"
#include "TextViews.h"

#include <string>
#include <string_view>
#include <vector>

namespace transfer {

class CCharacterTables;

// The text of a piece: a view into what outlives the pieces of a translation (the dictionaries,
// the grammar tables, the translation's TextArena), so that pieces move as plain values. It
// cannot be made from a std::u16string, which may be gone before the piece is encoded: such
// text goes through the arena.
class PieceText : public std::u16string_view {
public:
    constexpr PieceText() = default;
    constexpr PieceText(std::u16string_view text) : std::u16string_view(text) {}
    constexpr PieceText(const char16_t* text) : std::u16string_view(text) {}
    PieceText(const std::u16string&) = delete;
    void clear() { *this = PieceText(); }
};

struct Piece {
    PieceText text;         // simplified Chinese or Japanese
    PieceText alternative;  // traditional Chinese; empty when the same as text
    // A sentence is far shorter than 4 G characters: four bytes each keep a piece small, as
    // pieces are copied from phrase to clause to translation.
    uint32_t sourceStart = 0;
    uint32_t sourceLength = 0;   // 0: inserted by the grammar, no word record
    bool word = true;            // false for punctuation and blanks
};

using Pieces = std::vector<Piece>;

struct TargetText {
    std::string bytes;
    std::vector<WordRecord> records;
};

// targetCodePage 936, 950, 932 or 10932; traditional text is taken for 950 where it is given.
TargetText EncodeTarget(const Pieces& pieces, int32_t targetCodePage, const CCharacterTables& tables);
// The same into out, whose buffers are kept.
void EncodeTarget(const Pieces& pieces, int32_t targetCodePage, const CCharacterTables& tables, TargetText& out);

} // namespace transfer
