// The sentences a translation run goes through, and the texts it exchanges with the engine.
#include "TranslationRun.h"

#include "TextStepping.h"

namespace {

constexpr size_t kMaxTranslationBytes = 32767;

} // namespace

bool CRunCursor::StartRange(int first, int last, const CSentenceBits& locks) {
    m_rangeEnd = last;
    m_cursor = first;
    // Locked sentences at the start are passed over, so the cursor opens on the first sentence the
    // run works on.
    while (m_cursor <= last && locks.Test(m_cursor))
        ++m_cursor;
    if (m_cursor > last) {
        // Clear also resets the range end, so IsRange is false afterwards.
        Clear();
        return false;
    }
    return true;
}

bool CRunCursor::StartMarked(const CSentenceBits& marks, const CSentenceBits& locks, int count) {
    m_rangeEnd = -1;
    m_firstMarked = m_lastMarked = -1;
    // Records the span of the marks so that NextSelectedSentence only scans between them; with no
    // mark the loop does not run and both stay -1.
    for (int s = 0; marks.Any() && s < count; ++s) {
        if (marks.Test(s)) {
            if (m_firstMarked < 0)
                m_firstMarked = s;
            m_lastMarked = s;
        }
    }
    // A start of -1 makes NextSelectedSentence begin at the first marked sentence.
    m_cursor = NextSelectedSentence(-1, marks, locks);
    return m_cursor >= 0;
}

int CRunCursor::NextSelectedSentence(int i, const CSentenceBits& marks, const CSentenceBits& locks) {
    if (m_firstMarked < 0)
        return -1;
    // An i before the first mark starts the scan at that mark; otherwise the scan starts just
    // after i.
    for (int j = i < m_firstMarked ? m_firstMarked : i + 1; j <= m_lastMarked; ++j)
        if (marks.Test(j) && !locks.Test(j))
            return j;
    return -1;
}

int CRunCursor::Advance(const CSentenceBits& marks, const CSentenceBits& locks) {
    if (m_cursor < 0)
        return -1;
    // Locks are read again at each step, so a sentence locked while the run goes on is skipped.
    if (IsRange()) {
        ++m_cursor;
        while (m_cursor <= m_rangeEnd && locks.Test(m_cursor))
            ++m_cursor;
        if (m_cursor > m_rangeEnd)
            m_cursor = -1;
    } else {
        m_cursor = NextSelectedSentence(m_cursor, marks, locks);
    }
    return m_cursor;
}

std::string EngineSourceText(std::string_view text) {
    std::string source;
    source.reserve(text.size());
    bool dropping = false;  // after a line feed, or after a blank left out
    for (char c : text) {
        // A skipped blank leaves dropping true, so every blank after a line feed goes: "a\n  b"
        // becomes "a\nb".
        if (c == ' ' && dropping)
            continue;
        dropping = c == '\n';
        source += c;
    }
    return source;
}

std::string CutTranslation(std::string text, unsigned codePage) {
    // Only an over-long text is cut, and at a character boundary, so a two-byte character on the
    // limit is not halved.
    if (text.size() > kMaxTranslationBytes)
        text.resize(CutAtCharacter(text, kMaxTranslationBytes, codePage).size());
    return text;
}
