// The blanks of a translated sentence beside the Latin words they stood beside.
#include "BlankPlacement.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace transfer {

namespace {

bool IsBlankCharacter(char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000; }

bool IsBlankText(std::u16string_view text) {
    if (text.empty())
        return false;
    for (char16_t c : text)
        if (!IsBlankCharacter(c))
            return false;
    return true;
}

bool IsBlank(const Piece& p) { return !p.word && IsBlankText(p.text); }

// Latin letters, digits and the ASCII marks written with them (gtk+, (basename)).
bool IsLatinOrDigit(char16_t c) {
    return (c > 0x20 && c < 0x7F) || (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
           (c >= 0xFF41 && c <= 0xFF5A);
}

// Full-width punctuation carries its own room: no blank beside it.
bool IsWidePunctuation(char16_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
           (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65) || (c >= 0x2010 && c <= 0x206F);
}

// Whether c is a blank or Latin; most characters of a sentence are neither, as the first test
// tells: the wide blank and the full-width letters and digits are the only ones past ASCII, and
// kana, kanji and wide punctuation lie in one range between them.
inline bool IsBlankOrLatin(char16_t c) {
    if (uint16_t(c - 0x3001) < 0xFF10 - 0x3001 || (c >= 0x7F && c < 0x3000))
        return false;
    return IsBlankCharacter(c) || IsLatinOrDigit(c);
}

Piece BlankAt(size_t sourceStart) {
    Piece p;
    p.text = u" ";
    p.sourceStart = sourceStart;
    p.sourceLength = 1;
    p.word = false;
    return p;
}

} // namespace

void PlaceBlanksBesideLatin(Pieces& pieces, size_t first, std::u16string_view source,
                            BlankPlacementBuffers& buffers) {
    // A source without blanks and Latin has none to place: most Chinese and Japanese sentences.
    // The test handed over as a lambda, which the algorithm makes in place four characters a
    // step; as a function pointer it was a call each.
    if (std::none_of(source.begin(), source.end(), [](char16_t c) { return IsBlankOrLatin(c); }))
        return;
    // Whether a source blank stands beside a Latin word or number: such blanks follow the word.
    auto besideLatin = [&](size_t at) {
        return (at > 0 && IsLatinOrDigit(source[at - 1])) || (at + 1 < source.size() && IsLatinOrDigit(source[at + 1]));
    };
    bool any = false;
    for (auto at = pieces.begin() + std::ptrdiff_t(first); at != pieces.end() && !any; ++at) {
        const Piece& p = *at;
        any = (IsBlank(p) && p.sourceLength > 0 && p.sourceStart < source.size() && besideLatin(p.sourceStart)) ||
              (p.sourceLength > 0 && !p.text.empty() &&
               ((p.sourceStart > 0 && IsBlankCharacter(source[p.sourceStart - 1])) ||
                (p.sourceStart + p.sourceLength < source.size() &&
                 IsBlankCharacter(source[p.sourceStart + p.sourceLength]))));
    }
    if (!any)
        return;
    Pieces& placed = buffers.placed;
    std::vector<uint8_t>& moved = buffers.moved;
    placed.clear();
    moved.clear();
    auto put = [&](const Piece& p, bool blankMoved) {
        placed.push_back(p);
        moved.push_back(blankMoved);
    };
    for (size_t k = first; k < pieces.size(); ++k) {
        const Piece& p = pieces[k];
        if (IsBlank(p) && p.sourceLength > 0 && p.sourceStart < source.size() && besideLatin(p.sourceStart))
            continue;  // put back beside its word below
        const bool fromSource = p.sourceLength > 0 && !p.text.empty();
        const size_t start = p.sourceStart, end = p.sourceStart + p.sourceLength;
        if (fromSource && IsLatinOrDigit(p.text.front()) && start > 0 && IsBlankCharacter(source[start - 1]))
            put(BlankAt(start - 1), true);
        put(p, false);
        if (fromSource && IsLatinOrDigit(p.text.back()) && end < source.size() && IsBlankCharacter(source[end]))
            put(BlankAt(end), true);
    }
    // A blank put beside its word is left out where it came to the ends, next to full-width
    // punctuation, or beside another blank; the others stay where the grammar put them.
    pieces.resize(first);
    size_t lastWritten = SIZE_MAX;  // the last piece with text, in pieces
    for (size_t k = 0; k < placed.size(); ++k) {
        if (moved[k]) {
            size_t next = k + 1;
            while (next < placed.size() && placed[next].text.empty())
                ++next;
            if (lastWritten == SIZE_MAX || next == placed.size() || IsBlank(pieces[lastWritten]) ||
                IsWidePunctuation(pieces[lastWritten].text.back()) || IsBlank(placed[next]) ||
                IsWidePunctuation(placed[next].text.front()))
                continue;
        }
        pieces.push_back(placed[k]);
        if (!placed[k].text.empty())
            lastWritten = pieces.size() - 1;
    }
}

} // namespace transfer
