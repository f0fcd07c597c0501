// One print job of the view: printer fonts made from the view's screen fonts, the document's
// sentences as the job's texts, and the pages laid out over them.
#pragma once

#include "GdiHandles.h"
#include "PageSetupValues.h"
#include "PrintGdi.h"
#include "PrintJob.h"

#include <windows.h>

#include <memory>
#include <string>

class CWXBView;

// What the print dialog asked for this job.
struct PrintRequest {
    bool sentenceRange = false;  // the sentence-number radio
    int firstNumber = 1, lastNumber = 1;
    bool selection = false;      // the marked sentences only
};

class CViewPrintJob : private CPrintSource {
public:
    // printer: the DC the job measures on (the printer's, or a metafile's on the printer).
    CViewPrintJob(CWXBView& view, HDC printer, const PrintRequest& request, const PageSetupValues& setup,
                  const TemplateFields& fields);
    // False when the margins leave less than 50 x 30 mm.
    bool HasArea() const { return m_hasArea; }
    CPrintJob& Pages() { return *m_pages; }
    // Draws page n on dc (laying out the pages before it first); false when there is none.
    bool DrawPage(int page, HDC dc);

private:
    int SentenceCount() const override;
    std::string_view Text(int sentence, int part) const override;
    std::string Separator(int sentence, int part) const override;
    int NextMarked(int sentence) const override;

    void MakeFonts(HDC printer);
    HFONT MakePrinterFont(int pane, HDC printer, int screenDpi);

    CWXBView& m_view;
    FontHandle m_fontHandles[kPrintFontCount];
    std::unique_ptr<CGdiPrintFont> m_fonts[kPrintFontCount];
    std::unique_ptr<CPrintJob> m_pages;
    bool m_hasArea = false;
    int m_languages[3] = {};  // the language of each part: 0 Japanese, 1 Chinese
};

// The printer's page as print layout sees it.
PrinterGeometry GeometryOfPrinter(HDC dc);
