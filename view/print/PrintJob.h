// One print job's pages: the page-start table, header and footer, and the body of each page.
#pragma once

#include "PageArea.h"
#include "PageTemplate.h"
#include "PrintPager.h"

#include <string>
#include <vector>

struct PrintJobSettings {
    int form = kFormBlocks;
    int lineSpace = 2;
    std::string header, footer;  // templates, Shift-JIS
    SentenceOrder order;
    TemplateFields fields;       // file name and the job's start time; the page is set per page
};

class CPrintJob {
public:
    // fonts: kPrintFontCount measurers (the third pane's may be null for forms 0 to 3).
    CPrintJob(const CPrintSource& source, CPrintFontMeasurer* const* fonts, PrintJobSettings settings,
              const PageRect& area);

    // Draws page n (1-based) on the canvas, or lays it out only when canvas is null. Pages
    // before it not yet laid out are laid out first. False when the job has no page n.
    bool PrintPage(int page, CPageCanvas* canvas);
    // Lays out the pages up to n without drawing; false when the job has no page n.
    bool ReachPage(int page);
    // Lays out every page; the job's page count.
    int CountPages();
    // The first page that holds the sentence (after CountPages), 1 when none does.
    int PageOfSentence(int sentence) const;
    // Pages laid out so far, and whether the last of them is the job's last.
    int KnownPages() const { return static_cast<int>(m_pageStarts.size()); }
    bool AllPagesKnown() const { return m_complete; }
    const PrintPosition& PageStart(int page) const { return m_pageStarts[size_t(page - 1)]; }

    // The body's bounds after the header and footer of the settings.
    int BodyTop() const { return m_bodyTop; }
    int BodyBottom() const { return m_bodyBottom; }

private:
    void DrawHeaderFooter(int page, CPageCanvas& canvas);
    void DrawTemplateLine(const std::string& pattern, int page, int y, CPageCanvas& canvas);

    CPrintPager m_pager;
    CPrintFontMeasurer* m_headerFont;
    PrintJobSettings m_settings;
    PageRect m_area;
    int m_bodyTop;
    int m_bodyBottom;
    std::vector<PrintPosition> m_pageStarts;
    bool m_complete = false;
};
