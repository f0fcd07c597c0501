// Finding and replacing text in one column of the document, matched only on whole characters of
// the column's code page; the view's search and the non-translation spans share it.
#pragma once

#include "WXBDocData.h"

#include <functional>
#include <string>
#include <string_view>

// Whether what stands at pos, starting and ending on character boundaries of text (pos is one
// already). Without matchCase single-byte characters compare ignoring ASCII case; two-byte
// characters always compare byte for byte.
bool MatchesAt(std::string_view text, size_t pos, std::string_view what, unsigned codePage, bool matchCase);

// One search text made ready for many texts: candidates are found with memchr and kept only
// when they stand on character boundaries.
class CTextFinder {
public:
    CTextFinder(std::string_view what, unsigned codePage, bool matchCase);
    // As FindText and FindLastText below.
    size_t Find(std::string_view text, size_t from) const;
    size_t FindLast(std::string_view text, size_t from, size_t end) const;
    size_t Size() const { return m_what.size(); }

private:
    // The next place at or after from where the bytes match, boundaries not yet checked.
    size_t Candidate(std::string_view text, size_t from) const;

    std::string m_what;
    unsigned m_codePage;
    bool m_matchCase;
    size_t m_anchor = 0;        // the byte of the search text memchr looks for
    bool m_anchorFolds = false;  // it is a letter and the case is ignored
};

// The start of the first occurrence at or after from that begins on a character boundary, or
// npos.
size_t FindText(std::string_view text, std::string_view what, size_t from, unsigned codePage, bool matchCase = true);

// The start of the last occurrence that begins at or after from and ends at or before end, or npos.
size_t FindLastText(std::string_view text, std::string_view what, size_t from, size_t end, unsigned codePage,
                    bool matchCase);

// A search through one column of the document, starting in one sentence.
struct ColumnSearch {
    std::string_view what;
    bool matchCase = false;
    bool down = true;
    bool wrap = false;
    int sentence = 0;  // where the search starts
    // The search start in that sentence (down: selection end or caret; up: selection start or
    // caret); -1 when the caret is in another pane, so the whole sentence is searched.
    int from = -1;
};

struct TextHit {
    int sentence = -1;
    size_t start = 0;
    size_t end = 0;
    bool Found() const { return sentence >= 0; }
};

// Down: the rest of the sentence, the following sentences, and with wrap the sentences before
// it and the part before the search start. Up mirrors it, taking the last hit in each sentence.
TextHit FindInColumn(const CWXBDocData& data, int column, unsigned codePage, const ColumnSearch& search);

// column: 0 Japanese, 1 Chinese, 2 third pane. A replaced text that would grow beyond the
// sentence limit is left as it is. beforeChange hears of each sentence just before it changes.
// Returns the number of replacements.
int ReplaceAllInColumn(CWXBDocData& data, int column, unsigned codePage, std::string_view what,
                       std::string_view replacement, bool matchCase = true,
                       const std::function<void(int sentence)>& beforeChange = {});
