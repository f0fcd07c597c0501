// The sentences a translation run goes through, and the texts it exchanges with the engine.
#pragma once

#include "EngineRecords.h"
#include "ViewSelection.h"

#include <string>
#include <string_view>
#include <vector>

// What the application hands the view for one sentence.
struct TransResult {
    enum Code { kDelivered = 1, kFailed = 2 };
    int code = kFailed;
    std::string text;                 // in the target language's code page
    std::vector<WordRecord> records;  // become the sentence's attachment
};

// The sentences of a run: a range skipping locked sentences, or the marked ones in order.
class CRunCursor {
public:
    int Cursor() const { return m_cursor; }
    bool IsRange() const { return m_rangeEnd >= 0; }

    // first..last, locked sentences passed over; false (and no cursor) when all are locked.
    bool StartRange(int first, int last, const CSentenceBits& locks);
    // The marked sentences; false when none is marked.
    bool StartMarked(const CSentenceBits& marks, const CSentenceBits& locks, int count);
    // The next sentence of the run, or -1 at its end.
    int Advance(const CSentenceBits& marks, const CSentenceBits& locks);
    void Clear() { m_cursor = m_rangeEnd = -1; }

    // The first marked and unlocked sentence after i, or -1.
    int NextSelectedSentence(int i, const CSentenceBits& marks, const CSentenceBits& locks);

private:
    int m_cursor = -1;
    int m_rangeEnd = -1;
    int m_firstMarked = -1;
    int m_lastMarked = -1;
};

// The sentence as the engine is given it: blanks at the start of every line after the first
// are left out.
std::string EngineSourceText(std::string_view text);

// A translation cut to the edit buffer's 32,767 bytes without splitting a two-byte character.
std::string CutTranslation(std::string text, unsigned codePage);
