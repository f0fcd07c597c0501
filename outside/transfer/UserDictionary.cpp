// A user dictionary: a set of five files written together and recognised by header, version
// and a shared stamp.
#include "UserDictionary.h"

#include "Crc32.h"
#include "DataFile.h"
#include "JapanesePosCodes.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <unordered_map>

namespace transfer {

// Indexed by the constants kCct to kDic below, in the same order as the kind tables.
const char* const kUserDicExtensions[5] = {".CCT", ".DB1", ".DC1", ".DDB", ".DIC"};

namespace {

// The file kinds of the five files, by direction.
const char* const kKindsJc[5] = {"UJCT", "UJB1", "UJC1", "UJDB", "UJDI"};
const char* const kKindsCj[5] = {"UCCT", "UCB1", "UCC1", "UCDB", "UCDI"};
// CCT holds the class counts, DDB the source order, and DIC the info and the records; DB1 and DC1
// each carry one empty section.
constexpr size_t kCct = 0, kDb1 = 1, kDc1 = 2, kDdb = 3, kDic = 4;
// Classes are counted modulo this number, so class byte 17 adds to the count of class 1.
constexpr uint32_t kClassCounts = 16;

const char* const* KindsOf(TransDirection direction) {
    return direction == kJapaneseToChinese ? kKindsJc : kKindsCj;
}

size_t SizeOf(TransDirection direction) {
    return direction == kJapaneseToChinese ? kJcEntrySize : kCjEntrySize;
}

// The base with the extension appended, plus .new for a pending file: base dir/USER with index
// kDic and pending gives dir/USER.DIC.new.
std::filesystem::path FileOf(const std::filesystem::path& base, size_t index, bool pending = false) {
    std::filesystem::path p = base;
    p += kUserDicExtensions[index];
    if (pending)
        p += ".new";
    return p;
}

bool EndsInside(const uint8_t* field, size_t size) { return std::memchr(field, 0, size) != nullptr; }

// Where the source word and the class sit in a record of the direction.
struct RecordLayout {
    // Sizes and offsets in bytes within one record; the identifier is a 32-bit value at
    // identifierOffset.
    size_t sourceSize, targetOffset, targetSize, classOffset, identifierOffset;
};

RecordLayout LayoutOf(TransDirection direction) {
    if (direction == kJapaneseToChinese)
        return {84, 84, 42, 136, 140};
    return {32, 32, 42, 74, 88};
}

// The source must be non-empty and the source and target must end inside their fields; JC also
// needs the 10-byte field at 126 to end inside, CJ the 12-byte field at 76 and code page 936 or
// 950 at offset 96.
bool RecordIsSound(const uint8_t* r, TransDirection direction) {
    const RecordLayout l = LayoutOf(direction);
    if (!EndsInside(r, l.sourceSize) || r[0] == 0 || !EndsInside(r + l.targetOffset, l.targetSize))
        return false;
    if (direction == kJapaneseToChinese)
        return EndsInside(r + 126, 10);
    const uint32_t codePage = ReadU32(r + 96);
    return EndsInside(r + 76, 12) && (codePage == 936 || codePage == 950);
}

uint32_t ClassSlot(const uint8_t* r, TransDirection direction) {
    return r[LayoutOf(direction).classOffset] % kClassCounts;
}

// The record indexes in the order of their source words, bytes compared as they stand.
std::vector<uint32_t> SourceOrder(const std::vector<uint8_t>& records, size_t size,
                                  TransDirection direction) {
    // records must hold a whole number of records; any bytes left over are not indexed.
    const size_t count = records.size() / size;
    std::vector<uint32_t> order(count);
    for (uint32_t i = 0; i < count; ++i)
        order[i] = i;
    const size_t field = LayoutOf(direction).sourceSize;
    // Stable, so records with equal source words keep index order, the tie rule that PlaceInOrder
    // follows; strncmp stops at the first zero within the field.
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return std::strncmp(reinterpret_cast<const char*>(&records[a * size]),
                            reinterpret_cast<const char*>(&records[b * size]), field) < 0;
    });
    return order;
}

struct FileSet {
    std::array<std::vector<uint8_t>, 5> files;
    // Bytes that follow NAME.DIC's, written from where they lie: the records.
    const uint8_t* dicTail = nullptr;
    size_t dicTailSize = 0;
    size_t dicTailPadding = 0;
};

FileSet BuildSet(const std::vector<uint8_t>& records, int32_t nextIdentifier, TransDirection direction) {
    const size_t size = SizeOf(direction);
    const uint32_t count = uint32_t(records.size() / size);
    std::vector<uint8_t> info;
    // Info is four 32-bit values, record size, count, next identifier and direction, which makes
    // the 16 bytes that ReadSet demands.
    AppendU32(info, uint32_t(size));
    AppendU32(info, count);
    AppendU32(info, uint32_t(nextIdentifier));
    AppendU32(info, uint32_t(direction));
    // Every file of the set carries the stamp of this content; a mix of two writes never matches.
    const uint32_t stamp = Crc32(records.data(), records.size(), Crc32(info.data(), info.size()));
    std::vector<uint8_t> order, counts(kClassCounts * 4, 0);
    // The order file holds one 32-bit record index per entry, in source order.
    for (uint32_t index : SourceOrder(records, size, direction))
        AppendU32(order, index);
    std::array<uint32_t, kClassCounts> perClass{};
    for (uint32_t i = 0; i < count; ++i)
        ++perClass[ClassSlot(&records[i * size], direction)];
    counts.clear();
    for (uint32_t c : perClass)
        AppendU32(counts, c);
    const char* const* kinds = KindsOf(direction);
    FileSet set;
    // Section 1 of DIC is the info and section 2 the records; the other four files have section 1
    // only.
    set.files[kDic] = BuildDataFile(kinds[kDic], {{1, info}, {2, records}}, stamp);
    set.files[kDdb] = BuildDataFile(kinds[kDdb], {{1, order}}, stamp);
    set.files[kCct] = BuildDataFile(kinds[kCct], {{1, counts}}, stamp);
    set.files[kDb1] = BuildDataFile(kinds[kDb1], {{1, {}}}, stamp);
    set.files[kDc1] = BuildDataFile(kinds[kDc1], {{1, {}}}, stamp);
    return set;
}

// The records and next identifier of a loaded set, after every consistency check.
struct SetContent {
    std::vector<uint8_t> records;
    int32_t nextIdentifier = 1;
};

bool ReadSet(const std::array<std::filesystem::path, 5>& paths, TransDirection direction,
             SetContent& content) {
    const char* const* kinds = KindsOf(direction);
    std::array<CDataFile, 5> files;
    // Every file must load as its kind and carry the stamp of the first file, the CCT.
    for (size_t i = 0; i < 5; ++i)
        if (!files[i].Load(paths[i], kinds[i]) || files[i].Stamp() != files[0].Stamp())
            return false;
    const Section info = files[kDic].Find(1), records = files[kDic].Find(2);
    if (info.size != 16)
        return false;
    const size_t size = SizeOf(direction);
    const uint32_t count = ReadU32(info.data + 4);
    // count * size is taken in 64 bits, so a huge count in the info cannot wrap round and match
    // the section size.
    if (ReadU32(info.data) != size || ReadU32(info.data + 12) != uint32_t(direction) ||
        records.size != uint64_t(count) * size)
        return false;
    content.records.assign(records.data, records.data + records.size);
    content.nextIdentifier = int32_t(ReadU32(info.data + 8));
    int32_t highest = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* r = &content.records[i * size];
        if (!RecordIsSound(r, direction))
            return false;
        highest = std::max(highest, int32_t(ReadU32(r + LayoutOf(direction).identifierOffset)));
    }
    // The next identifier must be above every stored one, so an Add never hands out an identifier
    // that is already taken.
    if (content.nextIdentifier <= highest)
        return false;
    // The derived files must say what the records say.
    const FileSet expected = BuildSet(content.records, content.nextIdentifier, direction);
    for (size_t i = 0; i < 5; ++i) {
        CDataFile rebuilt;
        rebuilt.Adopt(expected.files[i], kinds[i]);
        // Section 1 of each file and every stamp must equal those rebuilt from the records; the
        // stamp covers the records themselves, so damaged records fail here too.
        const Section a = rebuilt.Find(1), b = files[i].Find(1);
        if (a.size != b.size || (a.size && std::memcmp(a.data, b.data, a.size) != 0) ||
            rebuilt.Stamp() != files[i].Stamp())
            return false;
    }
    return true;
}

std::array<std::filesystem::path, 5> FinalPaths(const std::filesystem::path& base) {
    std::array<std::filesystem::path, 5> paths;
    for (size_t i = 0; i < 5; ++i)
        paths[i] = FileOf(base, i);
    return paths;
}

// tail follows bytes, and then padding zero bytes are written; padding may be at most 4, the size
// of zeros.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
               const uint8_t* tail = nullptr, size_t tailSize = 0, size_t padding = 0) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (tailSize)
        out.write(reinterpret_cast<const char*>(tail), std::streamsize(tailSize));
    const char zeros[4] = {};
    out.write(zeros, std::streamsize(padding));
    out.close();
    // close flushes the stream, and fail after it reports an error in any write or in the flush.
    return !out.fail();
}

// A write puts all five files beside their targets as NAME.EXT.new and only then renames them
// over the targets. Files left pending by a crash either make a complete set with the renamed
// ones, and the renames are finished, or were cut off while being written, and are dropped.
void FinishInterruptedWrite(const std::filesystem::path& base, TransDirection direction) {
    std::error_code ec;
    bool anyPending = false;
    std::array<std::filesystem::path, 5> mixed;
    for (size_t i = 0; i < 5; ++i) {
        const bool pending = std::filesystem::exists(FileOf(base, i, true), ec);
        anyPending = anyPending || pending;
        // For each index the pending file is taken when it exists, the final one otherwise.
        mixed[i] = FileOf(base, i, pending);
    }
    if (!anyPending)
        return;
    SetContent content;
    // The mixture counts as complete only when it passes every check that ReadSet makes.
    const bool complete = ReadSet(mixed, direction, content);
    for (size_t i = 0; i < 5; ++i) {
        // Final files were already in place and are left untouched.
        if (mixed[i] == FileOf(base, i))
            continue;
        if (complete)
            std::filesystem::rename(mixed[i], FileOf(base, i), ec);
        else
            std::filesystem::remove(mixed[i], ec);
    }
}

// A read-only file of the set would stop the renames half way and leave a mixed set behind.
bool SetIsWritable(const std::filesystem::path& base) {
    // Missing files and status errors are passed over; only an existing file without owner write
    // permission makes the set unwritable.
    for (size_t i = 0; i < 5; ++i) {
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(FileOf(base, i), ec);
        if (ec || !std::filesystem::exists(status))
            continue;
        if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
            return false;
    }
    return true;
}

// The header of a file followed by its size: what tells one write of a set from another.
std::vector<uint8_t> HeaderOf(const std::filesystem::path& path) {
    // Empty when the file cannot be opened or is shorter than a header; otherwise the header is
    // followed by the file size as 8 bytes, lowest byte first.
    std::vector<uint8_t> header(CDataFile::kHeaderSize, 0);
    std::ifstream in(path, std::ios::binary);
    if (!in || !in.read(reinterpret_cast<char*>(header.data()), std::streamsize(header.size())))
        return {};
    in.seekg(0, std::ios::end);
    const uint64_t size = uint64_t(std::streamoff(in.tellg()));
    for (int k = 0; k < 8; ++k)
        header.push_back(uint8_t(size >> (8 * k)));
    return header;
}

// The record as the dictionary keeps it: every text zero-padded, lookup bytes left out.
std::vector<uint8_t> Canonical(const uint8_t* r, TransDirection direction) {
    // Each text is copied up to its terminator; a text with no zero in its field is cut to field -
    // 1 bytes, so it ends inside. The CJ field at 76 keeps at most 5 bytes.
    const size_t size = SizeOf(direction);
    std::vector<uint8_t> out(size, 0);
    auto text = [&](size_t offset, size_t field) {
        const void* end = std::memchr(r + offset, 0, field);
        const size_t n = end ? size_t(static_cast<const uint8_t*>(end) - (r + offset)) : field - 1;
        std::memcpy(&out[offset], r + offset, n);
    };
    if (direction == kJapaneseToChinese) {
        text(0, 84);
        text(84, 42);
        text(126, 10);
        // The three class bytes 136 to 138, then the 32-bit identifier at 140.
        std::memcpy(&out[136], r + 136, 3);
        std::memcpy(&out[140], r + 140, 4);
    } else {
        text(0, 32);
        text(32, 42);
        out[74] = r[74];
        text(76, 6);  // the five letters; the byte at 82 is a lookup's
        // The CJ identifier at 88, then the code page at 96.
        std::memcpy(&out[88], r + 88, 4);
        std::memcpy(&out[96], r + 96, 4);
    }
    return out;
}

void PutIdentifier(uint8_t* r, TransDirection direction, int32_t identifier) {
    const size_t at = LayoutOf(direction).identifierOffset;
    for (int k = 0; k < 4; ++k)
        r[at + size_t(k)] = uint8_t(uint32_t(identifier) >> (8 * k));
}

// The word decoded in its own page and simplified, so GB2312 and Big5 spellings of one word give
// the same key.
std::u16string ChineseKey(const uint8_t* r, const CCharacterTables& tables) {
    const int32_t codePage = int32_t(ReadU32(r + 96));
    const CCodePage* page = tables.Page(codePage == kBig5 ? kBig5 : kGb2312);
    std::u16string key = page->Decode(reinterpret_cast<const char*>(r)).text;
    return codePage == kBig5 ? tables.Map(CharMap::TraditionalToSimplified, key) : key;
}

bool WriteSet(const std::filesystem::path& base, const FileSet& set) {
    for (size_t i = 0; i < 5; ++i) {
        const bool dic = i == kDic;
        if (!WriteFile(FileOf(base, i, true), set.files[i], dic ? set.dicTail : nullptr,
                       dic ? set.dicTailSize : 0, dic ? set.dicTailPadding : 0)) {
            std::error_code ec;
            // Removes the pending files written so far, the one that failed included, so no
            // partial pending set is left for FinishInterruptedWrite.
            for (size_t k = 0; k <= i; ++k)
                std::filesystem::remove(FileOf(base, k, true), ec);
            return false;
        }
    }
    // Renaming over a file makes some file systems write the new one out at once (ext4 does
    // at every replace), milliseconds a file; the old one is removed first instead. Once the
    // first is removed, the pending files are a complete set and finish the write when the set
    // is next read, whatever stops this loop.
    for (size_t i = 0; i < 5; ++i) {
        std::error_code ec;
        // The remove's error is overwritten by the rename's, so a missing old file does not stop
        // the loop; only a failed rename does.
        std::filesystem::remove(FileOf(base, i), ec);
        std::filesystem::rename(FileOf(base, i, true), FileOf(base, i), ec);
        if (ec)
            return false;
    }
    return true;
}

// A hash of what SameEntry compares: entries with different hashes are never the same.
uint64_t EntryHash(const uint8_t* r, TransDirection direction, const CCharacterTables& tables) {
    // Each value is xor-ed into h, and h is then multiplied by the constant.
    uint64_t h = 0xCBF29CE484222325ull;
    auto mix = [&](uint32_t value) {
        h ^= value;
        h *= 0x100000001B3ull;
    };
    auto text = [&](size_t offset, size_t field) {
        for (size_t i = 0; i < field && r[offset + i]; ++i)
            mix(r[offset + i]);
        // 0x100 is no byte value, so it marks the end of a field: the words "ab", "c" and "a",
        // "bc" hash apart.
        mix(0x100);
    };
    if (direction == kJapaneseToChinese) {
        text(0, 84);
        text(84, 42);
        text(126, 10);
        for (size_t i = 136; i < 139; ++i)
            mix(r[i]);
    } else {
        // CJ hashes the simplified key, matching how SameEntry compares Chinese words; 0x10000
        // lies beyond any char16_t and ends the key.
        for (char16_t c : ChineseKey(r, tables))
            mix(c);
        mix(0x10000);
        mix(r[74]);
        text(32, 42);
        text(76, 12);
    }
    return h;
}

} // namespace

CUserDictionary::CUserDictionary(TransDirection direction) : m_direction(direction) {}

size_t CUserDictionary::RecordSize() const { return SizeOf(m_direction); }

// An empty base counts as a write failure and a sound set as Exists; a single existing file of an
// unsound set gives Foreign, so no unrelated file is overwritten.
UserDicResult CUserDictionary::Create(const std::filesystem::path& base, TransDirection direction) {
    if (base.empty())
        return UserDicResult::WriteFailed;
    if (Check(base, direction))
        return UserDicResult::Exists;
    std::error_code ec;
    for (size_t i = 0; i < 5; ++i)
        if (std::filesystem::exists(FileOf(base, i), ec) || ec)
            return UserDicResult::Foreign;
    // A new dictionary is an empty set whose next identifier is 1.
    return WriteSet(base, BuildSet({}, 1, direction)) ? UserDicResult::Done
                                                      : UserDicResult::WriteFailed;
}

// Check can change the disk: it first completes or drops an interrupted write of the set.
bool CUserDictionary::Check(const std::filesystem::path& base, TransDirection direction) {
    if (base.empty())
        return false;
    FinishInterruptedWrite(base, direction);
    SetContent content;
    return ReadSet(FinalPaths(base), direction, content);
}

bool CUserDictionary::Open(const std::filesystem::path& base, const CCharacterTables& tables) {
    // Any earlier dictionary is closed first, so a failed Open leaves the object closed.
    Close();
    if (base.empty())
        return false;
    FinishInterruptedWrite(base, m_direction);
    SetContent content;
    if (!ReadSet(FinalPaths(base), m_direction, content))
        return false;
    m_base = base;
    Adopt(std::move(content.records), content.nextIdentifier, tables);
    NoteDiskState();
    m_bOpen = true;
    return true;
}

// Everything kept beside the records is built again from them; sequences start as 0 to count - 1.
void CUserDictionary::Adopt(std::vector<uint8_t> records, int32_t nextIdentifier, const CCharacterTables& tables) {
    m_records = std::move(records);
    m_derived.nextIdentifier = nextIdentifier;
    const size_t size = RecordSize(), count = EntryCount();
    m_derived.order = SourceOrder(m_records, size, m_direction);
    m_derived.classCounts.fill(0);
    m_derived.entryHashes.resize(count);
    m_derived.sequences.resize(count);
    for (size_t i = 0; i < count; ++i) {
        ++m_derived.classCounts[ClassSlot(Record(i), m_direction)];
        m_derived.entryHashes[i] = EntryHash(Record(i), m_direction, tables);
        m_derived.sequences[i] = i;
    }
    m_derived.nextSequence = count;
    m_derived.recordsCrc = Crc32(m_records.data(), m_records.size());
    // The journal restarts, so readers holding older revisions get false from ChangesSince and
    // take every entry afresh.
    StartJournal();
}

// Remembers the DIC header and size; an unreadable file leaves the note empty.
void CUserDictionary::NoteDiskState() { m_diskHeader = HeaderOf(FileOf(m_base, kDic)); }

// When the DIC header and size still equal the note, memory is taken to match the disk; otherwise
// the set is read again and replaces every entry in memory, and an empty note always reads again.
bool CUserDictionary::FollowDisk(const CCharacterTables& tables) {
    if (!m_diskHeader.empty() && HeaderOf(FileOf(m_base, kDic)) == m_diskHeader)
        return true;
    FinishInterruptedWrite(m_base, m_direction);
    SetContent content;
    if (!ReadSet(FinalPaths(m_base), m_direction, content))
        return false;
    Adopt(std::move(content.records), content.nextIdentifier, tables);
    NoteDiskState();
    return true;
}

// The journal restarts here too, so the lookup index takes the closed dictionary as changed.
void CUserDictionary::Close() {
    m_records.clear();
    m_base.clear();
    m_diskHeader.clear();
    m_derived.nextIdentifier = 1;
    m_derived.order.clear();
    m_derived.classCounts.fill(0);
    m_derived.recordsCrc = 0;
    m_derived.entryHashes.clear();
    m_derived.sequences.clear();
    m_derived.nextSequence = 0;
    m_bOpen = false;
    StartJournal();
}

void CUserDictionary::StartJournal() {
    m_journal.clear();
    m_nJournalStart = ++m_nRevision;
}

void CUserDictionary::Journal(int32_t identifier) {
    // A reader that has fallen this far behind takes every entry afresh.
    constexpr size_t kMostJournalled = 1 << 16;
    // At 65536 journalled changes the journal restarts instead of growing; the current change goes
    // unrecorded, because every older reader now takes all entries again.
    if (m_journal.size() >= kMostJournalled) {
        StartJournal();
        return;
    }
    m_journal.emplace_back(++m_nRevision, identifier);
}

// The identifiers changed after revision, oldest first, possibly repeated; false when revision
// lies before the journal start.
bool CUserDictionary::ChangesSince(uint64_t revision, std::vector<int32_t>& identifiers) const {
    identifiers.clear();
    if (revision < m_nJournalStart)
        return false;
    // Revisions in the journal only grow, so upper_bound finds the first change after revision.
    auto first = std::upper_bound(m_journal.begin(), m_journal.end(), revision,
                                  [](uint64_t r, const std::pair<uint64_t, int32_t>& e) { return r < e.first; });
    for (auto at = first; at != m_journal.end(); ++at)
        identifiers.push_back(at->second);
    return true;
}

int32_t CUserDictionary::Add(const uint8_t* record, const CCharacterTables& tables) {
    return Update(UpdateMode::Add, record, tables);
}

int32_t CUserDictionary::IdentifierOf(const uint8_t* record, TransDirection direction) {
    return int32_t(ReadU32(record + LayoutOf(direction).identifierOffset));
}

// Compares the same fields that EntryHash mixes, so equal entries always have equal hashes.
bool CUserDictionary::SameEntry(const uint8_t* a, const uint8_t* b, TransDirection direction,
                                const CCharacterTables& tables) {
    auto text = [&](size_t offset) {
        return std::strcmp(reinterpret_cast<const char*>(a + offset),
                           reinterpret_cast<const char*>(b + offset)) == 0;
    };
    if (direction == kJapaneseToChinese)
        return text(0) && text(84) && text(126) && std::memcmp(a + 136, b + 136, 3) == 0;
    // CJ compares the class byte, the Japanese text, the field at 76 and the simplified Chinese
    // keys.
    return a[74] == b[74] && text(32) && text(76) && ChineseKey(a, tables) == ChineseKey(b, tables);
}

// A linear scan over the records; kNoEntry when no record carries the identifier.
size_t CUserDictionary::IndexOf(int32_t identifier) const {
    const size_t size = RecordSize(), at = LayoutOf(m_direction).identifierOffset;
    for (size_t i = 0; i + size <= m_records.size(); i += size)
        if (int32_t(ReadU32(&m_records[i + at])) == identifier)
            return i / size;
    return kNoEntry;
}

const uint8_t* CUserDictionary::Find(int32_t identifier) const {
    const size_t index = IndexOf(identifier);
    return index == kNoEntry ? nullptr : Record(index);
}

// The record at index, not in m_derived.order yet, goes where SourceOrder would put it: after the
// records of a smaller source word, and among those of its own after the lower indexes.
void CUserDictionary::PlaceInOrder(uint32_t index) {
    const size_t field = LayoutOf(m_direction).sourceSize;
    const char* key = reinterpret_cast<const char*>(Record(index));
    // index must not be in the order yet; the second parameter is the value passed to lower_bound
    // and is not needed.
    auto before = [&](uint32_t other, uint32_t) {
        const int c = std::strncmp(reinterpret_cast<const char*>(Record(other)), key, field);
        return c < 0 || (c == 0 && other < index);
    };
    m_derived.order.insert(std::lower_bound(m_derived.order.begin(), m_derived.order.end(), index, before), index);
}

int32_t CUserDictionary::Update(UpdateMode mode, const uint8_t* record, const CCharacterTables& tables) {
    if (!m_bOpen)
        return int32_t(UserDicResult::NotADictionary);
    // A deletion only reads the identifier, so its record need not be sound.
    if (!record || (mode != UpdateMode::Delete && !RecordIsSound(record, m_direction)))
        return int32_t(UserDicResult::BadRecord);
    // Newer content on disk is taken first, so this change is applied on top of it and not over
    // it.
    if (!FollowDisk(tables))
        return int32_t(UserDicResult::NotADictionary);
    const size_t size = RecordSize();
    std::vector<uint8_t> r = Canonical(record, m_direction);
    int32_t identifier = IdentifierOf(record, m_direction);
    const size_t existing = mode == UpdateMode::Add ? kNoEntry : IndexOf(identifier);
    if (mode != UpdateMode::Add && existing == kNoEntry)
        return int32_t(UserDicResult::NoSuchEntry);
    // Adds and modifications are refused when an equal entry exists; the hash rules out most
    // records, and the entry being modified does not count against itself.
    const uint64_t hash = mode == UpdateMode::Delete ? 0 : EntryHash(r.data(), m_direction, tables);
    if (mode != UpdateMode::Delete)
        for (size_t i = 0; i < m_derived.entryHashes.size(); ++i)
            if (m_derived.entryHashes[i] == hash && i != existing && SameEntry(Record(i), r.data(), m_direction, tables))
                return int32_t(UserDicResult::Identical);

    // A copy of the derived state, to restore it if the write fails.
    Derived saved = m_derived;
    const size_t total = m_records.size();
    std::vector<uint8_t> old;  // the record a modification or deletion replaces
    if (mode == UpdateMode::Add) {
        // An added entry always gets the next identifier, whatever the record carried.
        identifier = m_derived.nextIdentifier++;
        PutIdentifier(r.data(), m_direction, identifier);
        const uint32_t index = uint32_t(EntryCount());
        m_records.insert(m_records.end(), r.begin(), r.end());
        // The CRC is extended by the new record alone, without a pass over all records.
        m_derived.recordsCrc = Crc32Combine(m_derived.recordsCrc, Crc32(r.data(), size), size);
        PlaceInOrder(index);
        ++m_derived.classCounts[ClassSlot(r.data(), m_direction)];
        m_derived.entryHashes.push_back(hash);
        m_derived.sequences.push_back(m_derived.nextSequence++);
    } else {
        uint8_t* at = &m_records[existing * size];
        old.assign(at, at + size);
        // The entry leaves the order before its class count drops; a modification places it again
        // under its new word.
        m_derived.order.erase(std::find(m_derived.order.begin(), m_derived.order.end(), uint32_t(existing)));
        --m_derived.classCounts[ClassSlot(at, m_direction)];
        if (mode == UpdateMode::Modify) {
            m_derived.recordsCrc = Crc32Replace(m_derived.recordsCrc, total, existing * size, at, r.data(), size);
            std::memcpy(at, r.data(), size);
            PlaceInOrder(uint32_t(existing));
            ++m_derived.classCounts[ClassSlot(at, m_direction)];
            m_derived.entryHashes[existing] = hash;
        } else {
            m_records.erase(m_records.begin() + std::ptrdiff_t(existing * size),
                            m_records.begin() + std::ptrdiff_t(existing * size + size));
            // After a deletion the CRC is worked out over all the records again.
            m_derived.recordsCrc = Crc32(m_records.data(), m_records.size());
            // Indexes above the deleted record move down by one, as the records after it do.
            for (uint32_t& index : m_derived.order)
                index -= index > existing ? 1 : 0;
            m_derived.entryHashes.erase(m_derived.entryHashes.begin() + std::ptrdiff_t(existing));
            m_derived.sequences.erase(m_derived.sequences.begin() + std::ptrdiff_t(existing));
        }
    }
    // On a failed write the records and the derived state go back to what they were, and nothing
    // is journalled.
    if (!Commit()) {
        if (mode == UpdateMode::Add)
            m_records.resize(total);
        else if (mode == UpdateMode::Modify)
            std::memcpy(&m_records[existing * size], old.data(), size);
        else
            m_records.insert(m_records.begin() + std::ptrdiff_t(existing * size), old.begin(), old.end());
        m_derived = std::move(saved);
        return int32_t(UserDicResult::WriteFailed);
    }
    Journal(identifier);
    return identifier;
}

int32_t CUserDictionary::Reorder(const std::vector<int32_t>& identifiers, const CCharacterTables& tables) {
    if (!m_bOpen)
        return int32_t(UserDicResult::NotADictionary);
    if (!FollowDisk(tables))
        return int32_t(UserDicResult::NotADictionary);
    const size_t size = RecordSize();
    std::vector<size_t> places;
    for (int32_t identifier : identifiers) {
        const size_t index = IndexOf(identifier);
        // An unknown identifier, or one listed twice, refuses the whole reorder.
        if (index == kNoEntry || std::find(places.begin(), places.end(), index) != places.end())
            return int32_t(UserDicResult::NoSuchEntry);
        places.push_back(index);
    }
    // The k-th identifier goes to the k-th of its places in record order.
    std::vector<size_t> targets = places;
    std::sort(targets.begin(), targets.end());
    // Identifiers already in record order change nothing: no write, no journal.
    if (targets == places)
        return 0;
    std::vector<uint8_t> moved(places.size() * size);
    std::vector<uint64_t> movedHashes(places.size());
    for (size_t k = 0; k < places.size(); ++k) {
        std::memcpy(&moved[k * size], Record(places[k]), size);
        movedHashes[k] = m_derived.entryHashes[places[k]];
    }
    // The records at the targets, kept so that a failed write can put them back.
    std::vector<uint8_t> before(places.size() * size);
    for (size_t k = 0; k < targets.size(); ++k)
        std::memcpy(&before[k * size], Record(targets[k]), size);
    Derived saved = m_derived;
    auto put = [&](const std::vector<uint8_t>& from) {
        for (size_t k = 0; k < targets.size(); ++k)
            std::memcpy(&m_records[targets[k] * size], &from[k * size], size);
    };
    put(moved);
    for (size_t k = 0; k < targets.size(); ++k)
        m_derived.entryHashes[targets[k]] = movedHashes[k];
    // The source order is built again because records with equal words are ordered by index.
    m_derived.order = SourceOrder(m_records, size, m_direction);
    m_derived.recordsCrc = Crc32(m_records.data(), m_records.size());
    if (!Commit()) {
        put(before);
        m_derived = std::move(saved);
        return int32_t(UserDicResult::WriteFailed);
    }
    for (int32_t identifier : identifiers)
        Journal(identifier);
    return 0;
}

int32_t CUserDictionary::AddFrom(const CUserDictionary& source, const CCharacterTables& tables,
                                 int32_t& added) {
    added = 0;
    if (!m_bOpen || !source.m_bOpen || source.m_direction != m_direction)
        return int32_t(UserDicResult::NotADictionary);
    if (!FollowDisk(tables))
        return int32_t(UserDicResult::NotADictionary);
    const size_t size = RecordSize();
    // Two entries can only be the same when these words are: JC the source, CJ the Japanese.
    const size_t keyOffset = m_direction == kJapaneseToChinese ? 0 : LayoutOf(m_direction).targetOffset;
    auto key = [&](const uint8_t* r) { return std::string(reinterpret_cast<const char*>(r + keyOffset)); };
    std::unordered_multimap<std::string, size_t> held;  // record offsets by key
    for (size_t at = 0; at + size <= m_records.size(); at += size)
        held.emplace(key(&m_records[at]), at);
    std::vector<uint8_t> merged = m_records;
    int32_t nextIdentifier = m_derived.nextIdentifier;
    for (size_t i = 0; i < source.EntryCount(); ++i) {
        // Source records are made canonical and numbered afresh; held grows with every entry
        // added, so duplicates within the source itself are skipped as well.
        std::vector<uint8_t> r = Canonical(source.Record(i), m_direction);
        const auto same = held.equal_range(key(r.data()));
        if (std::any_of(same.first, same.second, [&](const auto& entry) {
                return SameEntry(&merged[entry.second], r.data(), m_direction, tables);
            }))
            continue;
        PutIdentifier(r.data(), m_direction, nextIdentifier++);
        held.emplace(key(r.data()), merged.size());
        merged.insert(merged.end(), r.begin(), r.end());
        ++added;
    }
    // With nothing added, nothing is written and the journal is left as it is.
    if (added == 0)
        return 0;
    // A merge changes many entries at once: what is kept beside the records is worked out
    // afresh, and the lookup index takes every entry again.
    std::vector<uint8_t> before = m_records;
    const int32_t nextBefore = m_derived.nextIdentifier;
    Adopt(std::move(merged), nextIdentifier, tables);
    if (!Commit()) {
        // A failed write adopts the old records again, so the journal restarts in this case too.
        Adopt(std::move(before), nextBefore, tables);
        added = 0;
        return int32_t(UserDicResult::WriteFailed);
    }
    return 0;
}

bool CUserDictionary::Commit() {
    if (!SetIsWritable(m_base))
        return false;
    const size_t size = RecordSize();
    std::vector<uint8_t> info;
    AppendU32(info, uint32_t(size));
    AppendU32(info, uint32_t(EntryCount()));
    AppendU32(info, uint32_t(m_derived.nextIdentifier));
    AppendU32(info, uint32_t(m_direction));
    // As BuildSet makes them, from what is kept beside the records rather than from them.
    const uint32_t stamp = Crc32Combine(Crc32(info.data(), info.size()), m_derived.recordsCrc, m_records.size());
    std::vector<uint8_t> order(m_derived.order.size() * 4), counts;
    for (size_t k = 0; k < m_derived.order.size(); ++k)
        for (int b = 0; b < 4; ++b)
            order[k * 4 + size_t(b)] = uint8_t(m_derived.order[k] >> (8 * b));
    for (uint32_t c : m_derived.classCounts)
        AppendU32(counts, c);
    const char* const* kinds = KindsOf(m_direction);
    FileSet set;
    // The DIC head declares section 2 without holding it; WriteFile appends the records from
    // m_records and the padding the head asks for.
    set.files[kDic] = BuildDataFileHead(kinds[kDic], {{1, info}}, 2, m_records.size(), m_derived.recordsCrc, stamp,
                                        set.dicTailPadding);
    set.dicTail = m_records.data();
    set.dicTailSize = m_records.size();
    set.files[kDdb] = BuildDataFile(kinds[kDdb], {{1, order}}, stamp);
    set.files[kCct] = BuildDataFile(kinds[kCct], {{1, counts}}, stamp);
    set.files[kDb1] = BuildDataFile(kinds[kDb1], {{1, {}}}, stamp);
    set.files[kDc1] = BuildDataFile(kinds[kDc1], {{1, {}}}, stamp);
    if (!WriteSet(m_base, set))
        return false;
    // The new header is noted, so FollowDisk does not read back this process's own write.
    NoteDiskState();
    return true;
}

} // namespace transfer
