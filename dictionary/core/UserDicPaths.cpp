// The paths of the user-dictionary slots.
#include "UserDicPaths.h"

#include "CodePages.h"

namespace {

// Where each character of a Shift-JIS text begins, so a trail byte 5C is never a backslash.
template <typename Visit> void EachCharacter(const std::string& text, Visit visit) {
    // A lead byte counts as the start of a pair only when a byte follows it, so a lone lead byte
    // at the end is visited as a single character. For "A\x81\x5C\\" the visits are i=0 single,
    // i=1 pair (its 5C trail is skipped), and i=3 single, which is the real backslash.
    for (size_t i = 0; i < text.size();) {
        const bool pair = IsLeadByte(kCodePageJapanese, uint8_t(text[i])) && i + 1 < text.size();
        visit(i, pair);
        i += pair ? 2 : 1;
    }
}

// Gives the index just past the last backslash that is a whole character, or 0 when there is none.
// For "C:\dir\name.txt" it gives 7, the start of "name.txt".
size_t AfterLastBackslash(const std::string& path) {
    size_t after = 0;
    EachCharacter(path, [&](size_t i, bool pair) {
        if (!pair && path[i] == '\\')
            after = i + 1;
    });
    return after;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }

} // namespace

// Only ASCII letters count as a drive letter, and "\\server\share" fails because its second byte
// is no colon.
bool IsFullDicPath(const std::string& text) {
    return text.size() >= 3 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z')) &&
           text[1] == ':' && text[2] == '\\';
}

std::string WithoutExtension(const std::string& path) {
    const size_t nameStart = AfterLastBackslash(path);
    size_t dot = std::string::npos;
    EachCharacter(path, [&](size_t i, bool pair) {
        // Only dots inside the last name count, so "C:\a.b\name" comes back whole, and the last
        // dot wins, so "x.tar.gz" becomes "x.tar".
        if (i >= nameStart && !pair && path[i] == '.')
            dot = i;
    });
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string FolderOf(const std::string& path) { return path.substr(0, AfterLastBackslash(path)); }

// The sizes must match first, because a pair in a is read together with its second byte in b.
// Pairs are compared byte for byte because their trail bytes can fall in the ASCII letter range,
// where lowering them would change the character.
bool SamePathIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    bool same = true;
    EachCharacter(a, [&](size_t i, bool pair) {
        if (pair)
            same = same && a[i] == b[i] && a[i + 1] == b[i + 1];
        else
            same = same && LowerAscii(a[i]) == LowerAscii(b[i]);
    });
    return same;
}

// An empty slot never matches anything. Extensions are cut before comparing, so "user.dic" and
// "USER.IDX" name the same dictionary. Slot 1 is reported before slot 2 when both would match.
int DuplicateSlot(const std::array<std::string, 3>& texts) {
    std::array<std::string, 3> bases;
    for (size_t i = 0; i < 3; ++i)
        bases[i] = WithoutExtension(texts[i]);
    auto same = [&](size_t x, size_t y) {
        return !texts[x].empty() && !texts[y].empty() && SamePathIgnoringCase(bases[x], bases[y]);
    };
    if (same(0, 1))
        return 1;
    if (same(2, 0) || same(2, 1))
        return 2;
    return -1;
}

// One slot gives {true, false} and three give {true, true}; zero or a negative count gives both
// false.
UserDicFlags FlagsOfCount(int slotsInUse) { return {slotsInUse > 0, slotsInUse > 1}; }
