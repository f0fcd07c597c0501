// Saving and reopening a translated 99,990-sentence bilingual document, beside copying the same
// bytes with memcpy and writing them to a file as they are.
#include "BenchTiming.h"
#include "BilingualFile.h"
#include "CodePages.h"
#include "ProseParagraphs.h"

#include <cstdio>
#include <cstring>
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

FileBytes ReadFile() {
    FileBytes bytes;
    FILE* file = std::fopen(kPath, "rb");
    if (!file)
        return bytes;
    unsigned char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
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

    FileBytes saved;
    double save = Seconds([&] {
        saved = WriteBilingualFile(document, kJapaneseToChinese, 0);
        WriteFile(saved);
    });
    CWXBDocData reopened;
    double reopen = Seconds([&] {
        FileBytes file = ReadFile();
        ReadBilingualBody(file, ReadBilingualHeader(file), reopened);
    });
    FileBytes copy(saved.size());
    double copying = Seconds([&] { std::memcpy(copy.data(), saved.data(), saved.size()); });
    double plainWrite = Seconds([&] { WriteFile(copy); });
    const bool identical = WriteBilingualFile(reopened, kJapaneseToChinese, 0) == saved;

    std::printf("bilingual file of %d sentences, %.1f MB, round trip %s\n", kSentences,
                double(saved.size()) / (1024 * 1024), identical ? "byte-identical" : "DIFFERS");
    std::printf("save %7.3f s, reopen %7.3f s, memcpy %7.4f s, plain file write %7.3f s\n", save, reopen, copying,
                plainWrite);
    std::printf("save/plain write %.1f, reopen/plain write %.1f (goal: at most 5)\n", save / plainWrite,
                reopen / plainWrite);
    std::remove(kPath);
    return identical ? 0 : 1;
}
