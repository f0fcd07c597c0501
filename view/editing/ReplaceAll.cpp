// Finding and replacing text in one column of the document.
#include "ReplaceAll.h"

#include "CodePages.h"

#include <algorithm>

namespace {

inline size_t CharacterSize(std::string_view text, size_t pos, unsigned codePage) {
    return IsLeadByte(codePage, static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

inline unsigned char FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

const std::string& ColumnText(const CWXBDocData& data, int sentence, int column) {
    return column == 2 ? data.ThirdPane(sentence) : data.Text(sentence, column);
}

}  // namespace

bool MatchesAt(std::string_view text, size_t pos, std::string_view what, unsigned codePage, bool matchCase) {
    if (what.empty() || pos + what.size() > text.size())
        return false;
    const size_t end = pos + what.size();
    // The text's own characters decide the boundaries, so a hit never ends inside a character.
    for (size_t at = pos; at < end;) {
        const size_t size = CharacterSize(text, at, codePage);
        if (at + size > end)
            return false;
        if (size == 2 || matchCase) {
            if (text.compare(at, size, what, at - pos, size) != 0)
                return false;
        } else if (FoldAscii(static_cast<unsigned char>(text[at])) !=
                   FoldAscii(static_cast<unsigned char>(what[at - pos]))) {
            return false;
        }
        at += size;
    }
    return true;
}

size_t FindText(std::string_view text, std::string_view what, size_t from, unsigned codePage, bool matchCase) {
    if (what.empty())
        return std::string_view::npos;
    size_t pos = 0;
    // Walk character by character so that a match never starts on a trail byte.
    while (pos < from && pos < text.size())
        pos += CharacterSize(text, pos, codePage);
    const unsigned char first = FoldAscii(static_cast<unsigned char>(what[0]));
    const bool firstFolds = !matchCase && first >= 'a' && first <= 'z';
    const char exact = what[0];
    for (; pos + what.size() <= text.size(); pos += CharacterSize(text, pos, codePage)) {
        // The first byte rules out most places before the full comparison.
        const char c = text[pos];
        if (c != exact && !(firstFolds && FoldAscii(static_cast<unsigned char>(c)) == first))
            continue;
        if (MatchesAt(text, pos, what, codePage, matchCase))
            return pos;
    }
    return std::string_view::npos;
}

size_t FindLastText(std::string_view text, std::string_view what, size_t from, size_t end, unsigned codePage,
                    bool matchCase) {
    size_t last = std::string_view::npos;
    end = std::min(end, text.size());
    for (size_t at = FindText(text.substr(0, end), what, from, codePage, matchCase); at != std::string_view::npos;
         at = FindText(text.substr(0, end), what, at + CharacterSize(text, at, codePage), codePage, matchCase))
        last = at;
    return last;
}

TextHit FindInColumn(const CWXBDocData& data, int column, unsigned codePage, const ColumnSearch& search) {
    const int count = data.SentenceCount();
    if (search.what.empty() || count == 0)
        return {};
    const int current = std::clamp(search.sentence, 0, count - 1);
    const size_t npos = std::string_view::npos;
    auto hitIn = [&](int sentence, size_t from, size_t end) -> TextHit {
        const std::string& text = ColumnText(data, sentence, column);
        size_t at = search.down ? FindText(text, search.what, from, codePage, search.matchCase)
                                : FindLastText(text, search.what, from, end, codePage, search.matchCase);
        if (at == npos || (search.down && at + search.what.size() > end))
            return {};
        return {sentence, at, at + search.what.size()};
    };
    const bool inCaretPane = search.from >= 0;
    const size_t start = inCaretPane ? size_t(search.from) : 0;
    TextHit hit;
    if (search.down) {
        if ((hit = hitIn(current, start, npos)).Found())
            return hit;
        for (int s = current + 1; s < count; ++s)
            if ((hit = hitIn(s, 0, npos)).Found())
                return hit;
        if (!search.wrap)
            return {};
        for (int s = 0; s < current; ++s)
            if ((hit = hitIn(s, 0, npos)).Found())
                return hit;
        if (inCaretPane) {
            hit = hitIn(current, 0, npos);
            if (hit.Found() && hit.start < start)
                return hit;
        }
        return {};
    }
    if ((hit = hitIn(current, 0, inCaretPane ? start : npos)).Found())
        return hit;
    for (int s = current - 1; s >= 0; --s)
        if ((hit = hitIn(s, 0, npos)).Found())
            return hit;
    if (!search.wrap)
        return {};
    for (int s = count - 1; s > current; --s)
        if ((hit = hitIn(s, 0, npos)).Found())
            return hit;
    if (inCaretPane)
        return hitIn(current, start, npos);
    return {};
}

int ReplaceAllInColumn(CWXBDocData& data, int column, unsigned codePage, std::string_view what,
                       std::string_view replacement, bool matchCase,
                       const std::function<void(int sentence)>& beforeChange) {
    int replaced = 0;
    for (int s = 0; s < data.SentenceCount(); ++s) {
        const std::string& text = ColumnText(data, s, column);
        size_t at = FindText(text, what, 0, codePage, matchCase);
        if (at == std::string_view::npos)
            continue;
        std::string result;
        size_t copied = 0;
        int here = 0;
        while (at != std::string_view::npos) {
            result.append(text, copied, at - copied);
            result.append(replacement);
            copied = at + what.size();
            ++here;
            at = FindText(text, what, copied, codePage, matchCase);
        }
        result.append(text, copied, std::string::npos);
        if (result.size() > kMaxSentenceBytes)
            continue;
        if (beforeChange)
            beforeChange(s);
        if (column == 2)
            data.SetThirdPane(s, std::move(result));
        else
            data.CommitEdit(s, column, std::move(result));
        replaced += here;
    }
    return replaced;
}
