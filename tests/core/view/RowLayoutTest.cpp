// The row cache and the stacking and scrolling of rows, over a document of fixed line counts.
#include "RowLayout.h"
#include "RowSlots.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const int kLine = 16;

// A document whose sentence texts have the line counts the test gives, counting what is measured.
class CFakeDocument : public CRowMeasure {
public:
    int count = 1;
    // By default every pane of every sentence is one line at any width.
    std::function<int(int sentence, int pane, int width)> lines = [](int, int, int) { return 1; };
    int measured = 0;

    int SentenceCount() const override { return count; }
    // Every call is counted, so tests can tell which rows the layout measured again.
    int PaneLines(int sentence, int pane, int width) override {
        ++measured;
        return lines(sentence, pane, width);
    }
};

class RowLayoutTest : public testing::Test {
protected:
    // count sentences of two lines in each pane: rows of 2 lines plus the gap, 48 pixels.
    void Open(int count, int clientHeight = 100) {
        document.count = count;
        document.lines = [](int, int, int) { return 2; };
        const int heights[3] = {kLine, kLine, kLine};
        // All pane heights and the empty height are kLine, so each pane of two lines is 32 pixels
        // tall.
        layout.SetLineHeights(heights, kLine);
        // The sizes are set before Reset and Restack so the first stacking already uses them.
        layout.SetPaneWidth(200);
        layout.SetClientHeight(clientHeight);
        layout.Reset();
        layout.Restack();
    }

    CFakeDocument document;
    // The document is declared before the layout, so it is constructed before the layout is given
    // it.
    CRowLayout layout{document};
};

// Asking for sentence kRowSlotCount + 2 slides the window forward by three, so the first sentence
// becomes 3. Only the three reused slots lose their width, and sentence 10 keeps its slot.
TEST(RowSlots, SlidingForwardMarksOnlyTheSlotsThatLeave) {
    CRowSlots slots;
    const int heights[3] = {};
    slots.Reset(0, heights);
    // Every slot gets a width of 100, so any zero afterwards shows a slot that was reused.
    for (int s = 0; s < kRowSlotCount; ++s)
        slots[slots.SlotOf(s)].laidOutWidth = 100;
    int slotOf10 = slots.SlotOf(10);
    int slot = slots.SlotOf(kRowSlotCount + 2);  // slides by 3
    EXPECT_EQ(slots.First(), 3);
    EXPECT_EQ(slots.SentenceOf(slot), kRowSlotCount + 2);
    EXPECT_EQ(slots.SlotOf(10), slotOf10);
    int marked = 0;
    for (int s = 0; s < kRowSlotCount; ++s)
        marked += slots[s].laidOutWidth == 0;
    EXPECT_EQ(marked, 3);
    EXPECT_EQ(slots[slot].laidOutWidth, 0);
}

TEST(RowSlots, SlidingBackMarksTheSlotsThatCome) {
    CRowSlots slots;
    const int heights[3] = {};
    slots.Reset(0, heights);
    // The window is first moved so that it reaches sentence 100.
    slots.SlotOf(100);
    for (int s = 37; s <= 100; ++s)
        slots[slots.SlotOf(s)].laidOutWidth = 100;
    // Sliding back to 35 brings in 35 and 36 with no width, while 37 and later keep theirs.
    int slot = slots.SlotOf(35);
    EXPECT_EQ(slots.First(), 35);
    EXPECT_EQ(slots.SentenceOf(slot), 35);
    EXPECT_EQ(slots[slots.SlotOf(36)].laidOutWidth, 0);
    EXPECT_EQ(slots[slots.SlotOf(37)].laidOutWidth, 100);
    EXPECT_EQ(slots[slots.SlotOf(98)].laidOutWidth, 100);
}

TEST(RowSlots, FarJumpEqualsSlidingStepByStep) {
    // The targets are far beyond the window (10000), just past it (130) and within it (64). A jump
    // must leave First and Head exactly where single steps would.
    for (int target : {10000, 130, 64}) {
        CRowSlots jump, steps;
        const int heights[3] = {};
        jump.Reset(0, heights);
        steps.Reset(0, heights);
        jump.SlotOf(target);
        for (int s = 0; s <= target; ++s)
            steps.SlotOf(s);
        EXPECT_EQ(jump.First(), steps.First()) << target;
        EXPECT_EQ(jump.Head(), steps.Head()) << target;
        // And back again.
        jump.SlotOf(3);
        for (int s = target; s >= 3; --s)
            steps.SlotOf(s);
        EXPECT_EQ(jump.First(), steps.First()) << target;
        EXPECT_EQ(jump.Head(), steps.Head()) << target;
    }
}

TEST_F(RowLayoutTest, EmptyTextIsOneLineOfTheEmptyHeightPlusTheGap) {
    document.lines = [](int, int, int) { return 0; };
    const int heights[3] = {20, 14, 30};
    layout.SetLineHeights(heights, 12);
    layout.Reset();
    // With zero lines, the text still takes one line of the empty height, 12, not 0.
    EXPECT_EQ(layout.TextHeight(0, 0), 12);
    // The gap follows the pane count: 20 with two panes and 30 once the third pane is shown.
    EXPECT_EQ(layout.RowHeight(0), 12 + 20);
    layout.SetPaneCount(3);
    EXPECT_EQ(layout.RowHeight(0), 12 + 30);
}

TEST_F(RowLayoutTest, RowIsAsTallAsItsTallestPanePlusItsGap) {
    document.lines = [](int, int pane, int) { return pane == 1 ? 3 : 1; };
    const int heights[3] = {20, 10, 10};
    layout.SetLineHeights(heights, 10);
    layout.Reset();
    // Pane 1 has three lines of 10, which is 30, plus a gap of 10. Pane 0 is shorter and does not
    // count.
    EXPECT_EQ(layout.RowHeight(0), 3 * 10 + 10);
}

TEST_F(RowLayoutTest, WidthChangeLaysRowsOutAgain) {
    Open(3);
    // 400 / width gives 2 lines at width 200, which is 32 pixels, and 4 lines at width 100, which
    // is 64 pixels.
    document.lines = [](int, int, int width) { return 400 / width; };
    // The new line function only takes effect for rows marked for layout. The width change below
    // must lay the rows out again by itself.
    layout.MarkAllForLayout();
    EXPECT_EQ(layout.TextHeight(0, 0), 2 * kLine);
    layout.SetPaneWidth(100);
    EXPECT_EQ(layout.TextHeight(0, 0), 4 * kLine);
}

TEST_F(RowLayoutTest, MarkingASentenceFarAwayKeepsTheRowsInSight) {
    Open(10000);
    document.measured = 0;
    // A run storing translations far below the window measures nothing and moves no slot.
    for (int s = 5000; s < 5100; ++s)
        layout.MarkForLayout(s);
    layout.MarkForLayout(1);
    layout.Restack();
    EXPECT_EQ(document.measured, 2);  // sentence 1 again, two panes
    // Sentence 0 keeps slot 0: the far marks did not slide the slots.
    EXPECT_EQ(layout.SlotOf(0), 0);
}

TEST_F(RowLayoutTest, LeavingThreePanesEmptiesThirdPaneHeights) {
    Open(3);
    layout.SetPaneCount(3);
    EXPECT_EQ(layout.TextHeight(0, 2), 2 * kLine);
    layout.SetPaneCount(2);
    EXPECT_EQ(layout.TextHeight(0, 2), 0);
}

TEST_F(RowLayoutTest, OneShortSentenceDisablesTheScrollBar) {
    Open(1);
    // A single row of 48 pixels fits in 100, so the bar is disabled and neither direction can
    // scroll.
    ScrollBarState bar = layout.ScrollBar();
    EXPECT_TRUE(layout.EverythingFits());
    EXPECT_FALSE(bar.enabled);
    EXPECT_FALSE(layout.LineDown(0));
    EXPECT_FALSE(layout.LineUp(0));
}

TEST_F(RowLayoutTest, HundredThousandSentencesStayUnderThirtyThousandPositions) {
    Open(100000);
    ScrollBarState bar = layout.ScrollBar();
    EXPECT_TRUE(bar.enabled);
    // The maximum stays below kScrollPositions but above half of it, so each position stands for
    // several sentences.
    EXPECT_LT(bar.maximum, kScrollPositions);
    EXPECT_GT(bar.maximum, kScrollPositions / 2);
    EXPECT_EQ(bar.position, 0);
    // The thumb in the middle shows the middle of the document.
    layout.ThumbReleased(bar.maximum / 2);
    // The tolerance of 10 sentences allows for the scaling of positions.
    EXPECT_NEAR(layout.TopSentence(), 50000, 10);
    EXPECT_LT(layout.ScrollBar().position, kScrollPositions);
    // The thumb at the end of the scaled track shows the end.
    layout.ThumbReleased(bar.maximum);
    EXPECT_TRUE(layout.EverythingFits());
    EXPECT_EQ(layout.ScrollBar().position, bar.maximum);
}

TEST_F(RowLayoutTest, LineDownMovesOneLineThenTheNextRowBecomesTheTop) {
    Open(10);
    EXPECT_TRUE(layout.LineDown(0));
    // One step moves kLine pixels. Row 0 stays on top, shifted up by 16.
    EXPECT_EQ(layout.TopSentence(), 0);
    EXPECT_EQ(layout.TopY(), -kLine);
    layout.LineDown(0);
    layout.LineDown(0);
    // Three steps add up to 48 pixels, one whole row, so row 1 becomes the top at 0.
    EXPECT_EQ(layout.TopSentence(), 1);
    EXPECT_EQ(layout.TopY(), 0);
}

TEST_F(RowLayoutTest, LineUpBringsThePreviousRowInFromItsBottom) {
    Open(10);
    layout.SetTop(3, 0);
    EXPECT_TRUE(layout.LineUp(0));
    EXPECT_EQ(layout.TopSentence(), 2);
    // Row 2 shows its bottom 16 pixels, so its top is 16 - 48 = -32 and row 3 starts at 16.
    EXPECT_EQ(layout.TopY(), kLine - 48);
    ASSERT_NE(layout.VisibleRow(3), nullptr);
    EXPECT_EQ(layout.VisibleRow(3)->top, kLine);
    layout.LineUp(0);
    layout.LineUp(0);
    // Two more steps bring row 2 fully in at 0.
    EXPECT_EQ(layout.TopSentence(), 2);
    EXPECT_EQ(layout.TopY(), 0);
}

TEST_F(RowLayoutTest, LineDownStopsWhenTheLastRowIsInSight) {
    Open(4);  // 192 pixels of rows in a window of 100
    int moves = 0;
    while (layout.LineDown(0))
        ++moves;
    // The rows overflow the window by 92 pixels. Rounded up to whole lines, (92 + 15) / 16 = 6
    // moves.
    EXPECT_EQ(moves, (4 * 48 - 100 + kLine - 1) / kLine);
    EXPECT_TRUE(layout.EverythingFits());
    EXPECT_EQ(layout.ScrollBar().position, layout.ScrollBar().maximum);
}

TEST_F(RowLayoutTest, PageDownMakesTheLastDrawnRowTheTop) {
    Open(10);  // rows 0, 1 and part of 2 are drawn
    // Rows start at 0, 48 and 96. Row 2 starts above 100, so it is drawn in part, and the first
    // row not drawn is 3.
    EXPECT_EQ(layout.AfterLastDrawn(), 3);
    // The partly drawn row 2 becomes the top, so it is shown whole.
    EXPECT_TRUE(layout.PageDown());
    EXPECT_EQ(layout.TopSentence(), 2);
    EXPECT_EQ(layout.TopY(), 0);
}

TEST_F(RowLayoutTest, PageDownPastARowTallerThanTheWindow) {
    Open(10, 30);
    // A window of 30 pixels shows only part of row 0.
    EXPECT_EQ(layout.AfterLastDrawn(), 1);
    // PageDown still moves on one row, even though no row was drawn whole.
    EXPECT_TRUE(layout.PageDown());
    EXPECT_EQ(layout.TopSentence(), 1);
    layout.SetTop(9, 0);
    // With the last sentence at the top, there is nowhere further to go.
    EXPECT_FALSE(layout.PageDown());
}

TEST_F(RowLayoutTest, PageUpReturnsTowardsTheStart) {
    Open(10);
    layout.SetTop(6, 0);
    EXPECT_TRUE(layout.PageUp(0));
    EXPECT_LT(layout.TopSentence(), 6);
    // PageUp returns false once the top is at sentence 0, offset 0, which ends the loop.
    while (layout.PageUp(0)) {
    }
    EXPECT_EQ(layout.TopSentence(), 0);
    EXPECT_EQ(layout.TopY(), 0);
}

TEST_F(RowLayoutTest, ThumbAtTheEndShowsTheLastScreenfulEndingAtTheBottom) {
    Open(100);
    ScrollBarState bar = layout.ScrollBar();
    layout.ThumbReleased(bar.maximum);
    // Rows 97 to 99 take 144 pixels. With row 99 ending at 100, row 97 starts at -44 and is the
    // top sentence.
    EXPECT_EQ(layout.TopSentence(), 97);
    ASSERT_NE(layout.VisibleRow(99), nullptr);
    EXPECT_EQ(layout.VisibleRow(99)->bottom, 100);
    EXPECT_TRUE(layout.EverythingFits());
    layout.ThumbReleased(50);
    // Position 50 of this short document puts sentence 49 at the top, aligned to 0.
    EXPECT_EQ(layout.TopSentence(), 49);
    EXPECT_EQ(layout.TopY(), 0);
    layout.ThumbReleased(0);
    EXPECT_EQ(layout.TopSentence(), 0);
}

TEST_F(RowLayoutTest, EnsureVisibleBringsALaterRowToTheBottom) {
    Open(100);
    layout.EnsureVisible(10);
    // Row 10 is brought up to the bottom edge, so row 9 is the top, shown only in part.
    EXPECT_EQ(layout.TopSentence(), 9);
    ASSERT_NE(layout.VisibleRow(10), nullptr);
    EXPECT_LE(layout.VisibleRow(10)->bottom, 100);
    // A row already in sight moves nothing.
    layout.EnsureVisible(9);
    EXPECT_EQ(layout.TopSentence(), 9);
    // A row above the window becomes the top row.
    layout.EnsureVisible(4);
    EXPECT_EQ(layout.TopSentence(), 4);
}

TEST_F(RowLayoutTest, ScrollingALongDocumentMeasuresOnlyRowsInSight) {
    Open(99999);
    document.measured = 0;
    layout.ThumbReleased(layout.ScrollBar().maximum);
    layout.PageDown();
    layout.ThumbReleased(layout.ScrollBar().maximum / 3);
    for (int i = 0; i < 10; ++i)
        layout.LineDown(0);
    layout.EnsureVisible(70000);
    // A few screenfuls of three rows, two panes each.
    EXPECT_LT(document.measured, 60);
}

} // namespace
