// Sentences per second of a whole-document translation run through the real message chain
// (view, frame, translator, the Japanese-to-Chinese engine), beside the engine called directly
// on the same sentences. Run under Wine from the tests' folder, where the engine and its
// dictionaries are; prints its figures (not a test).
#include "Application.h"
#include "DocTemplate.h"
#include "JAZHXL.h"
#include "ViewTestSupport.h"
#include "WXBDoc.h"
#include "WXBView.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Sentences of the editor's own sample, Shift-JIS.
const char* const kSentences[] = {
    "吾輩は猫である。",
    "名前はまだ無い。",
    "どこで生れたかとんと見当がつかぬ。",
    "何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。",
    "吾輩はここで始めて人間というものを見た。",
    "しかもあとで聞くとそれは書生という人間中で一番獰悪な種族であったそうだ。",
    "この書生というのは時々我々を捕えて煮て食うという話である。",
    "しかしその当時は何という考もなかったから別段恐しいとも思わなかった。",
};

class CBenchApp : public CApplication {
public:
    CBenchApp() { SetProfileName(L"TwinBench"); }
    bool OnIdle(long count) override {
        bool more = CApplication::OnIdle(count);
        return translator ? translator->OnIdle(count, more, MainFrame() ? MainFrame()->GetSafeHwnd() : nullptr)
                          : more;
    }
    CSentenceTranslator* translator = nullptr;
};

class CSilentAlerts : public CEngineAlerts {
public:
    void OnOutOfMemory(const char*) override {}
};

} // namespace

int wmain() {
    const int count = 10000;
    CSilentAlerts alerts;
    CEngineExchange engine(kJapaneseToChinese, JC_Transfer, Japanese_Chinese_Kanzi_Process, alerts);
    const TransMode mode = {0, 932, 936, 1};
    TransConfig config = {};
    Set_JCTrans_Configure(config);

    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(kSentences[i % (sizeof kSentences / sizeof *kSentences)]);

    size_t bytes = 0;
    auto timeDirect = [&] {
        auto start = Clock::now();
        bytes = 0;
        for (const std::string& text : texts)
            bytes += engine.Translate(mode, text.c_str()).text.size();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };

    CBenchApp app;
    CTestViewEnvironment environment;
    CTestTextHost host(environment);
    CSentenceTranslator translator([&](int, bool, const std::string& text) { return engine.Translate(mode, text.c_str()); });
    app.translator = &translator;
    app.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        1, [&] { return std::make_unique<CWXBDoc>(host); }, [&] { return new CViewTestFrame(&translator); },
        [&] { return new CWXBView(std::make_unique<CForwardingEnvironment>(environment)); }));
    app.OpenDocumentFile(L"");
    auto* frame = static_cast<CViewTestFrame*>(app.MainFrame());
    auto* view = static_cast<CWXBView*>(frame->ActiveView());
    auto* document = static_cast<CWXBDoc*>(view->GetDocument());
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOP, 0, 0, 900, 700, SWP_SHOWWINDOW);
    // The document as opened: every sentence without its translation.
    auto untranslate = [&] {
        std::vector<SentenceTexts> sentences;
        for (const std::string& text : texts)
            sentences.push_back({text, "", "\r\n", "", ""});
        document->Data().ReplaceAll(std::move(sentences));
        document->UpdateAllViews(nullptr);
    };

    // Seconds of a whole-document run, carried by the application's loop: messages, then idle time.
    // The window is drawn first, untimed: the last run's final painting would otherwise wait in
    // the queue, put off the first sentence and be timed with this run.
    auto timeRun = [&] {
        ::UpdateWindow(frame->GetSafeHwnd());
        MSG waiting;
        while (::PeekMessageW(&waiting, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&waiting);
            ::DispatchMessageW(&waiting);
        }
        auto begin = Clock::now();
        ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, ID_TRANSLATE_ALL, 0);
        while (view->IsTranslationRunning()) {
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            long idle = 0;
            while (app.OnIdle(idle++) && idle < 100) {
            }
        }
        return std::chrono::duration<double>(Clock::now() - begin).count();
    };
    // The best of many short rounds of each, taken in turns, so that a busy machine weighs on all
    // alike: a document translated for the first time, the same document translated again (each
    // sentence's old translation and word records replaced), the engine called directly.
    const int rounds = 15;
    double direct = 1e9, first = 1e9, again = 1e9;
    for (int round = 0; round < rounds; ++round) {
        direct = std::min(direct, timeDirect());
        untranslate();
        first = std::min(first, timeRun());
        again = std::min(again, timeRun());
    }
    int translated = 0;
    for (int i = 0; i < count; ++i)
        translated += !document->Data().Chinese(i).empty();

    // The chain alone: an engine that hands back one answer made before.
    EngineTranslation fixed = engine.Translate(mode, texts[0].c_str());
    translator = CSentenceTranslator([&](int, bool, const std::string&) { return fixed; });
    double chainFirst = 1e9, chainAgain = 1e9;
    for (int round = 0; round < rounds; ++round) {
        untranslate();
        chainFirst = std::min(chainFirst, timeRun());
        chainAgain = std::min(chainAgain, timeRun());
    }

    std::printf("translation run of %d sentences (%d translated, %zu bytes directly), best of %d rounds\n", count,
                translated, bytes, rounds);
    std::printf("  engine called directly:     %8.0f sentences/s\n", count / direct);
    std::printf("  through the run's chain, first translation: %7.0f sentences/s (%+.0f %%)\n", count / first,
                (first / direct - 1) * 100);
    std::printf("  through the run's chain, translated again:  %7.0f sentences/s (%+.0f %%)\n", count / again,
                (again / direct - 1) * 100);
    std::printf("  the chain alone: %.2f microseconds a sentence first, %.2f again\n", chainFirst / count * 1e6,
                chainAgain / count * 1e6);
    ::DestroyWindow(frame->GetSafeHwnd());
    return 0;
}
