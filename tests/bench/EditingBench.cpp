// Cost of editing in a document of 97,990 sentences (room left under the limit of 99,999 for the
// Enters and the pasted lines), at its start and at its end: a typed
// character, an Enter that splits a sentence, a paste of 1,000 lines and its undo. Each figure
// must be about the same at both places: no edit may cost more the further the rest of the
// document reaches. Only the first edit at a new place moves the sentence lists' gap there; its
// cost is shown apart.
#include "BenchTiming.h"
#include "SentenceEditor.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kSentence = "吾輩は猫である。名前はまだ無い。";

struct Place {
    const char* name;
    int sentence;
};

} // namespace

int main() {
    const int kSentences = 97990;
    CWXBDocData data;
    CSentenceBits locks, marks;
    CSentenceEditor editor(locks, marks);
    editor.SetDocument(&data);
    std::vector<SentenceTexts> sentences(size_t(kSentences), SentenceTexts{kSentence, "", "\r\n", "", ""});
    data.ReplaceAll(std::move(sentences));
    editor.Reset();
    locks.Set(kSentences - 1, true);  // a lock near the end moves with every change of the count

    SplitText pasted;
    for (int i = 0; i < 1000; ++i)
        pasted.finished.push_back("貼り付けた行" + std::to_string(i));

    std::printf("editing in a document of %d sentences (microseconds)\n", kSentences);
    std::printf("%-8s %16s %14s %12s %16s %16s\n", "place", "first edit there", "typed char", "Enter",
                "paste 1000 lines", "undo of paste");
    const Place places[] = {{"start", 1}, {"end", kSentences - 2}};
    for (const Place& place : places) {
        double first = MicrosecondsEach(1, [&](int) {
            editor.GoTo(place.sentence, 0, 4);
            editor.Split();
        });
        editor.Undo();
        editor.GoTo(place.sentence, 0, 4);
        double typed = MicrosecondsEach(2000, [&](int) { editor.Type("a"); });
        editor.Undo();
        double enter = MicrosecondsEach(200, [&](int i) {
            editor.GoTo(place.sentence + i, 0, 4);
            editor.Split();
        });
        double paste = 0, undo = 0;
        const int rounds = 5;
        const int before = data.SentenceCount();
        for (int r = 0; r < rounds; ++r) {
            editor.GoTo(place.sentence, 0, 4);
            paste += MicrosecondsEach(1, [&](int) { editor.InsertTextSplit(pasted); }) / rounds;
            if (data.SentenceCount() != before + 1000)
                return std::printf("the paste did not add its sentences\n"), 1;
            undo += MicrosecondsEach(1, [&](int) { editor.Undo(); }) / rounds;
            if (data.SentenceCount() != before)
                return std::printf("the undo did not take them away\n"), 1;
        }
        std::printf("%-8s %16.1f %14.2f %12.2f %16.1f %16.1f\n", place.name, first, typed, enter, paste, undo);
    }
    return data.SentenceCount() > 0 ? 0 : 1;
}
