// The paths of the user-dictionary slots as the assignment dialog checks and stores them:
// Shift-JIS texts, compared and split with their two-byte characters kept whole.
#pragma once

#include <array>
#include <string>

// A full path begins with a drive letter, a colon and a backslash; network paths are not.
bool IsFullDicPath(const std::string& text);
// Drive, folder and base name: the extension of the last name, whatever it is, is cut off.
std::string WithoutExtension(const std::string& path);
// Drive and folder, with the backslash that ends them; "" when the text has no folder.
std::string FolderOf(const std::string& path);
// Equal but for the letter case of ASCII letters.
bool SamePathIgnoringCase(const std::string& a, const std::string& b);

// The slot (1 or 2, counted from 0) whose text names the same dictionary as an earlier slot,
// or -1: slot 2 against slot 1 first, then slot 3 against slots 1 and 2.
int DuplicateSlot(const std::array<std::string, 3>& texts);

struct UserDicFlags {
    bool available = false;  // at least one slot in use
    bool plural = false;     // more than one
};
UserDicFlags FlagsOfCount(int slotsInUse);
