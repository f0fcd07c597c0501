// A real Japanese-Chinese document printed in each print form through the print dialog to the
// PDF printer; the pages are rasterised and their ink checked against the margins and the form.
#include "RunningEditor.h"
#include "TopWindows.h"

#include <gtest/gtest.h>

#include <winspool.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The tests drive the editor by these command numbers and dialog control identifiers alone.
const UINT kPrintCommand = 0xE107;
const UINT kTranslateAllCommand = 32774;
const int kSentenceRangeRadio = 1257;
const int kSentenceFromEdit = 1206;
const int kSentenceToEdit = 1205;
// Margins of the test: tall ones make several pages of the short sample.
const int kSideMargin = 15, kTopMargin = 90, kBottomMargin = 90;
// Resolution pdftoppm renders at; the margin checks convert millimetres to pixels at this rate.
const int kRasterDpi = 75;

// The first EnumPrinters call passes no buffer and only reports the size needed; the second fills
// level 4 entries, and a printer named exactly "PDF" lets the tests run.
bool HasPdfPrinter() {
    DWORD needed = 0, count = 0;
    ::EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &count);
    // The extra byte keeps the buffer non-empty, so data() is not null even when needed is 0.
    std::vector<BYTE> buffer(needed + 1);
    if (!::EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, buffer.data(), needed, &needed, &count))
        return false;
    auto* printers = reinterpret_cast<PRINTER_INFO_4W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        if (std::wstring(printers[i].pPrinterName) == L"PDF")
            return true;
    return false;
}

// An unset variable leaves the buffer zeroed, so the result is empty, which SetUp turns into a
// skip.
std::wstring UnixEnvironment(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    ::GetEnvironmentVariableW(name, value, MAX_PATH);
    return value;
}

// Relies on drive Z: reaching the Unix root, e.g. "/tmp/a.pdf" becomes "Z:\tmp\a.pdf".
std::wstring WindowsPathOf(const std::wstring& unixPath) {
    std::wstring path = L"Z:" + unixPath;
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

// Returns bare names, without the folder, in the order FindFirstFileW/FindNextFileW yield them; a
// missing folder or no match gives an empty list.
std::vector<std::wstring> FilesIn(const std::wstring& folder, const std::wstring& pattern) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((folder + L"\\" + pattern).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (::FindNextFileW(find, &found));
    ::FindClose(find);
    return names;
}

// Returns -1 when the attributes cannot be read, e.g. the file is gone; otherwise the two 32-bit
// halves joined.
long long FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// A PDF that appeared in the folder since `before`, once its size has settled.
std::wstring WaitForNewPdf(const std::wstring& folder, const std::vector<std::wstring>& before) {
    // Up to 600 rounds; each new file is sampled twice, 500 ms apart, and taken only when its size
    // is positive and unchanged, so a PDF still being written is passed over until it settles;
    // after the rounds the empty string is returned.
    for (int i = 0; i < 600; ++i) {
        for (const auto& name : FilesIn(folder, L"*.pdf")) {
            bool old = false;
            // A name is new only when it is absent from the snapshot taken before printing.
            for (const auto& b : before)
                old = old || b == name;
            if (old)
                continue;
            std::wstring path = folder + L"\\" + name;
            long long size = FileSize(path);
            ::Sleep(500);
            if (size > 0 && size == FileSize(path))
                return name;
        }
        ::Sleep(100);
    }
    return L"";
}

// One rasterised page in grey levels.
struct GreyPage {
    // Size in pixels; pixels holds one byte per pixel, row after row, 0 for black and 255 for
    // white.
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;

    // Darker than mid-grey counts as ink; x and y must lie inside the page.
    bool Ink(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)] < 128; }
    // The bounding box of the ink; empty (right < left) on a blank page.
    RECT InkBounds() const {
        // Starting with left and top at the far edges and right and bottom at -1 lets any ink
        // pixel move them; e.g. ink at (10, 5) and (40, 80) gives left 10, top 5, right 40, bottom
        // 80, with right and bottom inclusive.
        RECT r = {width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Ink(x, y)) {
                    r.left = std::min<LONG>(r.left, x);
                    r.right = std::max<LONG>(r.right, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.bottom = std::max<LONG>(r.bottom, y);
                }
        return r;
    }
    // Counts ink in columns left up to, but not including, right.
    int InkInRow(int y, int left, int right) const {
        int count = 0;
        for (int x = left; x < right; ++x)
            count += Ink(x, y);
        return count;
    }
};

// Reads a binary greymap (P5) of pdftoppm.
bool ReadGreymap(const std::wstring& path, GreyPage& page) {
    // Opened in binary mode so the raw pixel bytes are read unchanged.
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file)
        return false;
    int maxValue = 0;
    // The header is "P5 width height maxval"; the spaces in the format skip any whitespace, the
    // single byte after maxval is consumed by fgetc, and only maxval 255 is accepted, matching one
    // byte per pixel.
    bool ok = std::fscanf(file, "P5 %d %d %d", &page.width, &page.height, &maxValue) == 3 && maxValue == 255 &&
              std::fgetc(file) != EOF;
    if (ok) {
        page.pixels.resize(size_t(page.width) * size_t(page.height));
        // A short read returns false; the file is closed on every path once opened.
        ok = std::fread(page.pixels.data(), 1, page.pixels.size(), file) == page.pixels.size();
    }
    std::fclose(file);
    return ok;
}

// Rasterises the PDF with the system's pdftoppm into greymaps beside a marker file.
std::vector<GreyPage> Rasterise(const std::wstring& unixPdf, const std::wstring& unixPrefix) {
    // The marker is deleted first so one left by an earlier run cannot end the wait early.
    const std::wstring done = unixPrefix + L".done";
    ::DeleteFileW(WindowsPathOf(done).c_str());
    // The script removes earlier page images of this prefix, renders the PDF in grey at kRasterDpi
    // as prefix-N.pgm files, then touches the marker; the paths are narrowed one character at a
    // time, so only ASCII paths survive.
    std::wstring script = unixPrefix + L".sh";
    FILE* file = _wfopen(WindowsPathOf(script).c_str(), L"wb");
    if (!file)
        return {};
    std::string command = "rm -f '" + std::string(unixPrefix.begin(), unixPrefix.end()) + "'-*.pgm\npdftoppm -gray -r " +
                          std::to_string(kRasterDpi) + " '" + std::string(unixPdf.begin(), unixPdf.end()) + "' '" +
                          std::string(unixPrefix.begin(), unixPrefix.end()) + "'\ntouch '" +
                          std::string(done.begin(), done.end()) + "'\n";
    std::fputs(command.c_str(), file);
    std::fclose(file);
    // The paths hold no blanks: start passes quotes on as they stand.
    std::wstring line = L"cmd.exe /c start /unix /bin/sh " + script;
    STARTUPINFOW startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    // CreateProcessW needs a writable command line, hence &line[0].
    if (!::CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                          &process))
        return {};
    ::WaitForSingleObject(process.hProcess, 30000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    // start runs the script without waiting for it, so the marker file, not the process handle,
    // tells when rendering is done: up to 600 polls 100 ms apart.
    for (int i = 0; i < 600 && ::GetFileAttributesW(WindowsPathOf(done).c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        ::Sleep(100);
    std::vector<GreyPage> pages;
    // The prefix splits at its last slash, e.g. "/tmp/twintext-print-form0" gives folder Z:\tmp
    // and stem twintext-print-form0.
    std::wstring folder = WindowsPathOf(unixPrefix.substr(0, unixPrefix.rfind(L'/')));
    std::wstring stem = unixPrefix.substr(unixPrefix.rfind(L'/') + 1);
    std::vector<std::wstring> names = FilesIn(folder, stem + L"-*.pgm");
    // Sorting by name yields page order as long as the page numbers share a width.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        GreyPage page;
        // An image that cannot be read is skipped, so fewer pages may come back than the PDF
        // holds.
        if (ReadGreymap(folder + L"\\" + name, page))
            pages.push_back(std::move(page));
    }
    return pages;
}

// A window must be titled exactly 印刷 and hold the sentence-range radio, so other windows of the
// process with that title text are passed over; up to 400 tries 25 ms apart.
HWND WaitForPrintDialog(DWORD processId) {
    for (int i = 0; i < 400; ++i) {
        HWND found = FindTopWindow(L"印刷", processId);
        if (found && WindowTitle(found) == L"印刷" && FindDescendant(found, kSentenceRangeRadio))
            return found;
        ::Sleep(25);
    }
    return nullptr;
}

class PrintToPdfTest : public testing::Test {
protected:
    // A skip here ends the test before its body, and the margins, spacing, header and footer are
    // written only when both the printer and its folder exist.
    void SetUp() override {
        if (!HasPdfPrinter())
            GTEST_SKIP() << "no printer named PDF";
        // Wine keeps HOME from its programs: the test script names the printer's folder.
        m_unixPdfFolder = UnixEnvironment(L"TWIN_PDF_FOLDER");
        if (m_unixPdfFolder.empty())
            GTEST_SKIP() << "TWIN_PDF_FOLDER does not name the PDF printer's folder";
        m_pdfFolder = WindowsPathOf(m_unixPdfFolder);
        m_store.WriteInt(SettingKey::LeftMargin, kSideMargin);
        m_store.WriteInt(SettingKey::RightMargin, kSideMargin);
        m_store.WriteInt(SettingKey::TopMargin, kTopMargin);
        m_store.WriteInt(SettingKey::BottomMargin, kBottomMargin);
        m_store.WriteInt(SettingKey::LineSpace, 2);
        m_store.WriteString(SettingKey::Header, "&[ﾌｧｲﾙ名]");
        m_store.WriteString(SettingKey::Footer, "&[ﾍﾟｰｼﾞ番号]&[中央]");
    }
    // TearDown also runs after a skip in SetUp, so these fixed values are written either way,
    // whatever the store held before the test.
    void TearDown() override {
        // Back to the installation's defaults.
        m_store.WriteInt(SettingKey::PrintForm, 2);
        m_store.WriteInt(SettingKey::LineSpace, 2);
        for (SettingKey key : {SettingKey::LeftMargin, SettingKey::RightMargin, SettingKey::TopMargin,
                               SettingKey::BottomMargin})
            m_store.WriteInt(key, 15);
        m_store.WriteString(SettingKey::Header, "&[ﾌｧｲﾙ名]");
        m_store.WriteString(SettingKey::Footer, "&[ﾍﾟｰｼﾞ番号]&[中央]");
    }

    std::wstring m_unixPdfFolder;
    std::wstring m_pdfFolder;
    // The store is taken from EditorStore when the fixture is built, before SetUp runs.
    CSettingsStore m_store = EditorStore();
};

TEST_F(PrintToPdfTest, EachFormPrintsPagesInsideTheMargins) {
    // TWIN_SOURCE_DIR is joined to the wide literals at compile time; the quotes keep the path a
    // single argument.
    RunningEditor editor(L"\"" TWIN_SOURCE_DIR L"\\samples\\wagahai.txt\"");
    HWND frame = WaitForTopWindow(L"wagahai.txt", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ::PostMessageW(frame, WM_COMMAND, kTranslateAllCommand, 0);
    // Translation is complete once status pane 1 reads a single blank, polled up to 1200 times 25
    // ms apart, thirty seconds.
    bool translated = false;
    for (int i = 0; i < 1200 && !translated; ++i) {
        ::Sleep(25);
        translated = StatusPaneText(editor, frame, 1) == L" ";
    }
    ASSERT_TRUE(translated);

    // Pages per print form, indexed 0 to 3.
    int pageCounts[4] = {};
    for (int form = 0; form < 4; ++form) {
        SCOPED_TRACE("form " + std::to_string(form));
        // The form is written to the store before each print command, with the editor already
        // running.
        m_store.WriteInt(SettingKey::PrintForm, form);
        // The snapshot lets WaitForNewPdf tell this job's PDF from those already there.
        std::vector<std::wstring> before = FilesIn(m_pdfFolder, L"*.pdf");
        ::PostMessageW(frame, WM_COMMAND, kPrintCommand, 0);
        HWND dialog = WaitForPrintDialog(editor.ProcessId());
        ASSERT_NE(dialog, nullptr);
        // The sentence-number fields wait for their radio.
        EXPECT_FALSE(::IsWindowEnabled(FindDescendant(dialog, kSentenceFromEdit)));
        EXPECT_FALSE(::IsWindowEnabled(FindDescendant(dialog, kSentenceToEdit)));
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);

        std::wstring pdf = WaitForNewPdf(m_pdfFolder, before);
        ASSERT_FALSE(pdf.empty());
        // The narrow copy of the name serves only the failure message.
        std::string narrow;
        for (wchar_t c : pdf)
            narrow += static_cast<char>(c);
        std::wstring unixPdf = m_unixPdfFolder + L"/" + pdf;
        // Each form renders under its own prefix, so the images of one form never mix with
        // another's.
        std::vector<GreyPage> pages = Rasterise(unixPdf, L"/tmp/twintext-print-form" + std::to_wstring(form));
        ASSERT_FALSE(pages.empty()) << narrow;
        pageCounts[form] = static_cast<int>(pages.size());

        for (size_t p = 0; p < pages.size(); ++p) {
            const GreyPage& page = pages[p];
            SCOPED_TRACE("page " + std::to_string(p + 1));
            // Margins are millimetres converted to pixels as mm × dpi / 25.4, done in integers as
            // ×10/254: 15 mm gives 44 px and 90 mm gives 265 px at 75 dpi.
            const int side = kSideMargin * kRasterDpi * 10 / 254;
            const int top = kTopMargin * kRasterDpi * 10 / 254;
            const int bottom = page.height - kBottomMargin * kRasterDpi * 10 / 254;
            RECT ink = page.InkBounds();
            // A page without ink fails here before the margin checks.
            ASSERT_GE(ink.right, ink.left) << "blank page";
            // Nothing outside the margins (a pixel of rounding either way).
            EXPECT_GE(ink.left, side - 2);
            EXPECT_LE(ink.right, page.width - side + 2);
            EXPECT_GE(ink.top, top - 2);
            EXPECT_LE(ink.bottom, bottom + 2);
            // The rules under the header and above the footer run across the area.
            int widest[2] = {};
            for (int y = top; y < top + (bottom - top) / 4; ++y)
                widest[0] = std::max(widest[0], page.InkInRow(y, 0, page.width));
            for (int y = bottom - (bottom - top) / 4; y < bottom; ++y)
                widest[1] = std::max(widest[1], page.InkInRow(y, 0, page.width));
            EXPECT_GT(widest[0], (page.width - 2 * side) * 9 / 10);
            EXPECT_GT(widest[1], (page.width - 2 * side) * 9 / 10);
            // Side by side: both columns carry text on the first page's body.
            if (form == 3 && p == 0) {
                // Only the middle half of the body is counted, and each column stops 4 px short of
                // the centre so a rule or gap there is not counted; each side needs more than 100
                // ink pixels.
                int left = 0, right = 0;
                for (int y = top + (bottom - top) / 4; y < bottom - (bottom - top) / 4; ++y) {
                    left += page.InkInRow(y, side, page.width / 2 - 4);
                    right += page.InkInRow(y, page.width / 2 + 4, page.width - side);
                }
                EXPECT_GT(left, 100);
                EXPECT_GT(right, 100);
            }
        }
    }
    // Source or translation alone takes fewer pages than both together.
    EXPECT_GT(pageCounts[2], pageCounts[0]);
    EXPECT_GT(pageCounts[2], pageCounts[1]);
    // Form 0 alone must still need two pages or more.
    EXPECT_GE(pageCounts[0], 2);
    ::TerminateProcess(editor.Process(), 0);
    // The editor is terminated, so its exit code is not checked.
    editor.WaitForExit(10000);
}

// The print dialog's sentence numbers, given the wrong way round, print just those sentences:
// one page where the whole document takes several.
TEST_F(PrintToPdfTest, SentenceNumbersInEitherOrderPrintThatRangeOnly) {
    // Form 2 with 15 mm top and bottom margins is written before the editor starts; TearDown puts
    // fixed values back afterwards.
    m_store.WriteInt(SettingKey::PrintForm, 2);
    m_store.WriteInt(SettingKey::TopMargin, 15);
    m_store.WriteInt(SettingKey::BottomMargin, 15);
    RunningEditor editor(L"\"" TWIN_SOURCE_DIR L"\\samples\\wagahai.txt\"");
    HWND frame = WaitForTopWindow(L"wagahai.txt", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);

    // Returns no pages when the dialog or the PDF never appears, which then fails the size checks
    // below.
    auto printJob = [&](bool range, const wchar_t* first, const wchar_t* last) -> std::vector<GreyPage> {
        std::vector<std::wstring> before = FilesIn(m_pdfFolder, L"*.pdf");
        ::PostMessageW(frame, WM_COMMAND, kPrintCommand, 0);
        HWND dialog = WaitForPrintDialog(editor.ProcessId());
        if (!dialog)
            return {};
        if (range) {
            // BM_CLICK on the radio enables the From field, which is checked before the numbers
            // are typed.
            HWND radio = FindDescendant(dialog, kSentenceRangeRadio);
            ::SendMessageW(radio, BM_CLICK, 0, 0);
            EXPECT_TRUE(::IsWindowEnabled(FindDescendant(dialog, kSentenceFromEdit)));
            ::SetWindowTextW(FindDescendant(dialog, kSentenceFromEdit), first);
            ::SetWindowTextW(FindDescendant(dialog, kSentenceToEdit), last);
        }
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        std::wstring pdf = WaitForNewPdf(m_pdfFolder, before);
        if (pdf.empty())
            return {};
        // The whole-document and range prints render under separate prefixes.
        return Rasterise(m_unixPdfFolder + L"/" + pdf, range ? L"/tmp/twintext-print-range" : L"/tmp/twintext-print-all");
    };
    std::vector<GreyPage> all = printJob(false, L"", L"");
    // From 10 to 5 gives the range in reverse order, and still one page is expected.
    std::vector<GreyPage> range = printJob(true, L"10", L"5");
    EXPECT_GE(all.size(), 2u);
    EXPECT_EQ(1u, range.size());
    ::TerminateProcess(editor.Process(), 0);
    editor.WaitForExit(10000);
}

// Page setup: the form's radios enable the line spacing, OK writes every value at once.
TEST_F(PrintToPdfTest, PageSetupWritesTheChosenValues) {
    // Page setup command number.
    const UINT kPageSetupCommand = 32807;
    m_store.WriteInt(SettingKey::PrintForm, 0);
    RunningEditor editor(L"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ::PostMessageW(frame, WM_COMMAND, kPageSetupCommand, 0);
    HWND dialog = nullptr;
    // The dialog is taken only once control 1139 is found inside it.
    for (int i = 0; i < 400 && !dialog; ++i) {
        ::Sleep(25);
        HWND found = FindTopWindow(L"ﾍﾟｰｼﾞ設定", editor.ProcessId());
        if (found && FindDescendant(found, 1139))
            dialog = found;
    }
    ASSERT_NE(dialog, nullptr);
    HWND lineSpace = FindDescendant(dialog, 1139);
    EXPECT_FALSE(::IsWindowEnabled(lineSpace));  // source only: no spacing between blocks
    // With PrintForm 0, radio 109 starts checked.
    EXPECT_EQ(BST_CHECKED, ::SendMessageW(FindDescendant(dialog, 109), BM_GETCHECK, 0, 0));
    ::SendMessageW(FindDescendant(dialog, 111), BM_CLICK, 0, 0);
    // Radio 111 enables the spacing list and 110 disables it again; 111 is left chosen, which the
    // store later shows as PrintForm 3.
    EXPECT_TRUE(::IsWindowEnabled(lineSpace));
    ::SendMessageW(FindDescendant(dialog, 110), BM_CLICK, 0, 0);
    EXPECT_FALSE(::IsWindowEnabled(lineSpace));
    ::SendMessageW(FindDescendant(dialog, 111), BM_CLICK, 0, 0);
    // Help: without the installed help file the user is told so, and the dialog stays.
    ::PostMessageW(FindDescendant(dialog, 1028), BM_CLICK, 0, 0);
    // The message box is another top window of the process titled exactly Twintext, told apart
    // from the frame, whose title holds more.
    HWND box = nullptr;
    for (int i = 0; i < 200 && !box; ++i) {
        ::Sleep(25);
        HWND found = FindTopWindow(L"Twintext", editor.ProcessId());
        if (found && found != frame && WindowTitle(found) == L"Twintext")
            box = found;
    }
    ASSERT_NE(box, nullptr);
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    // The message box must be gone before the page setup fields are edited.
    for (int i = 0; i < 200 && ::IsWindow(box); ++i)
        ::Sleep(25);
    ::SendMessageW(lineSpace, CB_SETCURSEL, 3, 0);
    ::SetWindowTextW(FindDescendant(dialog, 1119), L"&[日付] 対訳");
    ::SetWindowTextW(FindDescendant(dialog, 1120), L"");
    ::SetWindowTextW(FindDescendant(dialog, 1155), L"22");
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // Waits up to 200 × 25 ms for OK to close the dialog.
    for (int i = 0; i < 200 && ::IsWindow(dialog); ++i)
        ::Sleep(25);
    EXPECT_FALSE(::IsWindow(dialog));

    // After OK: spacing index 3 gives LineSpace 3, "22" in field 1155 gives LeftMargin 22,
    // RightMargin keeps the 15 from SetUp, and header and footer read as typed.
    EXPECT_EQ(3, m_store.GetInt(SettingKey::PrintForm));
    EXPECT_EQ(3, m_store.GetInt(SettingKey::LineSpace));
    EXPECT_EQ(22, m_store.GetInt(SettingKey::LeftMargin));
    EXPECT_EQ(15, m_store.GetInt(SettingKey::RightMargin));
    EXPECT_EQ("&[日付] 対訳", m_store.GetString(SettingKey::Header));
    EXPECT_EQ("", m_store.GetString(SettingKey::Footer));
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, editor.WaitForExit(30000));
}

}  // namespace
