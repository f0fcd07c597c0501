// Search, replace and jump in the view: the commands, the dialogs they open and the search
// from the caret through one pane of the document.
#include "WXBView.h"

#include "InputSwitch.h"
#include "ReplaceAll.h"
#include "ResourceText.h"
#include "SearchDialogs.h"
#include "WXBDoc.h"
#include "FrameWindow.h"
#include "resource.h"

void CWXBView::RegisterSearchCommands() {
    // DocumentHasText commits the edit buffer, so every enable check of these items also commits
    // it.
    auto searchable = [this] {
        return !m_translationRunning && !m_environment->DictionaryEditorOpen() && DocumentHasText();
    };
    OnCommand(ID_EDIT_FIND, [this] { OnEditFind(); });
    OnCommand(ID_EDIT_REPLACE, [this] { OnEditReplace(); });
    for (UINT id : {ID_EDIT_FIND, ID_EDIT_REPLACE})
        CCommandTarget::OnUpdate(id, [searchable](CCommandUI& ui) { ui.Enable(searchable()); });
    OnCommand(ID_SEARCH_NEXT, [this] { OnSearchAgain(true); });
    OnCommand(ID_SEARCH_PREVIOUS, [this] { OnSearchAgain(false); });
    for (UINT id : {ID_SEARCH_NEXT, ID_SEARCH_PREVIOUS})
        CCommandTarget::OnUpdate(id, [this](CCommandUI& ui) {
            ui.Enable(!m_translationRunning && !m_lastSearch.text.empty() && DocumentHasText());
        });
    OnCommand(ID_JUMP_FIRST, [this] { JumpToSentence(0); });
    // With no sentences this passes -1, which JumpToSentence ignores because of its zero-count
    // check.
    OnCommand(ID_JUMP_LAST, [this] { JumpToSentence(SentenceCount() - 1); });
    OnCommand(ID_JUMP_TO, [this] { OnJumpTo(); });
    for (UINT id : {ID_JUMP_FIRST, ID_JUMP_LAST, ID_JUMP_TO})
        CCommandTarget::OnUpdate(id, [this](CCommandUI& ui) { ui.Enable(!m_translationRunning && DocumentHasText()); });
}

// Returns true at the first sentence with text in any of the three panes, and false when there is
// no data or every pane is empty.
bool CWXBView::DocumentHasText() {
    CWXBDocData* data = Data();
    if (!data)
        return false;
    CommitEditBuffer();
    for (int s = 0; s < data->SentenceCount(); ++s)
        if (!data->Japanese(s).empty() || !data->Chinese(s).empty() || !data->ThirdPane(s).empty())
            return true;
    return false;
}

// The dialogs belong to the frame's window, so they stay above it and leave with it.
static HWND DialogOwner(HWND view, CFrameWindow* frame) {
    // Without a frame window the view's top-level ancestor owns the dialogs.
    return frame && frame->GetSafeHwnd() ? frame->GetSafeHwnd() : ::GetAncestor(view, GA_ROOT);
}

// Only one find dialog exists: an open one is brought forward. A closed one is destroyed before a
// new one is made, and the new one is kept only when Create succeeds.
void CWXBView::OnEditFind() {
    if (m_translationRunning || !DocumentHasText())
        return;
    if (m_findDialog && m_findDialog->IsOpen()) {
        ::SetActiveWindow(m_findDialog->GetSafeHwnd());
        ::BringWindowToTop(m_findDialog->GetSafeHwnd());
        return;
    }
    m_findDialog.reset();
    auto dialog = std::make_unique<CFindDialog>(*this, DialogOwner(m_hWnd, Frame()));
    if (dialog->Create()) {
        ::ShowWindow(dialog->GetSafeHwnd(), SW_SHOW);
        m_findDialog = std::move(dialog);
    }
}

void CWXBView::OnEditReplace() {
    if (m_translationRunning || !DocumentHasText())
        return;
    if (m_replaceDialog && m_replaceDialog->IsOpen()) {
        ::SetActiveWindow(m_replaceDialog->GetSafeHwnd());
        ::BringWindowToTop(m_replaceDialog->GetSafeHwnd());
        return;
    }
    m_replaceDialog.reset();
    auto dialog = std::make_unique<CReplaceDialog>(*this, DialogOwner(m_hWnd, Frame()));
    if (dialog->Create()) {
        ::ShowWindow(dialog->GetSafeHwnd(), SW_SHOW);
        m_replaceDialog = std::move(dialog);
    }
}

bool CWXBView::SearchAndSelect(const std::string& what, int scope, bool down, bool matchCase) {
    CWXBDocData* data = Data();
    if (!data || what.empty())
        return false;
    const EditPanes& panes = m_editor.Panes();
    ColumnSearch search{what, matchCase, down, ProcessSearchOptions().wrap, CurrentSentence(), -1};
    // In another pane, the start offset stays -1. For example, with characters 3 to 7 of the
    // current sentence selected, a downward search starts at 7 and so does not find the selected
    // match again.
    if (scope == CurrentPane()) {
        // Down from the selection's end, up from its start, or from the caret.
        const CharSelection& s = Selection();
        const int sentence = CurrentSentence();
        search.from = CaretOffset();
        if (!s.IsEmpty() && down && s.endSentence == sentence)
            search.from = s.endOffset;
        else if (!s.IsEmpty() && !down && s.startSentence == sentence)
            search.from = s.startOffset;
    }
    TextHit hit = FindInColumn(*data, panes.ColumnOf(scope), panes.codePage[scope], search);
    if (!hit.Found())
        return false;
    if (hit.sentence != CurrentSentence() || scope != CurrentPane())
        MoveToPane(hit.sentence, scope);
    const TextPosition start{hit.sentence, int(hit.start)}, end{hit.sentence, int(hit.end)};
    // The selection's ends are reversed for an upward search, keeping the two directions apart
    // when they are repeated.
    if (down)
        SetSelection(start, end);
    else
        SetSelection(end, start);
    return true;
}

void CWXBView::ShowNotFound() {
    HWND owner = ::GetActiveWindow();
    // The box takes the active window's title, up to 255 characters, or an empty one when there is
    // none.
    wchar_t title[256] = {};
    if (owner)
        ::GetWindowTextW(owner, title, 256);
    ::MessageBeep(MB_ICONASTERISK);
    ::MessageBoxW(owner, LoadResourceString(IDS_TEXT_NOT_FOUND).c_str(), title, MB_OK | MB_ICONINFORMATION);
}

bool CWXBView::FindNext(const std::string& what, int scope, bool down, bool matchCase) {
    // The search is remembered before any check, so a repeat search uses it even when this call
    // does nothing.
    m_lastSearch = {what, scope, matchCase};
    if (m_translationRunning || !Data())
        return false;
    CommitEditBuffer();
    if (SearchAndSelect(what, scope, down, matchCase))
        return true;
    ShowNotFound();
    return false;
}

bool CWXBView::ReplaceNext(const std::string& what, const std::string& replacement, int scope, bool matchCase) {
    m_lastSearch = {what, scope, matchCase};
    if (m_translationRunning || !Data())
        return false;
    CommitEditBuffer();
    const CharSelection& s = Selection();
    // Only a one-sentence selection in the searched pane that matches the search text at the same
    // length is replaced; an empty replacement deletes it. A refused edit stops before the next
    // search.
    if (!s.IsEmpty() && s.startSentence == s.endSentence && scope == CurrentPane()) {
        const std::string selected = SelectedText();
        if (selected.size() == what.size() && MatchesAt(selected, 0, what, m_editor.CodePage(), matchCase)) {
            // A sentence that would outgrow its limit refuses with the beep, as typing does.
            EditResult result = replacement.empty() ? m_editor.DeleteSelection() : m_editor.InsertText(replacement);
            if (result == EditResult::Refused) {
                ::MessageBeep(MB_OK);
                return false;
            }
            AfterEdit(result);
        }
    }
    if (SearchAndSelect(what, scope, true, matchCase))
        return true;
    ShowNotFound();
    return false;
}

void CWXBView::ReplaceAll(const std::string& what, const std::string& replacement, int scope, bool matchCase) {
    m_lastSearch = {what, scope, matchCase};
    if (m_translationRunning || !Data())
        return;
    CommitEditBuffer();
    // When nothing is replaced, the document is not marked modified and nothing is laid out again.
    if (m_editor.ReplaceEverywhere(scope, what, replacement, matchCase) == 0)
        return;
    if (GetDocument())
        GetDocument()->SetModified();
    RelayoutAll();
    UpdateSentenceStatus();
    PlaceCaret();
}

void CWXBView::OnSearchAgain(bool down) {
    if (m_lastSearch.text.empty())
        return;
    // The copy is needed because FindNext assigns m_lastSearch from its arguments, which would
    // otherwise be references into m_lastSearch itself.
    const LastSearch last = m_lastSearch;
    FindNext(last.text, last.scope, down, last.matchCase);
}

void CWXBView::JumpToSentence(int sentence) {
    if (m_translationRunning || !Data() || SentenceCount() == 0)
        return;
    CommitEditBuffer();
    // Out-of-range numbers are clamped to the first or last sentence, and the caret goes to the
    // source pane.
    MoveToPane(std::clamp(sentence, 0, SentenceCount() - 1), 0);
}

void CWXBView::OnJumpTo() {
    if (m_translationRunning || !Data())
        return;
    CommitEditBuffer();
    CJumpDialog dialog(DialogOwner(m_hWnd, Frame()));
    if (dialog.DoModal() != IDOK)
        return;
    // A number past the end goes to the last sentence.
    JumpToSentence(std::min(dialog.Number(), SentenceCount()) - 1);
}

void CWXBView::SwitchSearchInput(HWND dialog, bool japanese) {
    // When the environment has no input system, the dialog's input is left as it is.
    if (IInputSystem* system = m_environment->InputSystem())
        ::SwitchDialogInput(*system, m_environment->CurrentInputSettings(), dialog, japanese);
}

void CWXBView::ShowHelpTopic(DWORD topic) { m_environment->ShowHelp(topic); }
