// A fixed-width printer font and a canvas that records what a page draws.
#pragma once

#include "CodePages.h"
#include "PrintPager.h"

#include <string>
#include <vector>

// One-byte characters are `narrow` wide, two-byte ones twice that; the estimate for a two-byte
// character is `average`, which may differ from the real width to test the correction.
class CFixedPrintFont : public CPrintFontMeasurer {
public:
    explicit CFixedPrintFont(unsigned codePage = kCodePageJapanese, int narrow = 10, int lineHeight = 20)
        : m_codePage(codePage), m_narrow(narrow), m_average(2 * narrow), m_lineHeight(lineHeight) {}

    // Every one-byte character is m_narrow wide whatever its value, so tests can predict widths
    // without a real font.
    int SingleByteWidth(unsigned char) override { return m_narrow; }
    // Starts at 2 * narrow, the true two-byte width, until SetAverage gives a different estimate.
    int AverageCharWidth() override { return m_average; }
    // A lead byte that has a byte after it counts as one two-byte character of 2 * m_narrow and
    // skips its trail byte. A lead byte that ends the text counts as one narrow character. CR and
    // LF add nothing. With narrow 10, "a" followed by one two-byte character and "\r\n" measures
    // 10 + 20 = 30.
    int TextWidth(std::string_view text) override {
        int width = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (IsLeadByte(m_codePage, static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
                width += 2 * m_narrow;
                ++i;
            } else if (text[i] != '\r' && text[i] != '\n') {
                width += m_narrow;
            }
        }
        // Counts calls rather than characters, so a test can check how often text was measured.
        ++measured;
        return width;
    }
    int LineHeight() override { return m_lineHeight; }
    unsigned CodePage() const override { return m_codePage; }

    void SetAverage(int average) { m_average = average; }
    int measured = 0;

private:
    unsigned m_codePage;
    int m_narrow;
    int m_average;
    int m_lineHeight;
};

struct DrawnText {
    int font, x, y;
    std::string text;
};

class CRecordingCanvas : public CPageCanvas {
public:
    // The view is copied into an owned string so the record stays valid after the call returns.
    void DrawText(int font, int x, int y, std::string_view text) override {
        texts.push_back({font, x, y, std::string(text)});
    }
    void DrawRule(int left, int right, int y) override { rules.push_back({left, right, y}); }

    // Returns copies of the matching records in the order they were drawn.
    std::vector<DrawnText> OfFont(int font) const {
        std::vector<DrawnText> found;
        for (const auto& t : texts)
            if (t.font == font)
                found.push_back(t);
        return found;
    }

    struct Rule {
        int left, right, y;
    };
    std::vector<DrawnText> texts;
    std::vector<Rule> rules;
};

// Sentences of source and translation texts, with their separators and marks.
class CListPrintSource : public CPrintSource {
public:
    struct Sentence {
        std::string source, translation, separator, thirdPane;
        bool marked = false;
    };
    std::vector<Sentence> sentences;

    int SentenceCount() const override { return static_cast<int>(sentences.size()); }
    // Part 0 is the source, part 1 the translation, and any other part the third pane. The
    // sentence index is not range-checked.
    std::string_view Text(int sentence, int part) const override {
        const Sentence& s = sentences[size_t(sentence)];
        return part == 0 ? s.source : part == 1 ? s.translation : s.thirdPane;
    }
    // The part argument is ignored: a sentence has one separator.
    std::string Separator(int sentence, int) const override { return sentences[size_t(sentence)].separator; }
    // Searches strictly after the given sentence and returns -1 when no later sentence is marked.
    // Passing -1 starts the search at sentence 0.
    int NextMarked(int sentence) const override {
        for (int i = sentence + 1; i < SentenceCount(); ++i)
            if (sentences[size_t(i)].marked)
                return i;
        return -1;
    }
};
