// The translation run on the real view: requests through the frame to a translator over a test
// engine that counts its calls, ranges and marks with their locks, empty sentences, deferral
// while input waits and its resume from idle time, the stop, long results and failing engines.
#include "ViewTestFixture.h"
#include "WordRecordLookup.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <functional>
#include <thread>

namespace {

const std::string kCat = "吾輩は猫である。";

// Answers every message box the test's process opens (OK, or the answer given), and keeps its
// text.
class CMessageBoxAnswerer {
public:
    // The thread starts in the member initializer list. Because m_thread is declared last,
    // m_answer, m_stop, m_mutex and m_text already exist when Run starts.
    explicit CMessageBoxAnswerer(int answer = IDOK) : m_answer(answer), m_thread([this] { Run(); }) {}
    // The flag is seen within one 20 ms sleep, and join waits for that.
    ~CMessageBoxAnswerer() {
        m_stop = true;
        m_thread.join();
    }
    std::wstring LastText() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }

private:
    // Polls every 20 ms for visible top-level windows of the dialog class "#32770", the class
    // message boxes use, that belong to this process.
    void Run() {
        const DWORD process = ::GetCurrentProcessId();
        while (!m_stop) {
            HWND box = nullptr;
            // Passing the previous match as the child-after argument walks every top-level window
            // of that class.
            while ((box = ::FindWindowExW(nullptr, box, L"#32770", nullptr))) {
                DWORD owner = 0;
                ::GetWindowThreadProcessId(box, &owner);
                if (owner != process || !::IsWindowVisible(box))
                    continue;  // not one of ours, or not yet made
                // Reads the text of the child with ID 0xFFFF; an empty text is skipped and tried
                // again on the next poll. The box then gets a posted WM_COMMAND with the requested
                // button if it has one, otherwise IDOK. Posting keeps this thread from blocking on
                // the thread that runs the box.
                wchar_t text[256] = {};
                ::GetDlgItemTextW(box, 0xFFFF, text, 256);
                if (!text[0])
                    continue;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_text = text;
                }
                ::PostMessageW(box, WM_COMMAND, WPARAM(::GetDlgItem(box, m_answer) ? m_answer : IDOK), 0);
            }
            ::Sleep(20);
        }
    }
    // The button ID to press, such as IDOK, IDYES or IDNO.
    int m_answer;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::wstring m_text;
    std::thread m_thread;
};

// Closes the popup menus the test's process opens, with Escape, as soon as they are shown.
class CMenuCloser {
public:
    // As with the answerer, the thread starts only after the flag and counter members exist.
    CMenuCloser() : m_thread([this] { Run(); }) {}
    ~CMenuCloser() {
        m_stop = true;
        m_thread.join();
    }
    int Closed() const { return m_closed; }

private:
    // Looks for "#32768", the popup menu class. A menu that is still visible on the next poll is
    // posted Escape again and counted again, so Closed can exceed the number of menus.
    void Run() {
        const DWORD process = ::GetCurrentProcessId();
        while (!m_stop) {
            HWND menu = nullptr;
            while ((menu = ::FindWindowExW(nullptr, menu, L"#32768", nullptr))) {
                DWORD owner = 0;
                ::GetWindowThreadProcessId(menu, &owner);
                if (owner == process && ::IsWindowVisible(menu)) {
                    ::PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
                    ++m_closed;
                }
            }
            ::Sleep(20);
        }
    }
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_closed{0};
    std::thread m_thread;
};

class ViewTranslationTest : public ViewFixture {
protected:
    // Gives the translator a callable into Engine and installs it in the app before any test
    // opens. The CViewTestFrame made in OpenTexts then receives it.
    ViewTranslationTest()
        : translator([this](int sourceLanguage, bool kanjiRun, const std::string& text) {
              return Engine(sourceLanguage, kanjiRun, text);
          }) {
        app.translator = &translator;
    }

    // "<n>" for the nth call, unless the test answers otherwise.
    EngineTranslation Engine(int, bool kanjiRun, const std::string& text) {
        seen.push_back(text);
        kanji.push_back(kanjiRun);
        EngineTranslation t;
        t.text = "<" + std::to_string(seen.size()) + ">";
        WordRecord record{};
        record.m_nTargetLength = 1;
        record.m_nSourceLength = 1;
        t.records.push_back(record);
        if (onCall)
            onCall(int(seen.size()), t);
        return t;
    }

    // Each sentence gets the Japanese text, an empty Chinese text, "\r\n" and two empty fields.
    void OpenSentences(const std::vector<std::string>& japanese) {
        std::vector<SentenceTexts> sentences;
        for (const std::string& text : japanese)
            sentences.push_back({text, "", "\r\n", "", ""});
        OpenTexts(std::move(sentences));
    }
    // Sent, so the frame handles the command before this returns. The rest of the run goes on
    // through the queue and idle time.
    void Command(UINT id) { ::SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    // Commands, then the run to its end as the application's loop would carry it.
    void Run(UINT id) {
        Command(id);
        PumpWithIdle();
    }
    std::string Chinese(int i) { return std::string(document->Data().Chinese(i)); }

    CSentenceTranslator translator;
    std::vector<std::string> seen;
    std::vector<bool> kanji;
    std::function<void(int call, EngineTranslation& t)> onCall;
};

// Sentences 0 and 3 are locked and sentence 2 is empty, so only "b" and "d" reach the engine, as
// calls 1 and 2. A locked sentence keeps its Chinese, whether "kept" or empty.
TEST_F(ViewTranslationTest, TranslateAllSkipsLockedSentencesAndEmptyOnesNeedNoEngine) {
    OpenSentences({"a", "b", "", "c", "d"});
    view->LockBits().Set(0, true);
    view->LockBits().Set(3, true);
    document->Data().SetChinese(0, "kept");
    Run(ID_TRANSLATE_ALL);
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(Chinese(0), "kept");
    EXPECT_EQ(Chinese(1), "<1>");
    EXPECT_EQ(Chinese(2), "");
    EXPECT_EQ(Chinese(3), "");
    EXPECT_EQ(Chinese(4), "<2>");
    EXPECT_NE(document->Data().Attachment(4), nullptr);  // the word records stay with the sentence
    EXPECT_FALSE(view->IsTranslationRunning());
    EXPECT_EQ(frame->StatusPaneText(kStatusPaneRun), L" ");
    EXPECT_EQ(view->CurrentSentence(), 0);  // back where the run was asked for
    EXPECT_TRUE(document->IsModified());
}

// With every sentence locked, neither command reaches the engine, and each shows its own message,
// which the answerer's thread confirms.
TEST_F(ViewTranslationTest, LockedSentencesAreRefusedWithTheirMessages) {
    OpenSentences({"a", "b"});
    view->LockBits().Set(0, true);
    view->LockBits().Set(1, true);
    CMessageBoxAnswerer answerer;
    Run(ID_TRANSLATE_ALL);
    EXPECT_EQ(answerer.LastText(), L"全文翻訳ロックされています！");
    Run(ID_TRANSLATE_SELECTED);
    EXPECT_EQ(answerer.LastText(), L"翻訳ロックされています！");
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(view->IsTranslationRunning());
}

// The first run has no marks, so only current sentence 2 ("c") is sent. The second has marks on 1,
// 3 and 4 with 3 locked: the locked one is skipped, the marks are cleared, and the caret ends on
// sentence 1, the first marked.
TEST_F(ViewTranslationTest, CtrlTTranslatesTheCurrentSentenceOrTheMarkedOnesInOrder) {
    OpenSentences({"a", "b", "c", "d", "e"});
    view->GoToSentence(2, 0);
    Run(ID_TRANSLATE_SELECTED);
    EXPECT_EQ(seen, std::vector<std::string>{"c"});
    EXPECT_EQ(view->CurrentSentence(), 2);

    seen.clear();
    for (int s : {1, 3, 4})
        view->SentenceMarks().Set(s, true);
    view->LockBits().Set(3, true);
    view->SentenceMarks().Set(3, true);
    Run(ID_TRANSLATE_SELECTED);
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "e"}));
    EXPECT_FALSE(view->SentenceMarks().Any());
    EXPECT_EQ(view->CurrentSentence(), 1);
}

// The kanji conversion sends the current sentence once with the flag true; a later ordinary
// translation adds false.
TEST_F(ViewTranslationTest, TheKanjiConversionRunAsksTheEngineForItsConversion) {
    OpenSentences({"a", "b"});
    Run(ID_KANJI_CONVERT);
    EXPECT_EQ(kanji, std::vector<bool>{true});
    Run(ID_TRANSLATE_SELECTED);
    EXPECT_EQ(kanji, (std::vector<bool>{true, false}));
}

// Each of the 30 engine calls posts input and a paint, then takes 20 ms, so the run keeps finding
// input queued and defers. Even so, every sentence must go out exactly once and in order, so
// sentence i gets "<i+1>".
TEST_F(ViewTranslationTest, InputDuringARunPutsTheCallOffAndNoSentenceIsLostOrTranslatedTwice) {
    std::vector<std::string> texts;
    for (int i = 0; i < 30; ++i)
        texts.push_back("s" + std::to_string(i));
    OpenSentences(texts);
    onCall = [this](int call, EngineTranslation&) {
        // Input arrives while the engine works (long enough for the run to look): a key, a mouse
        // move, a paint.
        ::PostMessageW(view->GetSafeHwnd(), call % 2 ? WM_KEYDOWN : WM_MOUSEMOVE, VK_SHIFT, 0);
        ::InvalidateRect(view->GetSafeHwnd(), nullptr, FALSE);
        ::Sleep(20);
    };
    Command(ID_TRANSLATE_ALL);
    // The next request must wait: input is queued before it.
    ::PostMessageW(view->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    Pump();
    EXPECT_TRUE(translator.IsDeferred());
    PumpWithIdle();
    ASSERT_EQ(seen, texts);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Chinese(i), "<" + std::to_string(i + 1) + ">") << i;
    EXPECT_FALSE(view->IsTranslationRunning());
}

// Stopping during the deferral leaves only the first sentence translated, clears the deferral, and
// resets the run pane.
TEST_F(ViewTranslationTest, StopWhileACallIsPutOffEndsTheRunAtOnce) {
    OpenSentences({"a", "b", "c"});
    onCall = [this](int call, EngineTranslation&) {
        if (call == 1) {  // something waits after the first sentence, and the run looks
            ::PostMessageW(view->GetSafeHwnd(), WM_NULL, 0, 0);
            ::Sleep(20);
        }
    };
    Command(ID_TRANSLATE_ALL);
    ::PostMessageW(view->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    Pump();
    ASSERT_TRUE(translator.IsDeferred());
    Command(ID_TRANSLATE_STOP);
    PumpWithIdle();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(Chinese(1), "");
    EXPECT_FALSE(translator.IsDeferred());
    EXPECT_FALSE(view->IsTranslationRunning());
    EXPECT_EQ(frame->StatusPaneText(kStatusPaneRun), L" ");
}

// The messages the view takes from the queue, seen on their way to it.
std::vector<MSG> g_viewMessages;
// Only messages taken from the queue for this window are recorded.
HWND g_watchedView = nullptr;
// A WH_GETMESSAGE hook. Its wParam is PM_REMOVE only when the message leaves the queue, so
// PM_NOREMOVE peeks are not counted twice.
LRESULT CALLBACK WatchViewMessages(int code, WPARAM wParam, LPARAM lParam) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->hwnd == g_watchedView)
        g_viewMessages.push_back(*msg);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// In pinyin and conversion mode the view's own step message takes a deferred request up again
// and cancels it; otherwise (back-translation too, whose step the view ignores) the frame's.
TEST_F(ViewTranslationTest, ADeferredRequestResumesAndIsCancelledThroughTheThirdPaneStepOfItsMode) {
    // Four third-pane modes: none, back-translation, pinyin and script conversion. Each case names
    // the step message the view should get, or 0 when the frame carries the step.
    const struct {
        UINT modeCommand;  // 0: no third pane
        UINT step;         // 0: through the frame
    } cases[] = {{0, 0},
                 {ID_THIRD_PANE_BACK_TRANSLATION, 0},
                 {ID_THIRD_PANE_PINYIN, WM_READING_STEP},
                 {ID_THIRD_PANE_SCRIPT, WM_CONVERT_STEP}};
    OpenSentences({"a", "b", "c"});
    g_watchedView = view->GetSafeHwnd();
    // The hook watches only this thread, where the view's messages are pumped.
    HHOOK hook = ::SetWindowsHookExW(WH_GETMESSAGE, WatchViewMessages, nullptr, ::GetCurrentThreadId());
    auto stepsSeen = [](UINT step, WPARAM wParam) {
        int n = 0;
        for (const MSG& msg : g_viewMessages)
            n += msg.message == step && msg.wParam == wParam;
        return n;
    };
    // Input waits after the first sentence, so the second request is put off.
    onCall = [this](int call, EngineTranslation&) {
        // seen is cleared before each run, so call 1 is the first call of every run. That is the
        // call that leaves a message waiting.
        if (call % 3 == 1) {
            ::PostMessageW(view->GetSafeHwnd(), WM_NULL, 0, 0);
            ::Sleep(20);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modeCommand);
        // A mode command stays in force for both runs of its case.
        if (c.modeCommand)
            Command(c.modeCommand);
        for (const bool stop : {false, true}) {
            seen.clear();
            g_viewMessages.clear();
            // The Chinese texts are emptied so that every run translates all three sentences
            // again.
            for (int i = 0; i < 3; ++i)
                document->Data().SetChinese(i, "");
            Command(ID_TRANSLATE_ALL);
            ::PostMessageW(view->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
            Pump();
            ASSERT_TRUE(translator.IsDeferred());
            if (stop)
                Command(ID_TRANSLATE_STOP);
            PumpWithIdle();
            EXPECT_FALSE(view->IsTranslationRunning());
            EXPECT_EQ(frame->StatusPaneText(kStatusPaneRun), L" ");
            EXPECT_FALSE(translator.IsDeferred());
            EXPECT_EQ(seen.size(), stop ? 1u : 3u);
            EXPECT_EQ(Chinese(1), stop ? "" : "<2>");
            // In pinyin and script mode, the view receives exactly one step message: wParam 1 when
            // the request resumes, 2 when the stop cancels it. In the other modes, no step message
            // with wParam 1 or 2 reaches the view.
            if (c.step) {
                EXPECT_EQ(stepsSeen(c.step, stop ? 2 : 1), 1);
            } else {
                EXPECT_EQ(stepsSeen(WM_READING_STEP, 1) + stepsSeen(WM_READING_STEP, 2), 0);
                EXPECT_EQ(stepsSeen(WM_CONVERT_STEP, 1) + stepsSeen(WM_CONVERT_STEP, 2), 0);
            }
        }
    }
    ::UnhookWindowsHookEx(hook);
}

// The stop is posted during call 2: the second sentence's result is still stored, and the third is
// never sent.
TEST_F(ViewTranslationTest, StopDuringACallStoresThatSentenceThenEnds) {
    OpenSentences({"a", "b", "c", "d"});
    onCall = [this](int call, EngineTranslation&) {
        if (call == 2) {
            ::PostMessageW(frame->GetSafeHwnd(), WM_COMMAND, ID_TRANSLATE_STOP, 0);
            ::Sleep(20);  // a call long enough for the run to look at the queue after it
        }
    };
    Run(ID_TRANSLATE_ALL);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(Chinese(1), "<2>");
    EXPECT_EQ(Chinese(2), "");
    EXPECT_FALSE(view->IsTranslationRunning());
}

// WM_CLOSE arrives during call 1. Closing is refused with a message, the frame survives, and the
// run goes on through all three sentences.
TEST_F(ViewTranslationTest, ClosingWhileASentenceIsTranslatedIsRefusedAndTheRunGoesOn) {
    OpenSentences({"a", "b", "c"});
    onCall = [this](int call, EngineTranslation&) {
        if (call == 1) {
            ::PostMessageW(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
            ::Sleep(20);
        }
    };
    CMessageBoxAnswerer answerer;
    Run(ID_TRANSLATE_ALL);
    ASSERT_TRUE(::IsWindow(frame->GetSafeHwnd()));
    EXPECT_EQ(answerer.LastText(), L"翻訳中なので、終了できません。");
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Chinese(2), "<3>");
}

// Right-clicking 5 pixels into the first pane on the second visible row opens the popup there, and
// the closer dismisses it with Escape. The lock command then acts on sentence 1, and locking
// clears that sentence's mark.
TEST_F(ViewTranslationTest, TheLockCommandsActOnTheSentenceWhereThePopupMenuWasOpened) {
    OpenSentences({"a", "b"});
    view->SentenceMarks().Set(1, true);
    const PlacedRow* second = view->Rows().VisibleRow(1);
    ASSERT_NE(second, nullptr);
    const int x = view->Geometry().left[0] + 5;
    {
        CMenuCloser closer;
        ::SendMessageW(view->GetSafeHwnd(), WM_RBUTTONUP, 0, MAKELPARAM(x, second->top + 2));
        EXPECT_GE(closer.Closed(), 1);
    }
    EXPECT_TRUE(frame->IsCommandEnabled(ID_TRANSLATE_LOCK));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_TRANSLATE_UNLOCK));
    Command(ID_TRANSLATE_LOCK);
    EXPECT_TRUE(view->IsLocked(1));
    EXPECT_FALSE(view->SentenceMarks().Test(1));  // locking ends the marking

    // Opened below the last row, the menu's lock commands find no sentence.
    {
        // Three pixels above the bottom of the client area, which lies below the last of the two
        // rows.
        CMenuCloser closer;
        ::SendMessageW(view->GetSafeHwnd(), WM_RBUTTONUP, 0, MAKELPARAM(x, ClientHeight() - 3));
    }
    EXPECT_FALSE(frame->IsCommandEnabled(ID_TRANSLATE_LOCK));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_TRANSLATE_UNLOCK));
    // With no sentence under the menu, unlock changes nothing; only unlock-all clears the lock.
    Command(ID_TRANSLATE_UNLOCK);
    EXPECT_TRUE(view->IsLocked(1));
    Command(ID_TRANSLATE_UNLOCK_ALL);
    EXPECT_FALSE(view->IsLocked(1));
}

// The stop is posted during call 500 of 1000. Exactly 500 calls are expected, so sentence 499 gets
// "<500>" and sentence 500 stays empty.
TEST_F(ViewTranslationTest, ALongRunHandlesCommandsBetweenTwoSentences) {
    std::vector<std::string> texts(1000, "x");
    OpenSentences(texts);
    onCall = [this](int call, EngineTranslation&) {
        if (call == 500) {
            ::PostMessageW(frame->GetSafeHwnd(), WM_COMMAND, ID_TRANSLATE_STOP, 0);
            // The run looks at the queue once its clock has moved on; on a loaded machine the
            // tick count can stand still for longer than any fixed sleep.
            const ULONGLONG start = ::GetTickCount64();
            do
                ::Sleep(5);
            while (::GetTickCount64() - start < 2);
        }
    };
    Run(ID_TRANSLATE_ALL);
    EXPECT_EQ(seen.size(), 500u);
    EXPECT_EQ(Chinese(499), "<500>");
    EXPECT_EQ(Chinese(500), "");
}

// The first run gives "<1>" and "<2>", then sentence 0's attachment is replaced by three bytes.
// The second run is calls 3 and 4: sentence 0 gets the long text and four records with source
// start 3, and sentence 1 gets "<>" and one record with start 4. The first record's m_nFollowing
// is expected to be 3, although the engine left it zero.
TEST_F(ViewTranslationTest, TranslatingAgainReplacesTheTextAndTheWordRecords) {
    OpenSentences({"a", "bb"});
    Run(ID_TRANSLATE_ALL);
    document->Data().SetAttachment(0, std::make_unique<CAttachment>(std::vector<unsigned char>(3, 'x')));
    onCall = [](int call, EngineTranslation& t) {
        // Longer texts and more records than the first time, then fewer.
        t.text = call == 3 ? "<a long translation>" : "<>";
        WordRecord record{};
        record.m_nSourceStart = call;
        t.records.assign(call == 3 ? 4 : 1, record);
    };
    Run(ID_TRANSLATE_ALL);
    EXPECT_EQ(Chinese(0), "<a long translation>");
    EXPECT_EQ(Chinese(1), "<>");
    std::vector<WordRecord> first = WordRecordsOf(document->Data().Attachment(0));
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].m_nSourceStart, 3);
    EXPECT_EQ(first[0].m_nFollowing, 3);
    std::vector<WordRecord> second = WordRecordsOf(document->Data().Attachment(1));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].m_nSourceStart, 4);
}

// The window of another program that is told when the engines are busy.
std::vector<WPARAM> busyHeard;
// Records the wParam of every WM_TRANSLATE_BUSY the window receives.
LRESULT CALLBACK ControllerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TRANSLATE_BUSY)
        busyHeard.push_back(wParam);
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(ViewTranslationTest, TheControllerWindowHearsOfTheStartAndEndOfEachRequest) {
    // A top-level window with this class and title stands in for the other program.
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ControllerProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"RunTestController";
    ::RegisterClassW(&wc);
    HWND controller = ::CreateWindowW(L"RunTestController", L"Velmarind \uFF7A\uFF9D\uFF84\uFF9B\uFF70\uFF97",
                                      WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(controller, nullptr);
    busyHeard.clear();
    OpenSentences({"a", "b", "c"});
    // A message waiting between two sentences makes a second request of the run.
    onCall = [this](int call, EngineTranslation&) {
        if (call == 2) {
            ::PostMessageW(frame->GetSafeHwnd(), WM_NULL, 0, 0);
            const ULONGLONG start = ::GetTickCount64();
            do
                ::Sleep(5);
            while (::GetTickCount64() - start < 2);
        }
    };
    Run(ID_TRANSLATE_ALL);
    PumpWithIdle();
    ::DestroyWindow(controller);
    EXPECT_EQ(seen.size(), 3u);
    ASSERT_GE(busyHeard.size(), 2u);
    for (size_t i = 0; i < busyHeard.size(); ++i)
        EXPECT_EQ(busyHeard[i], i % 2 == 0 ? 1u : 0u) << "message " << i;
    EXPECT_EQ(busyHeard.size() % 2, 0u);
}

// The engine sees the leading spaces of every line after the first removed, including a space-only
// line, which becomes empty. The 40,000-byte result is cut to 32,766 bytes, an even count that
// splits no two-byte character.
TEST_F(ViewTranslationTest, ResultsAreCutToTheEditBufferAndTheEngineSeesNoIndentOfContinuationLines) {
    OpenSentences({"ab\r\n  cd e\r\n \r\n f"});
    onCall = [](int, EngineTranslation& t) {
        t.text.clear();
        for (int i = 0; i < 20000; ++i)
            t.text += "\xB0\xA1";  // 40,000 bytes of two-byte characters
    };
    Run(ID_TRANSLATE_ALL);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "ab\r\ncd e\r\n\r\nf");
    EXPECT_EQ(Chinese(0).size(), 32766u);
}

// Call 3 reports EngineFault: the run stops there, the third sentence stays empty, and the fourth
// is never sent.
TEST_F(ViewTranslationTest, AFailingEngineEndsTheRunAndKeepsWhatWasTranslated) {
    OpenSentences({"a", "b", "c", "d"});
    onCall = [](int call, EngineTranslation& t) {
        if (call == 3) {
            t.end = ExchangeEnd::EngineFault;
            t.text.clear();
        }
    };
    Run(ID_TRANSLATE_ALL);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Chinese(0), "<1>");
    EXPECT_EQ(Chinese(1), "<2>");
    EXPECT_EQ(Chinese(2), "");
    EXPECT_EQ(Chinese(3), "");
    EXPECT_FALSE(view->IsTranslationRunning());
    EXPECT_EQ(frame->StatusPaneText(kStatusPaneRun), L" ");
}

// While call 2 runs, the run is marked as running, translate-all and paste are disabled and stop
// is enabled, and a typed 'x' leaves sentence 1 unchanged.
TEST_F(ViewTranslationTest, EditingIsDisabledWhileARunGoesOnButTheCaretMoves) {
    OpenSentences({"a", "b", "c"});
    bool checked = false;
    onCall = [&](int call, EngineTranslation&) {
        if (call != 2)
            return;
        checked = true;
        EXPECT_TRUE(view->IsTranslationRunning());
        EXPECT_FALSE(frame->IsCommandEnabled(ID_TRANSLATE_ALL));
        EXPECT_TRUE(frame->IsCommandEnabled(ID_TRANSLATE_STOP));
        EXPECT_FALSE(frame->IsCommandEnabled(ID_EDIT_PASTE));
        ::SendMessageW(view->GetSafeHwnd(), WM_CHAR, L'x', 1);
    };
    Run(ID_TRANSLATE_ALL);
    EXPECT_TRUE(checked);
    EXPECT_EQ(document->Data().Japanese(1), "b");
    EXPECT_TRUE(frame->IsCommandEnabled(ID_TRANSLATE_ALL));
}

// The clipboard text goes in after current sentence 0 as sentences 1 and 2, and only those two are
// translated.
TEST_F(ViewTranslationTest, ClipboardTranslationPutsTheTextAfterTheSentenceAndTranslatesOnlyIt) {
    OpenSentences({"a", "b"});
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    const wchar_t text[] = L"\u4E00\u3002\u4E8C\u3002";  // 一。二。
    // sizeof text includes the terminating null. After SetClipboardData the clipboard owns the
    // memory, so it is not freed here.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(::GlobalLock(memory), text, sizeof text);
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
    Run(ID_TRANSLATE_CLIPBOARD);
    ASSERT_GE(document->Data().SentenceCount(), 4);
    EXPECT_EQ(document->Data().Japanese(1), "一。");
    EXPECT_EQ(document->Data().Japanese(2), "二。");
    EXPECT_EQ(seen, (std::vector<std::string>{"一。", "二。"}));
    EXPECT_EQ(Chinese(0), "");
    EXPECT_EQ(Chinese(1), "<1>");
}

// Answering No marks only the selected span; selecting the bracketed span again unmarks it.
// Answering Yes marks every occurrence in every sentence. The test expects a second undo to bring
// back sentence 1's brackets.
TEST_F(ViewTranslationTest, MarkingASpanAndUnmarkingItRestoresTheText) {
    OpenSentences({"猫と犬と猫", "猫"});
    view->SetSelection({0, 0}, {0, 2});
    {
        CMessageBoxAnswerer no(IDNO);
        Command(ID_NON_TRANSLATION_SPAN);
    }
    EXPECT_EQ(document->Data().Japanese(0), "[[猫]]と犬と猫");
    EXPECT_EQ(document->Data().Japanese(1), "猫");
    view->SetSelection({0, 0}, {0, 8});
    {
        CMessageBoxAnswerer no(IDNO);
        Command(ID_NON_TRANSLATION_SPAN);
    }
    EXPECT_EQ(document->Data().Japanese(0), "猫と犬と猫");
    view->SetSelection({0, 0}, {0, 2});
    {
        CMessageBoxAnswerer yes(IDYES);
        Command(ID_NON_TRANSLATION_SPAN);
    }
    EXPECT_EQ(document->Data().Japanese(0), "[[猫]]と犬と[[猫]]");
    EXPECT_EQ(document->Data().Japanese(1), "[[猫]]");
    // Marking everywhere is the search's replace-all: one undo step takes it back.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(document->Data().Japanese(0), "猫と犬と猫");
    EXPECT_EQ(document->Data().Japanese(1), "猫");
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(document->Data().Japanese(1), "[[猫]]");
    Run(ID_TRANSLATE_ALL);
    EXPECT_EQ(seen[0], "[[猫]]と犬と[[猫]]");  // the engine sees the brackets
}

TEST_F(ViewTranslationTest, SwitchingTheDirectionKeepsBothTextsAndEmptiesTheThirdPane) {
    OpenTexts({{"猫", "\xC3\xA8", "\r\n", "neko", ""}});
    // An attachment that switching the direction must drop.
    document->Data().SetAttachment(0, std::make_unique<CAttachment>(std::vector<unsigned char>(40, 0)));
    // After direction 1 is set, both texts stay in place, the first pane shows the Chinese text,
    // the engine is sent that text, and the result lands in the Japanese text.
    view->SetSourceLanguage(1);
    EXPECT_EQ(document->Data().Japanese(0), "猫");
    EXPECT_EQ(document->Data().Chinese(0), "\xC3\xA8");
    EXPECT_EQ(document->Data().ThirdPane(0), "");
    EXPECT_EQ(document->Data().Attachment(0), nullptr);
    EXPECT_EQ(view->PaneText(0, 0), "\xC3\xA8");
    Run(ID_TRANSLATE_ALL);
    EXPECT_EQ(seen, std::vector<std::string>{"\xC3\xA8"});
    EXPECT_EQ(document->Data().Japanese(0), "<1>");
}

} // namespace
