// A translation as it is built, turned into the output bytes and the word records.
#include "TargetText.h"

#include "CharacterTables.h"
#include "Hanvell.h"

#include <algorithm>

namespace transfer {

TargetText EncodeTarget(const Pieces& pieces, int32_t targetCodePage, const CCharacterTables& tables) {
    TargetText out;
    EncodeTarget(pieces, targetCodePage, tables, out);
    return out;
}

void EncodeTarget(const Pieces& pieces, int32_t targetCodePage, const CCharacterTables& tables, TargetText& out) {
    out.bytes.clear();
    out.records.clear();
    const bool traditional = targetCodePage == kBig5;
    const bool hanvell = targetCodePage == kHanvellSimplified;
    const CCodePage* page = tables.Page(targetCodePage);
    size_t characters = 0;
    for (const Piece& piece : pieces)
        characters += std::max(piece.text.size(), piece.alternative.size());
    out.records.reserve(pieces.size());
    // The pieces' texts in turn, each written by encode, with a record for each word. Made for
    // each way of writing, so that the way is not asked again at every piece.
    auto writeAll = [&](auto encode) {
        size_t position = 0;
        for (const Piece& piece : pieces) {
            const std::u16string_view text =
                traditional && !piece.alternative.empty() ? piece.alternative : piece.text;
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
    if (hanvell) {
        out.bytes.reserve(2 * characters + 16);
        writeAll([&](std::u16string_view text) {
            for (char16_t ch : text)
                EncodeHanvellSimplified(tables, ch, out.bytes);
        });
        return;
    }
    // A character takes at most two bytes: written in place, then cut to the bytes made.
    out.bytes.resize(2 * characters);
    char* at = out.bytes.data();
    writeAll([&](std::u16string_view text) { at = page->EncodeTo(text, at); });
    out.bytes.resize(size_t(at - out.bytes.data()));
}

} // namespace transfer
