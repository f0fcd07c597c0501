// Pages of the print forms: columns, numbers, line spacing, page breaks, ranges and marks.
#include "PrintJob.h"
#include "PrintTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Body from x 100 to 500, y 1000 to 1200 without header and footer.
constexpr PageRect kArea{100, 1000, 500, 1200};

// Fixed-width fonts of width 10 whose third argument is the line height used in the expectations:
// 20 for the source and third pane, 30 for the translation, 24 for the header. The fonts array is
// indexed by print font.
class PrintPagerTest : public ::testing::Test {
protected:
    CFixedPrintFont source{kCodePageJapanese, 10, 20};
    CFixedPrintFont translation{kCodePageSimplified, 10, 30};
    CFixedPrintFont third{kCodePageJapanese, 10, 20};
    CFixedPrintFont header{kCodePageJapanese, 10, 24};
    CPrintFontMeasurer* fonts[kPrintFontCount] = {&source, &translation, &third, &header};
    CListPrintSource document;

    // Adds an unmarked sentence with an empty third pane.
    void Add(std::string src, std::string trans, std::string separator = "") {
        document.sentences.push_back({std::move(src), std::move(trans), std::move(separator), "", false});
    }
    // Orders the sentences from 0 to the current count, so sentences added after the call are left
    // out.
    PrintJobSettings Settings(int form, int lineSpace = 0) const {
        PrintJobSettings s;
        s.form = form;
        s.lineSpace = lineSpace;
        s.order.from = 0;
        s.order.to = document.SentenceCount();
        return s;
    }
    // Every page of the job drawn, one canvas each.
    std::vector<CRecordingCanvas> AllPages(PrintJobSettings settings, PageRect area = kArea) {
        CPrintJob job(document, fonts, std::move(settings), area);
        std::vector<CRecordingCanvas> pages;
        for (int page = 1;; ++page) {
            CRecordingCanvas canvas;
            if (!job.PrintPage(page, &canvas))
                break;
            pages.push_back(canvas);
        }
        EXPECT_EQ(job.CountPages(), static_cast<int>(pages.size()));
        return pages;
    }
};

TEST_F(PrintPagerTest, SingleFormsPrintSeparatorAndOnePart) {
    Add("ab", "一二", "");
    Add("cd", "三四", "\r\n");
    for (int form : {kFormSource, kFormTranslation}) {
        auto pages = AllPages(Settings(form));
        ASSERT_EQ(1u, pages.size());
        // The two single forms have the same values as the font parts 0 and 1, so the form is used
        // as the expected font.
        const int part = form;
        const int lineHeight = part == 0 ? 20 : 30;
        const auto& texts = pages[0].texts;
        ASSERT_EQ(2u, texts.size()) << form;
        EXPECT_EQ(part, texts[0].font);
        EXPECT_EQ(form == 0 ? "ab" : "一二", texts[0].text);
        EXPECT_EQ(kArea.left, texts[0].x);
        EXPECT_EQ(kArea.top, texts[0].y);
        // The separator's CR LF leaves an empty line before the second sentence.
        EXPECT_EQ(form == 0 ? "cd" : "三四", texts[1].text);
        EXPECT_EQ(kArea.top + 2 * lineHeight, texts[1].y);
    }
}

// With lineSpace 3, the translation sits at 20 + 60 = 80 and the second number at 80 + 30 + 90 =
// 200.
TEST_F(PrintPagerTest, BlocksNumberColumnAndLineSpacing) {
    Add("ab", "一二");
    Add("cd", "三四");
    // Spacing after the source block and after the translation block, in units of 30 (the
    // larger line height).
    struct Case {
        int lineSpace, afterSource, afterTranslation;
    } cases[] = {{0, 0, 0}, {1, 15, 15}, {2, 30, 30}, {3, 60, 90}};
    for (const Case& c : cases) {
        auto pages = AllPages(Settings(kFormBlocks, c.lineSpace), PageRect{100, 0, 500, 2000});
        ASSERT_EQ(1u, pages.size());
        // The number and the source both use the source font, so two sentences give four entries.
        auto numbers = pages[0].OfFont(kPrintSourceFont);
        auto translations = pages[0].OfFont(kPrintTranslationFont);
        // Per sentence a number at the left edge and the source after the number column
        // (width("1") + 4 x width("0") = 50).
        ASSERT_EQ(4u, numbers.size());
        EXPECT_EQ("1", numbers[0].text);
        EXPECT_EQ(100, numbers[0].x);
        EXPECT_EQ("ab", numbers[1].text);
        EXPECT_EQ(150, numbers[1].x);
        EXPECT_EQ(numbers[0].y, numbers[1].y);
        ASSERT_EQ(2u, translations.size());
        EXPECT_EQ(150, translations[0].x);
        const int translationY = 20 + c.afterSource;
        EXPECT_EQ(translationY, translations[0].y) << c.lineSpace;
        const int secondY = translationY + 30 + c.afterTranslation;
        EXPECT_EQ("2", numbers[2].text);
        EXPECT_EQ(secondY, numbers[2].y) << c.lineSpace;
    }
}

// The empty source still takes its 20-high number line, with the translation at 20. The empty
// translation takes no line, so sentence 3 follows sentence 2 at 50 + 20 = 70.
TEST_F(PrintPagerTest, BlocksWithEmptyTexts) {
    Add("", "一二");  // an empty source prints its number line alone
    Add("ab", "");    // an empty translation prints nothing
    Add("cd", "三");
    auto pages = AllPages(Settings(kFormBlocks, 0));
    ASSERT_EQ(1u, pages.size());
    std::vector<std::pair<std::string, int>> drawn;
    for (const auto& t : pages[0].texts)
        drawn.emplace_back(t.text, t.y - kArea.top);
    std::vector<std::pair<std::string, int>> expected = {
        {"1", 0}, {"一二", 20}, {"2", 50}, {"ab", 50}, {"3", 70}, {"cd", 70}, {"三", 90}};
    EXPECT_EQ(expected, drawn);
}

// Nineteen source lines are wrapped in the left column. The translation column starts at 150 + 165
// plus the 20 of two blanks, which is 335.
TEST_F(PrintPagerTest, ColumnsSideBySide) {
    Add("abcdefghijklmnopqrstuvwxyz0123456789 abcdefghijklmnopqrstuvwxyz0123456789", "一二");
    Add("z", "三四");
    auto pages = AllPages(Settings(kFormColumns, 2), PageRect{100, 0, 500, 2000});
    ASSERT_EQ(1u, pages.size());
    // Column width (400 - 50) / 2 - 10 = 165: 16 one-byte characters, the 17th kept.
    auto sources = pages[0].OfFont(kPrintSourceFont);
    auto translations = pages[0].OfFont(kPrintTranslationFont);
    ASSERT_GE(sources.size(), 6u);
    EXPECT_EQ("1", sources[0].text);
    EXPECT_EQ(100, sources[0].x);
    // 17 characters are 170 wide, more than 165, but a one-byte character at the break stays on
    // the line.
    EXPECT_EQ("abcdefghijklmnopq", sources[1].text);
    EXPECT_EQ(150, sources[1].x);
    ASSERT_EQ(2u, translations.size());
    EXPECT_EQ(150 + 165 + 2 * 10, translations[0].x);
    EXPECT_EQ(0, translations[0].y);
    // Rows of 30 advance both columns; the translation has ended, the source goes on.
    EXPECT_EQ(30, sources[2].y);
    EXPECT_EQ("rstuvwxyz01234567", sources[2].text);
    // The blank at the start of a continuation line is skipped.
    std::string all;
    for (size_t i = 1; i < sources.size(); ++i)
        if (sources[i].x == 150)
            all += sources[i].text + "|";
    EXPECT_EQ(std::string::npos, all.find("| "));
    // After the sentence one row of spacing (LineSpace 2), then the second sentence.
    const auto& two = sources[sources.size() - 2];
    EXPECT_EQ("2", two.text);
    EXPECT_EQ(translations[1].y, two.y);
    EXPECT_EQ(sources[sources.size() - 3].y + 30 + 30, two.y);
}

// Every form: a sentence longer than a page goes on at the next page where it stopped, and no
// line passes the body's bottom.
TEST_F(PrintPagerTest, LongSentenceContinuesOnTheNextPage) {
    // Each long text is 300 pairs of two-byte characters, 1200 bytes, far more than one 200-high
    // body holds.
    std::string longSource, longTranslation;
    for (int i = 0; i < 300; ++i) {
        longSource += "日本";
        longTranslation += "\xD6\xD0\xCE\xC4";  // 中文 in GB2312
    }
    Add("前", "\xC7\xB0");
    Add(longSource, longTranslation);
    Add("後", "\xBA\xF3");
    // For each form, every drawn line must lie inside the body. The texts of each font, minus
    // one-byte sentence numbers, must join back to the full sentences in order, so nothing is lost
    // or repeated at a page break.
    for (int form : {kFormSource, kFormTranslation, kFormBlocks, kFormColumns}) {
        auto pages = AllPages(Settings(form, 1));
        ASSERT_GT(pages.size(), 2u) << form;
        std::map<int, std::string> printed;  // by font
        for (const auto& page : pages) {
            ASSERT_FALSE(page.texts.empty());
            for (const auto& t : page.texts) {
                EXPECT_GE(t.y, kArea.top);
                EXPECT_LE(t.y + (t.font == 1 ? 30 : 20), kArea.bottom) << form;
                if (t.text.size() > 1 || static_cast<unsigned char>(t.text[0]) >= 0x80)
                    printed[t.font] += t.text;
            }
        }
        if (form != kFormTranslation) {
            EXPECT_EQ("前" + longSource + "後", printed[0]) << form;
        }
        if (form != kFormSource) {
            EXPECT_EQ("\xC7\xB0" + longTranslation + "\xBA\xF3", printed[1]) << form;
        }
    }
}

// The stored forms 4 and 5 add the third pane as a third block or column.
TEST_F(PrintPagerTest, ThirdPaneAsBlockOrColumn) {
    Add("ab", "cd");
    document.sentences[0].thirdPane = "ef";
    auto blocks = AllPages(Settings(kFormBlocksThree), PageRect{100, 0, 500, 2000});
    ASSERT_EQ(1u, blocks.size());
    auto third = blocks[0].OfFont(kPrintThirdPaneFont);
    ASSERT_EQ(1u, third.size());
    EXPECT_EQ("ef", third[0].text);
    EXPECT_EQ(150, third[0].x);
    EXPECT_EQ(20 + 30, third[0].y);

    auto columns = AllPages(Settings(kFormColumnsThree), PageRect{100, 0, 500, 2000});
    ASSERT_EQ(1u, columns.size());
    // Columns of (400 - 50) / 3 - 10 = 106, each after two blanks of its font.
    EXPECT_EQ(150, columns[0].OfFont(kPrintSourceFont)[1].x);
    EXPECT_EQ(150 + 106 + 20, columns[0].OfFont(kPrintTranslationFont)[0].x);
    EXPECT_EQ(150 + 2 * (106 + 20), columns[0].OfFont(kPrintThirdPaneFont)[0].x);
    EXPECT_EQ(0, columns[0].OfFont(kPrintThirdPaneFont)[0].y);
}

// The header line is 24 high and its rule 6 below it, and the body starts 48 below the area top;
// the footer mirrors this. The centred page number is 10 wide, so it sits at left + (400 - 10) /
// 2.
TEST_F(PrintPagerTest, HeaderAndFooterFrameTheBody) {
    Add("ab", "cd");
    PrintJobSettings settings = Settings(kFormSource);
    settings.header = "&[ﾌｧｲﾙ名]";
    settings.footer = "&[ﾍﾟｰｼﾞ番号]&[中央]";
    settings.fields.fileName = "doc.wxb";
    CPrintJob job(document, fonts, settings, kArea);
    EXPECT_EQ(kArea.top + 48, job.BodyTop());
    EXPECT_EQ(kArea.bottom - 48, job.BodyBottom());
    CRecordingCanvas canvas;
    ASSERT_TRUE(job.PrintPage(1, &canvas));
    auto headers = canvas.OfFont(kPrintHeaderFont);
    ASSERT_EQ(2u, headers.size());
    EXPECT_EQ("doc.wxb", headers[0].text);
    EXPECT_EQ(kArea.left, headers[0].x);
    EXPECT_EQ(kArea.top, headers[0].y);
    EXPECT_EQ("1", headers[1].text);
    EXPECT_EQ(kArea.left + (400 - 10) / 2, headers[1].x);
    EXPECT_EQ(kArea.bottom - 24, headers[1].y);
    ASSERT_EQ(2u, canvas.rules.size());
    EXPECT_EQ(kArea.top + 24 + 6, canvas.rules[0].y);
    EXPECT_EQ(kArea.bottom - 24 - 6, canvas.rules[1].y);
    EXPECT_EQ(kArea.left, canvas.rules[0].left);
    EXPECT_EQ(kArea.right, canvas.rules[0].right);
    EXPECT_EQ(job.BodyTop(), canvas.OfFont(kPrintSourceFont)[0].y);
}

// Turns one-based sentence numbers, in either order, into a zero-based half-open range clamped to
// the count. 30 to 40 of 20 gives the empty range 20 to 20, and 3 to 3 gives 2 to 3.
TEST_F(PrintPagerTest, SentenceNumbersInEitherOrderAndBeyondTheEnd) {
    struct Case {
        int first, second, count, from, to;
    } cases[] = {{5, 10, 20, 4, 10}, {10, 5, 20, 4, 10}, {1, 99999, 20, 0, 20}, {30, 40, 20, 20, 20}, {3, 3, 20, 2, 3}};
    for (const Case& c : cases) {
        SentenceOrder order = OrderOfNumbers(c.first, c.second, c.count);
        EXPECT_EQ(c.from, order.from) << c.first << "-" << c.second;
        EXPECT_EQ(c.to, order.to) << c.first << "-" << c.second;
    }
}

// Numbers 8 and 9 of five sentences give an empty range, yet one page still prints with only the
// header and footer texts.
TEST_F(PrintPagerTest, EmptyRangePrintsOnePageWithHeaderAndFooterOnly) {
    for (int i = 0; i < 5; ++i)
        Add("ab", "cd");
    PrintJobSettings settings = Settings(kFormBlocks);
    settings.order = OrderOfNumbers(8, 9, document.SentenceCount());
    settings.header = "head";
    settings.footer = "&[ﾍﾟｰｼﾞ番号]";
    auto pages = AllPages(settings);
    ASSERT_EQ(1u, pages.size());
    ASSERT_EQ(2u, pages[0].texts.size());
    EXPECT_EQ(kPrintHeaderFont, pages[0].texts[0].font);
    EXPECT_EQ(kPrintHeaderFont, pages[0].texts[1].font);
}

// Source-font texts at the left edge are the sentence numbers. Marked sentences 2 and 5 print as 3
// and 6, so numbers keep their place in the whole document.
TEST_F(PrintPagerTest, RangeAndMarkedSentencesOnly) {
    for (int i = 0; i < 8; ++i)
        Add("s", "t");
    document.sentences[2].marked = document.sentences[5].marked = true;
    auto numbersOf = [&](PrintJobSettings settings) {
        std::string numbers;
        for (const auto& page : AllPages(settings))
            for (const auto& t : page.OfFont(kPrintSourceFont))
                if (t.x == kArea.left)
                    numbers += t.text;
        return numbers;
    };
    PrintJobSettings range = Settings(kFormColumns);
    range.order = OrderOfNumbers(4, 7, 8);
    EXPECT_EQ("4567", numbersOf(range));
    PrintJobSettings marked = Settings(kFormBlocks);
    marked.order.marked = true;
    EXPECT_EQ("36", numbersOf(marked));
}

// Printing page 3 first must give the same page as in order. A page past the end returns false
// even with no canvas. A block of 20 + 30 in a 200-high body puts four sentences on each page, so
// sentence 8 falls on page 8 / 4 + 1 = 3.
TEST_F(PrintPagerTest, PagesOutOfOrderAndThePageOfASentence) {
    for (int i = 0; i < 40; ++i)
        Add("sentence", "translation");
    PrintJobSettings settings = Settings(kFormBlocks, 0);
    std::vector<CRecordingCanvas> inOrder = AllPages(settings);
    ASSERT_GT(inOrder.size(), 4u);

    CPrintJob job(document, fonts, settings, kArea);
    CRecordingCanvas third;
    ASSERT_TRUE(job.PrintPage(3, &third));  // pages 1 and 2 laid out first, undrawn
    EXPECT_EQ(inOrder[2].texts.size(), third.texts.size());
    EXPECT_EQ(inOrder[2].texts[0].text, third.texts[0].text);
    EXPECT_FALSE(job.PrintPage(static_cast<int>(inOrder.size()) + 1, nullptr));
    EXPECT_EQ(static_cast<int>(inOrder.size()), job.CountPages());
    // Blocks of 20 + 30 in a body of 200: four sentences a page.
    EXPECT_EQ(1, job.PageOfSentence(0));
    EXPECT_EQ(3, job.PageOfSentence(8));
    EXPECT_EQ(3, job.PageOfSentence(11));
    EXPECT_EQ(10, job.PageOfSentence(39));
}

// PageOfSentence gives the page where a sentence starts, not where it ends.
TEST_F(PrintPagerTest, PageOfASentenceThatBeganOnThePageBefore) {
    Add("a", "b");
    std::string longSource;
    for (int i = 0; i < 100; ++i)
        longSource += "日本";
    Add(longSource, "c");
    Add("d", "e");
    CPrintJob job(document, fonts, Settings(kFormBlocks, 0), kArea);
    ASSERT_EQ(2, job.CountPages());  // page 2 starts inside sentence 2
    EXPECT_EQ(1, job.PageOfSentence(1));  // it starts on page 1 and runs on
    EXPECT_EQ(2, job.PageOfSentence(2));
}

}  // namespace
