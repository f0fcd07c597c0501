// Keys of the view: caret moves, typing, Enter, Delete and Backspace, and the results of the
// input method.
#include "WXBView.h"

#include "Document.h"
#include "FrameWindow.h"

#include "CodePages.h"
#include "TextStepping.h"

#include <imm.h>

namespace {

// GetKeyState sets the sign bit of its result while the key is held down.
bool KeyIsDown(int key) { return ::GetKeyState(key) < 0; }

// A longer input-method result is dropped.
constexpr size_t kMaxImeResultBytes = 511;

} // namespace

// Returns true only for a real change. A refused edit beeps and an empty one does nothing; a
// change marks the document modified and relays either every row (when sentences were split or
// joined) or only the caret's row. It then restacks, refreshes the status, scrolls, repaints and
// places the caret.
bool CWXBView::AfterEdit(EditResult result) {
    if (result == EditResult::Refused) {
        ::MessageBeep(MB_OK);
        return false;
    }
    if (result == EditResult::Nothing)
        return false;
    if (GetDocument())
        GetDocument()->SetModified();
    if (m_editor.SentencesChanged())
        m_rows.MarkAllForLayout();
    else
        m_rows.MarkForLayout(CurrentSentence());
    m_rows.Restack();
    UpdateSentenceStatus();
    ScrollCaretIntoView();
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    PlaceCaret();
    return true;
}

void CWXBView::OnKeyDown(UINT key) {
    // Pending edits are committed before any move, so the caret offset and EditBuffer below agree.
    CommitEditBuffer();
    const bool shift = KeyIsDown(VK_SHIFT);
    const bool editable = !m_translationRunning;
    const int sentence = CurrentSentence(), pane = CurrentPane(), offset = CaretOffset();
    const std::string& text = EditBuffer();
    const unsigned codePage = m_editor.CodePage();
    switch (key) {
    case VK_LEFT:
        // At offset 0 the caret goes to the end of the previous sentence in the same pane; at the
        // very start of the document it beeps.
        if (offset > 0)
            MoveCaret({sentence, PreviousCaretOffset(text, offset, codePage)}, shift);
        else if (sentence > 0)
            MoveCaret({sentence - 1, int(PaneText(sentence - 1, pane).size())}, shift);
        else
            ::MessageBeep(MB_OK);
        break;
    case VK_RIGHT:
        // At the end of the text the caret goes to the start of the next sentence; after the last
        // sentence it beeps.
        if (offset < int(text.size()))
            MoveCaret({sentence, NextCaretOffset(text, offset, codePage)}, shift);
        else if (sentence + 1 < SentenceCount())
            MoveCaret({sentence + 1, 0}, shift);
        else
            ::MessageBeep(MB_OK);
        break;
    case VK_UP:
    case VK_DOWN:
        MoveVertically(key == VK_UP, shift);
        break;
    case VK_HOME:
        MoveCaret({sentence, 0}, shift);
        break;
    case VK_END:
        MoveCaret({sentence, int(text.size())}, shift);
        break;
    case VK_NEXT:
        PageDownCaret(shift);
        break;
    case VK_PRIOR:
        PageUpCaret(shift);
        break;
    case VK_TAB: {
        // Tab runs through the panes and then wraps to pane 0 of the next sentence; with two
        // panes, Tab in pane 1 of sentence 3 goes to pane 0 of sentence 4. In the last sentence it
        // wraps to pane 0 of the same sentence, and Shift+Tab in pane 0 of sentence 0 does
        // nothing.
        const int panes = m_threePanes ? 3 : 2;
        const int last = SentenceCount() - 1;
        if (!shift) {
            if (pane + 1 < panes)
                MoveToPane(sentence, pane + 1);
            else
                MoveToPane(sentence < last ? sentence + 1 : sentence, 0);
        } else if (pane > 0) {
            MoveToPane(sentence, pane - 1);
        } else if (sentence > 0) {
            MoveToPane(sentence - 1, panes - 1);
        }
        break;
    }
    case VK_RETURN:
        // Shift+Enter only moves to the same pane of the next sentence; plain Enter splits the
        // sentence, and only while no translation runs.
        if (shift) {
            if (sentence + 1 < SentenceCount())
                MoveToPane(sentence + 1, pane);
            else
                ::MessageBeep(MB_OK);
        } else if (editable) {
            AfterEdit(m_editor.Split());
        }
        break;
    case VK_BACK:
        if (editable)
            AfterEdit(m_editor.DeleteBackward());
        break;
    case VK_DELETE:
        if (editable)
            AfterEdit(m_editor.DeleteForward());
        break;
    default:
        break;
    }
}

void CWXBView::OnChar(wchar_t c) {
    // Control characters come as keys; Ctrl with a letter is an accelerator's.
    if (c < 0x20 || c == 0x7F || m_translationRunning)
        return;
    std::wstring character;
    // A high surrogate is held back until its low half arrives. A low surrogate with no held high
    // half is dropped.
    if (c >= 0xD800 && c <= 0xDBFF) {
        m_highSurrogate = c;
        return;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        if (!m_highSurrogate)
            return;
        character = {m_highSurrogate, c};
    } else {
        character = c;
    }
    // The held half is cleared after every accepted character, so a high surrogate that is
    // followed by a non-surrogate is lost.
    m_highSurrogate = 0;
    // The UTF-16 character is turned into the editor's code page before typing.
    std::string bytes = FromWide(SystemCodePages(), character, m_editor.CodePage());
    AfterEdit(m_editor.Type(bytes));
}

bool CWXBView::OnImeComposition(LPARAM flags) {
    // Only a finished result string is handled; returning false leaves other composition stages to
    // the caller.
    if (!(flags & GCS_RESULTSTR))
        return false;
    HIMC context = ::ImmGetContext(m_hWnd);
    if (!context)
        return false;
    std::wstring result;
    // The first call returns the size in bytes, so it is divided by sizeof(wchar_t) to get the
    // character count.
    LONG size = ::ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    if (size > 0) {
        result.resize(size_t(size) / sizeof(wchar_t));
        ::ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(), DWORD(size));
    }
    ::ImmReleaseContext(m_hWnd, context);
    // The result is read and the context released even while a translation runs; the result is
    // then discarded, but still reported as handled.
    if (m_translationRunning)
        return true;
    std::string bytes = FromWide(SystemCodePages(), result, m_editor.CodePage());
    if (bytes.empty() || bytes.size() > kMaxImeResultBytes)
        return true;
    // The result may not bring the buffer up to the limit; typing may.
    AfterEdit(m_editor.Type(bytes, kMaxSentenceBytes - 1));
    return true;
}
