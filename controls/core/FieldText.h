// The text of the editor's single-line field for dialogs: bytes in the code page of the field's
// font, a caret, a selection and a one-step undo record, without any window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class CCodePages;

// The field's storage: 127 bytes and the terminator, whatever limit a dialog asks for.
constexpr int kFieldCapacity = 127;

// Lead bytes of the field's code pages: Shift-JIS 81-9F and E0-FC; GB2312, Big5 and Korean 81-FE.
bool IsFieldLeadByte(unsigned codePage, unsigned char byte);

// The longest start of text that fits in maxBytes without splitting a two-byte character.
std::string_view CutToCharacters(std::string_view text, size_t maxBytes, unsigned codePage);

// The field's code page for a font's character set (128, 134, 136, 129), or 0 for any other.
unsigned CodePageOfCharSet(int charSet);

// Pixel width of bytes of the field's text in its font.
using FieldWidth = std::function<int(std::string_view bytes)>;

class CFieldText {
public:
    explicit CFieldText(unsigned codePage = 932) : m_codePage(codePage) {}

    // Empty text, no selection, no undo and the limit of a new field; the code page stays.
    void Reset();

    unsigned CodePage() const { return m_codePage; }
    void SetCodePage(unsigned codePage) { m_codePage = codePage; }
    const std::string& Text() const { return m_text; }
    int Length() const { return static_cast<int>(m_text.size()); }
    int Caret() const { return m_caret; }
    int Limit() const { return m_limit; }
    // Limits above the capacity are held at the capacity.
    void SetLimit(int limit);

    bool HasSelection() const { return m_selStart >= 0; }
    int SelectionStart() const { return m_selStart; }
    int SelectionEnd() const { return m_selEnd; }
    std::string SelectedText() const;
    bool WhollySelected() const { return HasSelection() && m_selStart == 0 && m_selEnd == Length(); }

    // A new text, cut to the capacity at a character boundary; selection and undo are cleared
    // and the caret goes to 0.
    void SetText(std::string_view text);
    // The edit control's EM_SETSEL: start below 0 removes the selection, end below 0 means the
    // end of the text; an empty range changes nothing.
    void SetSelection(int start, int end);
    void SelectAll();
    void DropSelection() { m_selStart = m_selEnd = -1; }

    // The start of the character after (before) the one at offset.
    int NextCharacter(int offset) const;
    int PreviousCharacter(int offset) const;

    // Left and Right; with extend the selection grows from the caret.
    void StepCaret(bool right, bool extend);
    // A click: no selection, the caret at offset.
    void PlaceCaret(int offset);
    // A drag from the caret to offset.
    void ExtendTo(int offset);

    // Edits; each returns whether the text changed. Typing over the limit returns false and
    // inserts nothing, which the field answers with a beep.
    bool TypeByte(unsigned char byte);
    // One whole character of one or two bytes, inserted or refused as a unit.
    bool TypeCharacter(std::string_view bytes);
    bool Backspace();
    bool DeleteForward();
    bool DeleteSelection();
    // Clipboard text: the room it needs must fit the limit, or nothing is pasted. Characters
    // below 32 are dropped.
    bool PasteBytes(std::string_view bytes);
    // Each UTF-16 unit becomes one or two bytes of the code page; it needs 2 bytes of room.
    bool PasteUnits(std::u16string_view units, const CCodePages& codePages);

    bool CanUndo() const { return m_undoStart >= 0; }
    // Takes the undo record back; the text it removed comes back selected, and a second undo
    // swaps again.
    void Undo();

    // Horizontal scroll: the first character drawn.
    int FirstVisible() const { return m_firstVisible; }
    // Scrolls so that the caret lies inside clientWidth; returns whether the first visible
    // character changed.
    bool ScrollToCaret(int clientWidth, const FieldWidth& width);
    // The caret's x in the client area.
    int CaretX(const FieldWidth& width) const;
    // The offset a pointer at x hits.
    int HitTest(int x, const FieldWidth& width) const;

    static constexpr int kTextLeft = 4;

private:
    void Erase(int from, int to);
    // Inserts text that already fits, at the caret, the caret after it.
    void InsertAtCaret(std::string_view bytes);
    bool PasteInsert(const std::string& bytes);

    unsigned m_codePage;
    std::string m_text;
    int m_caret = 0;
    int m_limit = kFieldCapacity;
    int m_selStart = -1;
    int m_selEnd = -1;
    int m_firstVisible = 0;
    // The undo record: start -1 = nothing to undo; end -1 = no inserted run.
    int m_undoStart = -1;
    int m_undoEnd = -1;
    std::string m_removed;
};
