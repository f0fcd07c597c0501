// The view's print hooks drawing pages on enhanced metafiles (no printer needed), and the print
// preview window driven by its commands.
#include "PreviewWindow.h"
#include "PrintDialog.h"
#include "ViewTestFixture.h"
#include "resource.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// One text output record: its string and its reference point, in the metafile's logical units.
struct MetafileText {
    std::wstring text;
    int x, y;
};

// Texts are kept in drawing order, so front() is the first text drawn. Has needs an exact match,
// while Find returns the first text that contains the string.
struct MetafileRecords {
    std::vector<MetafileText> texts;
    std::vector<POINT> lineEnds;

    bool Has(const std::wstring& text) const {
        for (const auto& t : texts)
            if (t.text == text)
                return true;
        return false;
    }
    const MetafileText* Find(const std::wstring& text) const {
        for (const auto& t : texts)
            if (t.text.find(text) != std::wstring::npos)
                return &t;
        return nullptr;
    }
};

// EnumEnhMetaFile calls this for every record, with data pointing to the MetafileRecords. The
// string lies offString bytes from the record's start and is nChars units long. Only text and
// LineTo records are kept, and returning 1 goes on to the next record.
int CALLBACK CollectRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    auto* records = reinterpret_cast<MetafileRecords*>(data);
    if (record->iType == EMR_EXTTEXTOUTW) {
        auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const wchar_t* chars =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
        records->texts.push_back({std::wstring(chars, text->emrtext.nChars), static_cast<int>(text->emrtext.ptlReference.x),
                                  static_cast<int>(text->emrtext.ptlReference.y)});
    } else if (record->iType == EMR_LINETO) {
        auto* line = reinterpret_cast<const EMRLINETO*>(record);
        records->lineEnds.push_back({line->ptl.x, line->ptl.y});
    }
    return 1;
}

// A dialog of this process with the title: other programs' print dialogs share the desktop.
HWND OwnMessageBox(const wchar_t* title) {
    HWND box = nullptr;
    // Each call searches after the previous match, so every top-level dialog with that title is
    // tried until one belongs to this process. The result is null when none does.
    while ((box = ::FindWindowExW(nullptr, box, L"#32770", title)) != nullptr) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(box, &process);
        if (process == ::GetCurrentProcessId())
            return box;
    }
    return nullptr;
}

// Presses OK in the message box titled "印刷" that the thread under test shows.
class MessageBoxAnswerer {
public:
    // Polls every 25 ms, at most 200 times, for the box. OK is posted rather than sent, so this
    // thread never blocks waiting on the thread that shows the box.
    MessageBoxAnswerer()
        : m_thread([this] {
              for (int i = 0; i < 200 && !m_stop; ++i) {
                  HWND box = OwnMessageBox(L"印刷");
                  if (box) {
                      wchar_t text[256] = {};
                      ::GetDlgItemTextW(box, 0xFFFF, text, 256);
                      message = text;
                      ::PostMessageW(box, WM_COMMAND, IDOK, 0);
                      return;
                  }
                  ::Sleep(25);
              }
          }) {}
    // Stops the polling and joins, so the thread never outlives the object.
    ~MessageBoxAnswerer() {
        m_stop = true;
        m_thread.join();
    }
    std::wstring message;

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class ViewPrintTest : public ViewFixture {
protected:
    // A display DC is the metafiles' reference device for every page drawn. The header names the
    // file and the footer carries the page number, centred; EachFormDrawsItsPartsInsideTheMargins
    // checks both.
    void SetUp() override {
        display = ::CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
        environment.pageSetup.header = "&[ﾌｧｲﾙ名]";
        environment.pageSetup.footer = "&[ﾍﾟｰｼﾞ番号]&[中央]";
    }
    void TearDown() override {
        ::DeleteDC(display);
        ViewFixture::TearDown();
    }

    // Every sentence holds the same pair, so Find matches any sentence's text.
    void OpenBilingual(int count) {
        std::vector<SentenceTexts> sentences(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            sentences[size_t(i)].japanese = "吾輩は猫である。";
            sentences[size_t(i)].chinese = "\xCE\xD2\xCA\xC7\xC3\xA8\xA1\xA3";  // 我是猫。in GB2312
        }
        OpenTexts(std::move(sentences));
    }

    // Page n of the job drawn on a metafile whose reference is the display; the job's page count.
    MetafileRecords PrintedPage(int page, int* pageCount = nullptr, bool* refused = nullptr) {
        // The hooks are called in order: begin, prepare the DC, print, end. refused is read right
        // after OnBeginPrinting. OnPrint is skipped when OnPrepareDC clears m_bContinuePrinting.
        // With a null DC, EnumEnhMetaFile only passes the records to CollectRecord.
        CPrintInfo info;
        info.m_bPreview = true;
        HDC meta = ::CreateEnhMetaFileW(display, nullptr, nullptr, nullptr);
        view->OnBeginPrinting(meta, info);
        if (refused)
            *refused = !info.m_bContinuePrinting;
        if (pageCount)
            *pageCount = static_cast<int>(info.GetMaxPage());
        info.m_nCurPage = static_cast<UINT>(page);
        view->OnPrepareDC(meta, &info);
        if (info.m_bContinuePrinting)
            view->OnPrint(meta, info);
        view->OnEndPrinting(meta, info);
        HENHMETAFILE metafile = ::CloseEnhMetaFile(meta);
        MetafileRecords records;
        RECT bounds = {0, 0, 100, 100};
        ::EnumEnhMetaFile(nullptr, metafile, CollectRecord, &records, &bounds);
        ::DeleteEnhMetaFile(metafile);
        return records;
    }

    // The page area of the display with 15 mm margins.
    RECT Area() const {
        // At 96 dpi the margin is 96 × 15 / 25.4 ≈ 56.7, cut to 56 pixels.
        int dpi = ::GetDeviceCaps(display, LOGPIXELSX);
        int margin = static_cast<int>(dpi * 15 / 25.4);
        return {margin, margin, ::GetDeviceCaps(display, HORZRES) - margin, ::GetDeviceCaps(display, VERTRES) - margin};
    }

    HDC display = nullptr;
};

TEST_F(ViewPrintTest, EachFormDrawsItsPartsInsideTheMargins) {
    OpenBilingual(3);
    const RECT area = Area();
    // Form 0 prints only the source, form 1 only the translation, and forms 2 and 3 both with
    // numbers. Form 2 stacks the translation under the source, and form 3 puts it beside the
    // source, more than 100 units to the right.
    for (int form = 0; form < 4; ++form) {
        environment.pageSetup.printForm = form;
        MetafileRecords page = PrintedPage(1);
        const MetafileText* source = page.Find(L"吾輩は猫である。");
        const MetafileText* translation = page.Find(L"我是猫。");
        EXPECT_EQ(form != 1, source != nullptr) << form;
        EXPECT_EQ(form != 0, translation != nullptr) << form;
        // Forms 2 and 3 number their sentences at the left edge.
        const MetafileText* number = nullptr;
        for (const auto& t : page.texts)
            if (t.text == L"3")
                number = &t;
        if (form >= 2) {
            ASSERT_NE(nullptr, number) << form;
            EXPECT_EQ(area.left, number->x);
            EXPECT_GT(source->x, number->x);
        }
        if (form == 2) {
            EXPECT_EQ(source->x, translation->x);
            EXPECT_GT(translation->y, source->y);
        }
        if (form == 3) {
            EXPECT_GT(translation->x, source->x + 100);
            EXPECT_EQ(source->y, translation->y);
        }
        for (const auto& t : page.texts) {
            EXPECT_GE(t.x, area.left) << form;
            EXPECT_GE(t.y, area.top) << form;
            EXPECT_LT(t.y, area.bottom) << form;
        }
        // The header's file name, the footer's centred page number, the two rules.
        const MetafileText* footer = &page.texts.front();
        for (const auto& t : page.texts)
            if (t.y > footer->y)
                footer = &t;
        EXPECT_EQ(L"1", footer->text);
        EXPECT_EQ(area.top, page.texts.front().y);
        EXPECT_EQ(document->Title(), page.texts.front().text);
        EXPECT_NEAR((area.left + area.right) / 2, footer->x, 10);
        EXPECT_EQ(2u, page.lineEnds.size());
    }
}

// Only marked sentences 1 and 4 print, numbered from 1 as "2" and "5". Single-character texts at
// the left edge are the sentence numbers.
TEST_F(ViewPrintTest, MarkedSentencesOnlyInSelectionMode) {
    OpenBilingual(6);
    environment.pageSetup.printForm = 2;
    view->SentenceMarks().Set(1, true);
    view->SentenceMarks().Set(4, true);
    PrintRequest request;
    request.selection = true;
    view->SetPrintRequest(request);
    MetafileRecords page = PrintedPage(1);
    std::wstring numbers;
    for (const auto& t : page.texts)
        if (t.text.size() == 1 && t.x == Area().left)
            numbers += t.text;
    EXPECT_EQ(L"25", numbers);
    // The request held for that job only.
    MetafileRecords next = PrintedPage(1);
    EXPECT_TRUE(next.Has(L"6"));
}

// The range starts past the last of the 5 sentences and runs backwards. The job still has one
// page, with just two texts: the header and the footer's "1".
TEST_F(ViewPrintTest, SentenceRangeBeyondTheLastSentencePrintsHeaderAndFooterOnly) {
    OpenBilingual(5);
    PrintRequest request;
    request.sentenceRange = true;
    request.firstNumber = 90;
    request.lastNumber = 80;
    view->SetPrintRequest(request);
    int pages = 0;
    MetafileRecords page = PrintedPage(1, &pages);
    EXPECT_EQ(1, pages);
    ASSERT_EQ(2u, page.texts.size());
    EXPECT_EQ(L"1", page.texts[1].text);
}

TEST_F(ViewPrintTest, MarginsLeavingTooLittleRoomEndTheJobWithTheMessage) {
    OpenBilingual(2);
    // The display is about 338 mm wide at 96 dpi: 150 + 150 leave less than 50 mm.
    environment.pageSetup.margins = {150, 150, 15, 15};
    bool refused = false;
    MetafileRecords page;
    std::wstring message;
    {
        // The answerer presses OK in the "印刷" box. Pump runs any messages left queued before the
        // answer is read, and the refused job draws no text.
        MessageBoxAnswerer answerer;
        page = PrintedPage(1, nullptr, &refused);
        Pump();
        message = answerer.message;
    }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(page.texts.empty());
    EXPECT_EQ(L"印刷領域がありません。\nﾍﾟｰｼﾞ設定で余白の値を修正してください。", message);
}

// The print commands are disabled while a run is under way. Stopping it and pumping ends the run
// and enables them again.
TEST_F(ViewPrintTest, PrintCommandsWaitWhileATranslationRuns) {
    OpenBilingual(3);
    const UINT commands[] = {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PAGE_FORMAT};
    for (UINT id : commands)
        EXPECT_TRUE(frame->IsCommandEnabled(id)) << id;
    // The test frame drops the run's request, so the run stays under way.
    ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, ID_TRANSLATE_ALL, 0);
    ASSERT_TRUE(view->IsTranslationRunning());
    for (UINT id : commands)
        EXPECT_FALSE(frame->IsCommandEnabled(id)) << id;
    ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, ID_TRANSLATE_STOP, 0);
    Pump();
    EXPECT_FALSE(view->IsTranslationRunning());
    EXPECT_TRUE(frame->IsCommandEnabled(ID_FILE_PRINT));
}

TEST_F(ViewPrintTest, PreviewStartsAtThePageOfTheTopSentence) {
    // 400 sentences in form 3, scrolled to sentence 200. A top sentence above 20 makes sure its
    // page is not the first.
    OpenBilingual(400);
    environment.pageSetup.printForm = 3;
    view->EnsureVisible(200);
    Paint();
    const int top = view->Rows().TopSentence();
    ASSERT_GT(top, 20);

    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = true;
    info->m_pPD->m_pd.hDC = ::CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    struct Seen {
        UINT firstPage = 0, afterNext = 0, afterPrevious = 0, maxPage = 0;
        bool frameEnabled = true;
        int pagesShown = 0;
        HWND frame = nullptr;
    } seen;
    seen.frame = frame->GetSafeHwnd();
    // The timer callback is a captureless lambda passed as a TIMERPROC, so it reaches the test's
    // state only through this static pointer.
    static Seen* current;
    current = &seen;
    // The preview runs its own loop: a timer drives it from inside.
    UINT_PTR timer = ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        HWND hwnd = ::FindWindowW(CPreviewWindow::kClassName, nullptr);
        auto* preview = static_cast<CPreviewWindow*>(CWindow::FromHandle(hwnd));
        if (!preview)
            return;
        ::KillTimer(nullptr, id);
        current->firstPage = preview->CurrentPage();
        current->frameEnabled = ::IsWindowEnabled(current->frame) != FALSE;
        ::SendMessageW(hwnd, WM_COMMAND, ID_PREVIEW_NEXT, 0);
        current->afterNext = preview->CurrentPage();
        ::SendMessageW(hwnd, WM_KEYDOWN, VK_PRIOR, 0);
        ::SendMessageW(hwnd, WM_KEYDOWN, VK_PRIOR, 0);
        current->afterPrevious = preview->CurrentPage();
        ::SendMessageW(hwnd, WM_COMMAND, ID_PREVIEW_NUMPAGE, 0);
        current->pagesShown = preview->PagesShown();
        ::UpdateWindow(hwnd);
        ::SendMessageW(hwnd, WM_COMMAND, ID_PREVIEW_CLOSE, 0);
    });
    RunPrintPreview(*view, std::move(info));
    ::KillTimer(nullptr, timer);

    // Read while the preview is open, the frame is disabled. After RunPrintPreview returns, it is
    // enabled again and the print job is gone.
    EXPECT_FALSE(seen.frameEnabled);  // nothing can be edited while the preview is open
    EXPECT_TRUE(::IsWindowEnabled(frame->GetSafeHwnd()));
    EXPECT_GT(seen.firstPage, 1u);
    EXPECT_EQ(seen.firstPage + 1, seen.afterNext);
    EXPECT_EQ(seen.firstPage - 1, seen.afterPrevious);
    EXPECT_EQ(2, seen.pagesShown);
    EXPECT_EQ(nullptr, view->PrintJob());

    // The page it opened at holds the top sentence's number at its start or before.
    int pages = 0;
    // Numbers print from 1, so the top sentence shows as top + 1 on the page the preview opened
    // at.
    MetafileRecords page = PrintedPage(static_cast<int>(seen.firstPage), &pages);
    bool found = false;
    for (const auto& t : page.texts)
        found = found || t.text == std::to_wstring(top + 1);
    EXPECT_TRUE(found);
}

// Print in the preview closes it and hands the print command to the frame.
TEST_F(ViewPrintTest, PrintFromPreviewClosesItAndAsksTheFrameToPrint) {
    OpenBilingual(5);
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = true;
    info->m_pPD->m_pd.hDC = ::CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    UINT_PTR timer = ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        HWND hwnd = ::FindWindowW(CPreviewWindow::kClassName, nullptr);
        if (!hwnd)
            return;
        ::KillTimer(nullptr, id);
        ::SendMessageW(hwnd, WM_COMMAND, ID_PREVIEW_PRINT, 0);
    });
    RunPrintPreview(*view, std::move(info));
    ::KillTimer(nullptr, timer);
    // Taken off the queue unanswered: without the print dialog's printer it would wait for a user.
    MSG msg = {};
    // Only WM_COMMAND messages posted to the frame are taken. The print request must be among them
    // and the preview window must be gone.
    ASSERT_TRUE(::PeekMessageW(&msg, frame->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(static_cast<WPARAM>(ID_FILE_PRINT), msg.wParam);
    EXPECT_EQ(nullptr, ::FindWindowW(CPreviewWindow::kClassName, nullptr));
    EXPECT_TRUE(::IsWindowEnabled(frame->GetSafeHwnd()));
}

}  // namespace
