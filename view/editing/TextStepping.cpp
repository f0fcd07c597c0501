// Stepping through multibyte text by characters.
#include "TextStepping.h"

#include "CodePages.h"

namespace {

unsigned char ByteAt(std::string_view text, int offset) { return static_cast<unsigned char>(text[size_t(offset)]); }

// Length of the character at offset by the lead-byte rule alone.
int CharacterAt(std::string_view text, int offset, unsigned codePage) {
    const int length = int(text.size());
    // A lead byte that is the text's last byte counts as one byte, so a step never runs past the
    // end; the byte after a lead byte is not itself checked.
    return IsLeadByte(codePage, ByteAt(text, offset)) && offset + 1 < length ? 2 : 1;
}

} // namespace

int CaretUnitAt(std::string_view text, int offset, unsigned codePage) {
    const int length = int(text.size());
    if (offset < 0 || offset >= length)
        return 0;
    // CR LF is tested before the lead-byte rule and counts as one unit, so the caret never stands
    // between the two bytes.
    if (ByteAt(text, offset) == '\r' && offset + 1 < length && ByteAt(text, offset + 1) == '\n')
        return 2;
    return CharacterAt(text, offset, codePage);
}

int NextCaretOffset(std::string_view text, int offset, unsigned codePage) {
    int unit = CaretUnitAt(text, offset, codePage);
    return unit == 0 ? offset : offset + unit;
}

int PreviousCaretOffset(std::string_view text, int offset, unsigned codePage) {
    if (offset > int(text.size()))
        offset = int(text.size());
    if (offset <= 0)
        return 0;
    int from = offset - 1;
    // A line feed is not taken as a start because it may be the second byte of a CR LF unit, and
    // starting there would split the pair; with no such byte the walk falls back to offset 0.
    while (from > 0 && !(ByteAt(text, from) <= 0x3F && ByteAt(text, from) != '\n'))
        --from;
    int previous = from;
    // Steps forward unit by unit from there; the last unit start below offset is the answer. E.g.
    // "1" followed by a two-byte character, offset 3: from is 0, units of 1 and 2 follow, and 1 is
    // returned.
    for (int pos = from; pos < offset;) {
        previous = pos;
        pos += CaretUnitAt(text, pos, codePage);
    }
    return previous;
}

int CharacterCount(std::string_view text, int from, int to, unsigned codePage) {
    int count = 0;
    // CR LF counts as two characters here, unlike a caret step.
    for (int pos = from; pos < to && pos < int(text.size()); ++count)
        pos += CharacterAt(text, pos, codePage);
    return count;
}

int OffsetOfCharacter(std::string_view text, int index, unsigned codePage) {
    int pos = 0;
    for (int k = 0; k < index && pos < int(text.size()); ++k)
        pos += CharacterAt(text, pos, codePage);
    return pos < int(text.size()) ? pos : int(text.size());
}

std::string_view CutAtCharacter(std::string_view text, size_t limit, unsigned codePage) {
    if (text.size() <= limit)
        return text;
    size_t end = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t next = pos + size_t(CharacterAt(text, int(pos), codePage));
        // Stops before the character that would cross the limit, so a two-byte character on the
        // limit is left out whole: "abcd" plus a two-byte character, limit 5, gives "abcd".
        if (next > limit)
            break;
        end = pos = next;
    }
    return text.substr(0, end);
}
