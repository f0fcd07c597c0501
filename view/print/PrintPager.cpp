// The four print forms (and the two with the third pane) laid out line by line into page bodies.
#include "PrintPager.h"

#include "PrintLineFitter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

// With marked set the range is ignored and the first marked sentence comes from NextMarked(-1);
// otherwise an empty range (from >= to) gives -1, which LayoutBody treats as nothing left to
// print.
int SentenceOrder::First(const CPrintSource& source) const {
    if (marked)
        return source.NextMarked(-1);
    return from < to ? from : -1;
}

// Returns -1 past the last sentence of the range or the last marked one, and that -1 ends the
// sentence loops of the three layouts.
int SentenceOrder::Next(const CPrintSource& source, int sentence) const {
    if (marked)
        return source.NextMarked(sentence);
    return sentence + 1 < to ? sentence + 1 : -1;
}

// Example: numbers 5 and 2 with 10 sentences swap to 2 and 5, giving from 1 and to 5, so indices 1
// to 4. A number 0 clamps from to 0, numbers past the count clamp to it, and a negative count
// gives an empty range.
SentenceOrder OrderOfNumbers(int first, int second, int sentenceCount) {
    if (first > second)
        std::swap(first, second);
    SentenceOrder order;
    order.from = std::clamp(first - 1, 0, std::max(sentenceCount, 0));
    order.to = std::clamp(second, 0, std::max(sentenceCount, 0));
    return order;
}

// The state of one page being laid out: its edges, the optional canvas, the position to return on
// a break, and y, the top of the next line.
struct CPrintPager::Body {
    int left, right, top, bottom;
    CPageCanvas* canvas;
    PrintPosition position;
    int y;
    bool placed = false;  // a line stands on the page: the next one may break it
    bool done = false;

    // Whether a line of the height starts on this page; the first always does, so that a
    // line taller than the body still moves the job on.
    bool Fits(int height) const { return !placed || y + height <= bottom; }
};

// An out-of-range form, or a three-pane form without a third-pane font, falls back: form 5 becomes
// 3 and any other becomes 2. lineSpace is clamped because it indexes the four-entry spacing
// tables.
CPrintPager::CPrintPager(const CPrintSource& source, CPrintFontMeasurer* const* fonts, int form, int lineSpace,
                         SentenceOrder order)
    : m_source(source), m_form(form), m_lineSpace(lineSpace), m_order(order) {
    for (int i = 0; i < kPrintFontCount; ++i)
        m_fonts[i] = fonts[i];
    if (m_form < kFormSource || m_form > kFormColumnsThree ||
        (m_form >= kFormBlocksThree && m_fonts[kPrintThirdPaneFont] == nullptr))
        m_form = m_form == kFormColumnsThree ? kFormColumns : kFormBlocks;
    m_lineSpace = std::clamp(m_lineSpace, 0, 3);
}

int CPrintPager::PartCount() const {
    return m_form == kFormBlocksThree || m_form == kFormColumnsThree ? 3 : 2;
}

// Part 1 for the translation form matches the position LayoutSingle returns on a break;
// LayoutBlocks resumes at the part stored here.
PrintPosition CPrintPager::FirstPosition() const {
    PrintPosition position;
    position.sentence = m_order.First(m_source);
    position.part = m_form == kFormTranslation ? 1 : 0;
    return position;
}

int CPrintPager::Width(int font, std::string_view text) const {
    return m_fonts[font]->TextWidth(text);
}

// y starts at top. The layouts overwrite position only when they break, so a finished job returns
// `from` unchanged alongside done.
PrintPosition CPrintPager::LayoutBody(const PrintPosition& from, int left, int right, int top, int bottom,
                                      CPageCanvas* canvas, bool& done) {
    Body body{left, right, top, bottom, canvas, from, top};
    if (from.sentence >= 0) {
        if (m_form == kFormSource || m_form == kFormTranslation)
            LayoutSingle(body);
        else if (m_form == kFormColumns || m_form == kFormColumnsThree)
            LayoutColumns(body);
        else
            LayoutBlocks(body);
    } else {
        body.done = true;
    }
    done = body.done;
    return body.position;
}

// Without a canvas the pass only measures, so there is nothing to draw; numbers print 1-based.
void CPrintPager::DrawNumber(Body& body, int sentence, int y) {
    if (!body.canvas)
        return;
    char number[16];
    std::snprintf(number, sizeof number, "%d", sentence + 1);
    body.canvas->DrawText(kPrintSourceFont, body.left, y, number);
}

// Forms 0 and 1: the separator and the text of one part, lines from the left edge.
void CPrintPager::LayoutSingle(Body& body) {
    // The width keeps back the width of "1" as a margin. Offsets index the separator followed by
    // the text, so a saved offset may point into the separator.
    const int part = m_form == kFormTranslation ? 1 : 0;
    CPrintFontMeasurer& font = *m_fonts[part];
    const int lineHeight = font.LineHeight();
    const int width = body.right - body.left - Width(part, "1");
    int sentence = body.position.sentence;
    size_t offset = body.position.offset[part];
    std::string text;
    while (sentence >= 0) {
        text = m_source.Separator(sentence, part);
        text += m_source.Text(sentence, part);
        while (offset < text.size()) {
            // Checking before fitting means a line that does not fit is not consumed: the next
            // page starts at this same offset.
            if (!body.Fits(lineHeight)) {
                body.position = PrintPosition{sentence, part, {}};
                body.position.offset[part] = offset;
                return;
            }
            FittedLine line = FitPrintLine(text, offset, width, font);
            // A line that is only a CR has nothing to draw but still takes its height.
            if (body.canvas && line.end > offset)
                body.canvas->DrawText(part, body.left, body.y, std::string_view(text).substr(offset, line.end - offset));
            body.y += lineHeight;
            body.placed = true;
            offset = line.next;
        }
        sentence = m_order.Next(m_source, sentence);
        offset = 0;
    }
    body.done = true;
}

// Forms 2 and 4: per sentence a block of each part below the other, numbered at the left.
void CPrintPager::LayoutBlocks(Body& body) {
    const int parts = PartCount();
    // The number column holds "1" plus four "0" widths; the text width also loses a "1"-wide
    // margin.
    const int numberColumn = Width(kPrintSourceFont, "1") + 4 * Width(kPrintSourceFont, "0");
    const int width = body.right - body.left - Width(kPrintSourceFont, "1") - numberColumn;
    // unit, the tallest line height among the parts, scales the spacing between blocks.
    int unit = 0;
    for (int part = 0; part < parts; ++part)
        unit = std::max(unit, m_fonts[part]->LineHeight());
    const int textLeft = body.left + numberColumn;

    int sentence = body.position.sentence;
    int firstPart = body.position.part;
    PrintPosition at = body.position;
    while (sentence >= 0) {
        for (int part = firstPart; part < parts; ++part) {
            CPrintFontMeasurer& font = *m_fonts[part];
            const int lineHeight = font.LineHeight();
            std::string_view text = m_source.Text(sentence, part);
            size_t offset = at.offset[part];
            // Stores the current part and its offset so the next page resumes inside this block.
            auto breakHere = [&] {
                body.position = PrintPosition{sentence, part, {}};
                body.position.offset[part] = offset;
            };
            // An empty source still takes a numbered line so the sentence keeps its number; an
            // empty translation or third pane takes no space.
            if (text.empty()) {
                if (part != 0)
                    continue;  // an empty translation prints nothing
                if (!body.Fits(lineHeight))
                    return breakHere();
                DrawNumber(body, sentence, body.y);
                body.y += lineHeight;
                body.placed = true;
            }
            while (offset < text.size()) {
                if (!body.Fits(lineHeight))
                    return breakHere();
                FittedLine line = FitPrintLine(text, offset, width, font);
                // The number goes only beside the first line of the source, not beside lines
                // continued on a later page.
                if (part == 0 && offset == 0)
                    DrawNumber(body, sentence, body.y);
                if (body.canvas && line.end > offset)
                    body.canvas->DrawText(part, textLeft, body.y, text.substr(offset, line.end - offset));
                body.y += lineHeight;
                body.placed = true;
                offset = line.next;
            }
            // Spacing is in half units and only added when another line of this height still fits.
            // Example: unit 20, lineSpace 1 adds 10; lineSpace 3 adds 40 after the source and 60
            // after later parts.
            if (body.y + lineHeight <= body.bottom) {
                static const int kHalves[4] = {0, 1, 2, 4};
                int halves = kHalves[m_lineSpace];
                if (m_lineSpace == 3 && part > 0)
                    halves = 6;
                body.y += unit * halves / 2;
            }
        }
        sentence = m_order.Next(m_source, sentence);
        firstPart = 0;
        at = PrintPosition{};
    }
    body.done = true;
}

// Forms 3 and 5: a column per part, rows advancing together, numbered at the left.
void CPrintPager::LayoutColumns(Body& body) {
    const int parts = PartCount();
    const int numberColumn = Width(kPrintSourceFont, "1") + 4 * Width(kPrintSourceFont, "0");
    // Example: body 1000 wide, number column 50, two parts, "1" 10 wide: each column is 475 - 10 =
    // 465. Later columns start two spaces of their own font after the previous one.
    const int column = (body.right - body.left - numberColumn) / parts - Width(kPrintSourceFont, "1");
    int rowHeight = 0;
    int x[3] = {};
    for (int part = 0; part < parts; ++part) {
        rowHeight = std::max(rowHeight, m_fonts[part]->LineHeight());
        x[part] = part == 0 ? body.left + numberColumn : x[part - 1] + column + 2 * m_fonts[part]->SingleByteWidth(' ');
    }

    int sentence = body.position.sentence;
    // Every column keeps its own offset across pages; part stays 0 in column forms.
    size_t offsets[3] = {body.position.offset[0], body.position.offset[1], body.position.offset[2]};
    while (sentence >= 0) {
        std::string_view texts[3];
        bool wrapped[3] = {};
        // True only when every column starts at 0, i.e. the sentence begins on this page; then the
        // number is drawn and at least one row is laid out even if all texts are empty.
        bool firstRow = true;
        for (int part = 0; part < parts; ++part) {
            texts[part] = m_source.Text(sentence, part);
            firstRow = firstRow && offsets[part] == 0;
            // A column continued from the page before goes on after a wrap, never a CR LF.
            wrapped[part] = offsets[part] > 0 && offsets[part] < texts[part].size() &&
                            texts[part][offsets[part] - 1] != '\n';
        }
        auto anyLeft = [&] {
            for (int part = 0; part < parts; ++part)
                if (offsets[part] < texts[part].size())
                    return true;
            return false;
        };
        while (firstRow || anyLeft()) {
            // The whole row moves to the next page, so the columns stay level.
            if (!body.Fits(rowHeight)) {
                body.position = PrintPosition{sentence, 0, {offsets[0], offsets[1], offsets[2]}};
                return;
            }
            if (firstRow)
                DrawNumber(body, sentence, body.y);
            for (int part = 0; part < parts; ++part) {
                std::string_view text = texts[part];
                size_t& offset = offsets[part];
                // After a wrap, a leading space is skipped so the continued column does not start
                // with one.
                if (wrapped[part] && offset < text.size() && text[offset] == ' ')
                    ++offset;
                if (offset >= text.size())
                    continue;
                FittedLine line = FitPrintLine(text, offset, column, *m_fonts[part]);
                if (body.canvas && line.end > offset)
                    body.canvas->DrawText(part, x[part], body.y, text.substr(offset, line.end - offset));
                // end equal to next means no CR LF was consumed, so the break was a wrap.
                wrapped[part] = line.end == line.next;
                offset = line.next;
            }
            firstRow = false;
            body.y += rowHeight;
            body.placed = true;
        }
        // The same half-row spacing as the blocks, added only if another row fits, but with no
        // larger step for later parts.
        if (body.y + rowHeight <= body.bottom) {
            static const int kHalfRows[4] = {0, 1, 2, 4};
            body.y += rowHeight * kHalfRows[m_lineSpace] / 2;
        }
        sentence = m_order.Next(m_source, sentence);
        // Offsets from a previous page apply only to the sentence the page resumed in.
        offsets[0] = offsets[1] = offsets[2] = 0;
    }
    body.done = true;
}
