// Throughput of the Hanvell and simplified/traditional conversions on 10 MB of Chinese text,
// beside iconv turning the same GB2312 bytes into UTF-16.
#include "CharacterTables.h"
#include "HanswapCore.h"
#include "HanvellText.h"
#include "TableFiles.h"

#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The size of the generated GB2312 text, 10 MiB.
constexpr size_t kTextBytes = 10 * 1024 * 1024;

// GB2312 hanzi in code order, with punctuation, a few ASCII words and line ends among them.
std::string MakeGbText() {
    std::string text;
    text.reserve(kTextBytes + 64);
    // lead and trail step through the double-byte codes from B0 A1. The trail runs from A1 to FE,
    // row D7 ends after F9, and after row F7 the lead wraps back to B0, so the text repeats the
    // same code sequence.
    int lead = 0xB0, trail = 0xA1, count = 0;
    while (text.size() < kTextBytes) {
        text += static_cast<char>(lead);
        text += static_cast<char>(trail);
        if (++trail > 0xFE || (lead == 0xD7 && trail > 0xF9)) {
            trail = 0xA1;
            lead = lead == 0xF7 ? 0xB0 : lead + 1;
        }
        ++count;
        // count counts the characters. Every 17th character adds a two-byte punctuation pair, and
        // every 41st adds a longer run with ASCII and CR LF, so at 697 both are added.
        if (count % 17 == 0) {
            text += "\xA3\xAC"; // ，
        }
        if (count % 41 == 0) {
            text += "\xA1\xA3 GB2312\r\n"; // 。
        }
    }
    // The loop stops only after passing kTextBytes, so the text is cut back to kTextBytes rounded
    // down to an even count.
    text.resize(kTextBytes & ~size_t(1));
    return text;
}

// Best of three runs; prepare runs untimed before each.
double MegabytesPerSecond(size_t bytes, const std::function<void()>& prepare,
                          const std::function<void()>& run) {
    // best starts above any real time, so the first run replaces it. The rate uses the fastest of
    // the three runs: 10 MiB in 0.5 s gives 20 MB/s.
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return static_cast<double>(bytes) / (1024.0 * 1024.0) / best;
}

// Returns the number of UTF-16LE bytes written, or 0 when the converter cannot be opened. The
// result of iconv is not checked, so a conversion that stops at a bad byte or a full buffer
// reports only the bytes it produced.
size_t IconvToUtf16(const std::string& gb, std::vector<char>& out) {
    iconv_t cd = iconv_open("UTF-16LE", "GB2312");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return 0;
    }
    char* in = const_cast<char*>(gb.data());
    size_t inLeft = gb.size();
    char* to = out.data();
    size_t outLeft = out.size();
    iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    return out.size() - outLeft;
}

} // namespace

int main() {
    const CCharacterTables& tables = GeneratedTables();
    // Stops with exit code 1 when the generated tables are not loaded, since
    // Big5TextToTraditionalHanvell takes them.
    if (!tables.IsLoaded()) {
        std::fprintf(stderr, "conversion tables missing in %s\n", TWIN_CVDATA_DIR);
        return 1;
    }
    const std::string gb = MakeGbText();
    // The Big5 and Hanvell inputs are derived once from the GB text, outside any timing;
    // ConvertGbToBig5 rewrites the copy in place.
    std::string big5 = gb;
    ConvertGbToBig5(big5.data());
    const std::string hanvell = GbTextToSimplifiedHanvell(gb.c_str());

    std::string work;
    std::string result;
    // Each GB2312 byte yields at most two UTF-16 bytes, so twice the input plus a little slack is
    // enough.
    std::vector<char> utf16(gb.size() * 2 + 16);
    size_t utf16Bytes = 0;
    const auto none = [] {};
    struct Figure {
        const char* what;
        double rate;
    };
    // The in-place conversions copy their input back into work in the untimed prepare step, so
    // each of the three runs starts from unconverted text. The other conversions read their input
    // without changing it.
    const Figure figures[] = {
        {"GB2312 -> simplified Hanvell",
         MegabytesPerSecond(gb.size(), none,
                            [&] { result = GbTextToSimplifiedHanvell(gb.c_str()); })},
        {"simplified Hanvell -> GB2312",
         MegabytesPerSecond(hanvell.size(), none,
                            [&] { result = SimplifiedHanvellTextToGb(hanvell.c_str()); })},
        {"Big5 -> traditional Hanvell",
         MegabytesPerSecond(
             big5.size(), [&] { work = big5; },
             [&] { Big5TextToTraditionalHanvell(tables, work); })},
        {"GBToBig5", MegabytesPerSecond(
                         gb.size(), [&] { work = gb; }, [&] { ConvertGbToBig5(work.data()); })},
        {"iconv GB2312 -> UTF-16",
         MegabytesPerSecond(gb.size(), none, [&] { utf16Bytes = IconvToUtf16(gb, utf16); })},
    };
    std::printf("conversions of %.1f MB of GB2312 text (Big5 and Hanvell forms of it), "
                "best of 3 runs\n",
                gb.size() / (1024.0 * 1024.0));
    // Every rate is printed as a ratio to the iconv figure, so that figure must stay the fifth
    // entry of figures.
    const double iconvRate = figures[4].rate;
    for (const Figure& figure : figures) {
        std::printf("  %-30s %8.1f MB/s  %5.2f x iconv\n", figure.what, figure.rate,
                    figure.rate / iconvRate);
    }
    // A byte count of zero means the ratio column compares against a run that converted nothing.
    if (utf16Bytes == 0) {
        std::printf("  (iconv converted nothing)\n");
    }
    return 0;
}
