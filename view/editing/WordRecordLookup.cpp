// The sentence's word records as the view uses them.
#include "WordRecordLookup.h"

#include "TextStepping.h"

#include <cstddef>
#include <cstring>
#include <typeinfo>

namespace {

// The longest word or translation, in bytes, for which a word choice still allows changes.
constexpr size_t kMaxWordBytes = 40;

// Side 0 is the source text and side 1 the target; record positions count characters, not bytes.
int StartOn(const WordRecord& r, int side) { return side == 0 ? r.m_nSourceStart : r.m_nTargetStart; }
int LengthOn(const WordRecord& r, int side) { return side == 0 ? r.m_nSourceLength : r.m_nTargetLength; }

// Turns record k's character positions on both sides into byte offsets in their texts; when the
// other side has no length, the other offsets keep WordMatch's defaults.
WordMatch MatchOf(const std::vector<WordRecord>& records, size_t k, int side, std::string_view text,
                  unsigned codePage, std::string_view otherText, unsigned otherCodePage) {
    const WordRecord& r = records[k];
    WordMatch match;
    match.record = int(k);
    match.from = OffsetOfCharacter(text, StartOn(r, side), codePage);
    match.to = OffsetOfCharacter(text, StartOn(r, side) + LengthOn(r, side), codePage);
    int otherLength = LengthOn(r, 1 - side);
    if (otherLength > 0) {
        match.otherFrom = OffsetOfCharacter(otherText, StartOn(r, 1 - side), otherCodePage);
        match.otherTo = OffsetOfCharacter(otherText, StartOn(r, 1 - side) + otherLength, otherCodePage);
    }
    return match;
}

} // namespace

std::vector<WordRecord> WordRecordsOf(const CAttachment* block) {
    std::vector<WordRecord> records;
    if (!block)
        return records;
    const CAttachment::ByteView bytes = block->Bytes();
    // The bytes are read as an array of fixed-size records; a tail shorter than one record is
    // ignored.
    size_t count = bytes.size() / sizeof(WordRecord);
    if (count > 0) {
        WordRecord first;
        std::memcpy(&first, bytes.data(), sizeof first);
        // The first record's following count can only shorten the list: with bytes for 5 records
        // and a count of 2, three are kept; a negative or larger count keeps all 5.
        if (first.m_nFollowing >= 0 && size_t(first.m_nFollowing) + 1 < count)
            count = size_t(first.m_nFollowing) + 1;
    }
    records.resize(count);
    if (count > 0)
        std::memcpy(records.data(), bytes.data(), count * sizeof(WordRecord));
    return records;
}

std::unique_ptr<CAttachment> AttachmentOf(const std::vector<WordRecord>& records,
                                          std::unique_ptr<CAttachment> unused) {
    // Another kind of block may hold more than bytes; only a plain one is filled again.
    std::unique_ptr<CAttachment> block = unused && typeid(*unused) == typeid(CAttachment)
                                             ? std::move(unused)
                                             : std::make_unique<CAttachment>();
    // The records go in as they are, and whatever following counts they held are written over
    // below.
    unsigned char* bytes = block->Refill(records.data(), records.size() * sizeof(WordRecord));
    // The count of records after each, as the block's readers take it.
    for (size_t k = 0; k < records.size(); ++k) {
        // With three records, k = 0, 1 and 2 get 2, 1 and 0.
        int32_t following = int32_t(records.size() - k - 1);
        std::memcpy(bytes + k * sizeof(WordRecord) + offsetof(WordRecord, m_nFollowing), &following,
                    sizeof following);
    }
    return block;
}

WordMatch WordAt(const std::vector<WordRecord>& records, int side, std::string_view text, unsigned codePage,
                 std::string_view otherText, unsigned otherCodePage, int at) {
    // The byte offset becomes a character index, because the records count characters.
    int index = CharacterCount(text, 0, at, codePage);
    for (size_t k = 0; k < records.size(); ++k) {
        const WordRecord& r = records[k];
        // The first record whose span on that side covers the index wins; records with no length
        // on that side are passed over, and with no hit the default WordMatch is returned.
        if (LengthOn(r, side) > 0 && index >= StartOn(r, side) && index < StartOn(r, side) + LengthOn(r, side))
            return MatchOf(records, k, side, text, codePage, otherText, otherCodePage);
    }
    return WordMatch();
}

WordMatch WordExactly(const std::vector<WordRecord>& records, int side, std::string_view text, unsigned codePage,
                      std::string_view otherText, unsigned otherCodePage, int from, int to) {
    // A record matches only when it starts and ends exactly on the selection's characters.
    int start = CharacterCount(text, 0, from, codePage);
    int length = CharacterCount(text, from, to, codePage);
    for (size_t k = 0; k < records.size(); ++k) {
        const WordRecord& r = records[k];
        if (LengthOn(r, side) > 0 && StartOn(r, side) == start && LengthOn(r, side) == length)
            return MatchOf(records, k, side, text, codePage, otherText, otherCodePage);
    }
    return WordMatch();
}

WordChoice FindWordChoice(const std::vector<WordRecord>& records, int pane, std::string_view source,
                          unsigned sourceCodePage, std::string_view target, unsigned targetCodePage, int from,
                          int to) {
    WordChoice choice;
    // Pane 0 is the source; any other pane is treated as the target.
    const bool inSource = pane == 0;
    std::string_view text = inSource ? source : target;
    std::string_view other = inSource ? target : source;
    WordMatch match = WordExactly(records, inSource ? 0 : 1, text, inSource ? sourceCodePage : targetCodePage, other,
                                  inSource ? targetCodePage : sourceCodePage, from, to);
    std::string selected(text.substr(size_t(from), size_t(to - from)));
    std::string counterpart;
    // With no matching record the counterpart stays empty.
    if (match.record >= 0)
        counterpart = other.substr(size_t(match.otherFrom), size_t(match.otherTo - match.otherFrom));
    // The word always holds source text and the translation holds target text, whichever pane the
    // selection is in.
    choice.word = inSource ? selected : counterpart;
    choice.translation = inSource ? counterpart : selected;
    choice.record = match.record;
    choice.translationFrom = inSource ? match.otherFrom : match.from;
    choice.translationTo = inSource ? match.otherTo : match.to;
    // Changes are refused when no record matched, when the counterpart or the word is empty, or
    // when either side is longer than 40 bytes.
    choice.changesForbidden = match.record < 0 || counterpart.empty() || choice.word.empty() ||
                              choice.word.size() > kMaxWordBytes || choice.translation.size() > kMaxWordBytes;
    return choice;
}

void ApplyWordChoice(const WordChoice& choice, const std::string& newTranslation, unsigned targetCodePage,
                     std::string& target, std::vector<WordRecord>& records) {
    if (choice.record < 0 || choice.record >= int(records.size()))
        return;
    // The new and old lengths are both counted in characters, so the record spans can be moved by
    // their difference.
    const int n = CharacterCount(newTranslation, 0, int(newTranslation.size()), targetCodePage);
    const int rangeStart = CharacterCount(target, 0, choice.translationFrom, targetCodePage);
    const int oldLength = CharacterCount(target, choice.translationFrom, choice.translationTo, targetCodePage);
    if (n != oldLength) {
        for (WordRecord& r : records) {
            // Records starting where the translation starts take the new length, and later ones
            // shift by the difference: 3 characters at 5 replaced by 4 give length 4 there and
            // move a record at 9 to 10.
            if (r.m_nTargetStart == rangeStart)
                r.m_nTargetLength = n;
            else if (r.m_nTargetStart > rangeStart)
                r.m_nTargetStart += n - oldLength;
        }
    }
    // The bytes before and after the translation's range are kept as they were.
    target = target.substr(0, size_t(choice.translationFrom)) + newTranslation +
             target.substr(size_t(choice.translationTo));
}
