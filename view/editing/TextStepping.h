// Stepping through multibyte text by characters: the caret's moves, character counts for word
// records, and the byte ranges that never split a two-byte character.
#pragma once

#include <string_view>

// The character at offset takes 2 bytes when it is a lead byte with its trail, or the pair CR LF;
// otherwise 1 (also a lead byte that is the text's last byte). 0 at or past the end.
int CaretUnitAt(std::string_view text, int offset, unsigned codePage);

// Right: the offset after the unit at offset (one byte when fewer than two remain).
int NextCaretOffset(std::string_view text, int offset, unsigned codePage);

// Left: the start of the unit before offset. Found from the nearest byte before it that is
// 0x3F or less and not a line feed (always a character of its own), walking forward.
int PreviousCaretOffset(std::string_view text, int offset, unsigned codePage);

// Characters in [from, to): a two-byte character counts one, every other byte one.
int CharacterCount(std::string_view text, int from, int to, unsigned codePage);

// The byte offset of the character with that index (0-based), or the text length past the end.
int OffsetOfCharacter(std::string_view text, int index, unsigned codePage);

// The longest head of text of at most limit bytes that ends on a character boundary.
std::string_view CutAtCharacter(std::string_view text, size_t limit, unsigned codePage);
