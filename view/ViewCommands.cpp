// The view's commands: undo, select all, the sentence marks, the translation locks and the
// change of a translation word, with the rules that enable them.
#include "WXBView.h"

#include "WordRecordLookup.h"
#include "Document.h"
#include "FrameWindow.h"
#include "resource.h"

// Each command is paired with an update rule, and most rules disable their command while
// m_translationRunning is set; the frame's menu and the popup menu in OnRButtonUp both take their
// enabled state from these rules.
void CWXBView::RegisterEditCommands() {
    OnCommand(ID_EDIT_UNDO, [this] { OnEditUndo(); });
    CCommandTarget::OnUpdate(ID_EDIT_UNDO, [this](CCommandUI& ui) { ui.Enable(!m_translationRunning && m_editor.CanUndo()); });
    OnCommand(ID_EDIT_COPY, [this] { CopySelection(); });
    CCommandTarget::OnUpdate(ID_EDIT_COPY, [this](CCommandUI& ui) { ui.Enable(!m_translationRunning && m_editor.HasSelection()); });
    OnCommand(ID_EDIT_CUT, [this] { OnEditCut(); });
    CCommandTarget::OnUpdate(ID_EDIT_CUT, [this](CCommandUI& ui) { ui.Enable(!m_translationRunning && m_editor.HasSelection()); });
    OnCommand(ID_EDIT_PASTE, [this] { OnEditPaste(); });
    // Paste is offered when the clipboard holds either ANSI or UTF-16 text.
    CCommandTarget::OnUpdate(ID_EDIT_PASTE, [this](CCommandUI& ui) {
        ui.Enable(!m_translationRunning &&
                  (::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_UNICODETEXT)));
    });
    OnCommand(ID_EDIT_SELECT_ALL_SENTENCES, [this] { OnSelectAll(); });
    OnCommand(ID_EDIT_SELECT_BACKWARD, [this] { OnMarkBackward(); });
    OnCommand(ID_EDIT_SELECT_FORWARD, [this] { OnMarkForward(); });
    // The select-all and the two marking commands share one rule: they are enabled only when no
    // translation is running.
    for (UINT id : {ID_EDIT_SELECT_ALL_SENTENCES, ID_EDIT_SELECT_BACKWARD, ID_EDIT_SELECT_FORWARD})
        CCommandTarget::OnUpdate(id, [this](CCommandUI& ui) { ui.Enable(!m_translationRunning); });
    OnCommand(ID_WORD_CHOICE, [this] { OnWordChoice(); });
    CCommandTarget::OnUpdate(ID_WORD_CHOICE, [this](CCommandUI& ui) {
        // The word choice also waits while the dictionary-editing window is open.
        ui.Enable(!m_translationRunning && !m_environment->DictionaryEditorOpen());
    });

    // The locks act on the sentence where the popup menu was opened.
    OnCommand(ID_TRANSLATE_LOCK, [this] {
        // m_contextPoint is the client point saved by OnRButtonUp; a negative sentence means the
        // point lay below the last row.
        int sentence = SentenceAt(m_contextPoint.y);
        if (sentence < 0)
            return;
        m_locks.Set(sentence, true);
        // The mark is cleared because a locked sentence is never marked, the same rule that
        // ClickNumberColumn and the marking commands keep.
        m_marks.Set(sentence, false);
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    });
    CCommandTarget::OnUpdate(ID_TRANSLATE_LOCK, [this](CCommandUI& ui) {
        int sentence = SentenceAt(m_contextPoint.y);
        // Lock is enabled only for an unlocked sentence under the point and Unlock only for a
        // locked one, so at most one of the two is enabled.
        ui.Enable(sentence >= 0 && !m_locks.Test(sentence));
    });
    OnCommand(ID_TRANSLATE_UNLOCK, [this] {
        int sentence = SentenceAt(m_contextPoint.y);
        if (sentence < 0)
            return;
        m_locks.Set(sentence, false);
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    });
    CCommandTarget::OnUpdate(ID_TRANSLATE_UNLOCK, [this](CCommandUI& ui) {
        int sentence = SentenceAt(m_contextPoint.y);
        ui.Enable(sentence >= 0 && m_locks.Test(sentence));
    });
    OnCommand(ID_TRANSLATE_UNLOCK_ALL, [this] {
        // Here the whole window is invalidated with erasing, unlike the single-sentence lock
        // changes.
        m_locks.ClearAll();
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    });
}

void CWXBView::OnEditUndo() {
    if (m_translationRunning)
        return;
    const int oldPane = CurrentPane();
    // The caret is remade only when the undo changed something, moved the caret into another pane,
    // and the view owns a caret.
    if (AfterEdit(m_editor.Undo()) && oldPane != CurrentPane() && m_hasCaret)
        RemakeCaret();
}

// When SelectAll reports no change, nothing is repainted. The sentence status is refreshed only if
// the caret's sentence changed.
void CWXBView::OnSelectAll() {
    if (m_translationRunning)
        return;
    const int oldSentence = CurrentSentence();
    if (!m_editor.SelectAll())
        return;
    if (oldSentence != CurrentSentence())
        UpdateSentenceStatus();
    ScrollCaretIntoView();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    PlaceCaret();
}

// Marks every sentence from the first through the caret's sentence, skipping locked ones; for
// example, with the caret in sentence 2 and sentence 1 locked, sentences 0 and 2 are marked.
void CWXBView::OnMarkBackward() {
    m_marks.ClearAll();
    for (int s = 0; s <= CurrentSentence(); ++s)
        m_marks.Set(s, !m_locks.Test(s));
    // An anchor of 0 lets a later Shift-click in the number column extend the range from the first
    // sentence.
    m_markAnchor = 0;
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CWXBView::OnMarkForward() {
    m_marks.ClearAll();
    for (int s = CurrentSentence(); s < SentenceCount(); ++s)
        m_marks.Set(s, !m_locks.Test(s));
    // Marks run from the caret's sentence to the last one, and the anchor is set to the caret's
    // sentence for later Shift-clicks.
    m_markAnchor = CurrentSentence();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CWXBView::OnWordChoice() {
    CWXBDocData* data = Data();
    const CharSelection& s = Selection();
    const int pane = CurrentPane();
    // Only the source pane (0) and the target pane (1) carry word records; a third pane returns
    // here.
    if (!data || m_translationRunning || pane > 1)
        return;
    // The edit buffer is committed first so that PaneText and the attachment describe the same
    // stored text.
    CommitEditBuffer();
    const int sentence = CurrentSentence();
    std::vector<WordRecord> records = WordRecordsOf(data->Attachment(sentence));
    const int sourcePane = 0, targetPane = 1;
    std::string_view source = PaneText(sentence, sourcePane);
    std::string_view target = PaneText(sentence, targetPane);
    const unsigned targetCodePage = ShowingOf(targetPane).codePage;
    WordChoice choice;
    // A lookup happens only when a selection lies wholly inside the caret's sentence; in every
    // other case the dialog is opened with changes forbidden.
    if (!s.IsEmpty() && s.startSentence == s.endSentence && s.startSentence == sentence)
        choice = FindWordChoice(records, pane, source, ShowingOf(sourcePane).codePage, target, targetCodePage,
                                s.startOffset, s.endOffset);
    else
        choice.changesForbidden = true;  // a selection over several sentences, or none
    std::string newTranslation;
    // Nothing is written when the dialog reports no change or the choice matched no record.
    if (!m_environment->ChooseTranslationWord(choice, newTranslation) || choice.record < 0)
        return;
    std::string translation(target);
    ApplyWordChoice(choice, newTranslation, targetCodePage, translation, records);
    // The target pane's text is stored in the column opposite the source language; for example, a
    // source language of 1 (Chinese) writes column 0.
    const int targetColumn = 1 - m_sourceLanguage;
    data->SetText(sentence, targetColumn, translation);
    data->SetAttachment(sentence, AttachmentOf(records));
    if (GetDocument())
        GetDocument()->SetModified();
    if (pane == targetPane) {
        LoadEditBuffer();
        int from = choice.translationFrom;
        // The new word is selected from its start to its end; with translationFrom 4 and a 6-byte
        // word, the selection spans offsets 4 to 10.
        m_editor.Select({sentence, from + int(newTranslation.size())}, {sentence, from});
    }
    // The sentence is laid out again because the new word can change its line wrapping.
    m_rows.MarkForLayout(sentence);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    ::UpdateWindow(m_hWnd);
    // UpdateWindow paints first because HighlightWordUnderCaret draws the counterpart straight
    // onto the window; any later paint would wipe that drawing.
    HighlightWordUnderCaret();
}
