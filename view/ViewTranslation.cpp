// The translation run as the view carries it out: the commands that start and stop it, the
// sentence requests sent to the main frame, and each result stored before the next is asked for.
#include "WXBView.h"

#include "Document.h"
#include "FrameWindow.h"
#include "ReplaceAll.h"
#include "ResourceText.h"
#include "SentenceTranslator.h"
#include "TranslationRun.h"
#include "ViewFrameLink.h"
#include "WordRecordLookup.h"
#include "resource.h"

#include <cwchar>

void CWXBView::RegisterRunCommands() {
    auto canStart = [this](CCommandUI& ui) {
        ui.Enable(!m_translationRunning && !m_environment->DictionaryEditorOpen());
    };
    OnCommand(ID_TRANSLATE_SELECTED, [this] { OnTranslateSelected(false); });
    OnCommand(ID_KANJI_CONVERT, [this] { OnTranslateSelected(true); });
    OnCommand(ID_TRANSLATE_ALL, [this] { OnTranslateAll(); });
    for (UINT id : {ID_TRANSLATE_SELECTED, ID_KANJI_CONVERT, ID_TRANSLATE_ALL})
        CCommandTarget::OnUpdate(id, canStart);
    OnCommand(ID_TRANSLATE_CLIPBOARD, [this] { OnTranslateClipboard(); });
    OnCommand(ID_NON_TRANSLATION_SPAN, [this] { OnNonTranslationSpan(); });
    for (UINT id : {ID_TRANSLATE_CLIPBOARD, ID_NON_TRANSLATION_SPAN})
        CCommandTarget::OnUpdate(id, canStart);
    OnCommand(ID_TRANSLATE_STOP, [this] { OnTranslateStop(); });
    CCommandTarget::OnUpdate(ID_TRANSLATE_STOP, [this](CCommandUI& ui) { ui.Enable(m_translationRunning); });
}

void CWXBView::ShowRunMessage(UINT messageId) {
    ShowMessageBox(Frame() ? Frame()->GetSafeHwnd() : m_hWnd, messageId, MB_OK);
}

void CWXBView::OnTranslateSelected(bool kanjiRun) {
    if (m_translationRunning || !Data())
        return;
    CommitEditBuffer();
    if (m_marks.Any()) {
        if (!m_run.StartMarked(m_marks, m_locks, SentenceCount()))
            return;
    } else {
        if (m_locks.Test(CurrentSentence())) {
            ShowRunMessage(IDS_SENTENCE_LOCKED);
            return;
        }
        m_run.StartRange(CurrentSentence(), CurrentSentence(), m_locks);
    }
    m_kanjiRun = kanjiRun;
    m_returnSentence = m_run.Cursor();
    StartTranslationRun();
}

void CWXBView::OnTranslateAll() {
    if (m_translationRunning || !Data())
        return;
    m_returnSentence = 0;
    CommitEditBuffer();
    if (!m_run.StartRange(0, SentenceCount() - 1, m_locks)) {
        ShowRunMessage(IDS_ALL_SENTENCES_LOCKED);
        return;
    }
    m_kanjiRun = false;
    StartTranslationRun();
}

void CWXBView::OnTranslateStop() {
    m_translationRunning = false;
    // A request put off until idle time is cancelled; one being translated ends the run when
    // its result is stored.
    if (Frame())
        ::PostMessageW(Frame()->GetSafeHwnd(), WM_TRANSLATE_SENTENCE, 2, 0);
}

void CWXBView::OnThirdPaneStep(WPARAM step) {
    // This view fills no third pane by itself: its steps carry the run's deferred request. The
    // cancel's lParam is never a block of ours, so nothing is freed on another program's word.
    if (step == 1) {
        if (m_translationRunning && Frame())
            ::PostMessageW(Frame()->GetSafeHwnd(), WM_TRANSLATE_SENTENCE, 1, 0);
    } else if (step == 2) {
        FinishTranslationRun();
    }
}

void CWXBView::StartTranslationRun() {
    m_editor.ClearUndo();
    m_translationRunning = true;
    m_lastStored = -1;
    // The toolbar shows the stop button at once, not at the next idle time.
    if (Frame())
        ::SendMessageW(Frame()->GetSafeHwnd(), WM_IDLEUPDATECMDUI, TRUE, 0);
    if (m_hasCaret)
        ::HideCaret(m_hWnd);
    ShowRunStatus();
    if (SentenceRequest* request = NextRequest())
        SendRequest(request, true);
}

void CWXBView::ShowRunStatus() {
    CViewFrameLink* link = FrameLink();
    if (!link)
        return;
    wchar_t text[64];
    std::swprintf(text, 64, LoadResourceString(IDS_TRANSLATING_SENTENCE).c_str(), m_run.Cursor() + 1);
    link->SetStatusPaneText(kStatusPaneRun, text);
}

SentenceRequest* CWXBView::NextRequest() {
    auto request = std::make_unique<SentenceRequest>();
    return FillNextRequest(*request) ? request.release() : nullptr;
}

bool CWXBView::FillNextRequest(SentenceRequest& request) {
    CWXBDocData* data = Data();
    while (data && m_run.Cursor() >= 0) {
        const int sentence = m_run.Cursor();
        std::string_view source = PaneText(sentence, 0);
        if (!source.empty()) {
            data->SetMark(sentence, "");
            request.text.assign(source);
            request.kanjiRun = m_kanjiRun;
            return true;
        }
        // An empty sentence gets an empty translation without the engine.
        StoreTranslation(sentence, std::string(), {});
        if (!AdvanceRun())
            return false;
    }
    return false;
}

void CWXBView::SendRequest(SentenceRequest* request, bool first) {
    if (CViewFrameLink* link = FrameLink())
        link->SetStatusPaneText(kStatusPaneMark, L"");
    HWND frame = Frame() ? Frame()->GetSafeHwnd() : nullptr;
    if (first) {
        ::SendMessageW(frame, WM_TRANSLATE_SENTENCE, 0, reinterpret_cast<LPARAM>(request));
    } else if (!frame || !::PostMessageW(frame, WM_TRANSLATE_SENTENCE, 0, reinterpret_cast<LPARAM>(request))) {
        delete request;
        FinishTranslationRun();
    }
}

void CWXBView::StoreResultAndContinue(TransResult result) {
    if (result.code == TransResult::kDelivered) {
        // What waits in the queue goes first: painting, the stop command, the user's input.
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage(int(msg.wParam));
                FinishTranslationRun();
                return;
            }
            if (CFrameWindow* frame = Frame(); frame && frame->PreTranslateMessage(msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    if (SentenceRequest* next = StoreResult(std::move(result))) {
        ShowRunProgress();
        SendRequest(next, false);
    }
}

SentenceRequest* CWXBView::StoreResult(TransResult result) {
    auto next = std::make_unique<SentenceRequest>();
    return StoreResult(std::move(result), *next) ? next.release() : nullptr;
}

bool CWXBView::StoreResult(TransResult result, SentenceRequest& next) {
    // A failed request ends the run; so does a document replaced meanwhile.
    if (result.code != TransResult::kDelivered || !m_hWnd || m_run.Cursor() < 0 ||
        m_run.Cursor() >= SentenceCount()) {
        FinishTranslationRun();
        return false;
    }
    StoreTranslation(m_run.Cursor(), CutTranslation(std::move(result.text), ShowingOf(1).codePage),
                     std::move(result.records));
    if (!AdvanceRun())
        return false;
    return FillNextRequest(next);
}

void CWXBView::ShowRunProgress() {
    if (!m_hWnd)
        return;
    // The caret follows the run in the translation pane, and with it the window.
    if (m_lastStored >= 0 && m_lastStored < SentenceCount())
        m_editor.GoTo(m_lastStored, 1, 0);
    m_rows.Restack();
    ScrollCaretIntoView();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    ShowRunStatus();
}

void CWXBView::StoreTranslation(int sentence, std::string text, std::vector<WordRecord> records) {
    CWXBDocData* data = Data();
    if (!data)
        return;
    // The new records fill the block of the translation they replace, when there is one: no
    // allocation, and no block long out of the cache freed between two engine calls.
    std::unique_ptr<CAttachment> replaced = data->ReleaseAttachment(sentence);
    if (!data->CommitEdit(sentence, 1 - m_sourceLanguage, std::move(text)))
        data->SetAttachment(sentence, std::move(replaced));  // the old text and its records stay
    else if (!records.empty())
        data->SetAttachment(sentence, AttachmentOf(records, std::move(replaced)));
    if (sentence == CurrentSentence() && CurrentPane() == 1)
        m_editor.Load();
    if (GetDocument() && !GetDocument()->IsModified())
        GetDocument()->SetModified();
    m_rows.MarkForLayout(sentence);
    m_lastStored = sentence;
}

bool CWXBView::AdvanceRun() {
    if (m_run.Advance(m_marks, m_locks) >= 0 && m_translationRunning)
        return true;
    m_run.Clear();
    m_marks.ClearAll();
    m_editor.GoTo(m_returnSentence, 0, 0);
    FinishTranslationRun();
    return false;
}

void CWXBView::FinishTranslationRun() {
    m_kanjiRun = false;
    m_run.Clear();
    if (CViewFrameLink* link = FrameLink())
        link->SetStatusPaneText(kStatusPaneRun, L" ");
    const bool wasRunning = m_translationRunning;
    m_translationRunning = false;
    if (!m_hWnd)
        return;
    UpdateSentenceStatus();
    ScrollCaretIntoView();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    PlaceCaret();
    if (m_hasCaret && wasRunning)
        ::ShowCaret(m_hWnd);
}

void CWXBView::OnTranslateClipboard() {
    if (m_translationRunning || !Data())
        return;
    m_editor.DropSelection();
    m_editor.ClearUndo();
    if (CurrentPane() != 0)
        m_editor.GoTo(CurrentSentence(), 0, 0);
    // The clipboard's text goes into sentences of its own after a sentence with text.
    if (!EditBuffer().empty()) {
        m_editor.GoTo(CurrentSentence(), 0, int(EditBuffer().size()));
        if (m_editor.Split() != EditResult::Done) {
            ::MessageBeep(MB_OK);
            return;
        }
        m_rows.MarkAllForLayout();
    }
    const int anchor = CurrentSentence();
    PastedText pasted;
    if (!ReadClipboardText(pasted))
        return;
    const bool keepWhole = ::GetKeyState(VK_SHIFT) < 0;
    EditResult result =
        keepWhole ? m_editor.InsertText(pasted.text) : m_editor.InsertTextSplit(SplitForPane(pasted.text));
    if (!AfterEdit(result))
        return;
    m_editor.ClearUndo();
    m_marks.ClearAll();
    for (int s = anchor; s <= CurrentSentence(); ++s)
        m_marks.Set(s, !m_locks.Test(s));
    m_editor.GoTo(anchor, 0, 0);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    OnTranslateSelected(false);
}

void CWXBView::OnNonTranslationSpan() {
    if (m_translationRunning || !Data())
        return;
    HWND owner = Frame() ? Frame()->GetSafeHwnd() : m_hWnd;
    if (CurrentPane() != 0) {
        ShowMessageBox(owner, IDS_SPAN_OUTSIDE_SOURCE, MB_OK);
        return;
    }
    const CharSelection s = Selection();
    if (s.IsEmpty()) {
        ShowMessageBox(owner, IDS_SPAN_NOT_SELECTED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (s.startSentence != s.endSentence) {
        ShowMessageBox(owner, IDS_SPAN_OVER_SENTENCES, MB_OK);
        return;
    }
    CommitEditBuffer();
    const unsigned codePage = m_editor.CodePage();
    const std::string selected = SelectedText();
    // A selection that touches a marked span unmarks it, unless Ctrl asks for another bracket.
    size_t close = FindText(selected, "]]", 0, codePage);
    size_t open = FindText(selected, "[[", 0, codePage);
    bool touchesSpan = close != std::string::npos && open != std::string::npos && open < close;
    if (touchesSpan) {
        for (size_t next = FindText(selected, "[[", open + 2, codePage); next != std::string::npos && next < close;
             next = FindText(selected, "[[", next + 2, codePage))
            open = next;
    }
    auto ask = [&](UINT question, UINT caption) {
        return ::MessageBoxW(owner, LoadResourceString(question).c_str(), LoadResourceString(caption).c_str(),
                             MB_YESNO | MB_ICONINFORMATION) == IDYES;
    };
    // Every occurrence in the source pane: the search's replace-all, one undo step.
    auto replaceEverywhere = [&](const std::string& what, const std::string& with) {
        m_editor.ReplaceEverywhere(0, what, with, true);
        m_rows.MarkAllForLayout();
        AfterEdit(EditResult::Done);
    };
    if (!touchesSpan || ::GetKeyState(VK_CONTROL) < 0) {
        const std::string marked = "[[" + selected + "]]";
        if (ask(IDS_SPAN_MARK_ALL, IDS_SPAN_MARK_CAPTION)) {
            replaceEverywhere(selected, marked);
        } else {
            AfterEdit(m_editor.InsertText(marked));
        }
        return;
    }
    const std::string bracketed = selected.substr(open, close + 2 - open);
    const std::string inner = bracketed.substr(2, bracketed.size() - 4);
    if (ask(IDS_SPAN_UNMARK_ALL, IDS_SPAN_UNMARK_CAPTION)) {
        replaceEverywhere(bracketed, inner);
    } else {
        const int from = s.startOffset + int(open);
        m_editor.Select({s.startSentence, from}, {s.startSentence, from + int(bracketed.size())});
        AfterEdit(m_editor.InsertText(inner));
    }
}
