// Editing the document at one caret.
#include "SentenceEditor.h"

#include "ReplaceAll.h"
#include "TextStepping.h"

#include <algorithm>
#include <map>

namespace {

// The document's columns besides the language texts.
constexpr int kThirdPaneColumn = 2;

} // namespace

std::string_view CSentenceEditor::PaneText(int sentence, int pane) const {
    // Without a document every pane reads as empty.
    if (!m_data)
        return {};
    int column = m_panes.ColumnOf(pane);
    return column == kThirdPaneColumn ? m_data->ThirdPane(sentence) : m_data->Text(sentence, column);
}

// Each caller has checked m_data before coming here.
void CSentenceEditor::SetPaneText(int sentence, int pane, std::string_view text) {
    int column = m_panes.ColumnOf(pane);
    if (column == kThirdPaneColumn)
        m_data->SetThirdPane(sentence, text);
    else
        m_data->CommitEdit(sentence, column, text);  // the word records no longer fit
}

// Nothing is committed: the buffer is dropped along with the undo record and reloaded from
// sentence 0 of pane 0.
void CSentenceEditor::Reset() {
    m_sentence = 0;
    m_pane = 0;
    m_offset = 0;
    m_selection.Clear();
    m_undo = UndoRecord();
    m_dirty = false;
    Load();
}

// Uncommitted edits in the buffer are dropped here; an offset past the new text is clamped, 12 in
// a 5-byte text becoming 5.
void CSentenceEditor::Load() {
    m_buffer = PaneText(m_sentence, m_pane);
    m_dirty = false;
    m_offset = std::clamp(m_offset, 0, int(m_buffer.size()));
}

void CSentenceEditor::Commit() {
    if (!m_dirty || !m_data)
        return;
    SetPaneText(m_sentence, m_pane, m_buffer);
    m_dirty = false;
}

void CSentenceEditor::GoTo(int sentence, int pane, int offset) {
    // Committing before the buffer is reloaded keeps the old sentence's edits; with no sentences
    // the sentence becomes 0, and Load clamps the offset.
    Commit();
    int count = SentenceCount();
    m_sentence = std::clamp(sentence, 0, count > 0 ? count - 1 : 0);
    m_pane = std::clamp(pane, 0, m_panes.paneCount - 1);
    m_offset = offset;
    m_selection.Clear();
    Load();
}

void CSentenceEditor::DropSelection() { m_selection.Clear(); }

void CSentenceEditor::Select(TextPosition from, TextPosition to) {
    // Positions order by sentence, then offset, so the selection runs from start to end whichever
    // way it was dragged, while the caret stays at to and the anchor at from.
    TextPosition start = std::min(from, to), end = std::max(from, to);
    // GoTo clears the selection, so it runs before the new selection is set.
    if (to.sentence != m_sentence)
        GoTo(to.sentence, m_pane, to.offset);
    m_offset = std::clamp(to.offset, 0, int(m_buffer.size()));
    m_anchor = from;
    if (start == end) {
        m_selection.Clear();
        return;
    }
    m_selection = {start.sentence, end.sentence, start.offset, end.offset};
}

void CSentenceEditor::MoveTo(TextPosition to, bool extend) {
    TextPosition from = Caret();
    // Extending an existing selection keeps its anchor; otherwise the caret before the move
    // becomes the anchor.
    if (extend && HasSelection())
        from = m_anchor;
    if (to.sentence != m_sentence)
        GoTo(to.sentence, m_pane, to.offset);
    m_offset = std::clamp(to.offset, 0, int(m_buffer.size()));
    if (extend)
        Select(from, Caret());
    else
        m_selection.Clear();
}

std::string CSentenceEditor::SelectedText() const {
    if (!HasSelection())
        return std::string();
    const CharSelection& s = m_selection;
    auto textOf = [&](int sentence) -> std::string_view {
        // The caret's sentence is read from the buffer, which may be ahead of the document.
        return sentence == m_sentence ? std::string_view(m_buffer) : PaneText(sentence, m_pane);
    };
    std::string_view first = textOf(s.startSentence);
    auto clampTo = [](std::string_view text, int offset) { return size_t(std::clamp(offset, 0, int(text.size()))); };
    if (s.startSentence == s.endSentence) {
        size_t from = clampTo(first, s.startOffset), to = clampTo(first, s.endOffset);
        return from < to ? std::string(first.substr(from, to - from)) : std::string();
    }
    std::string text(first.substr(clampTo(first, s.startOffset)));
    // Sentences are joined by CR LF: a selection from (2, 3) to (4, 1) gives sentence 2 from
    // offset 3, CR LF, all of sentence 3, CR LF and the first byte of sentence 4.
    text += "\r\n";
    for (int sentence = s.startSentence + 1; sentence < s.endSentence; ++sentence) {
        text += textOf(sentence);
        text += "\r\n";
    }
    std::string_view last = textOf(s.endSentence);
    text += last.substr(0, clampTo(last, s.endOffset));
    return text;
}

std::string CSentenceEditor::DictionaryPrefill() const {
    bool chinese = m_panes.ColumnOf(m_pane) == 1;
    std::string text = SelectedText();
    // CutAtCharacter gets a limit of 30 for the Chinese column and 40 for any other.
    return std::string(CutAtCharacter(text, chinese ? 30 : 40, CodePage()));
}

bool CSentenceEditor::SelectAll() {
    // A document of at most one sentence with an empty buffer has nothing to select.
    if (SentenceCount() <= 1 && m_buffer.empty())
        return false;
    Commit();
    int last = SentenceCount() - 1;
    // Trailing sentences that are empty in this pane are left out, so the selection ends at the
    // last text.
    while (last > 0 && PaneText(last, m_pane).empty())
        --last;
    int end = int(PaneText(last, m_pane).size());
    GoTo(last, m_pane, end);
    Select({0, 0}, {last, end});
    return true;
}

UndoRecord CSentenceEditor::Snapshot(int first, int count) const {
    UndoRecord record;
    record.first = first;
    for (int k = 0; k < count; ++k)
        AppendToSnapshot(record, first + k);
    return record;
}

void CSentenceEditor::AppendToSnapshot(UndoRecord& record, int sentence) const {
    SentenceEntry entry = m_data->CopySentence(sentence);
    // The caret's sentence may hold edits not yet committed.
    if (sentence == m_sentence && m_dirty) {
        int column = m_panes.ColumnOf(m_pane);
        std::string& text = column == 0   ? entry.texts.japanese
                            : column == 1 ? entry.texts.chinese
                                          : entry.texts.thirdPane;
        text = m_buffer;
    }
    record.before.push_back(std::move(entry));
    // Lock and mark flags go into lists parallel to before, one entry per sentence in the same
    // order.
    record.lockedBefore.push_back(m_locks.Test(sentence));
    record.markedBefore.push_back(m_marks.Test(sentence));
}

void CSentenceEditor::Finish(UndoRecord record, UndoRecord::Kind kind, TextPosition start, TextPosition insertedEnd,
                             TextPosition removedEnd) {
    record.kind = kind;
    record.serial = ++m_undoSerial;
    record.pane = m_pane;
    record.start = start;
    record.insertedEnd = insertedEnd;
    record.removedEnd = removedEnd;
    // countNow is how many sentences the changed range now takes: a record of sentence 5 whose
    // inserted text ends in sentence 6 has countNow 2.
    record.countNow = insertedEnd.sentence - record.first + 1;
    m_undo = std::move(record);
}

bool CSentenceEditor::ExtendsLast(UndoRecord::Kind kind, TextPosition at) const {
    if (m_undo.kind != kind || m_undo.pane != m_pane)
        return false;
    // Forward deletion leaves the caret where it started, so it continues from start; typing and
    // Enter continue from where the last insertion ended.
    return kind == UndoRecord::Kind::DeleteForward ? m_undo.start == at : m_undo.insertedEnd == at;
}

void CSentenceEditor::NoteChange(int first, bool sentencesChanged) {
    m_sentencesChanged = sentencesChanged;
    m_firstChanged = first;
}

bool CSentenceEditor::ReplaceRange(TextPosition from, TextPosition to, const std::vector<std::string>& pieces,
                                   size_t limit, TextPosition& end) {
    // Committing first makes PaneText return the buffer's edits.
    Commit();
    const int pane = m_pane;
    const int paneColumn = m_panes.ColumnOf(pane);
    if (from.sentence == to.sentence && pieces.size() == 1) {
        std::string text(PaneText(from.sentence, pane));
        size_t at = size_t(std::clamp(from.offset, 0, int(text.size())));
        // to is kept at or after from, so a reversed pair inserts without removing anything.
        size_t upto = size_t(std::clamp(to.offset, int(at), int(text.size())));
        text.replace(at, upto - at, pieces[0]);
        // Refusing here leaves the document untouched, as nothing has been written yet.
        if (text.size() > limit)
            return false;
        SetPaneText(from.sentence, pane, text);
        end = {from.sentence, int(at + pieces[0].size())};
        NoteChange(from.sentence, false);
        return true;
    }

    const int first = from.sentence;
    const int count = to.sentence - from.sentence + 1;
    SentenceEntry joined = m_data->CopySentence(first);
    // The texts of the other columns of joined sentences are joined as well, so that nothing of
    // them is lost.
    std::string* columns[3] = {&joined.texts.japanese, &joined.texts.chinese, &joined.texts.thirdPane};
    // Only the other columns are joined; the edited column is rebuilt from head, pieces and tail
    // below. With one sentence and several pieces this loop does nothing, and the other columns
    // stay with the first entry.
    for (int sentence = first + 1; sentence <= to.sentence; ++sentence) {
        SentenceTexts next = m_data->CopySentence(sentence).texts;
        const std::string* nextColumns[3] = {&next.japanese, &next.chinese, &next.thirdPane};
        for (int column = 0; column < 3; ++column)
            if (column != paneColumn)
                *columns[column] += *nextColumns[column];
    }
    for (int column = 0; column < 3; ++column)
        if (column != paneColumn && columns[column]->size() > kMaxSentenceBytes)
            return false;
    // The attachment survives only an edit of the third pane within one sentence.
    if (paneColumn != kThirdPaneColumn || count > 1)
        joined.attachment.reset();

    std::string_view firstText = PaneText(first, pane);
    std::string_view lastText = PaneText(to.sentence, pane);
    std::string head(firstText.substr(0, size_t(std::clamp(from.offset, 0, int(firstText.size())))));
    std::string tail(lastText.substr(size_t(std::clamp(to.offset, 0, int(lastText.size())))));

    std::vector<SentenceEntry> entries;
    entries.reserve(pieces.size());
    entries.push_back(std::move(joined));
    for (size_t k = 1; k < pieces.size(); ++k) {
        SentenceEntry added;
        // New sentences get a CR LF separator and empty other columns.
        added.texts.separator = "\r\n";
        entries.push_back(std::move(added));
    }
    for (size_t k = 0; k < pieces.size(); ++k) {
        std::string text = k == 0 ? head + pieces[k] : pieces[k];
        if (k + 1 == pieces.size()) {
            // end lies before the tail, so the caret lands right after the inserted text.
            end = {first + int(k), int(text.size())};
            text += tail;
        }
        // Each text is checked before ReplaceSentences, so an oversized piece changes nothing.
        if (text.size() > limit)
            return false;
        SentenceTexts& t = entries[k].texts;
        (paneColumn == 0 ? t.japanese : paneColumn == 1 ? t.chinese : t.thirdPane) = std::move(text);
    }
    const int newCount = int(entries.size());
    if (!m_data->ReplaceSentences(first, count, entries))
        return false;
    // Lock and mark flags follow the sentences: count entries give way to newCount.
    m_locks.Replace(first, count, newCount);
    m_marks.Replace(first, count, newCount);
    // A sentence with no source text left has nothing to lock.
    if (count > 1 && m_data->Text(first, m_panes.sourceLanguage).empty())
        m_locks.Set(first, false);
    NoteChange(first, true);
    return true;
}

EditResult CSentenceEditor::ReplaceSelectionBy(const std::vector<std::string>& pieces, size_t limit,
                                               UndoRecord::Kind kind) {
    if (!m_data)
        return EditResult::Refused;
    // Without a selection from and to are both the caret, and the edit is a pure insertion.
    TextPosition from = Caret(), to = Caret();
    if (HasSelection()) {
        from = {m_selection.startSentence, m_selection.startOffset};
        to = {m_selection.endSentence, m_selection.endOffset};
    }
    // The snapshot covers from's sentence through to's and is taken before anything changes; on
    // refusal the caret and selection stay as they were.
    UndoRecord record = Snapshot(from.sentence, to.sentence - from.sentence + 1);
    TextPosition end;
    if (!ReplaceRange(from, to, pieces, limit, end))
        return EditResult::Refused;
    m_selection.Clear();
    m_sentence = end.sentence;
    m_offset = end.offset;
    Load();
    // removedEnd is the old end, to, which Undo uses to select the text it puts back or to place
    // the caret.
    Finish(std::move(record), kind, from, end, to);
    return EditResult::Done;
}

EditResult CSentenceEditor::Type(std::string_view bytes, size_t limit) {
    if (!m_data || bytes.empty())
        return EditResult::Nothing;
    if (HasSelection())
        return ReplaceSelectionBy({std::string(bytes)}, limit, UndoRecord::Kind::Typing);
    // The limit applies to the whole sentence after the insertion.
    if (m_buffer.size() + bytes.size() > limit)
        return EditResult::Refused;
    TextPosition at = Caret();
    // Typing right where the last typing ended widens the same record, so one undo takes back a
    // run of typing; only its insertedEnd moves.
    bool extend = ExtendsLast(UndoRecord::Kind::Typing, at);
    UndoRecord record;
    if (!extend)
        record = Snapshot(m_sentence, 1);
    m_buffer.insert(size_t(m_offset), bytes);
    m_offset += int(bytes.size());
    m_dirty = true;
    // Each keystroke is committed at once, so the document holds the typed text.
    Commit();
    NoteChange(m_sentence, false);
    if (extend)
        m_undo.insertedEnd = Caret();
    else
        Finish(std::move(record), UndoRecord::Kind::Typing, at, Caret(), at);
    return EditResult::Done;
}

EditResult CSentenceEditor::Split() {
    if (!m_data)
        return EditResult::Refused;
    // The selection's text gives way to the sentence end, in one step.
    if (HasSelection())
        return ReplaceSelectionBy({std::string(), std::string()}, kMaxSentenceBytes, UndoRecord::Kind::Enter);
    TextPosition at = Caret();
    if (m_offset > 0) {
        UndoRecord record = Snapshot(m_sentence, 1);
        TextPosition end;
        // Two empty pieces at the caret cut the sentence in two: offset 5 of a 9-byte text leaves
        // 5 bytes and moves 4 into a new sentence, where the caret stands at offset 0.
        if (!ReplaceRange(at, at, {std::string(), std::string()}, kMaxSentenceBytes, end))
            return EditResult::Refused;
        m_sentence = end.sentence;
        m_offset = 0;
        Load();
        Finish(std::move(record), UndoRecord::Kind::Enter, at, Caret(), at);
        return EditResult::Done;
    }
    // At the start of the text an empty sentence goes before, and the whole sentence moves on.
    Commit();
    bool extend = ExtendsLast(UndoRecord::Kind::Enter, at);
    UndoRecord record;
    if (!extend)
        record = Snapshot(m_sentence, 1);
    std::vector<SentenceEntry> entries(1);
    entries[0].texts.separator = "\r\n";
    // A count of 0 puts the empty entry in before the caret's sentence without removing any.
    if (!m_data->ReplaceSentences(m_sentence, 0, entries))
        return EditResult::Refused;
    m_locks.Replace(m_sentence, 0, 1);
    m_marks.Replace(m_sentence, 0, 1);
    NoteChange(m_sentence, true);
    ++m_sentence;
    Load();
    if (extend) {
        m_undo.insertedEnd = Caret();
        // Repeated Enter at a sentence start stays one record: the first snapshot of sentence s
        // has countNow 2, each further Enter adds one, and undo puts the one saved sentence back
        // in their place.
        ++m_undo.countNow;
    } else {
        Finish(std::move(record), UndoRecord::Kind::Enter, at, Caret(), at);
    }
    return EditResult::Done;
}

EditResult CSentenceEditor::DeleteSelection() {
    if (!HasSelection())
        return EditResult::Nothing;
    return ReplaceSelectionBy({std::string()}, kMaxSentenceBytes, UndoRecord::Kind::Other);
}

EditResult CSentenceEditor::DeleteForward() {
    if (!m_data)
        return EditResult::Refused;
    if (HasSelection())
        return DeleteSelection();
    TextPosition at = Caret();
    bool extend = ExtendsLast(UndoRecord::Kind::DeleteForward, at);
    if (m_offset < int(m_buffer.size())) {
        // The bytes CaretUnitAt gives are erased, and removedEnd grows by as many while deletions
        // repeat at the same place.
        int unit = CaretUnitAt(m_buffer, m_offset, CodePage());
        UndoRecord record;
        if (!extend)
            record = Snapshot(m_sentence, 1);
        m_buffer.erase(size_t(m_offset), size_t(unit));
        m_dirty = true;
        Commit();
        NoteChange(m_sentence, false);
        if (extend)
            m_undo.removedEnd.offset += unit;
        else
            Finish(std::move(record), UndoRecord::Kind::DeleteForward, at, at, {at.sentence, at.offset + unit});
        return EditResult::Done;
    }
    // At the end of the text the next sentence joins this one.
    if (m_sentence + 1 >= SentenceCount())
        return EditResult::Refused;
    UndoRecord record;
    if (extend)
        AppendToSnapshot(m_undo, m_sentence + 1);
    else
        record = Snapshot(m_sentence, 2);
    TextPosition end;
    if (!ReplaceRange(at, {m_sentence + 1, 0}, {std::string()}, kMaxSentenceBytes, end)) {
        // A refused join takes those entries back, so the record matches the document again.
        if (extend) {
            m_undo.before.pop_back();
            m_undo.lockedBefore.pop_back();
            m_undo.markedBefore.pop_back();
        }
        return EditResult::Refused;
    }
    Load();
    if (extend)
        m_undo.removedEnd = {m_undo.removedEnd.sentence + 1, 0};
    else
        Finish(std::move(record), UndoRecord::Kind::DeleteForward, at, at, {at.sentence + 1, 0});
    return EditResult::Done;
}

EditResult CSentenceEditor::DeleteBackward() {
    if (!m_data)
        return EditResult::Refused;
    if (HasSelection())
        return DeleteSelection();
    TextPosition at = Caret();
    if (m_offset > 0) {
        // Backspace never widens a record: each one can be undone alone.
        int previous = PreviousCaretOffset(m_buffer, m_offset, CodePage());
        UndoRecord record = Snapshot(m_sentence, 1);
        m_buffer.erase(size_t(previous), size_t(m_offset - previous));
        m_offset = previous;
        m_dirty = true;
        Commit();
        NoteChange(m_sentence, false);
        Finish(std::move(record), UndoRecord::Kind::Other, Caret(), Caret(), at);
        return EditResult::Done;
    }
    if (m_sentence == 0)
        return EditResult::Refused;
    // At a sentence start the sentence joins the one before, and the caret goes to the joint, the
    // old end of the previous text.
    TextPosition joint = {m_sentence - 1, int(PaneText(m_sentence - 1, m_pane).size())};
    UndoRecord record = Snapshot(m_sentence - 1, 2);
    TextPosition end;
    if (!ReplaceRange(joint, at, {std::string()}, kMaxSentenceBytes, end))
        return EditResult::Refused;
    m_sentence = joint.sentence;
    m_offset = joint.offset;
    Load();
    Finish(std::move(record), UndoRecord::Kind::Other, joint, joint, at);
    return EditResult::Done;
}

EditResult CSentenceEditor::InsertText(std::string_view text) {
    // Empty text with a selection still deletes the selection.
    if (text.empty() && !HasSelection())
        return EditResult::Nothing;
    return ReplaceSelectionBy({std::string(text)}, kMaxSentenceBytes, UndoRecord::Kind::Other);
}

EditResult CSentenceEditor::InsertTextSplit(const SplitText& split) {
    if (split.finished.empty())
        return InsertText(split.rest);
    // The rest becomes the last piece and takes the tail: finished "A" and "B" with rest "C" give
    // head plus "A", then "B", then "C" plus tail.
    std::vector<std::string> pieces = split.finished;
    pieces.push_back(split.rest);
    return ReplaceSelectionBy(pieces, kMaxSentenceBytes, UndoRecord::Kind::Other);
}

int CSentenceEditor::ReplaceEverywhere(int pane, std::string_view what, std::string_view replacement,
                                      bool matchCase) {
    if (!m_data || what.empty() || pane < 0 || pane >= m_panes.paneCount)
        return 0;
    // Committing first puts the buffer's edits into the search.
    Commit();
    // The texts as they were, of the changed sentences only; those between are unchanged.
    std::map<int, SentenceEntry> changed;
    const int replaced = ReplaceAllInColumn(*m_data, m_panes.ColumnOf(pane), m_panes.codePage[pane], what,
                                            replacement, matchCase,
                                            [&](int s) { changed.emplace(s, m_data->CopySentence(s)); });
    if (changed.empty())
        return 0;
    const int first = changed.begin()->first;
    const int last = changed.rbegin()->first;
    const bool caretSentenceChanged = changed.count(m_sentence) != 0;
    UndoRecord record;
    record.first = first;
    // The record spans first to last without gaps; sentences between that did not change are
    // copied as they are now, which is as they were.
    for (int s = first; s <= last; ++s) {
        auto old = changed.find(s);
        record.before.push_back(old != changed.end() ? std::move(old->second) : m_data->CopySentence(s));
        record.lockedBefore.push_back(m_locks.Test(s));
        record.markedBefore.push_back(m_marks.Test(s));
    }
    // insertedEnd (last, 0) gives countNow last - first + 1, the same count as before, since
    // replacing text never adds sentences.
    Finish(std::move(record), UndoRecord::Kind::Other, {first, 0}, {last, 0}, {first, 0});
    // Finish stamped the caret's pane; the record belongs to the pane searched.
    m_undo.pane = pane;
    NoteChange(first, false);
    // An offset into a changed text may no longer fall between characters.
    if (caretSentenceChanged)
        m_offset = 0;
    Load();
    m_selection.Clear();
    return replaced;
}

EditResult CSentenceEditor::Undo() {
    if (!m_data || m_undo.IsEmpty())
        return EditResult::Nothing;
    Commit();
    // The record is taken out, so a refused restore has to put it back.
    UndoRecord done = std::move(m_undo);
    m_undo = UndoRecord();
    const int restored = int(done.before.size());
    UndoRecord turned;
    turned.first = done.first;
    for (int k = 0; k < done.countNow; ++k) {
        // Flags of the sentences now in the range are read before the restore changes them.
        turned.lockedBefore.push_back(m_locks.Test(done.first + k));
        turned.markedBefore.push_back(m_marks.Test(done.first + k));
    }
    // The countNow sentences now in the range give way to the saved ones; on failure the record is
    // kept.
    if (!m_data->ReplaceSentences(done.first, done.countNow, done.before, &turned.before)) {
        m_undo = std::move(done);
        return EditResult::Refused;
    }
    // The flag lists first take the old length, then each restored sentence gets its saved flags.
    m_locks.Replace(done.first, done.countNow, restored);
    m_marks.Replace(done.first, done.countNow, restored);
    for (int k = 0; k < restored; ++k) {
        m_locks.Set(done.first + k, done.lockedBefore[size_t(k)]);
        m_marks.Set(done.first + k, done.markedBefore[size_t(k)]);
    }
    NoteChange(done.first, true);

    // Turned round, the record describes the text just put back: a second undo takes it away.
    turned.kind = UndoRecord::Kind::Other;
    // As kind Other, the turned record is never widened by typing, Enter or forward deletion.
    turned.serial = ++m_undoSerial;
    turned.pane = done.pane;
    turned.start = done.start;
    // The two ends swap: undoing a split made at (3, 5) restores one sentence, and the turned
    // record, with countNow 1, has insertedEnd (3, 5) and removedEnd (4, 0).
    turned.insertedEnd = done.removedEnd;
    turned.removedEnd = done.insertedEnd;
    turned.countNow = restored;
    m_undo = std::move(turned);

    m_pane = std::clamp(done.pane, 0, m_panes.paneCount - 1);
    m_selection.Clear();
    m_sentence = done.removedEnd.sentence;
    m_offset = done.removedEnd.offset;
    Load();
    // Restored text is selected from start to removedEnd; an undone insertion has removedEnd equal
    // to start and leaves only the caret there.
    if (done.removedEnd != done.start)
        Select(done.start, done.removedEnd);
    return EditResult::Done;
}
