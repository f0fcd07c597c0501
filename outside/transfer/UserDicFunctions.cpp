// The engines' dictionary functions over the open user dictionaries.
#include "UserDicFunctions.h"

#include "Conjugation.h"
#include "DataFile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace transfer {

namespace {

// Every direction other than Japanese-to-Chinese takes the CJ record size.
size_t SizeOf(TransDirection direction) {
    return direction == kJapaneseToChinese ? kJcEntrySize : kCjEntrySize;
}

// Writes the four bytes of value at p, lowest byte first; p needs four writable bytes.
void PutU32(uint8_t* p, uint32_t value) {
    for (int k = 0; k < 4; ++k)
        p[k] = uint8_t(value >> (8 * k));
}

// True when a zero byte lies within the first size bytes, so the field can be read as a C string
// without running past it.
bool EndsInside(const uint8_t* field, size_t size) { return std::memchr(field, 0, size) != nullptr; }

// The slot of an identifier as the information function hands it out, or as a JC lookup
// gives it (the plain index).
int SlotOfIdentifier(int32_t identifier) {
    // Only the low byte counts: identifier 0x131 has low byte 0x31, the character '1', and gives
    // slot 1.
    const int low = identifier & 0xFF;
    if (low >= '0' && low <= '2')
        return low - '0';
    // Plain indexes 0 to 2 come from JC lookups; they cannot be confused with the characters '0'
    // to '2'.
    if (low >= 0 && low <= 2)
        return low;
    // Any other low byte, the system dictionary's 4 among them, names no user slot.
    return -1;
}

// Paths name the same file whatever the letter case of their ASCII letters.
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
    // Compared in generic UTF-8 form; only the bytes A to Z are folded, so non-ASCII letters that
    // differ in case make different paths.
    const std::string x = a.generic_u8string(), y = b.generic_u8string();
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](char c, char d) {
               // Adding 32 maps A-Z onto a-z; every other byte, UTF-8 multibyte sequences
               // included, is compared unchanged.
               auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch + 32) : ch; };
               return lower(c) == lower(d);
           });
}

// Returns the open dictionary of the identifier's slot only when its base path matches name. slot
// is set even when null is returned, and is -1 when the identifier names no slot.
CUserDictionary* Named(CTransferEngine& engine, const std::filesystem::path& name, int32_t identifier,
                       int& slot) {
    slot = SlotOfIdentifier(identifier);
    if (slot < 0)
        return nullptr;
    CUserDictionary* dic = engine.UserDic(size_t(slot));
    return dic && SamePath(dic->Base(), name) ? dic : nullptr;
}

// A stored record handed out with the slot it comes from.
void Emit(uint8_t* out, const uint8_t* stored, TransDirection direction, int slot) {
    // The whole stored record is copied first and its slot field is then overwritten, JC with a
    // 32-bit plain index and CJ with the character '0' + slot, both forms SlotOfIdentifier reads
    // back; out needs room for one record.
    std::memcpy(out, stored, SizeOf(direction));
    if (direction == kJapaneseToChinese)
        PutU32(out + kJcSlotOffset, uint32_t(slot));
    else
        out[kCjSlotOffset] = uint8_t('0' + slot);
}

// Any code page other than Big5 is decoded as GB2312, and Big5 text is mapped to simplified
// characters, so one word stored in either page gives the same UTF-16 text.
std::u16string ChineseText(const CCharacterTables& tables, const uint8_t* text, int32_t codePage) {
    std::u16string s = tables.Page(codePage == kBig5 ? kBig5 : kGb2312)
                           ->Decode(reinterpret_cast<const char*>(text)).text;
    return codePage == kBig5 ? tables.Map(CharMap::TraditionalToSimplified, s) : s;
}

// A stored Chinese source word written again in the code page of the lookup.
void RecodeSource(const CCharacterTables& tables, uint8_t* record, int32_t codePage) {
    // The record's code page is the 32-bit value at offset 96; a record already in the lookup's
    // page is left as it is.
    const int32_t stored = int32_t(ReadU32(record + 96));
    if (stored == codePage)
        return;
    std::u16string text = ChineseText(tables, record, stored);
    // The decoded text is simplified, so for Big5 it goes back to traditional characters before it
    // is encoded.
    if (codePage == kBig5)
        text = tables.Map(CharMap::SimplifiedToTraditional, text);
    const CCodePage* page = tables.Page(codePage);
    char bytes[32] = {};
    char* at = bytes;
    for (char16_t ch : text) {
        // Each character is given two bytes of room and byte 31 is kept for the terminator; a
        // longer word is cut at the last character that fits.
        if (at + 2 > bytes + 31)
            break;
        at = page->EncodeTo(ch, at);
    }
    // The whole 32-byte field is cleared before the new bytes go in, so no bytes of a longer old
    // word remain.
    std::memset(record, 0, 32);
    std::memcpy(record, bytes, size_t(at - bytes));
    PutU32(record + 96, uint32_t(codePage));
}

bool IsKaOrSaVerb(const uint8_t* r) {
    // A verb (class byte at 136) whose conjugation type at 138 lies in 14 to 17; JcOrderChange
    // refuses to swap such a word with any other kind.
    return r[136] == kVerbClass && r[138] >= 14 && r[138] <= 17;
}

bool Conjugates(const uint8_t* r) { return r[136] == kVerbClass || r[136] == kAdjectiveClass; }

} // namespace

// info is reset first, so a false result leaves it empty; the identifier handed out is the
// character form that SlotOfIdentifier maps back to the slot.
bool GetUserDicInfo(CTransferEngine& engine, size_t slot, UserDicInfo& info) {
    info = UserDicInfo{};
    CUserDictionary* dic = engine.UserDic(slot);
    if (!dic)
        return false;
    info.base = dic->Base();
    // Slot 2, for example, gives the character '2'.
    info.identifier = int32_t('0' + slot);
    info.entryCount = int32_t(dic->EntryCount());
    return true;
}

int32_t UpdateUserDic(CTransferEngine& engine, const std::filesystem::path& name, int32_t identifier,
                      const uint8_t* record, int32_t mode) {
    int slot = -1;
    CUserDictionary* dic = Named(engine, name, identifier, slot);
    // The dictionary is checked before the record, so an unknown name gives kDicUnknown even when
    // record is null.
    if (!dic)
        return kDicUnknown;
    if (!record || mode < 0 || mode > 2)
        return int32_t(UserDicResult::BadRecord);
    const int32_t result = dic->Update(UpdateMode(mode), record, engine.Tables());
    // Called whatever the result, because Update may already have taken newer content from disk
    // before it failed.
    engine.ForgetTranslations();
    return result;
}

int32_t ListUserDic(CTransferEngine& engine, const std::filesystem::path& name, int32_t identifier,
                    int32_t step, uint8_t* records, int32_t count) {
    int slot = -1;
    CUserDictionary* dic = Named(engine, name, identifier, slot);
    if (!dic)
        return kDicUnknown;
    // No buffer, no room or an unknown step fills nothing and returns 0.
    if (!records || count <= 0 || (step != 1 && step != 2 && step != -1 && step != -2))
        return 0;
    const TransDirection direction = engine.Direction();
    const size_t size = SizeOf(direction);
    // The anchor's source word must end inside its field (84 bytes for JC, 32 for CJ) before it
    // can be read as a string.
    const size_t wordField = direction == kJapaneseToChinese ? 84 : 32;
    if (!EndsInside(records, wordField))
        return 0;
    const std::string word(reinterpret_cast<const char*>(records));
    // Identifier 0 means no anchor entry; an identifier that is not found also falls back to the
    // source word.
    const int32_t anchorId = CUserDictionary::IdentifierOf(records, direction);
    const std::vector<uint32_t> order = dic->OrderBySource();
    auto source = [&](size_t k) { return std::string(reinterpret_cast<const char*>(dic->Record(order[k]))); };
    // [first, last) of the anchor: one entry by identifier, every entry of the word otherwise.
    size_t first = 0, last = 0;
    // With an identifier found, the anchor range is that one entry at its position in source
    // order.
    const uint8_t* byId = anchorId ? dic->Find(anchorId) : nullptr;
    if (byId) {
        for (size_t k = 0; k < order.size(); ++k)
            if (dic->Record(order[k]) == byId)
                first = k;
        last = first + 1;
    } else {
        // Linear scans: first becomes the first entry whose word is not smaller than the anchor
        // word, and last the end of the run of equal words; with no equal word the range is empty
        // and first == last.
        while (first < order.size() && source(first) < word)
            ++first;
        last = first;
        while (last < order.size() && source(last) == word)
            ++last;
    }
    size_t from = 0, to = 0;
    const size_t n = size_t(count);
    // With 10 entries, an anchor range of [4, 6) and count 3: step 1 gives [4, 7), 2 gives [6, 9),
    // -1 gives [3, 6) and -2 gives [1, 4); every range is clipped at both ends of the order.
    switch (step) {
    case 1: from = first; to = std::min(order.size(), first + n); break;
    case 2: from = last; to = std::min(order.size(), last + n); break;
    case -1: to = last; from = to > n ? to - n : 0; break;
    default: to = first; from = to > n ? to - n : 0; break;
    }
    // Results are written from records[0] on, over the anchor record, each one carrying the
    // dictionary's slot.
    for (size_t k = from; k < to; ++k)
        Emit(records + (k - from) * size, dic->Record(order[k]), direction, slot);
    return int32_t(to - from);
}

int32_t ReadDicData(CTransferEngine& engine, uint8_t* records, int32_t /*flag*/, int32_t capacity) {
    // flag is not used; nothing is looked up unless the engine loads.
    if (!records || !engine.EnsureLoaded())
        return 0;
    const TransDirection direction = engine.Direction();
    const size_t size = SizeOf(direction);
    // The lookup record is copied because the same buffer receives the results, and the first
    // match overwrites records[0].
    std::vector<uint8_t> lookup(records, records + size);
    int slot = -1;
    // JC lookups compare bytes and never use codePage.
    int32_t codePage = kShiftJis;
    if (direction == kJapaneseToChinese) {
        if (!EndsInside(lookup.data(), 84))
            return 0;
        slot = SlotOfIdentifier(int32_t(ReadU32(&lookup[kJcSlotOffset])));
    } else {
        codePage = int32_t(ReadU32(&lookup[96]));
        // A CJ lookup must name GB2312 or Big5 at offset 96, the page its word is decoded in.
        if (!EndsInside(lookup.data(), 32) || (codePage != kGb2312 && codePage != kBig5))
            return 0;
        slot = SlotOfIdentifier(lookup[kCjSlotOffset]);
    }
    CUserDictionary* dic = slot >= 0 ? engine.UserDic(size_t(slot)) : nullptr;
    if (!dic)
        return 0;
    const CCharacterTables& tables = engine.Tables();
    const std::u16string key = direction == kChineseToJapanese ? ChineseText(tables, lookup.data(), codePage)
                                                                 : std::u16string();
    int32_t found = 0;
    // Records are visited in storage order, the order that Reorder rearranges.
    for (size_t i = 0; i < dic->EntryCount(); ++i) {
        const uint8_t* r = dic->Record(i);
        // JC compares the stored bytes; CJ compares simplified UTF-16 text, so a GB2312 lookup
        // also finds an entry stored in Big5 for the same word.
        const bool same = direction == kJapaneseToChinese
                              ? std::strcmp(reinterpret_cast<const char*>(r),
                                            reinterpret_cast<const char*>(lookup.data())) == 0
                              : ChineseText(tables, r, int32_t(ReadU32(r + 96))) == key;
        if (!same)
            continue;
        // Only the first capacity matches are written, but found counts all of them, so a result
        // above capacity tells the caller that more room is needed; a capacity of 0 or less only
        // counts.
        if (found < capacity) {
            uint8_t* out = records + size_t(found) * size;
            Emit(out, r, direction, slot);
            if (direction == kChineseToJapanese) {
                // The copy is re-encoded in the lookup's code page and numbered 1, 2, 3, ... at
                // the order offset, the values that CjOrderChange later sorts by.
                RecodeSource(tables, out, codePage);
                PutU32(out + kCjOrderOffset, uint32_t(found + 1));
            }
        }
        ++found;
    }
    return found;
}

int32_t JcOrderChange(CTransferEngine& engine, uint8_t* records, int32_t count, int32_t from, int32_t to) {
    if (engine.Direction() != kJapaneseToChinese || !records || count <= 0 || from < 0 || to < 0 ||
        from >= count || to >= count)
        return int32_t(UserDicResult::BadRecord);
    if (from == to)
        return 0;
    uint8_t* a = records + size_t(from) * kJcEntrySize;
    uint8_t* b = records + size_t(to) * kJcEntrySize;
    // Both records must come from the same user slot; a system dictionary record, whose slot field
    // holds 4, is refused.
    const int slot = SlotOfIdentifier(int32_t(ReadU32(a + kJcSlotOffset)));
    if (slot < 0 || SlotOfIdentifier(int32_t(ReadU32(b + kJcSlotOffset))) != slot)
        return int32_t(UserDicResult::BadRecord);
    // Kinds are checked in this order: first a ka- or sa-row verb against any other word, then a
    // conjugating word against a non-conjugating one.
    if (IsKaOrSaVerb(a) != IsKaOrSaVerb(b))
        return kOrderKindsDiffer;
    if (Conjugates(a) != Conjugates(b))
        return kOrderClassesDiffer;
    CUserDictionary* dic = engine.UserDic(size_t(slot));
    if (!dic)
        return kDicUnknown;
    std::vector<int32_t> identifiers;
    // Identifiers are listed as the records will stand after the swap, and records of other slots
    // are left out. With count 3, from 0 and to 2, the records are visited as 2, 1, 0.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t k = i == from ? to : i == to ? from : i;
        const uint8_t* r = records + size_t(k) * kJcEntrySize;
        if (SlotOfIdentifier(int32_t(ReadU32(r + kJcSlotOffset))) == slot)
            identifiers.push_back(CUserDictionary::IdentifierOf(r, kJapaneseToChinese));
    }
    // Reorder puts these entries into the places they already hold in the dictionary, now in the
    // new order.
    const int32_t result = dic->Reorder(identifiers, engine.Tables());
    engine.ForgetTranslations();
    // On failure the caller's records are left unswapped, so they still match the dictionary.
    if (result < 0)
        return result;
    uint8_t swap[kJcEntrySize];
    std::memcpy(swap, a, kJcEntrySize);
    std::memcpy(a, b, kJcEntrySize);
    std::memcpy(b, swap, kJcEntrySize);
    return 0;
}

int32_t CjOrderChange(CTransferEngine& engine, uint8_t* records, int32_t count) {
    if (engine.Direction() != kChineseToJapanese || !records || count <= 0)
        return int32_t(UserDicResult::BadRecord);
    // Each slot is reordered on its own; a failure stops the loop, and slots done before it keep
    // their new order.
    for (int slot = 0; slot < 3; ++slot) {
        std::vector<std::pair<uint32_t, int32_t>> byOrder;  // order value, identifier
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t* r = records + size_t(i) * kCjEntrySize;
            // The CJ slot field is a character byte, so '1' maps to slot 1.
            if (SlotOfIdentifier(r[kCjSlotOffset]) == slot)
                byOrder.emplace_back(ReadU32(r + kCjOrderOffset),
                                     CUserDictionary::IdentifierOf(r, kChineseToJapanese));
        }
        if (byOrder.empty())
            continue;
        CUserDictionary* dic = engine.UserDic(size_t(slot));
        if (!dic)
            return kDicUnknown;
        // Stable, so records with equal order values keep their order in the buffer.
        std::stable_sort(byOrder.begin(), byOrder.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<int32_t> identifiers;
        for (const auto& entry : byOrder)
            identifiers.push_back(entry.second);
        const int32_t result = dic->Reorder(identifiers, engine.Tables());
        engine.ForgetTranslations();
        if (result < 0)
            return result;
    }
    return 0;
}

int32_t DictionaryFormEnding(CTransferEngine& engine, int32_t type, int32_t form, char* ending) {
    if (!ending)
        return -1;
    // ending is emptied first, so every -1 from here on leaves an empty string.
    ending[0] = '\0';
    // type must fit in one byte (1 to 255), and form may go no further than Form::Stem.
    if (type <= 0 || type > 255 || form < 0 || form > int32_t(Form::Stem) || !engine.EnsureLoaded())
        return -1;
    const Ending* e = EndingIn(uint8_t(type), Form(form));
    if (!e)
        return -1;
    const CCodePage* page = engine.Tables().Page(kShiftJis);
    char* at = ending;
    // Each character gets two bytes of room and at stops at most at ending + 7, so the terminator
    // always fits in the 8 bytes.
    for (char16_t ch : e->text) {
        if (at + 2 > ending + 7)
            break;
        at = page->EncodeTo(ch, at);
    }
    *at = '\0';
    return 0;
}

int32_t MergeUserDic(CTransferEngine& engine, const std::filesystem::path& source,
                     const std::filesystem::path& destination, int32_t kind, MergeCounts& counts) {
    counts = MergeCounts{};
    // Refused before anything is read: a missing path, both paths naming one dictionary in any
    // letter case, or a kind other than 0 or 1.
    if (source.empty() || destination.empty() || SamePath(source, destination) || (kind != 0 && kind != 1) ||
        !engine.EnsureLoaded())
        return kMergeRefused;
    const TransDirection direction = engine.Direction();
    // The destination is checked first, so when both are bad the result is kMergeBadDestination;
    // each Check also completes an interrupted write of its set.
    if (!CUserDictionary::Check(destination, direction))
        return kMergeBadDestination;
    if (!CUserDictionary::Check(source, direction))
        return kMergeBadSource;
    const CCharacterTables& tables = engine.Tables();
    // Instances of their own, apart from the engine's slots, so the merge works whether or not
    // either dictionary is open in a slot.
    CUserDictionary from(direction), into(direction);
    if (!from.Open(source, tables))
        return kMergeNotRead;
    if (!into.Open(destination, tables))
        return kMergeNotOpened;
    int32_t added = 0;
    const int32_t result = into.AddFrom(from, tables, added);
    if (result == int32_t(UserDicResult::WriteFailed))
        return kMergeNotWritten;
    if (result < 0)
        return kMergeNotOpened;
    counts.added = added;
    // duplicates are the source entries skipped because an equal entry was already there: 10
    // source entries with 7 added give 3.
    counts.duplicates = int32_t(from.EntryCount()) - added;
    // The open slots follow: the destination from its new files, the source merged away gone.
    for (size_t slot = 0; slot < 3; ++slot) {
        CUserDictionary* dic = engine.UserDic(slot);
        if (!dic)
            continue;
        const std::filesystem::path base = dic->Base();
        // Open closes the slot first, so a slot whose new files cannot be read is left closed.
        if (SamePath(base, destination))
            dic->Open(base, tables);
        else if (kind == 0 && SamePath(base, source))
            dic->Close();
    }
    // Done only after a merge that succeeded; the early returns above leave every slot and the
    // cache as they were.
    engine.ForgetTranslations();
    return 0;
}

} // namespace transfer
