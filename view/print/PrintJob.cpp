// Pages of a print job, laid out in order and remembered by where each starts.
#include "PrintJob.h"

// CPrintJob drives a CPrintPager page by page and keeps m_pageStarts, the position where each
// laid-out page begins, so any page can be laid out again from its start. Pages are found in
// order: laying out the last known page either marks the job complete or appends the next page's
// start. ReachPage and CountPages repeat this without a canvas. A header or footer each takes two
// header-font lines off the body and is expanded per page with that page's number.
CPrintJob::CPrintJob(const CPrintSource& source, CPrintFontMeasurer* const* fonts, PrintJobSettings settings,
                     const PageRect& area)
    : m_pager(source, fonts, settings.form, settings.lineSpace, settings.order),
      m_headerFont(fonts[kPrintHeaderFont]),
      m_settings(std::move(settings)),
      m_area(area),
      m_bodyTop(area.top),
      m_bodyBottom(area.bottom) {
    const int h = m_headerFont->LineHeight();
    if (!m_settings.header.empty())
        m_bodyTop = area.top + 2 * h;
    if (!m_settings.footer.empty())
        m_bodyBottom = area.bottom - 2 * h;
    m_pageStarts.push_back(m_pager.FirstPosition());
}

bool CPrintJob::ReachPage(int page) {
    if (page < 1)
        return false;
    // Each pass lays out the last known page, which adds the next start unless it was the last.
    while (KnownPages() < page) {
        // Once complete, no page exists beyond the table.
        if (m_complete)
            return false;
        PrintPage(KnownPages(), nullptr);
    }
    return true;
}

bool CPrintJob::PrintPage(int page, CPageCanvas* canvas) {
    // Pages before it are laid out without drawing, as far as the job goes.
    if (!ReachPage(page))
        return false;
    if (canvas)
        DrawHeaderFooter(page, *canvas);
    bool done = false;
    // next is where the following page begins, and done tells that the sentences ran out.
    PrintPosition next = m_pager.LayoutBody(m_pageStarts[size_t(page - 1)], m_area.left, m_area.right, m_bodyTop,
                                            m_bodyBottom, canvas, done);
    // Only the last known page extends the table; drawing an earlier page again leaves the table
    // as it is.
    if (page == KnownPages()) {
        if (done)
            m_complete = true;
        else
            m_pageStarts.push_back(next);
    }
    return true;
}

int CPrintJob::CountPages() {
    while (!m_complete)
        PrintPage(KnownPages(), nullptr);
    return KnownPages();
}

int CPrintJob::PageOfSentence(int sentence) const {
    // The last page that starts before the sentence or right at its beginning.
    const int firstPart = m_pager.Form() == kFormTranslation ? 1 : 0;
    int page = 1;
    for (size_t i = 0; i < m_pageStarts.size(); ++i) {
        const PrintPosition& start = m_pageStarts[i];
        const bool atBeginning = start.part == firstPart && start.offset[0] == 0 && start.offset[1] == 0 &&
                                 start.offset[2] == 0;
        // Starts rise through the document, so the scan stops at the first start past the sentence
        // or inside it. With starts at sentence 0, sentence 4 and partway into sentence 4,
        // sentence 4 gives page 2.
        if (start.sentence < 0 || start.sentence > sentence || (start.sentence == sentence && !atBeginning))
            break;
        page = static_cast<int>(i) + 1;
    }
    return page;
}

void CPrintJob::DrawHeaderFooter(int page, CPageCanvas& canvas) {
    const int h = m_headerFont->LineHeight();
    if (!m_settings.header.empty()) {
        DrawTemplateLine(m_settings.header, page, m_area.top, canvas);
        // The rule sits a quarter line below the header text; the footer's rule mirrors it above
        // the footer.
        canvas.DrawRule(m_area.left, m_area.right, m_area.top + h + h / 4);
    }
    if (!m_settings.footer.empty()) {
        DrawTemplateLine(m_settings.footer, page, m_area.bottom - h, canvas);
        canvas.DrawRule(m_area.left, m_area.right, m_area.bottom - h - h / 4);
    }
}

void CPrintJob::DrawTemplateLine(const std::string& pattern, int page, int y, CPageCanvas& canvas) {
    TemplateFields fields = m_settings.fields;
    fields.page = page;
    ExpandedTemplate line = ExpandTemplate(pattern, fields);
    // An empty expansion draws no text, though DrawHeaderFooter still draws the rule.
    if (line.text.empty())
        return;
    const int width = m_area.Width();
    const int textWidth = m_headerFont->TextWidth(line.text);
    int x = m_area.left;
    if (line.alignment == LineAlignment::Centre)
        x = m_area.left + (width - textWidth) / 2;
    else if (line.alignment == LineAlignment::Right)
        x = m_area.left + width - textWidth;
    canvas.DrawText(kPrintHeaderFont, x, y, line.text);
}
