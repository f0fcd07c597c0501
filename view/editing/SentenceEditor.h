// Editing the document at one caret: the edit buffer of the caret's sentence and pane, the
// character selection, typing, deleting, splitting and joining sentences, inserting text and
// the single-step undo. Windows, keys and drawing are the view's; this works on the data alone.
#pragma once

#include "EditPositions.h"
#include "PasteSplitting.h"
#include "UndoRecord.h"
#include "ViewSelection.h"
#include "WXBDocData.h"

#include <string>
#include <string_view>
#include <vector>


class CSentenceEditor {
public:
    CSentenceEditor(CSentenceBits& locks, CSentenceBits& marks) : m_locks(locks), m_marks(marks) {}

    void SetDocument(CWXBDocData* data) { m_data = data; }
    CWXBDocData* Document() const { return m_data; }
    void SetPanes(const EditPanes& panes) { m_panes = panes; }
    const EditPanes& Panes() const { return m_panes; }
    unsigned CodePage() const { return m_panes.codePage[m_pane]; }

    // A new or reloaded document: the caret at the start, no selection, no undo.
    void Reset();

    // The caret.
    int Sentence() const { return m_sentence; }
    int Pane() const { return m_pane; }
    int Offset() const { return m_offset; }
    TextPosition Caret() const { return {m_sentence, m_offset}; }
    // Commits, then loads the sentence's pane (both clamped) with the caret at the offset and no
    // selection.
    void GoTo(int sentence, int pane, int offset);
    // Moves the caret; with extend the selection runs from its anchor to the new place, without
    // it the selection is dropped.
    void MoveTo(TextPosition to, bool extend);
    // A text of the document by pane.
    std::string_view PaneText(int sentence, int pane) const;
    int SentenceCount() const { return m_data ? m_data->SentenceCount() : 0; }

    // The edit buffer: the caret's sentence text in its pane.
    const std::string& Buffer() const { return m_buffer; }
    bool IsDirty() const { return m_dirty; }
    void Load();
    void Commit();

    // The character selection: in the caret's pane, possibly over several sentences.
    const CharSelection& Selection() const { return m_selection; }
    bool HasSelection() const { return !m_selection.IsEmpty(); }
    void DropSelection();
    // Selects from..to in the caret's pane and puts the caret at `to`.
    void Select(TextPosition from, TextPosition to);
    std::string SelectedText() const;
    // The selection cut for a dictionary entry: 40 bytes of Japanese, 30 of Chinese.
    std::string DictionaryPrefill() const;
    // Offset 0 of sentence 0 to the end of the last sentence with text in the pane.
    bool SelectAll();

    // Edits. Each is one undo step unless it extends the last one; a refused edit changes nothing.
    // Typed bytes at the caret, replacing the selection; the text stays within limit bytes.
    EditResult Type(std::string_view bytes, size_t limit = kMaxSentenceBytes);
    EditResult Split();
    EditResult DeleteForward();
    EditResult DeleteBackward();
    EditResult DeleteSelection();
    // The text into the caret's sentence as it is, replacing the selection.
    EditResult InsertText(std::string_view text);
    // Each finished piece ends a sentence; the rest goes in at the caret. Replaces the selection.
    EditResult InsertTextSplit(const SplitText& pieces);
    EditResult Undo();
    // Every occurrence in a pane replaced, as one undo step; the caret stays where it was.
    // Returns the number of replacements.
    int ReplaceEverywhere(int pane, std::string_view what, std::string_view replacement, bool matchCase);
    bool CanUndo() const { return !m_undo.IsEmpty(); }
    void ClearUndo() { m_undo = UndoRecord(); }
    const UndoRecord& LastUndo() const { return m_undo; }

    // Whether the last edit added or removed sentences, and the first sentence it changed.
    bool SentencesChanged() const { return m_sentencesChanged; }
    int FirstChangedSentence() const { return m_firstChanged; }

private:
    void SetPaneText(int sentence, int pane, std::string_view text);
    // Replaces from..to of the caret's pane by the pieces, a sentence ending after each but the
    // last; the other columns of joined sentences are joined too. false when a limit refuses it.
    bool ReplaceRange(TextPosition from, TextPosition to, const std::vector<std::string>& pieces, size_t limit,
                      TextPosition& end);
    EditResult ReplaceSelectionBy(const std::vector<std::string>& pieces, size_t limit, UndoRecord::Kind kind);
    UndoRecord Snapshot(int first, int count) const;
    void AppendToSnapshot(UndoRecord& record, int sentence) const;
    void Finish(UndoRecord record, UndoRecord::Kind kind, TextPosition start, TextPosition insertedEnd,
                TextPosition removedEnd);
    bool ExtendsLast(UndoRecord::Kind kind, TextPosition at) const;
    void NoteChange(int first, bool sentencesChanged);

    CSentenceBits& m_locks;
    CSentenceBits& m_marks;
    CWXBDocData* m_data = nullptr;
    EditPanes m_panes;

    int m_sentence = 0;
    int m_pane = 0;
    int m_offset = 0;
    std::string m_buffer;
    bool m_dirty = false;
    CharSelection m_selection;
    TextPosition m_anchor;
    UndoRecord m_undo;
    int m_undoSerial = 0;
    bool m_sentencesChanged = false;
    int m_firstChanged = 0;
};
