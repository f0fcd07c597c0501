// Cuts a plain text into separators and sentences under the segmentation values of the direction.
#include "SentenceSegmenter.h"

#include "BlankCleaning.h"
#include "Punctuation.h"

#include <algorithm>

namespace {

// Holds one lookahead character, m_cur, which is read before every decision, and m_last, the last
// character stored in the sentence. Rules that look back use m_last, for example the digit before
// a colon, comma, dash or period. Run alternates CollectSeparator and CollectSentence over a
// single pass of the reader.
class CSegmenter {
public:
    // sizeHint, the size of the text, only guides how much room is set aside.
    CSegmenter(CCharacterReader& reader, size_t sizeHint, unsigned codePage, TransDirection direction,
               const SegmentationValues& v)
        : m_reader(reader), m_sizeHint(sizeHint), m_codePage(codePage), m_p(PunctuationFor(codePage)),
          m_chinese(direction == kChineseToJapanese), m_v(v) {
        // The tables depend only on the code page, the direction and the values fixed here, so
        // they are built once before Run; IsOrdinary and Take read them.
        BuildOrdinaryTables();
    }

    SegmentationResult Run();

private:
    // Every Take ends with Read, so m_cur is the next character not yet stored.
    void Read() { m_cur = m_reader.Next(); }
    void BuildOrdinaryTables();
    bool IsOrdinary(const TextChar& c) const {
        return m_ordinary.IsOrdinary(c);
    }
    void CollectSeparator(std::string& separator);
    void CollectSentence(CSentenceBuffer& sentence);
    // Stores the current character, reads the next one.
    void Take(CSentenceBuffer& sentence) {
        // Only blanks and a lead byte left alone at the end give the blank cleaning work.
        m_needsCleaning = m_needsCleaning ||
                          (m_cur.kind == kCharSingle ? m_cleaningSingle[m_cur.bytes[0]] : IsBlank(m_cur));
        // m_last is set before the append so the look-back rules see the character just stored,
        // not the new lookahead.
        m_last = m_cur;
        m_cur.AppendTo(sentence);
        Read();
    }
    // Takes the characters that repeat like.
    void TakeRun(CSentenceBuffer& sentence, const TextChar like) {
        // The size is checked before each Take, so a run longer than the buffer is cut there and
        // its rest is read into the following sentence.
        while (sentence.size() < kMaxSegmentBytes && Same(m_cur, like))
            Take(sentence);
    }
    // One ")" and then one "）", when they follow.
    void TakeClosingParentheses(CSentenceBuffer& sentence) {
        if (m_cur.IsSingle(')') && sentence.size() < kMaxSegmentBytes)
            Take(sentence);
        if (m_cur.IsDouble(m_p.closingParen) && sentence.size() < kMaxSegmentBytes)
            Take(sentence);
    }
    // Period handling 1: a period after anything but a digit or a dot ends the sentence.
    bool EndsAtPeriodRun(const TextChar& stored) const {
        return m_v.periodOnly == 1 && !IsDigitOrDot(stored) &&
               (m_cur.IsSingle('.') || m_cur.IsDouble(m_p.fullWidthPeriod));
    }
    void TakePeriodRun(CSentenceBuffer& sentence) {
        // like is passed by value, so taking the first period does not change what the run
        // compares against.
        TakeRun(sentence, m_cur);
        TakeClosingParentheses(sentence);
    }
    static bool Same(const TextChar& c, const TextChar& like) {
        return c.kind == like.kind && c.Code() == like.Code() && c.bytes[0] == like.bytes[0];
    }
    // 0 means no end mark; the other numbers choose which trailing runs CollectSentence takes
    // after the mark.
    int EndMarkClass(const TextChar& c) const;
    static bool IsDigit(const TextChar& c) {
        return (c.kind == kCharSingle && c.bytes[0] >= '0' && c.bytes[0] <= '9') ||
               (c.kind == kCharDouble && c.Code() >= 0x824F && c.Code() <= 0x8258);
    }
    static bool IsDigitOrDot(const TextChar& c) { return IsDigit(c) || c.IsSingle('.') || c.IsDouble(0x8144); }
    bool IsBlank(const TextChar& c) const { return c.IsSingle(' ') || c.IsDouble(m_p.fullWidthBlank); }

    CCharacterReader& m_reader;
    size_t m_sizeHint;
    unsigned m_codePage;
    const PunctuationCodes& m_p;
    bool m_chinese;
    const SegmentationValues& m_v;
    TextChar m_cur;
    TextChar m_last;
    // Set when a second line feed follows the one already read; CollectSeparator then writes
    // "\r\n" for the consumed break before it reads the second, so the separator holds both.
    bool m_pendingParagraph = false;
    // Reset for each sentence by Run and raised by Take; it decides whether the blank cleaning
    // runs on the finished sentence.
    bool m_needsCleaning = false;
    OrdinaryCharacters m_ordinary;
    bool m_cleaningSingle[256] = {};  // the blank and the lead bytes
};

void CSegmenter::BuildOrdinaryTables() {
    m_ordinary.NoteLeadBytes(m_codePage);
    for (int b = 0; b < 256; ++b)
        m_cleaningSingle[b] = b == ' ' || IsLeadByte(m_codePage, static_cast<unsigned char>(b));
    // Blank and control bytes stay out of the fast path so the blank tracking and the
    // control-to-blank step in CollectSentence see them.
    for (int b = 0x21; b < 0x80; ++b)
        m_ordinary.single[b] = true;
    // Only the marks a rule of these values looks at leave the fast path; the closing parenthesis
    // and quote matter only right after a mark, which the character-by-character way reads.
    m_ordinary.single['.'] = false;
    // A mark whose value is off stays ordinary and never ends a sentence; for example,
    // questionMark 0 leaves '?' in the fast path.
    m_ordinary.single['?'] = !m_v.questionMark;
    m_ordinary.single['!'] = !m_v.exclamationMark;
    m_ordinary.single[':'] = !m_v.colonMark;
    m_ordinary.single[';'] = !m_v.semicolonMark;
    m_ordinary.single[','] = !(m_chinese && m_v.commaMark);
    // Half-width katakana; the half-width full stop A1 is an end mark.
    for (int b = 0xA2; b <= 0xDF; ++b)
        m_ordinary.single[b] = !IsLeadByte(m_codePage, static_cast<unsigned char>(b));
    // A zero entry stands for a mark that is off or that the code page lacks, and is skipped
    // below.
    const uint16_t codes[] = {m_p.fullWidthBlank,
                              m_p.fullWidthPeriod,
                              m_p.fullStop,
                              m_v.questionMark ? m_p.question : uint16_t(0),
                              m_v.exclamationMark ? m_p.exclamation : uint16_t(0),
                              m_v.colonMark ? m_p.colon : uint16_t(0),
                              m_chinese && m_v.commaMark ? m_p.comma : uint16_t(0),
                              m_v.semicolonMark ? m_p.semicolon : uint16_t(0),
                              m_chinese && m_v.omitMark ? m_p.ellipsis : uint16_t(0),
                              m_chinese && m_v.dashMark ? m_p.endMarkDash : uint16_t(0),
                              m_chinese && m_v.dashMark ? m_p.ruleDash : uint16_t(0),
                              0x8144};
    for (uint16_t code : codes)
        if (code)
            m_ordinary.NoteSpecial(code);
    for (uint16_t digit = 0x824F; digit <= 0x8258; ++digit)
        m_ordinary.NoteSpecial(digit);
}

int CSegmenter::EndMarkClass(const TextChar& c) const {
    if (c.kind == kCharDouble) {
        uint16_t code = c.Code();
        if (code == m_p.fullStop)
            return 1;
        // The Japanese direction gives the semicolon class 1, the same as the full stop, with no
        // trailing run; the Chinese direction gives it class 11 further down.
        if (!m_chinese && m_v.semicolonMark && code == m_p.semicolon)
            return 1;
        // The extra test on the table code keeps a zero code from matching when the code page has
        // no such dash or ellipsis.
        if (m_chinese && m_v.dashMark && m_p.endMarkDash && code == m_p.endMarkDash)
            return 6;
        if (m_chinese && m_v.omitMark && m_p.ellipsis && code == m_p.ellipsis)
            return 7;
        if (m_v.periodOnly == 2 && code == m_p.fullWidthPeriod)
            return 8;
        if (m_v.questionMark && code == m_p.question)
            return 9;
        if (m_v.exclamationMark && code == m_p.exclamation)
            return 10;
        if (m_chinese && m_v.semicolonMark && code == m_p.semicolon)
            return 11;
        return 0;
    }
    if (c.kind != kCharSingle)
        return 0;
    unsigned char b = c.bytes[0];
    if (!m_chinese && (b == 0xA1 || (m_v.semicolonMark && b == ';')))
        return 1;
    if (m_v.periodOnly == 2 && b == '.')
        return 2;
    if (m_v.questionMark && b == '?')
        return 3;
    if (m_v.exclamationMark && b == '!')
        return 4;
    if (m_chinese && m_v.semicolonMark && b == ';')
        return 11;
    return 0;
}

// Takes line feeds as "\r\n", bytes up to 0x20 and full-width blanks. It returns at the end or at
// the first other character, which is left in m_cur as the start of the sentence.
void CSegmenter::CollectSeparator(std::string& separator) {
    for (;;) {
        // Byte by byte: the separators are short, and most are one line break.
        if (m_pendingParagraph) {
            separator.push_back('\r');
            separator.push_back('\n');
            m_pendingParagraph = false;
            continue;
        }
        if (m_cur.IsEnd())
            return;
        char piece[2];
        size_t length = 2;
        if (m_cur.IsLineFeed()) {
            piece[0] = '\r';
            piece[1] = '\n';
        } else if (m_cur.kind == kCharSingle && m_cur.bytes[0] <= 0x20) {
            // A zero byte would end the separator in a bilingual file; it is kept as a blank.
            piece[0] = m_cur.bytes[0] == 0 ? ' ' : char(m_cur.bytes[0]);
            length = 1;
        } else if (m_cur.IsDouble(m_p.fullWidthBlank)) {
            piece[0] = char(m_cur.bytes[0]);
            piece[1] = char(m_cur.bytes[1]);
        } else {
            return;
        }
        // Blank lines beyond what a separator holds are dropped; the text goes on.
        if (separator.size() + length <= kMaxSegmentBytes) {
            separator.push_back(piece[0]);
            if (length == 2)
                separator.push_back(piece[1]);
        }
        Read();
    }
}

void CSegmenter::CollectSentence(CSentenceBuffer& s) {
    // Cleared so the look-back rules never see the previous sentence; a sentence that opens with
    // ':' ends at it because no digit comes before.
    m_last = TextChar();
    bool asciiBlankBefore = false;
    bool fullWidthBlankOpen = false;
    // A sentence reaching kMaxSegmentBytes is cut there without an end mark.
    while (s.size() < kMaxSegmentBytes) {
        if (IsOrdinary(m_cur)) {
            // The bulk of a sentence: copy the run of ordinary characters at once. No rule below
            // looks at an ordinary character, so they come first.
            bool copiedDouble = m_cur.kind == kCharDouble;
            m_last = m_cur;
            m_cur.AppendTo(s);
            // An End-kind result means nothing beyond the first character was copied, and m_last
            // keeps that first character.
            TextChar last = m_reader.CopyOrdinaryRun(s, kMaxSegmentBytes, m_ordinary, copiedDouble);
            if (!last.IsEnd())
                m_last = last;
            asciiBlankBefore = false;
            if (copiedDouble)
                fullWidthBlankOpen = false;
            Read();
            if (EndsAtPeriodRun(m_last)) {
                TakePeriodRun(s);
                return;
            }
            continue;
        }

        if (m_cur.IsEnd())
            return;
        // lineFlag 0 ends at each line feed. lineFlag 1 ends only after a short line: with
        // lineLength 40, a 25-character line ends the sentence and a 40-character line is joined.
        // Any other value joins the lines. The line feed stays in m_cur for the separator.
        if (m_cur.IsLineFeed()) {
            if (m_v.lineFlag == 0)
                return;
            if (m_v.lineFlag == 1 && m_reader.PreviousLineLength() < m_v.lineLength)
                return;
            Read();
            if (m_cur.IsLineFeed()) {
                m_pendingParagraph = true;
                return;
            }
            continue;  // the lines are joined without a blank
        }

        if (m_chinese) {
            // A second ASCII blank in a row, or a full-width blank with only full-width blanks or
            // single-byte characters since the last one, ends the sentence with the blank
            // included. For example, "ab  cd" ends after the second blank.
            if ((m_cur.IsSingle(' ') && asciiBlankBefore) ||
                (m_cur.IsDouble(m_p.fullWidthBlank) && fullWidthBlankOpen)) {
                Take(s);
                return;
            }
        }
        // This runs after the line feed test, so only the other control bytes turn into blanks.
        if (m_cur.kind == kCharSingle && m_cur.bytes[0] < 0x20)
            m_cur.bytes[0] = ' ';

        // Captured before Take replaces m_last with the mark itself.
        const TextChar before = m_last;
        // A colon after a digit does not end the sentence, so "10:30" stays whole.
        if (m_v.colonMark && (m_cur.IsSingle(':') || m_cur.IsDouble(m_p.colon)) && !IsDigit(before)) {
            Take(s);
            return;
        }
        if (m_chinese && m_v.commaMark && (m_cur.IsSingle(',') || (m_p.comma && m_cur.IsDouble(m_p.comma)))) {
            Take(s);
            // The comma is taken first, so IsDigit(m_cur) looks at the character after it; "1,000"
            // goes on.
            if (IsDigit(before) && IsDigit(m_cur))
                continue;
            return;
        }
        if (m_chinese && m_v.dashMark && m_p.ruleDash && m_cur.IsDouble(m_p.ruleDash) && !IsDigit(before)) {
            TakeRun(s, m_cur);
            return;
        }
        if (int mark = EndMarkClass(m_cur)) {
            TextChar markChar = m_cur;
            Take(s);
            // Builds the character to compare from either one byte or a two-byte code split high
            // then low; for example, code 0x1234 gives bytes 0x12 and 0x34.
            auto takeRun = [&](char single, uint16_t code) {
                TextChar like;
                like.kind = single ? kCharSingle : kCharDouble;
                like.bytes[0] = single ? static_cast<unsigned char>(single) : static_cast<unsigned char>(code >> 8);
                like.bytes[1] = single ? 0 : static_cast<unsigned char>(code & 0xFF);
                TakeRun(s, like);
            };
            switch (mark) {
            case 2: takeRun('.', 0); break;
            // '?' and '!' share one tail: "Really?!!" is taken whole, with the '?' run first and
            // then the '!' run.
            case 3:
            case 4:
                takeRun('?', 0);
                takeRun('!', 0);
                break;
            case 8: takeRun(0, m_p.fullWidthPeriod); break;
            case 9:
            case 10:
                takeRun(0, m_p.question);
                takeRun(0, m_p.exclamation);
                // In the Chinese direction, a closing quote after the marks is taken and the
                // sentence ends without looking for parentheses.
                if (m_chinese && m_p.closingQuote && m_cur.IsDouble(m_p.closingQuote) && s.size() < kMaxSegmentBytes) {
                    Take(s);
                    return;
                }
                break;
            case 6:
            case 7:
                if (m_chinese)
                    TakeRun(s, markChar);
                break;
            // Class 1 takes no run; classes 2 and 11 reach the parentheses directly.
            case 1:
                if (m_chinese && m_p.closingQuote && m_cur.IsDouble(m_p.closingQuote) && s.size() < kMaxSegmentBytes) {
                    Take(s);
                    return;
                }
                break;
            }
            TakeClosingParentheses(s);
            return;
        }

        const TextChar stored = m_cur;
        Take(s);
        // asciiBlankBefore holds only right after a stored blank. fullWidthBlankOpen holds from a
        // full-width blank until another double-byte character is stored.
        asciiBlankBefore = stored.IsSingle(' ');
        if (stored.IsDouble(m_p.fullWidthBlank))
            fullWidthBlankOpen = true;
        else if (stored.kind == kCharDouble)
            fullWidthBlankOpen = false;

        bool storedPeriod = stored.IsSingle('.') || stored.IsDouble(m_p.fullWidthPeriod);
        if (EndsAtPeriodRun(stored)) {
            TakePeriodRun(s);
            return;
        }
        // With periodOnly 0, a period ends the sentence only before a blank, a line feed or the
        // end. "Done. Next" ends after the period, while "3.5" goes on. With periodOnly 2, periods
        // are end marks and never reach this test.
        if (m_v.periodOnly == 0 && storedPeriod && (IsBlank(m_cur) || m_cur.IsLineFeed() || m_cur.IsEnd()))
            return;
    }
}

SegmentationResult CSegmenter::Run() {
    SegmentationResult result;
    Read();
    // A zero first byte returns at once, before any segment is made.
    if (m_cur.IsSingle(0)) {
        result.end = SegmentationEnd::BilingualFile;
        return result;
    }
    // Sentences are gathered in one buffer and stored at their own size.
    CSentenceBuffer sentence;
    // Room for one sentence per 32 bytes of text, at most kMaxReadSentences.
    result.segments.reserve(std::min(size_t(kMaxReadSentences), m_sizeHint / 32 + 1));
    while (result.segments.size() < size_t(kMaxReadSentences)) {
        // The segment is added before it is filled. An empty sentence removes it again together
        // with its separator, so line breaks at the very end of the text are dropped.
        result.segments.emplace_back();
        Segment& segment = result.segments.back();
        CollectSeparator(segment.separator);
        sentence.clear();
        m_needsCleaning = false;
        CollectSentence(sentence);
        // Without blanks or a lone lead byte, the buffer is copied as it is; only the Chinese
        // cleaning takes the space-cut values.
        if (!m_needsCleaning)
            segment.sentence = std::string(sentence.data(), sentence.size());
        else if (m_chinese)
            segment.sentence = CleanChineseBlanks(sentence.Text(), m_codePage, m_v.spaceCutFlag, m_v.spaceCutLength);
        else
            segment.sentence = CleanJapaneseBlanks(sentence.Text());
        if (segment.sentence.empty()) {
            result.segments.pop_back();
            break;
        }
        if (m_cur.IsEnd())
            break;
    }
    // The loop stops when kMaxReadSentences segments are stored; the last one is dropped, so at
    // most one fewer are kept.
    if (result.segments.size() == size_t(kMaxReadSentences)) {
        result.segments.pop_back();
        result.end = SegmentationEnd::TooManySentences;
    }
    // A text with no sentence still yields one empty segment.
    if (result.segments.empty())
        result.segments.emplace_back();
    result.previousLineLength = m_reader.PreviousLineLength();
    result.substitutedCharacters = m_reader.SubstitutedCount();
    return result;
}

} // namespace

SegmentationResult SegmentText(const unsigned char* data, size_t size, int form, unsigned codePage,
                               TransDirection direction, const SegmentationValues& values,
                               const CCodePages& codePages) {
    CCharacterReader reader(data, size, form, codePage, codePages);
    // The reader and the segmenter live only for this call, and the text size serves as the size
    // hint.
    return CSegmenter(reader, size, codePage, direction, values).Run();
}
