// The sentence marks and lock bits of the view, and its character selection.
#pragma once

#include "GapVector.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// One mark per sentence for 100,000 sentences. They are kept in a gap vector so that they move
// with their sentences as cheaply at the start of a long document as at its end.
class CSentenceBits {
public:
    static constexpr int kSentences = 100000;

    CSentenceBits() { ClearAll(); }

    bool Test(int sentence) const {
        return sentence >= 0 && size_t(sentence) < m_bits.size() && m_bits[size_t(sentence)] != 0;
    }
    void Set(int sentence, bool on) {
        if (sentence < 0 || sentence >= kSentences)
            return;
        if (size_t(sentence) >= m_bits.size())
            m_bits.Insert(m_bits.size(), size_t(sentence) + 1 - m_bits.size());
        uint8_t& bit = m_bits[size_t(sentence)];
        m_setCount += int(on) - int(bit != 0);
        bit = on ? 1 : 0;
    }
    void ClearAll() {
        m_bits.Assign(std::vector<uint8_t>(size_t(kSentences), 0));
        m_setCount = 0;
    }
    bool Any() const { return m_setCount > 0; }

    // The count sentences from first became newCount sentences: the marks after them move with
    // their sentences, and the new sentences' marks are clear.
    void Replace(int first, int count, int newCount) {
        if (first < 0 || count < 0 || newCount < 0 || size_t(first + count) > m_bits.size())
            return;
        const size_t common = size_t(std::min(count, newCount));
        if (count > newCount) {
            for (int k = int(common); k < count; ++k)
                m_setCount -= m_bits[size_t(first + k)] != 0;
            m_bits.Erase(size_t(first) + common, size_t(count - newCount));
        } else if (newCount > count) {
            m_bits.Insert(size_t(first) + common, size_t(newCount - count));
        }
    }

private:
    CGapVector<uint8_t> m_bits;
    int m_setCount = 0;
};

// A byte range in the texts of one pane, possibly over several sentences; all -1 when none.
struct CharSelection {
    int startSentence = -1;
    int endSentence = -1;
    int startOffset = -1;
    int endOffset = -1;

    bool IsEmpty() const { return startSentence < 0; }
    void Clear() { startSentence = endSentence = startOffset = endOffset = -1; }

    // The selected bytes [from, to) of a sentence whose text is length bytes long; false when
    // the selection leaves it out or covers nothing of it.
    bool RangeIn(int sentence, int length, int& from, int& to) const {
        if (IsEmpty() || sentence < startSentence || sentence > endSentence)
            return false;
        from = sentence == startSentence ? startOffset : 0;
        to = sentence == endSentence ? endOffset : length;
        if (from < 0)
            from = 0;
        if (to > length)
            to = length;
        return from < to;
    }
};
