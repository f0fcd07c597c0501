// The view's print job: fonts, texts and pages.
#include "ViewPrintJob.h"

#include "CodePages.h"
#include "HanvellText.h"
#include "WXBDocData.h"
#include "WXBView.h"

// Collects the resolution, the sheet's size and the printable area's size and offset, all in
// device pixels, for ComputePageArea to place the margins on.
PrinterGeometry GeometryOfPrinter(HDC dc) {
    PrinterGeometry g;
    g.dpiX = ::GetDeviceCaps(dc, LOGPIXELSX);
    g.dpiY = ::GetDeviceCaps(dc, LOGPIXELSY);
    g.offsetX = ::GetDeviceCaps(dc, PHYSICALOFFSETX);
    g.offsetY = ::GetDeviceCaps(dc, PHYSICALOFFSETY);
    g.physicalWidth = ::GetDeviceCaps(dc, PHYSICALWIDTH);
    g.physicalHeight = ::GetDeviceCaps(dc, PHYSICALHEIGHT);
    g.printableWidth = ::GetDeviceCaps(dc, HORZRES);
    g.printableHeight = ::GetDeviceCaps(dc, VERTRES);
    // A display or its metafile has no paper: its whole surface is the sheet.
    if (g.physicalWidth <= 0 || g.physicalHeight <= 0) {
        g.physicalWidth = g.printableWidth;
        g.physicalHeight = g.printableHeight;
        g.offsetX = g.offsetY = 0;
    }
    return g;
}

CViewPrintJob::CViewPrintJob(CWXBView& view, HDC printer, const PrintRequest& request, const PageSetupValues& setup,
                             const TemplateFields& fields)
    : m_view(view) {
    // Part 0 is the source and part 1 its translation, so a Chinese source (1) gives {1, 0, ...};
    // 1 - source only works for a source of 0 or 1. Part 2 follows the third pane's code page:
    // Japanese gives 0, anything else 1.
    const int source = view.SourceLanguage();
    m_languages[0] = source;
    m_languages[1] = 1 - source;
    m_languages[2] = view.ShowingOf(2).codePage == kCodePageJapanese ? 0 : 1;
    MakeFonts(printer);

    PrintJobSettings settings;
    settings.form = setup.printForm;
    settings.lineSpace = setup.lineSpace;
    settings.header = setup.header;
    settings.footer = setup.footer;
    settings.fields = fields;
    // The count is taken once here, and the order is chosen as follows: a selection prints the
    // marked sentences through NextMarked; a number range goes through OrderOfNumbers; otherwise
    // the order runs from 0 up to the count.
    const int count = SentenceCount();
    if (request.selection) {
        settings.order.marked = true;
    } else if (request.sentenceRange) {
        settings.order = OrderOfNumbers(request.firstNumber, request.lastNumber, count);
    } else {
        settings.order.from = 0;
        settings.order.to = count;
    }

    PageRect area;
    // When ComputePageArea fails, m_pages is still built, and HasArea reports the failure.
    m_hasArea = ComputePageArea(GeometryOfPrinter(printer), setup.margins, area);
    // Members are destroyed in reverse order of declaration, so m_pages goes before m_fonts, and
    // m_fonts goes before the HFONTs in m_fontHandles that it draws with.
    CPrintFontMeasurer* measurers[kPrintFontCount];
    for (int i = 0; i < kPrintFontCount; ++i)
        measurers[i] = m_fonts[i].get();
    // The base is private, so only code inside the class can make this cast; the job's text,
    // separator and marked-sentence queries come back to the overrides below.
    m_pages = std::make_unique<CPrintJob>(static_cast<const CPrintSource&>(*this), measurers, std::move(settings), area);
}

// Takes the view's LOGFONT for the pane's font slot and rescales its height from screen to printer
// resolution. lfWidth 0 lets GDI choose the width for that height. The caller owns the returned
// HFONT.
HFONT CViewPrintJob::MakePrinterFont(int pane, HDC printer, int screenDpi) {
    LOGFONTW font = m_view.Fonts().LogFont(m_view.ShowingOf(pane).fontSlot);
    font.lfHeight = PrinterFontHeight(font.lfHeight, screenDpi, ::GetDeviceCaps(printer, LOGPIXELSY));
    font.lfWidth = 0;
    return ::CreateFontIndirectW(&font);
}

// The screen's vertical DPI is read once and its DC released at once; each pane font is scaled
// from it.
void CViewPrintJob::MakeFonts(HDC printer) {
    HDC screen = ::GetDC(nullptr);
    const int screenDpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // Slots 0 to 2 hold the three panes' fonts, each measured with its pane's code page.
    for (int pane = 0; pane < 3; ++pane) {
        m_fontHandles[pane].reset(MakePrinterFont(pane, printer, screenDpi));
        m_fonts[pane] = std::make_unique<CGdiPrintFont>(printer, m_fontHandles[pane].get(), m_view.ShowingOf(pane).codePage);
    }
    // Header and footer: 11 points, the default character set and face.
    LOGFONTW header = {};
    // A negative height asks for the character height. At 600 dpi, MulDiv(11, 600, 72) rounds
    // 91.67 to 92, so lfHeight is -92.
    header.lfHeight = -::MulDiv(11, ::GetDeviceCaps(printer, LOGPIXELSY), 72);
    header.lfWeight = FW_NORMAL;
    header.lfCharSet = DEFAULT_CHARSET;
    m_fontHandles[kPrintHeaderFont].reset(::CreateFontIndirectW(&header));
    m_fonts[kPrintHeaderFont] =
        std::make_unique<CGdiPrintFont>(printer, m_fontHandles[kPrintHeaderFont].get(), kCodePageJapanese);
}

// The canvas needs the GDI fonts themselves rather than their measurer base, and it lives only for
// this page.
bool CViewPrintJob::DrawPage(int page, HDC dc) {
    CGdiPrintFont* fonts[kPrintFontCount];
    for (int i = 0; i < kPrintFontCount; ++i)
        fonts[i] = m_fonts[i].get();
    CGdiPageCanvas canvas(dc, fonts);
    return m_pages->PrintPage(page, &canvas);
}

// With no document data there are no sentences to print.
int CViewPrintJob::SentenceCount() const {
    CWXBDocData* data = m_view.DocumentData();
    return data ? data->SentenceCount() : 0;
}

std::string_view CViewPrintJob::Text(int sentence, int part) const { return m_view.PaneText(sentence, part); }

// The third part (2) never gets a separator. A separator already in the wanted language, or an
// empty one, is returned as stored. Japanese to Chinese goes through SimplifiedHanvellTextToGb,
// then to traditional bytes when the view shows the traditional script.
std::string CViewPrintJob::Separator(int sentence, int part) const {
    CWXBDocData* data = m_view.DocumentData();
    if (!data || part > 1)
        return {};
    std::string separator(data->Separator(sentence));
    const int stored = m_languages[0];  // separators are kept in the source's code page
    const int wanted = m_languages[part];
    if (stored == wanted || separator.empty())
        return separator;
    const bool traditional = m_view.ChineseScript() == 1;
    if (wanted == 1) {
        std::string converted = SimplifiedHanvellTextToGb(separator);
        if (traditional)
            m_view.Environment().ConvertChineseBytes(converted, true);
        return converted;
    }
    // Chinese to Japanese: only the full-width blank needs a Shift-JIS form.
    const unsigned codePage = traditional ? kCodePageTraditional : kCodePageSimplified;
    const unsigned char blankTrail = traditional ? 0x40 : 0xA1;
    std::string converted;
    // The loop walks whole characters: a lead byte and its trail are handled as a pair, so a trail
    // byte is never taken for a lead. For example, under the simplified code page "\xA1\xA1"
    // becomes "\x81\x40". A lead byte in the last position is copied alone.
    for (size_t i = 0; i < separator.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(separator[i]);
        if (IsLeadByte(codePage, c) && i + 1 < separator.size()) {
            if (c == 0xA1 && static_cast<unsigned char>(separator[i + 1]) == blankTrail)
                converted += "\x81\x40";
            else
                converted.append(separator, i, 2);
            ++i;
        } else {
            converted += separator[i];
        }
    }
    return converted;
}

// Locked sentences are skipped even when marked. Passing -1 finds the first such sentence; -1 is
// returned when none is left.
int CViewPrintJob::NextMarked(int sentence) const {
    const int count = SentenceCount();
    for (int i = sentence + 1; i < count; ++i)
        if (m_view.IsMarked(i) && !m_view.IsLocked(i))
            return i;
    return -1;
}
