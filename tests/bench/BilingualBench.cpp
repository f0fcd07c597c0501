// Saving and reopening a translated 99,990-sentence bilingual document, beside copying the same
// bytes with memcpy and writing them to a file as they are.
#include "BenchTiming.h"
#include "BilingualFile.h"
#include "CodePages.h"
#include "HanswapCore.h"
#include "ProseParagraphs.h"
#include "ScriptSwitch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

const int kSentences = 99990;
const char kPath[] = "/tmp/twin-bilingual-bench.wxb";

bool WriteFile(const FileBytes& bytes) {
    FILE* file = std::fopen(kPath, "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// Sized once and read in one go, as the editor reads its files.
FileBytes ReadFile() {
    FileBytes bytes;
    FILE* file = std::fopen(kPath, "rb");
    if (!file)
        return bytes;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long size = std::ftell(file);
        std::rewind(file);
        bytes.resize(size > 0 ? size_t(size) : 0);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    }
    std::fclose(file);
    return bytes;
}

} // namespace

int main() {
    const std::string japanese = SystemCodePages().FromUtf16(kJapaneseProse.substr(0, 40), 932);
    const std::string chinese = SystemCodePages().FromUtf16(kChineseProse.substr(0, 40), 936);
    std::vector<SentenceTexts> sentences(kSentences);
    for (SentenceTexts& s : sentences)
        s = {japanese, chinese, "\r\n", "", ""};
    CWXBDocData document;
    if (!document.ReplaceAll(std::move(sentences)))
        return 1;

    // Five rounds of each, taken in turn. The first is the one a translator meets when the
    // program has just started (fresh memory); the best of the five, with memory the rounds
    // before gave back, shows what is left when the machine's moment-to-moment load is not.
    struct Times {
        double save = 1e9, reopen = 1e9, copying = 1e9, plainWrite = 1e9;
    } first, best;
    FileBytes saved;
    CWXBDocData reopened;
    for (int round = 0; round < 5; ++round) {
        Times t;
        t.save = Seconds([&] {
            saved = WriteBilingualFile(document, kJapaneseToChinese, 0);
            WriteFile(saved);
        });
        reopened.Clear();
        t.reopen = Seconds([&] {
            // As the editor opens a file: the document keeps the bytes it was read into.
            FileBytes file = ReadFile();
            BilingualHeader header = ReadBilingualHeader(file);
            ReadBilingualBody(std::move(file), header, reopened);
        });
        FileBytes copy(saved.size());
        t.copying = Seconds([&] { std::memcpy(copy.data(), saved.data(), saved.size()); });
        t.plainWrite = Seconds([&] { WriteFile(copy); });
        if (round == 0)
            first = t;
        best = {std::min(best.save, t.save), std::min(best.reopen, t.reopen), std::min(best.copying, t.copying),
                std::min(best.plainWrite, t.plainWrite)};
    }
    const bool identical = WriteBilingualFile(reopened, kJapaneseToChinese, 0) == saved;

    std::printf("bilingual file of %d sentences, %.1f MB, round trip %s\n", kSentences,
                double(saved.size()) / (1024 * 1024), identical ? "byte-identical" : "DIFFERS");
    for (const auto& [name, t] : {std::pair<const char*, const Times&>{"first round", first}, {"best of five", best}}) {
        std::printf("%s: save %7.3f s, reopen %7.3f s, memcpy %7.4f s, plain file write %7.3f s\n", name, t.save,
                    t.reopen, t.copying, t.plainWrite);
        std::printf("%s: save/plain write %.1f, reopen/plain write %.1f (goal: at most 5)\n", name,
                    t.save / t.plainWrite, t.reopen / t.plainWrite);
    }
    std::remove(kPath);

    // Ctrl+J: every Chinese sentence to Big5 as the editor does it (a copy handed to the
    // conversion library, the result stored back), beside iconv over the same bytes at once.
    std::string allChinese;
    for (int i = 0; i < document.SentenceCount(); ++i)
        allChinese += document.Chinese(i);
    ChineseBytesConverter toBig5 = [](std::string& text) {
        std::vector<char> bytes(text.begin(), text.end());
        bytes.push_back('\0');
        ConvertGbToBig5(bytes.data());
        text.assign(bytes.data());
    };
    double scriptSwitch = Seconds([&] { ConvertChineseTexts(document, toBig5, false); });
    std::string big5(allChinese.size() * 2, '\0');
    double iconvTime = Seconds([&] {
        iconv_t cd = iconv_open("BIG5", "GB2312");
        char* in = allChinese.data();
        size_t inLeft = allChinese.size();
        char* out = big5.data();
        size_t outLeft = big5.size();
        while (inLeft > 0 && iconv(cd, &in, &inLeft, &out, &outLeft) == size_t(-1)) {
            ++in;  // a character Big5 lacks
            --inLeft;
        }
        iconv_close(cd);
    });
    std::printf("Ctrl+J over %.1f MB of Chinese: %7.3f s, iconv %7.3f s, ratio %.1f (goal: at most 5)\n",
                double(allChinese.size()) / (1024 * 1024), scriptSwitch, iconvTime, scriptSwitch / iconvTime);
    return identical ? 0 : 1;
}
