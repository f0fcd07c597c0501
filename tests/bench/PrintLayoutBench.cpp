// Laying out every printed page of a translated 99,990-sentence document in the side-by-side
// form (what the preview does to count its pages) beside laying out every screen row of it, both
// over fixed-width measurers.
#include "BenchTiming.h"
#include "CodePages.h"
#include "LineBreaker.h"
#include "PrintJob.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSentences = 99990;

// One-byte characters 25 dots wide and two-byte ones 50 on a 600-dpi printer (10.5 points).
class CFixedPrinterFont : public CPrintFontMeasurer {
public:
    explicit CFixedPrinterFont(unsigned codePage) : m_codePage(codePage) {}
    int SingleByteWidth(unsigned char) override { return 25; }
    int AverageCharWidth() override { return 50; }
    int TextWidth(std::string_view text) override {
        int width = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            bool wide = IsLeadByte(m_codePage, static_cast<unsigned char>(text[i])) && i + 1 < text.size();
            width += wide ? 50 : 25;
            i += wide;
        }
        return width;
    }
    int LineHeight() override { return 100; }
    unsigned CodePage() const override { return m_codePage; }

private:
    unsigned m_codePage;
};

class CFixedScreenMeasurer : public CTextMeasurer {
public:
    int CharWidth(unsigned, const char*, int count) override { return count == 2 ? 16 : 8; }
};

// Sentences of 10 to 70 kanji, their translations of 8 to 60 hanzi, different for neighbours.
class CTranslatedDocument : public CPrintSource {
public:
    CTranslatedDocument() {
        for (int length = 10; length <= 70; ++length) {
            std::string japanese, chinese;
            for (int i = 0; i < length; ++i)
                japanese += "\x88\x9F";  // a kanji in Shift-JIS
            for (int i = 0; i < length * 6 / 7; ++i)
                chinese += "\xD6\xD0";  // 中 in GB2312
            m_japanese.push_back(japanese);
            m_chinese.push_back(chinese);
        }
    }
    int SentenceCount() const override { return kSentences; }
    std::string_view Text(int sentence, int part) const override {
        size_t k = size_t((sentence * 7 + part * 13) % int(m_japanese.size()));
        return part == 0 ? m_japanese[k] : m_chinese[k];
    }
    std::string Separator(int, int) const override { return {}; }
    int NextMarked(int) const override { return -1; }

private:
    std::vector<std::string> m_japanese, m_chinese;
};

}  // namespace

int main() {
    CTranslatedDocument document;
    CFixedPrinterFont source(kCodePageJapanese), translation(kCodePageSimplified), header(kCodePageJapanese);
    CPrintFontMeasurer* fonts[kPrintFontCount] = {&source, &translation, nullptr, &header};
    // A4 at 600 dpi inside 15 mm margins.
    const PageRect area{254, 254, 4606, 6662};
    int pages = 0;
    double printSeconds = Seconds([&] {
        PrintJobSettings settings;
        settings.form = kFormColumns;
        settings.lineSpace = 2;
        settings.header = "&[ﾌｧｲﾙ名]";
        settings.footer = "&[ﾍﾟｰｼﾞ番号]&[中央]";
        settings.order.to = kSentences;
        CPrintJob job(document, fonts, settings, area);
        pages = job.CountPages();
    });

    // The screen: every row's two panes broken into lines, 400 pixels wide.
    CFixedScreenMeasurer measurer;
    LineStartTable starts{};
    long lines = 0;
    double screenSeconds = Seconds([&] {
        for (int s = 0; s < kSentences; ++s)
            for (int pane = 0; pane < 2; ++pane)
                lines += CountLines(document.Text(s, pane), 400, measurer,
                                    pane == 0 ? kCodePageJapanese : kCodePageSimplified, LineBreaking::ByCharacter, starts);
    });

    std::printf("print layout of %d translated sentences, side by side, A4 at 600 dpi: %d pages\n", kSentences, pages);
    std::printf("%24s %10.1f ms\n", "every printed page", printSeconds * 1000);
    std::printf("%24s %10.1f ms (%ld lines)\n", "every screen row", screenSeconds * 1000, lines);
    std::printf("%24s %10.2f (goal: within 3)\n", "ratio", printSeconds / screenSeconds);
    return 0;
}
