// The editor view in a test frame over a document of the test's making, with the message pump
// and painting the view tests share.
#pragma once

#include "Application.h"
#include "DocTemplate.h"
#include "ViewTestSupport.h"
#include "WXBDoc.h"
#include "WXBView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline const wchar_t kRegistryKey[] = L"TwinViewTest";

class CViewTestApp : public CApplication {
public:
    CViewTestApp() {
        SetRegistryKey(kRegistryKey);
        SetProfileName(L"Profile");
    }
    // Lets a translator the test installs take part in idle time. It gets the idle count, whether
    // the application still wants more idle calls, and the main frame's window (null when there is
    // no frame), and its answer replaces the application's.
    bool OnIdle(long count) override {
        bool more = CApplication::OnIdle(count);
        return translator ? translator->OnIdle(count, more, MainFrame() ? MainFrame()->GetSafeHwnd() : nullptr) : more;
    }

    // Not owned. ViewTranslationTest points it at its own member; while it is null, idle time
    // belongs to the application alone.
    CSentenceTranslator* translator = nullptr;
};

class ViewFixture : public testing::Test {
protected:
    // The frame is destroyed first and the messages that destruction posts are pumped, so the
    // window is gone before the registry tree is removed.
    void TearDown() override {
        if (app.MainFrame())
            ::DestroyWindow(app.MainFrame()->GetSafeHwnd());
        Pump();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kRegistryKey).c_str());
    }

    // Drains the calling thread's queue without waiting. Messages posted while dispatching are
    // handled too, because PeekMessage is called again after each one.
    static void Pump() {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }

    // A frame of the size with the view over a document of count sentences with this Japanese text.
    void Open(int count, const std::string& japanese, int width = 800, int height = 600) {
        // Every one of the count sentences gets the same Japanese text; their other fields keep
        // their defaults.
        std::vector<SentenceTexts> sentences(static_cast<size_t>(count));
        for (SentenceTexts& s : sentences)
            s.japanese = japanese;
        OpenTexts(std::move(sentences), width, height);
    }

    void OpenTexts(std::vector<SentenceTexts> sentences, int width = 800, int height = 600) {
        // The three factories make the document over the shared host, a CViewTestFrame bound to
        // whatever translator the app holds at this moment, and a view. The view owns the
        // environment it is given, so it gets a forwarder to the fixture's environment, which the
        // test keeps and inspects. Opening an empty path makes a new document.
        app.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            1, [this] { return std::make_unique<CWXBDoc>(host); }, [this] { return new CViewTestFrame(app.translator); },
            [this] { return new CWXBView(std::make_unique<CForwardingEnvironment>(environment)); }));
        ASSERT_NE(app.OpenDocumentFile(L""), nullptr);
        frame = static_cast<CViewTestFrame*>(app.MainFrame());
        view = static_cast<CWXBView*>(frame->ActiveView());
        document = static_cast<CWXBDoc*>(view->GetDocument());
        ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
        // The text goes in only after the window has its size. Views are then updated and painted
        // so that the layout reflects both.
        ASSERT_TRUE(document->Data().ReplaceAll(std::move(sentences)));
        document->UpdateAllViews(nullptr);
        Paint();
    }

    // The queue emptied with idle time in between, as the application's loop does, until nothing
    // is left to do.
    void PumpWithIdle(int rounds = 1000) {
        // Each round drains the queue, then calls OnIdle with counts 0, 1, 2 and so on until it
        // returns false or 100 calls have been made (counts 0 to 99). The loop ends early once a
        // PM_NOREMOVE peek finds the queue empty after the idle calls; otherwise it ends after the
        // given number of rounds.
        for (int round = 0; round < rounds; ++round) {
            Pump();
            long count = 0;
            while (app.OnIdle(count++) && count < 100) {
            }
            MSG msg;
            if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
                break;
        }
    }

    // The first pump lets earlier messages queue their invalidations. UpdateWindow then sends
    // WM_PAINT directly, and the second pump handles whatever painting posted.
    void Paint() {
        Pump();
        ::UpdateWindow(view->GetSafeHwnd());
        Pump();
    }

    // Sent synchronously, with the position in the high word and the view's scroll bar window as
    // lParam, as a scroll bar control would send it.
    void Scroll(int code, int position = 0) {
        ::SendMessageW(view->GetSafeHwnd(), WM_VSCROLL, MAKEWPARAM(code, position),
                       reinterpret_cast<LPARAM>(view->ScrollBarWindow()));
        Paint();
    }

    // The wheel delta goes in the high word of wParam, and the point is fixed at (10, 10).
    void Wheel(int delta) {
        ::SendMessageW(view->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(10, 10));
        Paint();
    }

    int LineUnit() { return view->Fonts().LineHeight(0); }
    // How far the rows have moved up from the document's start.
    int ScrolledBy() {
        // Begins with the negated TopY of the top sentence and adds the row heights of every
        // sentence above it. For example, top sentence 2 with row heights 20 and 30 and a TopY of
        // -5 gives 5 + 50 = 55.
        int offset = -view->Rows().TopY();
        for (int s = 0; s < Top(); ++s)
            offset += view->Rows().RowHeight(s);
        return offset;
    }
    int Top() { return view->Rows().TopSentence(); }
    // Client rectangles start at (0, 0), so the bottom is the height.
    int ClientHeight() {
        RECT r;
        ::GetClientRect(view->GetSafeHwnd(), &r);
        return r.bottom;
    }

    // Declaration order matters: environment comes before host, which keeps a reference to it, and
    // both are constructed before any view forwards to them.
    CViewTestApp app;
    CTestViewEnvironment environment;
    CTestTextHost host{environment};
    // These three stay null until OpenTexts sets them.
    CViewTestFrame* frame = nullptr;
    CWXBView* view = nullptr;
    CWXBDoc* document = nullptr;
};

