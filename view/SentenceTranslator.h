// The other end of a translation run: takes the view's sentence requests (the main frame's
// WM_TRANSLATE_SENTENCE), puts the engine call off while input waits, resumes it from idle time,
// calls the engine of the view's direction and hands the result back to the view.
#pragma once

#include "DeferredResume.h"
#include "EngineExchange.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

class CWXBView;

// One sentence to translate, made by the view and freed here after the engine call.
struct SentenceRequest {
    std::string text;     // the source sentence in its language's code page
    bool kanjiRun = false;
};

class CSentenceTranslator {
public:
    // The engine for a source language (0 Japanese, 1 Chinese), or its kanji conversion.
    using EngineCall = std::function<EngineTranslation(int sourceLanguage, bool kanjiRun, const std::string& text)>;

    // Another program's text, translated in one piece by the file-based path: translate(step,
    // text) with step 0 to start and 1 to resume answers 0 failed, 1 done, 2 done while messages
    // wait; end(result) completes the request with 0 or 1.
    struct ExternalPath {
        std::function<int(int step, const std::string& text)> translate;
        std::function<void(int result)> end;
    };

    explicit CSentenceTranslator(EngineCall engine) : m_engine(std::move(engine)) {}
    void SetExternalPath(ExternalPath path) { m_external = std::move(path); }

    // wParam 0: a new request (taken over), 1: resume the deferred one, 2: cancel it. A new
    // request without a view is another program's.
    void OnTranslateRequest(WPARAM mode, SentenceRequest* request, CWXBView* view);
    // Another program's request is translated and waits for its completion from idle time.
    bool ExternalPending() const { return m_externalPending; }
    // From the application's idle handler, with the framework's own answer: whether more idle
    // time is wanted. Posts the resume to the frame when its time has come.
    bool OnIdle(long count, bool frameworkWantsMore, HWND frame);
    bool IsDeferred() const { return m_deferred.IsDeferred(); }

private:
    void PostBusy(WPARAM busy);
    void RunExternal(std::unique_ptr<SentenceRequest> request);
    void EndExternal(int result);

    ExternalPath m_external;
    bool m_externalPending = false;

    EngineCall m_engine;
    CDeferredResume m_deferred;
    std::unique_ptr<SentenceRequest> m_saved;
    CWXBView* m_savedView = nullptr;
    HWND m_controller = nullptr;
};
