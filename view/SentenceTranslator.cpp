// The other end of a translation run.
#include "SentenceTranslator.h"

#include "TranslationRun.h"
#include "WaitingMessages.h"
#include "WXBDoc.h"
#include "FrameWindow.h"
#include "WXBView.h"
#include "resource.h"


namespace {

// The window of a program that wants to know when the engines are busy.
const wchar_t kControllerTitle[] = L"Velmarind \uFF7A\uFF9D\uFF84\uFF9B\uFF70\uFF97";

// The longest the window waits for the run before it is drawn again, and how often the queue is
// looked at meanwhile (a look costs more than a short sentence's translation).
// The system's tick count is read from memory, a clock call costs a system call under Wine.
constexpr ULONGLONG kSliceMs = 250;
constexpr ULONGLONG kLookMs = 1;

// The view's own message that resumes or cancels a deferred request while its third pane shows
// pinyin or the other script; 0 sends it through the frame. The back-translation step does
// nothing in the view, so a run in that mode would neither resume nor end by it.
UINT ThirdPaneStepOf(const CWXBView& view) {
    switch (view.ThirdPane()) {
    case ThirdPaneMode::Pinyin:
        return WM_READING_STEP;
    case ThirdPaneMode::Conversion:
        return WM_CONVERT_STEP;
    default:
        return 0;
    }
}

} // namespace

void CSentenceTranslator::PostBusy(WPARAM busy) {
    // The window is looked for before a request only: the end goes to the one told of the
    // start. A search asks the window server about every top-level window.
    if (busy && (!m_controller || !::IsWindow(m_controller)))
        m_controller = ::FindWindowW(nullptr, kControllerTitle);
    if (m_controller)
        ::PostMessageW(m_controller, WM_TRANSLATE_BUSY, busy, 0);
}

void CSentenceTranslator::RunExternal(std::unique_ptr<SentenceRequest> request) {
    if (!request || !m_external.translate || !m_external.end)
        return;
    EndExternal(m_external.translate(0, request->text));
}

void CSentenceTranslator::EndExternal(int result) {
    // Translated while input waited: the input goes first, the completion follows from idle time.
    m_externalPending = result == 2;
    if (m_externalPending) {
        m_deferred.Defer();
        return;
    }
    m_external.end(result);
}

void CSentenceTranslator::OnTranslateRequest(WPARAM mode, SentenceRequest* request, CWXBView* view) {
    // Another program's request put off is completed first, whatever comes, so that no message
    // can leave it waiting.
    if (m_externalPending)
        EndExternal(m_external.translate(1, std::string()));
    if (mode == 0 && !view) {
        RunExternal(std::unique_ptr<SentenceRequest>(request));
        return;
    }
    if (mode == 0) {
        m_saved.reset(request);
        m_savedView = view;
        m_deferred.Cancel();
    } else if (!m_saved || !m_savedView) {
        return;  // nothing was put off
    }
    CWXBView* target = m_savedView;
    if (mode == 2) {
        const bool wasDeferred = m_deferred.IsDeferred();
        m_deferred.Cancel();
        m_saved.reset();
        if (const UINT step = wasDeferred ? ThirdPaneStepOf(*target) : 0) {
            ::PostMessageW(target->GetSafeHwnd(), step, 2, 0);
            return;
        }
        target->StoreResultAndContinue(TransResult());
        return;
    }
    if (MessageWaiting()) {
        m_deferred.Defer();
        return;
    }
    // Sentences follow one another here, without the round trip through the queue, while no
    // message waits and a slice of time lasts; then the result goes the usual way, which lets
    // the queue go first and posts the next request.
    const ULONGLONG sliceStart = ::GetTickCount64();
    ULONGLONG lastLook = sliceStart;
    auto* document = dynamic_cast<CWXBDoc*>(target->GetDocument());
    std::unique_ptr<SentenceRequest> taken = std::move(m_saved);
    PostBusy(1);
    // Until the result is stored, messages dispatched meanwhile may not close the document.
    if (document)
        document->SetEngineCallInProgress(true);
    while (taken) {
        // Only a text of several lines can have blanks to leave out.
        if (taken->text.find('\n') != std::string::npos)
            taken->text = EngineSourceText(taken->text);
        EngineTranslation translation = m_engine(target->SourceLanguage(), taken->kanjiRun, taken->text);
        TransResult result;
        if (translation.end == ExchangeEnd::Done) {
            result.code = TransResult::kDelivered;
            result.text = std::move(translation.text);
            result.records = std::move(translation.records);
        }
        const ULONGLONG now = ::GetTickCount64();
        bool look = now - lastLook >= kLookMs;
        if (look)
            lastLook = now;
        if (now - sliceStart >= kSliceMs || (look && MessageWaiting())) {
            target->StoreResultAndContinue(std::move(result));
            break;
        }
        // The request is filled again with the next sentence rather than made anew.
        if (!target->StoreResult(std::move(result), *taken))
            taken.reset();
    }
    if (document)
        document->SetEngineCallInProgress(false);
    PostBusy(0);
}

bool CSentenceTranslator::OnIdle(long count, bool frameworkWantsMore, HWND frame) {
    bool resumeNow = false;
    bool more = m_deferred.OnIdle(count, frameworkWantsMore, resumeNow);
    if (!resumeNow)
        return more;
    if (const UINT step = m_saved && m_savedView ? ThirdPaneStepOf(*m_savedView) : 0)
        ::PostMessageW(m_savedView->GetSafeHwnd(), step, 1, 0);
    else if (frame)
        ::PostMessageW(frame, WM_TRANSLATE_SENTENCE, 1, 0);
    return more;
}
