// The clipboard of the view: copy and cut in multibyte and Unicode form, and paste with the
// conversion to the pane's code page and script.
#include "WXBView.h"

#include "PasteSplitters.h"
#include "ResourceText.h"
#include "ViewFrameLink.h"
#include "Document.h"
#include "FrameWindow.h"
#include "resource.h"

#include <cstring>
#include <cwchar>

namespace {

// Opened for the view's window, closed when it goes.
class CClipboard {
public:
    // Up to 20 tries, 10 ms apart, wait about 200 ms for the clipboard before giving up; IsOpen
    // tells whether it was opened.
    explicit CClipboard(HWND owner) {
        // Another program (or the system's clipboard keeper) may hold it for a moment.
        for (int attempt = 0; attempt < 20 && !m_open; ++attempt) {
            m_open = ::OpenClipboard(owner) != FALSE;
            if (!m_open)
                ::Sleep(10);
        }
    }
    ~CClipboard() {
        if (m_open)
            ::CloseClipboard();
    }
    CClipboard(const CClipboard&) = delete;
    CClipboard& operator=(const CClipboard&) = delete;
    bool IsOpen() const { return m_open; }

private:
    bool m_open = false;
};

// Global memory holding the bytes and a terminator of the unit size, handed to the clipboard.
bool PutClipboardData(UINT format, const void* bytes, size_t size, size_t terminator) {
    // The extra bytes hold a terminator of the unit size: 1 for CF_TEXT and 2 for CF_UNICODETEXT.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size + terminator);
    if (!memory)
        return false;
    void* target = ::GlobalLock(memory);
    if (!target) {
        ::GlobalFree(memory);
        return false;
    }
    std::memcpy(target, bytes, size);
    std::memset(static_cast<char*>(target) + size, 0, terminator);
    ::GlobalUnlock(memory);
    // After a successful SetClipboardData the clipboard owns the memory. Only on failure is it
    // freed here.
    if (!::SetClipboardData(format, memory)) {
        ::GlobalFree(memory);
        return false;
    }
    return true;
}

// The clipboard's text in that format, up to its terminator.
template <class Char> std::basic_string<Char> ClipboardString(UINT format) {
    HANDLE data = ::GetClipboardData(format);
    if (!data)
        return {};
    const auto* text = static_cast<const Char*>(::GlobalLock(data));
    if (!text)
        return {};
    // The scan stops at the block's size, so text with no terminator is still cut at the end of
    // its memory.
    size_t limit = ::GlobalSize(data) / sizeof(Char);
    size_t length = 0;
    while (length < limit && text[length] != 0)
        ++length;
    std::basic_string<Char> result(text, length);
    ::GlobalUnlock(data);
    return result;
}

} // namespace

void CWXBView::WarnClipboard(UINT messageId) {
    // The message is shown over the frame when there is one, otherwise over the view.
    ShowMessageBox(Frame() ? Frame()->GetSafeHwnd() : m_hWnd, messageId, MB_OK | MB_ICONEXCLAMATION);
}

bool CWXBView::CopySelection() {
    if (!m_editor.HasSelection())
        return false;
    // The edit buffer is committed first, so the copied text includes what was just typed.
    CommitEditBuffer();
    ClipboardTexts texts =
        MakeClipboardTexts(m_editor.SelectedText(), m_editor.CodePage(), ::GetACP(), SystemCodePages());
    bool written = false;
    {
        // The inner scope closes the clipboard before a warning box can be shown. EmptyClipboard
        // makes the view the owner. The Unicode form is put only when the multibyte form
        // succeeded.
        CClipboard clipboard(m_hWnd);
        written = clipboard.IsOpen() && ::EmptyClipboard() &&
                  PutClipboardData(CF_TEXT, texts.multibyte.data(), texts.multibyte.size(), 1) &&
                  PutClipboardData(CF_UNICODETEXT, texts.unicode.data(), texts.unicode.size() * 2, 2);
    }
    if (!written)
        WarnClipboard(IDS_CLIPBOARD_WRITE_ERROR);
    return written;
}

void CWXBView::OnEditCut() {
    // Nothing is cut while a translation runs, and the selection is deleted only when the copy
    // succeeded.
    if (m_translationRunning || !CopySelection())
        return;
    AfterEdit(m_editor.DeleteSelection());
}

ScriptConversion CWXBView::PasteScriptConversion() const {
    const int column = m_editor.Panes().ColumnOf(CurrentPane());
    const bool traditional = m_fonts.ChineseScript() == 1;
    // Column 1 holds Chinese. Column 2 depends on the third pane's mode: pinyin converts toward
    // script 0, and conversion mode converts toward the script other than the view's.
    bool chinese = column == 1;
    bool toTraditional = traditional;
    if (column == 2) {
        switch (m_thirdPaneMode) {
        case ThirdPaneMode::BackTranslation:
            chinese = m_sourceLanguage == 1;
            break;
        case ThirdPaneMode::Pinyin:
            chinese = true;
            toTraditional = false;
            break;
        case ThirdPaneMode::Conversion:
            chinese = true;
            toTraditional = !traditional;
            break;
        default:
            break;
        }
    }
    // A Japanese target needs no script conversion, which is given as null.
    if (!chinese)
        return nullptr;
    const CViewEnvironment* environment = m_environment.get();
    // The lambda keeps a raw pointer to the environment, so it must not be used after the view's
    // environment is gone.
    return [environment, toTraditional](std::u16string& text) { environment->ConvertScript(text, toTraditional); };
}

SplitText CWXBView::SplitForPane(const std::string& text) const {
    // Only the source pane is cut into sentences, by the piece taker of its language; the other
    // panes split at line feeds.
    if (CurrentPane() != 0)
        return SplitAtLineFeeds(text);
    SegmentationValues values = m_environment->Segmentation();
    if (m_sourceLanguage == 0)
        return SplitIntoSentences(text, [values](const std::string& t, size_t& position) {
            return TakeSimplePiece(t, position, 0, values);
        });
    unsigned codePage = ShowingOf(0).codePage;
    return SplitIntoSentences(text, [values, codePage](const std::string& t, size_t& position) {
        return TakeChinesePiece(t, position, codePage, values);
    });
}

bool CWXBView::ReadClipboardText(PastedText& pasted) {
    std::u16string unicode;
    std::string multibyte;
    // A text the clipboard announces may not be rendered yet by a busy owner; it is asked again.
    for (int attempt = 0; attempt < 5 && unicode.empty() && multibyte.empty(); ++attempt) {
        if (attempt > 0) {
            if (!::IsClipboardFormatAvailable(CF_UNICODETEXT) && !::IsClipboardFormatAvailable(CF_TEXT))
                break;
            ::Sleep(100);
        }
        CClipboard clipboard(m_hWnd);
        if (clipboard.IsOpen()) {
            std::wstring wide = ClipboardString<wchar_t>(CF_UNICODETEXT);
            unicode.assign(wide.begin(), wide.end());
            multibyte = ClipboardString<char>(CF_TEXT);
        }
    }
    // The multibyte form is used only when there is no Unicode text, and it is converted from the
    // system's ANSI code page.
    if (unicode.empty() && !multibyte.empty())
        unicode = SystemCodePages().ToUtf16(multibyte, ::GetACP());
    if (unicode.empty()) {
        WarnClipboard(IDS_CLIPBOARD_READ_ERROR);
        return false;
    }
    pasted = ConvertPastedText(unicode, m_editor.CodePage(), PasteScriptConversion(), SystemCodePages());
    return true;
}

void CWXBView::OnEditPaste() {
    if (m_translationRunning)
        return;
    // A negative GetKeyState means Shift is down; then the text goes in as one piece instead of
    // being split for the pane.
    const bool keepWhole = ::GetKeyState(VK_SHIFT) < 0;
    PastedText pasted;
    if (!ReadClipboardText(pasted))
        return;
    EditResult result =
        keepWhole ? m_editor.InsertText(pasted.text) : m_editor.InsertTextSplit(SplitForPane(pasted.text));
    // The count of characters that could not be converted goes to the status pane only when the
    // insertion changed the text.
    if (AfterEdit(result) && pasted.lost > 0) {
        if (CViewFrameLink* link = FrameLink()) {
            wchar_t message[160];
            std::swprintf(message, 160, LoadResourceString(IDS_PASTE_UNCONVERTIBLE).c_str(), int(pasted.lost));
            link->SetStatusPaneText(kStatusPaneMessage, message);
        }
    }
}

bool CWXBView::DeleteSelection() { return AfterEdit(m_editor.DeleteSelection()); }

bool CWXBView::InsertText(const std::string& text) { return AfterEdit(m_editor.InsertText(text)); }

// Like a paste without Shift: the text is split for the current pane before it is inserted.
bool CWXBView::InsertTextSplit(const std::string& text) { return AfterEdit(m_editor.InsertTextSplit(SplitForPane(text))); }

bool CWXBView::ReplaceSelection(const std::string& text) { return AfterEdit(m_editor.InsertText(text)); }
