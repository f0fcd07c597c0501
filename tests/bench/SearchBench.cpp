// Cost of searching a document of 99,990 sentences for a text it does not hold, with and without
// the case flag, beside memmem over the same bytes (the goal: within 3 times memmem), and of a
// replace-all with 10,000 hits made as one undo step.
#include "BenchTiming.h"
#include "ReplaceAll.h"
#include "SentenceEditor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kSentence = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。";
constexpr int kSentences = 99990;
constexpr int kHits = 10000;

template <typename F>
double BestSeconds(int rounds, F&& work) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i)
        best = std::min(best, Seconds(work));
    return best;
}

}  // namespace

int main() {
    CWXBDocData data;
    CSentenceBits locks, marks;
    CSentenceEditor editor(locks, marks);
    editor.SetDocument(&data);
    std::vector<SentenceTexts> sentences;
    std::string all;
    for (int i = 0; i < kSentences; ++i) {
        // Exactly kHits sentences, spread evenly, hold the text to replace.
        const bool hit = (static_cast<long long>(i) * kHits) % kSentences < kHits;
        std::string text = kSentence + (hit ? "Cat" : "Dog");
        all += text;
        sentences.push_back({text, "", "\r\n", "", ""});
    }
    data.ReplaceAll(std::move(sentences));
    editor.Reset();

    const char missing[] = "Mouse";
    volatile size_t sink = 0;
    const double memmemSeconds = BestSeconds(5, [&] {
        sink = sink + (memmem(all.data(), all.size(), missing, std::strlen(missing)) != nullptr);
    });
    auto search = [&](bool matchCase) {
        return BestSeconds(5, [&] {
            TextHit hit = FindInColumn(data, 0, 932, {missing, matchCase, true, false, 0, 0});
            sink = sink + hit.Found();
        });
    };
    const double exact = search(true);
    const double folded = search(false);
    std::printf("search of %d sentences (%zu bytes) finding nothing, milliseconds\n", kSentences, all.size());
    std::printf("  memmem %8.3f\n", memmemSeconds * 1e3);
    std::printf("  case kept %8.3f  (%.2f x memmem)\n", exact * 1e3, exact / memmemSeconds);
    std::printf("  case ignored %8.3f  (%.2f x memmem)\n", folded * 1e3, folded / memmemSeconds);

    int replaced = 0;
    const double replaceSeconds = Seconds([&] { replaced = editor.ReplaceEverywhere(0, "Cat", "Lion", true); });
    const double undoSeconds = Seconds([&] { editor.Undo(); });
    std::printf("replace-all with %d hits %8.3f ms, its undo %8.3f ms\n", replaced, replaceSeconds * 1e3,
                undoSeconds * 1e3);
    return sink == 12345 ? 1 : 0;
}
