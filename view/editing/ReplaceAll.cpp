// Finding and replacing text in one column of the document.
#include "ReplaceAll.h"

#include "CodePages.h"

#include <algorithm>
#include <cstring>

namespace {

// A lead byte at the last position counts as one byte, so a size never reaches past the text.
inline size_t CharacterSize(std::string_view text, size_t pos, unsigned codePage) {
    return IsLeadByte(codePage, static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

// Only A to Z fold; every other byte, 0x80 and up among them, stays as it is.
inline unsigned char FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

std::string_view ColumnText(const CWXBDocData& data, int sentence, int column) {
    return column == 2 ? data.ThirdPane(sentence) : data.Text(sentence, column);
}

}  // namespace

bool MatchesAt(std::string_view text, size_t pos, std::string_view what, unsigned codePage, bool matchCase) {
    // An empty search text never matches, and neither does one that would run past the text's end.
    if (what.empty() || pos + what.size() > text.size())
        return false;
    const size_t end = pos + what.size();
    // The text's own characters decide the boundaries, so a hit never ends inside a character.
    for (size_t at = pos; at < end;) {
        const size_t size = CharacterSize(text, at, codePage);
        // A two-byte character of the text that straddles the end of the match makes it fail, so a
        // hit always ends on a boundary.
        if (at + size > end)
            return false;
        // Two-byte characters compare byte for byte even without matchCase, so case folding never
        // touches a trail byte.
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

CTextFinder::CTextFinder(std::string_view what, unsigned codePage, bool matchCase)
    : m_what(what), m_codePage(codePage), m_matchCase(matchCase) {
    auto isLetter = [](char c) { return FoldAscii(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c) ||
                                        (c >= 'a' && c <= 'z'); };
    // memchr looks for a byte without case: the first one of the text that is no letter, or
    // without one, both cases of the first letter.
    m_anchor = 0;
    // For "ab1" the anchor is 2, the '1'; for "abc" no byte is a non-letter, so the anchor falls
    // back to 0, the 'a', which then folds. With matchCase the anchor is always 0.
    if (!matchCase) {
        while (m_anchor < m_what.size() && isLetter(m_what[m_anchor]))
            ++m_anchor;
        if (m_anchor == m_what.size())
            m_anchor = 0;
    }
    m_anchorFolds = !matchCase && !m_what.empty() && isLetter(m_what[m_anchor]);
}

size_t CTextFinder::Candidate(std::string_view text, size_t from) const {
    const size_t m = m_what.size();
    if (m == 0 || from + m > text.size())
        return std::string_view::npos;
    const char* data = text.data();
    // stop is one past the last place the anchor can stand with the whole search text inside: a
    // 10-byte text, a 3-byte search text and anchor 0 give stop at offset 8.
    const char* stop = data + text.size() - (m - 1 - m_anchor);
    const unsigned char anchor = static_cast<unsigned char>(m_what[m_anchor]);
    // Flipping bit 0x20 turns an ASCII letter into its other case.
    const unsigned char other = m_anchorFolds ? static_cast<unsigned char>(anchor ^ 0x20) : anchor;
    // The next place of the anchor byte in either case; stop once memchr has found none.
    const char* lower = data;
    // Without folding, upper starts at stop and is never searched again, so only lower counts.
    const char* upper = m_anchorFolds ? data : stop;
    for (const char* at = data + from + m_anchor; at < stop;) {
        // Each memchr result is kept until the walk passes it, so each byte is scanned at most
        // once per case.
        if (lower < at) {
            lower = static_cast<const char*>(std::memchr(at, anchor, size_t(stop - at)));
            lower = lower ? lower : stop;
        }
        if (upper < at) {
            upper = static_cast<const char*>(std::memchr(at, other, size_t(stop - at)));
            upper = upper ? upper : stop;
        }
        const char* found = std::min(lower, upper);
        if (found >= stop)
            return std::string_view::npos;
        const size_t pos = size_t(found - data) - m_anchor;
        bool same = true;
        // The candidate compares byte by byte with ASCII folding; character boundaries are left to
        // Find.
        for (size_t j = 0; j < m && same; ++j)
            same = m_matchCase ? text[pos + j] == m_what[j]
                               : FoldAscii(static_cast<unsigned char>(text[pos + j])) ==
                                     FoldAscii(static_cast<unsigned char>(m_what[j]));
        if (same)
            return pos;
        at = found + 1;
    }
    return std::string_view::npos;
}

size_t CTextFinder::Find(std::string_view text, size_t from) const {
    size_t boundary = 0;
    // Walk character by character so that a match never starts on a trail byte; the walk only
    // goes as far as the candidates ask.
    while (boundary < from && boundary < text.size())
        boundary += CharacterSize(text, boundary, m_codePage);
    // boundary only moves forward: a candidate on a trail byte is passed over because boundary
    // steps beyond it, and the next candidate is sought from there. A from inside a character is
    // rounded up to the next boundary by the walk above.
    for (size_t at = Candidate(text, boundary); at != std::string_view::npos; at = Candidate(text, boundary)) {
        while (boundary < at)
            boundary += CharacterSize(text, boundary, m_codePage);
        if (boundary == at && MatchesAt(text, at, m_what, m_codePage, m_matchCase))
            return at;
        // Without this step a failed candidate on a boundary would be found again and the loop
        // would never end.
        if (boundary == at)
            boundary += CharacterSize(text, boundary, m_codePage);
    }
    return std::string_view::npos;
}

size_t CTextFinder::FindLast(std::string_view text, size_t from, size_t end) const {
    size_t last = std::string_view::npos;
    // Cutting the text at end keeps every hit within end; each further search starts one character
    // past the last hit, so overlapping hits are seen and the last one is kept.
    text = text.substr(0, std::min(end, text.size()));
    for (size_t at = Find(text, from); at != std::string_view::npos;
         at = Find(text, at + CharacterSize(text, at, m_codePage)))
        last = at;
    return last;
}

size_t FindText(std::string_view text, std::string_view what, size_t from, unsigned codePage, bool matchCase) {
    return CTextFinder(what, codePage, matchCase).Find(text, from);
}

size_t FindLastText(std::string_view text, std::string_view what, size_t from, size_t end, unsigned codePage,
                    bool matchCase) {
    return CTextFinder(what, codePage, matchCase).FindLast(text, from, end);
}

TextHit FindInColumn(const CWXBDocData& data, int column, unsigned codePage, const ColumnSearch& search) {
    const int count = data.SentenceCount();
    if (search.what.empty() || count == 0)
        return {};
    const int current = std::clamp(search.sentence, 0, count - 1);
    const size_t npos = std::string_view::npos;
    const CTextFinder finder(search.what, codePage, search.matchCase);
    auto hitIn = [&](int sentence, size_t from, size_t end) -> TextHit {
        std::string_view text = ColumnText(data, sentence, column);
        size_t at = search.down ? finder.Find(text, from) : finder.FindLast(text, from, end);
        if (at == npos || (search.down && at + search.what.size() > end))
            return {};
        return {sentence, at, at + search.what.size()};
    };
    // With the caret in another pane start is 0, so the whole caret sentence is searched first and
    // not visited again after the wrap.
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
        // Last comes the caret sentence from its start, keeping only a hit that begins before the
        // search start.
        if (inCaretPane) {
            hit = hitIn(current, 0, npos);
            if (hit.Found() && hit.start < start)
                return hit;
        }
        return {};
    }
    // Up, hits in the caret sentence must end at or before the search start.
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
    // After wrapping, the last hit of the caret sentence at or after the search start.
    if (inCaretPane)
        return hitIn(current, start, npos);
    return {};
}

int ReplaceAllInColumn(CWXBDocData& data, int column, unsigned codePage, std::string_view what,
                       std::string_view replacement, bool matchCase,
                       const std::function<void(int sentence)>& beforeChange) {
    int replaced = 0;
    const CTextFinder finder(what, codePage, matchCase);
    for (int s = 0; s < data.SentenceCount(); ++s) {
        std::string_view text = ColumnText(data, s, column);
        size_t at = finder.Find(text, 0);
        if (at == std::string_view::npos)
            continue;
        std::string result;
        size_t copied = 0;
        int here = 0;
        // Replacements never overlap: the next search starts after the replaced text, so "aaa"
        // with "aa" replaced by "b" becomes "ba" with one replacement.
        while (at != std::string_view::npos) {
            result.append(text, copied, at - copied);
            result.append(replacement);
            copied = at + what.size();
            ++here;
            at = finder.Find(text, copied);
        }
        result.append(text, copied, std::string::npos);
        // An oversized result is skipped whole, and its hits are not counted.
        if (result.size() > kMaxSentenceBytes)
            continue;
        // beforeChange runs before the write, so it can still copy the old sentence.
        if (beforeChange)
            beforeChange(s);
        if (column == 2)
            data.SetThirdPane(s, result);
        else
            data.CommitEdit(s, column, result);
        replaced += here;
    }
    return replaced;
}
