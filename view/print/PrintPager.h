// Page breaking of the print forms: lays out (and draws, given a canvas) the body of one page
// from a print position and tells where the next page goes on.
#pragma once

#include "PrintMeasurer.h"

#include <cstddef>
#include <string>
#include <string_view>

// The texts a print job prints. Parts: 0 source, 1 translation, 2 third pane.
class CPrintSource {
public:
    virtual int SentenceCount() const = 0;
    virtual std::string_view Text(int sentence, int part) const = 0;
    // The separator before the sentence in the code page of the part's language.
    virtual std::string Separator(int sentence, int part) const = 0;
    // The first marked sentence after `sentence` (-1: from the start), or -1.
    virtual int NextMarked(int sentence) const = 0;

protected:
    ~CPrintSource() = default;
};

// Fonts of a job, by part, and the header/footer font.
enum PrintFont { kPrintSourceFont = 0, kPrintTranslationFont = 1, kPrintThirdPaneFont = 2, kPrintHeaderFont = 3,
                 kPrintFontCount = 4 };

// Where printing draws: text in a font's code page, and the rules under the header and above the footer.
class CPageCanvas {
public:
    virtual void DrawText(int font, int x, int y, std::string_view text) = 0;
    virtual void DrawRule(int left, int right, int y) = 0;

protected:
    ~CPageCanvas() = default;
};

// PrintForm values: 0 source only, 1 translation only, 2 blocks one below the other, 3 columns
// side by side; 4 and 5 as 2 and 3 with the third pane as a third block or column.
enum PrintFormValue { kFormSource = 0, kFormTranslation = 1, kFormBlocks = 2, kFormColumns = 3,
                      kFormBlocksThree = 4, kFormColumnsThree = 5 };

struct PrintPosition {
    int sentence = 0;
    int part = 0;                 // the block being printed (forms 0, 1, 2, 4)
    size_t offset[3] = {0, 0, 0};  // byte offset into each part's printed text

    bool operator==(const PrintPosition& o) const {
        return sentence == o.sentence && part == o.part && offset[0] == o.offset[0] && offset[1] == o.offset[1] &&
               offset[2] == o.offset[2];
    }
};

// The order of sentences a job prints: a range [from, to), or the marked sentences.
struct SentenceOrder {
    bool marked = false;
    int from = 0, to = 0;

    int First(const CPrintSource& source) const;
    int Next(const CPrintSource& source, int sentence) const;
};

// The range of the print dialog's two sentence numbers (1-based, either order), cut to the count.
SentenceOrder OrderOfNumbers(int first, int second, int sentenceCount);

class CPrintPager {
public:
    // fonts: kPrintFontCount measurers, the third-pane one may be null for forms 0 to 3.
    CPrintPager(const CPrintSource& source, CPrintFontMeasurer* const* fonts, int form, int lineSpace,
                SentenceOrder order);

    // The position page 1 starts at; sentence -1 when nothing is to be printed.
    PrintPosition FirstPosition() const;
    // Lays out one page body between top and bottom; canvas null lays out without drawing.
    // Returns the next page's start; done when nothing is left after this page.
    PrintPosition LayoutBody(const PrintPosition& from, int left, int right, int top, int bottom,
                             CPageCanvas* canvas, bool& done);

    int Form() const { return m_form; }

private:
    struct Body;
    void LayoutSingle(Body& body);
    void LayoutBlocks(Body& body);
    void LayoutColumns(Body& body);
    void DrawNumber(Body& body, int sentence, int y);
    int Width(int font, std::string_view text) const;
    int PartCount() const;

    const CPrintSource& m_source;
    CPrintFontMeasurer* m_fonts[kPrintFontCount];
    int m_form;
    int m_lineSpace;
    SentenceOrder m_order;
};
