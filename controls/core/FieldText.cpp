// The field's text, caret, selection and undo record.
#include "FieldText.h"

#include "CodePages.h"

#include <algorithm>

// Code page 932 has two lead ranges. Every other code page, 0 included, treats 0x81–0xFE as lead
// bytes.
bool IsFieldLeadByte(unsigned codePage, unsigned char byte) {
    if (codePage == 932)
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return byte >= 0x81 && byte <= 0xFE;
}

// Returns the longest prefix of whole characters that fits in maxBytes. For example, "a", a
// two-byte character and "b" give all 4 bytes at maxBytes 4, but only "a" at maxBytes 2. A lead
// byte at the very end is dropped.
std::string_view CutToCharacters(std::string_view text, size_t maxBytes, unsigned codePage) {
    size_t end = 0;
    while (end < text.size()) {
        size_t next = end + (IsFieldLeadByte(codePage, static_cast<unsigned char>(text[end])) ? 2 : 1);
        if (next > maxBytes || next > text.size())
            break;
        end = next;
    }
    return text.substr(0, end);
}

// Maps the font character sets 128, 134, 136 and 129 to their code pages. Any other set gives 0.
unsigned CodePageOfCharSet(int charSet) {
    switch (charSet) {
    case 128: return 932;
    case 134: return 936;
    case 136: return 950;
    case 129: return 949;
    default: return 0;
    }
}

void CFieldText::Reset() {
    m_text.clear();
    m_caret = 0;
    m_limit = kFieldCapacity;
    // -1 marks no selection and no undo record.
    m_selStart = m_selEnd = -1;
    m_firstVisible = 0;
    m_undoStart = m_undoEnd = -1;
    m_removed.clear();
}

void CFieldText::SetLimit(int limit) { m_limit = limit <= 0 || limit > kFieldCapacity ? kFieldCapacity : limit; }

std::string CFieldText::SelectedText() const {
    return HasSelection() ? m_text.substr(m_selStart, m_selEnd - m_selStart) : std::string();
}

// The text is cut to the capacity, not to the current limit. The undo record is cleared.
void CFieldText::SetText(std::string_view text) {
    m_text = std::string(CutToCharacters(text, kFieldCapacity, m_codePage));
    m_caret = 0;
    m_firstVisible = 0;
    DropSelection();
    m_undoStart = m_undoEnd = -1;
    m_removed.clear();
}

// A negative start drops the selection, and a negative end means the end of the text. Swapped ends
// are ordered, so (7,3) selects 3..7 with the caret at 7. Equal ends change nothing.
void CFieldText::SetSelection(int start, int end) {
    if (start < 0) {
        DropSelection();
        return;
    }
    if (end < 0)
        end = Length();
    if (start > end)
        std::swap(start, end);
    start = std::min(start, Length());
    end = std::min(end, Length());
    if (start == end)
        return;
    m_selStart = start;
    m_selEnd = end;
    m_caret = end;
}

void CFieldText::SelectAll() {
    if (m_text.empty()) {
        DropSelection();
        m_caret = 0;
        return;
    }
    m_selStart = 0;
    m_selEnd = m_caret = Length();
}

// A lead byte in the last position advances by one byte only.
int CFieldText::NextCharacter(int offset) const {
    if (offset >= Length())
        return Length();
    int step = IsFieldLeadByte(m_codePage, static_cast<unsigned char>(m_text[offset])) ? 2 : 1;
    return std::min(offset + step, Length());
}

// Returns the boundary just before offset. For example, "a" followed by a two-byte character gives
// 1 for offset 3.
int CFieldText::PreviousCharacter(int offset) const {
    // Only a walk from the start tells a trail byte from a lead byte.
    int at = 0;
    for (int next = NextCharacter(0); next < offset; next = NextCharacter(next))
        at = next;
    return offset <= 0 ? 0 : at;
}

void CFieldText::StepCaret(bool right, bool extend) {
    int to = right ? NextCharacter(m_caret) : PreviousCharacter(m_caret);
    if (extend) {
        if (to != m_caret)
            ExtendTo(to);
        return;
    }
    DropSelection();
    m_caret = to;
}

void CFieldText::PlaceCaret(int offset) {
    DropSelection();
    m_caret = std::clamp(offset, 0, Length());
}

// The anchor is the selection end away from the caret, or the caret itself when nothing is
// selected.
void CFieldText::ExtendTo(int offset) {
    offset = std::clamp(offset, 0, Length());
    int start = m_caret;
    int end = offset;
    if (HasSelection() && m_caret == m_selStart)
        start = m_selEnd;
    else if (HasSelection() && m_caret == m_selEnd)
        start = m_selStart;
    if (start > end)
        std::swap(start, end);
    if (start == end)
        DropSelection();
    else
        m_selStart = start, m_selEnd = end;
    m_caret = offset;
}

void CFieldText::Erase(int from, int to) {
    m_text.erase(from, to - from);
    m_caret = from;
}

void CFieldText::InsertAtCaret(std::string_view bytes) {
    m_text.insert(m_caret, bytes);
    m_caret += static_cast<int>(bytes.size());
}

// Records undo as the removed text at its start, with end -1 meaning nothing was inserted.
bool CFieldText::DeleteSelection() {
    if (!HasSelection())
        return false;
    m_undoStart = m_selStart;
    m_undoEnd = -1;
    m_removed = SelectedText();
    Erase(m_selStart, m_selEnd);
    DropSelection();
    return true;
}

bool CFieldText::TypeByte(unsigned char byte) {
    char c = static_cast<char>(byte);
    return TypeCharacter(std::string_view(&c, 1));
}

// The selection goes first, so a refused character still leaves it deleted.
bool CFieldText::TypeCharacter(std::string_view bytes) {
    DeleteSelection();
    if (bytes.empty() || Length() + static_cast<int>(bytes.size()) > m_limit)
        return false;
    // Typing continues the record when the caret sits at the end of earlier typing, or at the
    // point of a deletion. In that case the removed text is kept for Undo to put back.
    bool continues = m_undoStart >= 0 && (m_undoEnd >= 0 ? m_caret == m_undoEnd : m_caret == m_undoStart);
    if (!continues) {
        m_undoStart = m_caret;
        m_removed.clear();
    }
    InsertAtCaret(bytes);
    m_undoEnd = m_caret;
    return true;
}

bool CFieldText::Backspace() {
    if (DeleteSelection())
        return true;
    if (m_caret == 0)
        return false;
    // Repeated backspaces at the recorded point grow one record, with each removed character
    // prepended.
    bool continues = m_undoStart >= 0 && m_undoEnd < 0 && m_undoStart == m_caret;
    if (!continues)
        m_removed.clear();
    int from = PreviousCharacter(m_caret);
    m_removed.insert(0, m_text, from, m_caret - from);
    Erase(from, m_caret);
    m_undoStart = m_caret;
    m_undoEnd = -1;
    return true;
}

bool CFieldText::DeleteForward() {
    if (DeleteSelection())
        return true;
    if (m_caret >= Length())
        return false;
    // Repeated forward deletes at one point grow one record, with each removed character appended.
    bool continues = m_undoStart >= 0 && m_undoEnd < 0 && m_undoStart == m_caret;
    if (!continues)
        m_removed.clear();
    int to = NextCharacter(m_caret);
    m_removed.append(m_text, m_caret, to - m_caret);
    Erase(m_caret, to);
    m_undoStart = m_caret;
    m_undoEnd = -1;
    return true;
}

bool CFieldText::PasteInsert(const std::string& bytes) {
    DeleteSelection();
    if (bytes.empty())
        return false;
    // A paste starts a new record unless the caret is at the record's start.
    if (m_undoStart != m_caret) {
        m_undoStart = m_caret;
        m_removed.clear();
    }
    InsertAtCaret(bytes);
    m_undoEnd = m_caret;
    return true;
}

// The room rule is checked before the selection goes, so a paste that does not fit loses nothing.
static bool PasteFits(const CFieldText& field, size_t room) {
    // With no selection, both ends are -1, so nothing is subtracted.
    size_t kept = field.Text().size() - (field.SelectionEnd() - field.SelectionStart());
    return kept + room <= static_cast<size_t>(field.Limit());
}

bool CFieldText::PasteBytes(std::string_view bytes) {
    if (!PasteFits(*this, bytes.size()))
        return false;
    std::string kept;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 32)
            kept += c;
    return PasteInsert(kept);
}

bool CFieldText::PasteUnits(std::u16string_view units, const CCodePages& codePages) {
    // Two bytes are counted per unit, since each unit yields at most two bytes below.
    if (!PasteFits(*this, units.size() * 2))
        return false;
    // A text without a code page converts through 932.
    const unsigned codePage = m_codePage ? m_codePage : 932;
    std::string bytes;
    for (char16_t unit : units) {
        if (unit < 32)
            continue;
        std::string one = codePages.FromUtf16(std::u16string_view(&unit, 1), codePage);
        bytes += one.substr(0, 2);
    }
    return PasteInsert(bytes);
}

// Removes the recorded insertion and puts the removed text back selected. This leaves a record
// that the next Undo reverses in turn.
void CFieldText::Undo() {
    if (m_undoStart < 0)
        return;
    const int start = std::min(m_undoStart, Length());
    const int end = m_undoEnd < 0 ? -1 : std::clamp(m_undoEnd, start, Length());
    std::string removed = std::move(m_removed);
    m_undoStart = m_undoEnd = -1;
    m_removed.clear();
    DropSelection();
    if (end >= 0) {
        m_selStart = start;
        m_selEnd = end;
        DeleteSelection();
    }
    m_caret = start;
    // Removed text that would pass the limit is not put back.
    if (!removed.empty() && Length() + static_cast<int>(removed.size()) <= m_limit) {
        if (m_undoStart < 0) {
            m_undoStart = start;
            m_removed.clear();
        }
        InsertAtCaret(removed);
        m_selStart = start;
        m_selEnd = m_caret;
        m_undoEnd = m_caret;
    }
}

int CFieldText::CaretX(const FieldWidth& width) const {
    int from = std::min(m_firstVisible, m_caret);
    return kTextLeft + width(std::string_view(m_text).substr(from, m_caret - from));
}

// A caret left of the view resets the view to 0. The view then moves three characters at a time
// until the caret is within clientWidth - 2. Returns whether it moved.
bool CFieldText::ScrollToCaret(int clientWidth, const FieldWidth& width) {
    const int old = m_firstVisible;
    if (m_caret < m_firstVisible)
        m_firstVisible = 0;
    while (m_firstVisible < m_caret && CaretX(width) > clientWidth - 2) {
        for (int i = 0; i < 3 && m_firstVisible < m_caret; ++i)
            m_firstVisible = NextCharacter(m_firstVisible);
    }
    return m_firstVisible != old;
}

int CFieldText::HitTest(int x, const FieldWidth& width) const {
    // A press at or left of 0 in a scrolled field returns the character before the view, which
    // lets a drag scroll left.
    if (x <= 0 && m_firstVisible > 0)
        return PreviousCharacter(m_firstVisible);
    int left = kTextLeft;
    for (int at = m_firstVisible; at < Length();) {
        int next = NextCharacter(at);
        int w = width(std::string_view(m_text).substr(at, next - at));
        // x lands before a character when it is left of that character's midpoint. A 10-pixel
        // character starting at left goes before it for x < left + 5.
        if (left + w / 2 > x)
            return at;
        left += w;
        at = next;
    }
    return Length();
}
