// Equality of the engines' text views, made in place.
#pragma once

#include <string_view>

namespace transfer {

// The library's comparison of two views is a call at every use, and the rules compare words
// with literals many times a sentence: made in place, a comparison with a literal is told by
// its length, then its characters one by one. Every comparison of views in this namespace
// finds it before the library's, which matches no better and is a template.
inline bool operator==(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k])
            return false;
    return true;
}

inline bool operator!=(std::u16string_view a, std::u16string_view b) { return !(a == b); }

} // namespace transfer
