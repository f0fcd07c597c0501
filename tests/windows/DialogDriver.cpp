// Drives a modal dialog of the test's own thread from a second thread.
#include "DialogDriver.h"

#include <atomic>
#include <thread>

namespace {

// A dialog by its caption, or (with an owner) a box that the owner shows.
struct Search {
    // Only windows of this thread are taken.
    DWORD thread;
    std::wstring caption;
    // With an owner set, the caption is ignored and a dialog that window owns is taken; without
    // one, a dialog whose title equals the caption.
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK FindOwnDialog(HWND hwnd, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    wchar_t className[32] = {}, title[256] = {};
    ::GetClassNameW(hwnd, className, 32);
    // Reads the title without a message: the window's thread may be waiting for this one.
    ::InternalGetWindowText(hwnd, title, 256);
    // Skips the owner itself, other threads' windows, windows not of the dialog class #32770 and
    // hidden ones; returning FALSE on a match stops EnumWindows at the first.
    if (hwnd == search->owner || ::GetWindowThreadProcessId(hwnd, nullptr) != search->thread ||
        std::wstring(className) != L"#32770" || !::IsWindowVisible(hwnd))
        return TRUE;
    const bool match = search->owner ? ::GetWindow(hwnd, GW_OWNER) == search->owner : search->caption == title;
    if (!match)
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

HWND Find(DWORD thread, const std::wstring& caption, HWND owner) {
    Search search{thread, caption, owner};
    ::EnumWindows(FindOwnDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

// show runs the modal dialog on the calling thread while the driver thread finds it, fills it,
// clicks script.button and answers the boxes it opens; the join ensures run is complete before it
// is returned.
DialogRun RunDialog(const DialogScript& script, const std::function<INT_PTR()>& show) {
    DialogRun run;
    const DWORD thread = ::GetCurrentThreadId();
    std::thread driver([&] {
        HWND dialog = nullptr;
        // Up to 500 looks, 10 ms apart, about 5 s, for a dialog of this thread with the script's
        // caption.
        for (int i = 0; i < 500 && !dialog; ++i, ::Sleep(10))
            dialog = Find(thread, script.caption, nullptr);
        if (!dialog)
            return;
        if (script.fill)
            script.fill(dialog);
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(script.button, BN_CLICKED),
                       LPARAM(::GetDlgItem(dialog, script.button)));
        size_t answered = 0;
        int quiet = 0;
        // Boxes are answered until the dialog is gone or nothing has shown for a while.
        while (::IsWindow(dialog) && quiet < 40) {
            HWND box = Find(thread, L"", dialog);
            if (!box) {
                ++quiet;
                ::Sleep(10);
                continue;
            }
            quiet = 0;
            wchar_t text[512] = {};
            ::GetDlgItemTextW(box, 0xFFFF, text, 512);
            run.messages.push_back(text);
            // Answers are used in order, and IDOK for every box after the list runs out.
            const int answer = answered < script.answers.size() ? script.answers[answered] : IDOK;
            ++answered;
            ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
            // Waits up to 200 times 5 ms, about 1 s, for the box to close before looking for the
            // next.
            for (int i = 0; i < 200 && ::IsWindow(box); ++i)
                ::Sleep(5);
        }
        if (!::IsWindow(dialog))
            return;
        // Reached only when the dialog outlived its boxes.
        run.stayedOpen = true;
        // Another test's window may have taken the activation meanwhile, and an inactive
        // thread has no focus; activated again, the dialog gives its control the focus back.
        for (int tries = 0; tries < 40 && run.focusedId == 0; ++tries) {
            GUITHREADINFO info = {sizeof info};
            if (::GetGUIThreadInfo(thread, &info) && info.hwndFocus) {
                run.focusedId = ::GetDlgCtrlID(info.hwndFocus);
                break;
            }
            ::SetForegroundWindow(dialog);
            ::Sleep(25);
        }
        // inspect sees the dialog still open; the posted Cancel then ends show.
        if (script.inspect)
            script.inspect(dialog);
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    run.result = show();
    driver.join();
    return run;
}

struct CBoxAnswerer::State {
    HWND owner;
    DWORD thread;
    std::vector<int> answers;
    std::vector<std::wstring> texts;
    std::atomic<bool> stop{false};
    std::thread worker;
};

// The worker shares State with this object through m_state and answers boxes owned by owner, on
// owner's thread, until stop is set.
CBoxAnswerer::CBoxAnswerer(HWND owner, std::vector<int> answers) : m_state(new State) {
    m_state->owner = owner;
    m_state->thread = ::GetWindowThreadProcessId(owner, nullptr);
    m_state->answers = std::move(answers);
    m_state->worker = std::thread([s = m_state] {
        size_t answered = 0;
        while (!s->stop) {
            HWND box = Find(s->thread, L"", s->owner);
            if (!box) {
                ::Sleep(10);
                continue;
            }
            wchar_t caption[256] = {}, text[512] = {};
            ::GetWindowTextW(box, caption, 256);
            ::GetDlgItemTextW(box, 0xFFFF, text, 512);
            // Each record is the box's caption and text joined by a bar.
            s->texts.push_back(std::wstring(caption) + L"|" + text);
            const int answer = answered < s->answers.size() ? s->answers[answered] : IDOK;
            ++answered;
            ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
            for (int i = 0; i < 200 && ::IsWindow(box); ++i)
                ::Sleep(5);
        }
    });
}

// stop is set and the worker joined before State is deleted, so the worker never reads freed
// state.
CBoxAnswerer::~CBoxAnswerer() {
    m_state->stop = true;
    m_state->worker.join();
    delete m_state;
}

std::vector<std::wstring> CBoxAnswerer::Texts() { return m_state->texts; }
