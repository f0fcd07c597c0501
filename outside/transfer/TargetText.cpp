// A translation as it is built, turned into the output bytes and the word records.
#include "TargetText.h"

#include "CharacterTables.h"
#include "Hanvell.h"

namespace transfer {

TargetText EncodeTarget(const Pieces& pieces, int32_t targetCodePage, const CCharacterTables& tables) {
    TargetText out;
    EncodeTarget(pieces, targetCodePage, tables, out);
    return out;
}

void EncodeTarget(const Pieces& pieces, int32_t targetCodePage, const CCharacterTables& tables, TargetText& out) {
    out.bytes.clear();
    out.records.clear();
    const CCodePage* page = tables.Page(targetCodePage);
    out.records.reserve(pieces.size());
    // The text written of a piece: its traditional form for Big5 where it has one.
    const auto simplified = [](const Piece& piece) -> std::u16string_view { return piece.text; };
    const auto traditional = [](const Piece& piece) -> std::u16string_view {
        return !piece.alternative.empty() ? piece.alternative : piece.text;
    };
    auto charactersOf = [&](auto shownOf) {
        size_t characters = 0;
        for (const Piece& piece : pieces)
            characters += shownOf(piece).size();
        return characters;
    };
    // The pieces' texts in turn as shownOf takes them, each written by encode, with a record
    // for each word. Made for each script and way of writing, so that neither is asked again
    // at every piece.
    auto writeAll = [&](auto shownOf, auto encode) {
        size_t position = 0;
        for (const Piece& piece : pieces) {
            const std::u16string_view text = shownOf(piece);
            if (text.empty())
                continue;
            // Every character becomes exactly one target character, so positions count alike.
            encode(text);
            if (piece.word && piece.sourceLength > 0) {
                // Made in place, zeroed as a value, rather than copied in.
                WordRecord& record = out.records.emplace_back();
                record.m_nTargetStart = int32_t(position);
                record.m_nTargetLength = int32_t(text.size());
                record.m_nSourceStart = int32_t(piece.sourceStart);
                record.m_nSourceLength = int32_t(piece.sourceLength);
            }
            position += text.size();
        }
    };
    if (targetCodePage == kHanvellSimplified) {
        out.bytes.reserve(2 * charactersOf(simplified) + 16);
        writeAll(simplified, [&](std::u16string_view text) {
            for (char16_t ch : text)
                EncodeHanvellSimplified(tables, ch, out.bytes);
        });
        return;
    }
    // A character takes at most two bytes: written in place, then cut to the bytes made.
    char* at = nullptr;
    auto encode = [&](std::u16string_view text) { at = page->EncodeTo(text, at); };
    auto encodeAll = [&](auto shownOf) {
        out.bytes.resize(2 * charactersOf(shownOf));
        at = out.bytes.data();
        writeAll(shownOf, encode);
        out.bytes.resize(size_t(at - out.bytes.data()));
    };
    if (targetCodePage == kBig5)
        encodeAll(traditional);
    else
        encodeAll(simplified);
}

} // namespace transfer
