// User dictionaries: created empty and valid, recognised by header and version, refused when
// damaged, written so that an interrupted write never leaves a damaged set, and looked up
// before the system dictionary.
#include "EngineFixture.h"
#include "UserDictionary.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>

namespace {

using transfer::CUserDictionary;
using transfer::UserDicResult;
namespace fs = std::filesystem;

fs::path FileOf(const fs::path& base, const char* extension) {
    fs::path p = base;
    p += extension;
    return p;
}

// Reads the whole file into memory. A file that is missing or cannot be opened gives an empty
// vector, because the stream fails and the iterator range is then empty.
std::vector<uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Truncates first and writes exactly bytes.size() bytes, so an empty vector leaves a zero-length
// file, which is what the EmptyIndex damage relies on.
void Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A Japanese-to-Chinese entry: Shift-JIS source (for a verb its stem), GB2312 target.
std::array<uint8_t, transfer::kJcEntrySize> JcEntry(const std::string& source, const std::string& target,
                                                    uint8_t wordClass = 6, uint8_t conjugation = 0) {
    // Zero-initialised, so every byte not set below stays zero, including the tails of both text
    // fields. The Shift-JIS source goes at offset 0 and the GB2312 target at offset 84.
    std::array<uint8_t, transfer::kJcEntrySize> r{};
    // Both helpers convert text with the Japanese-to-Chinese test engine's tables, even for
    // Chinese-to-Japanese entries.
    const transfer::CCharacterTables& t = TestEngine(kJapaneseToChinese).Tables();
    const std::string s = ToCodePage(t, 932, source), g = ToCodePage(t, 936, target);
    std::memcpy(r.data(), s.data(), s.size());
    std::memcpy(r.data() + 84, g.data(), g.size());
    r[126] = 'N';
    // The tests pass 6 with conjugation 0 for nouns, and 2 with a nonzero conjugation type for
    // verb stems.
    r[136] = wordClass;
    r[137] = 1;
    r[138] = conjugation;
    return r;
}

// Chinese source in GB2312 at offset 0, Japanese target in Shift-JIS at 32. Code page 936 is
// stored little-endian in bytes 96 and 97: 936 is 0x03A8, so byte 96 gets 0xA8 and byte 97 gets
// 0x03.
std::array<uint8_t, transfer::kCjEntrySize> CjEntry(const std::string& source, const std::string& target) {
    std::array<uint8_t, transfer::kCjEntrySize> r{};
    const transfer::CCharacterTables& t = TestEngine(kJapaneseToChinese).Tables();
    const std::string g = ToCodePage(t, 936, source), s = ToCodePage(t, 932, target);
    std::memcpy(r.data(), g.data(), g.size());
    std::memcpy(r.data() + 32, s.data(), s.size());
    r[74] = 'N';
    std::memcpy(r.data() + 76, "N0000", 5);
    r[96] = 936 & 0xFF;
    r[97] = 936 >> 8;
    return r;
}

// Check is false before the set exists and true after Create, but only for the direction it was
// created for. A second Create on the same base answers Exists rather than writing again.
TEST(UserDictionaryTest, CreatedEmptyAndRecognisedByItsOwnEngineOnly) {
    const fs::path base = ScratchFolder("create") / "mywords";
    EXPECT_FALSE(CUserDictionary::Check(base, kJapaneseToChinese));
    EXPECT_EQ(CUserDictionary::Create(base, kJapaneseToChinese), UserDicResult::Done);
    for (const char* extension : transfer::kUserDicExtensions)
        EXPECT_TRUE(fs::exists(FileOf(base, extension))) << extension;
    EXPECT_TRUE(CUserDictionary::Check(base, kJapaneseToChinese));
    EXPECT_FALSE(CUserDictionary::Check(base, kChineseToJapanese));
    EXPECT_EQ(CUserDictionary::Create(base, kJapaneseToChinese), UserDicResult::Exists);
}

// A ".DIC" that is not a dictionary makes Create answer Foreign, and the check on its size shows
// the five bytes were left as they were.
TEST(UserDictionaryTest, CreationNeverOverwritesOtherFiles) {
    const fs::path base = ScratchFolder("foreign") / "notes";
    Write(FileOf(base, ".DIC"), {'h', 'e', 'l', 'l', 'o'});
    EXPECT_EQ(CUserDictionary::Create(base, kJapaneseToChinese), UserDicResult::Foreign);
    EXPECT_EQ(Bytes(FileOf(base, ".DIC")).size(), 5u);
}

// One named way of breaking a closed, valid set. The second path is a sibling set, used only by
// the damage that swaps in one of its files.
struct Damage {
    const char* name;
    std::function<void(const fs::path& base, const fs::path& other)> apply;
};

// Shortens the file by `by` bytes, clamped to zero so that a file shorter than that becomes empty
// instead of the size wrapping round.
void Truncate(const fs::path& p, size_t by) {
    std::vector<uint8_t> b = Bytes(p);
    b.resize(b.size() > by ? b.size() - by : 0);
    Write(p, b);
}

// Changes one byte by XOR with 0x40, clamping the offset to the last byte so that a file shorter
// than the offset is still altered.
void Flip(const fs::path& p, size_t from) {
    std::vector<uint8_t> b = Bytes(p);
    b[std::min(from, b.size() - 1)] ^= 0x40;
    Write(p, b);
}

// Each damage breaks one file of the set: a short, empty or non-dictionary index, a changed byte
// at offset 60 or 8 of the index, a changed byte in .DDB or .CCT, a removed .DB1 or .CCT, or a
// .DDB taken from the other set.
const Damage kDamages[] = {
    {"TruncatedIndex", [](const fs::path& b, const fs::path&) { Truncate(FileOf(b, ".DIC"), 1); }},
    {"EmptyIndex", [](const fs::path& b, const fs::path&) { Write(FileOf(b, ".DIC"), {}); }},
    {"TextAsIndex", [](const fs::path& b, const fs::path&) {
         // 200 bytes of 'x' give a file long enough to hold a header, with no dictionary content
         // in it.
         Write(FileOf(b, ".DIC"), std::vector<uint8_t>(200, 'x'));
     }},
    {"FlippedRecordByte", [](const fs::path& b, const fs::path&) { Flip(FileOf(b, ".DIC"), 60); }},
    {"FlippedVersion", [](const fs::path& b, const fs::path&) { Flip(FileOf(b, ".DIC"), 8); }},
    {"FlippedOrder", [](const fs::path& b, const fs::path&) { Flip(FileOf(b, ".DDB"), 50); }},
    {"FlippedCounts", [](const fs::path& b, const fs::path&) { Flip(FileOf(b, ".CCT"), 50); }},
    {"MissingLearnedOrder", [](const fs::path& b, const fs::path&) { fs::remove(FileOf(b, ".DB1")); }},
    {"MissingCounts", [](const fs::path& b, const fs::path&) { fs::remove(FileOf(b, ".CCT")); }},
    {"OrderOfAnotherSet", [](const fs::path& b, const fs::path& other) {
         // copy_file fails when the target exists, so the set's own .DDB is removed first. The
         // copied file comes from a valid set holding a different entry, so on its own it is well
         // formed.
         fs::remove(FileOf(b, ".DDB"));
         fs::copy_file(FileOf(other, ".DDB"), FileOf(b, ".DDB"));
     }},
};

// Runs IsRefused once for each entry in kDamages.
class DamagedUserDictionaryTest : public testing::TestWithParam<Damage> {};

// Both sets receive one entry and are closed before the damage, so the damage is applied to
// complete files that Check has just accepted.
TEST_P(DamagedUserDictionaryTest, IsRefused) {
    const fs::path folder = ScratchFolder(std::string("damage-") + GetParam().name);
    const fs::path base = folder / "words", other = folder / "other";
    transfer::CTransferEngine engine(kJapaneseToChinese, TestSystemDicFolder());
    ASSERT_EQ(engine.CreateUserDic(base), UserDicResult::Done);
    ASSERT_EQ(engine.CreateUserDic(other), UserDicResult::Done);
    // OpenUserDics returns how many sets it opened; the empty third path opens nothing, hence 2.
    ASSERT_EQ(engine.OpenUserDics({base, other, fs::path()}), 2);
    ASSERT_GT(engine.AddUserEntry(0, JcEntry("猫", "咪咪").data()), 0);
    ASSERT_GT(engine.AddUserEntry(1, JcEntry("犬", "汪汪").data()), 0);
    engine.CloseUserDics();
    ASSERT_TRUE(CUserDictionary::Check(base, kJapaneseToChinese));
    GetParam().apply(base, other);
    EXPECT_FALSE(CUserDictionary::Check(base, kJapaneseToChinese));
    // After the damage, the set must be refused both by Check and by the engine, which then opens
    // no set at all.
    EXPECT_EQ(engine.OpenUserDics({base, fs::path(), fs::path()}), 0);
}

// The name generator makes each Damage's name the instance suffix, for example
// Damages/DamagedUserDictionaryTest.IsRefused/EmptyIndex.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedUserDictionaryTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// A write that stopped after its files were all written but before all were renamed.
TEST(UserDictionaryTest, AnInterruptedWriteIsFinished) {
    const fs::path folder = ScratchFolder("interrupted");
    const fs::path base = folder / "words", copy = folder / "copy";
    transfer::CTransferEngine engine(kJapaneseToChinese, TestSystemDicFolder());
    ASSERT_EQ(engine.CreateUserDic(base), UserDicResult::Done);
    // The copy keeps the empty set as it stood before the entry was added, so the old and new
    // contents of the set can be told apart.
    for (const char* e : transfer::kUserDicExtensions)
        fs::copy_file(FileOf(base, e), FileOf(copy, e));
    ASSERT_EQ(engine.OpenUserDics({base, fs::path(), fs::path()}), 1);
    ASSERT_GT(engine.AddUserEntry(0, JcEntry("猫", "咪咪").data()), 0);
    engine.CloseUserDics();
    // The copy gets the new files as pending ones; two of them already in place.
    for (const char* e : transfer::kUserDicExtensions) {
        fs::path pending = FileOf(copy, e);
        pending += ".new";
        fs::copy_file(FileOf(base, e), pending);
    }
    // std::filesystem::rename replaces the existing old file, leaving .CCT and .DB1 new while the
    // other files still have both an old file and a pending one.
    for (const char* e : {".CCT", ".DB1"})
        fs::rename(FileOf(copy, e).string() + ".new", FileOf(copy, e));
    // Check is expected to complete the pending write itself, as the absence of any ".new" file
    // afterwards shows.
    EXPECT_TRUE(CUserDictionary::Check(copy, kJapaneseToChinese));
    for (const char* e : transfer::kUserDicExtensions)
        EXPECT_FALSE(fs::exists(FileOf(copy, e).string() + ".new")) << e;
    ASSERT_EQ(engine.OpenUserDics({copy, fs::path(), fs::path()}), 1);
    // Finding the added target proves the new files are in force, since the old copy held no
    // entries.
    EXPECT_NE(TranslateUtf8(engine, "猫である。", 932, 936).text.find("咪咪"), std::string::npos);
}

// A write that stopped while its files were being written leaves the old set in force.
TEST(UserDictionaryTest, AHalfWrittenWriteIsDropped) {
    // Only a 20-byte pending index exists, with no other pending files. Check must keep the old
    // set and delete the partial ".new".
    const fs::path base = ScratchFolder("halfwritten") / "words";
    ASSERT_EQ(CUserDictionary::Create(base, kJapaneseToChinese), UserDicResult::Done);
    const std::vector<uint8_t> index = Bytes(FileOf(base, ".DIC"));
    // A 20-byte prefix of a valid index stands for a write cut off part-way through.
    Write(FileOf(base, ".DIC").string() + ".new", std::vector<uint8_t>(index.begin(), index.begin() + 20));
    EXPECT_TRUE(CUserDictionary::Check(base, kJapaneseToChinese));
    EXPECT_FALSE(fs::exists(FileOf(base, ".DIC").string() + ".new"));
}

// A write stopped after all its files were written, at each point of putting them in place:
// the old file of the next one removed or not yet.
TEST(UserDictionaryTest, AWriteStoppedWhilePuttingItsFilesInPlaceIsFinished) {
    const fs::path folder = ScratchFolder("stopped");
    const fs::path written = folder / "written";
    transfer::CTransferEngine engine(kJapaneseToChinese, TestSystemDicFolder());
    ASSERT_EQ(engine.CreateUserDic(written), UserDicResult::Done);
    // placed counts how many files, in kUserDicExtensions order, were already renamed into place.
    // removedNext covers the moment when the next old file is deleted but its pending file is not
    // yet renamed.
    for (size_t placed = 0; placed < 5; ++placed) {
        for (bool removedNext : {false, true}) {
            // Each case gets its own folder, for example "copy2r" for two files placed with the
            // third old file removed.
            const fs::path copy = folder / ("copy" + std::to_string(placed) + (removedNext ? "r" : ""));
            for (const char* e : transfer::kUserDicExtensions)
                fs::copy_file(FileOf(written, e), FileOf(copy, e));
            ASSERT_EQ(engine.OpenUserDics({written, fs::path(), fs::path()}), 1);
            // The target text differs in every case, so each add is a new entry and returns a
            // positive id. The written set therefore grows by one entry per case.
            ASSERT_GT(engine.AddUserEntry(0, JcEntry("猫", "咪咪" + std::to_string(placed) + (removedNext ? "r" : "")).data()), 0);
            // This count is what the copy must report once its interrupted write has been
            // finished.
            const size_t entries = engine.UserDic(0)->EntryCount();
            engine.CloseUserDics();
            for (size_t i = 0; i < 5; ++i) {
                const fs::path target = FileOf(copy, transfer::kUserDicExtensions[i]);
                const fs::path pending = target.string() + ".new";
                fs::copy_file(FileOf(written, transfer::kUserDicExtensions[i]), pending);
                // For placed 2 with removedNext: the first two files are new, the third exists
                // only as ".new", and the remaining files have both an old file and a pending one.
                if (i < placed) {
                    fs::remove(target);
                    fs::rename(pending, target);
                } else if (i == placed && removedNext) {
                    fs::remove(target);
                }
            }
            const std::string name = copy.filename().string();
            EXPECT_TRUE(CUserDictionary::Check(copy, kJapaneseToChinese)) << name;
            for (const char* e : transfer::kUserDicExtensions)
                EXPECT_FALSE(fs::exists(FileOf(copy, e).string() + ".new")) << name << e;
            ASSERT_EQ(engine.OpenUserDics({copy, fs::path(), fs::path()}), 1) << name;
            // An equal count shows the copy now holds the new set rather than its old contents.
            EXPECT_EQ(engine.UserDic(0)->EntryCount(), entries) << name << ": the new set is in force";
            engine.CloseUserDics();
        }
    }
}

// Adds, changes, deletions and order changes in any slot, in a fixed random order: after each
// the set on disk is sound, and the translation is the one an engine that opens the sets
// afresh gives, so that the index kept in step keeps the slots' priority and the records' order.
TEST(UserDictionaryTest, ChangesKeepTheSetSoundAndTheLookupsAsAFreshOpeningFindsThem) {
    const fs::path folder = ScratchFolder("changes");
    const std::array<fs::path, 3> bases{folder / "one", folder / "two", folder / "three"};
    transfer::CTransferEngine engine(kJapaneseToChinese, TestSystemDicFolder());
    transfer::CTransferEngine fresh(kJapaneseToChinese, TestSystemDicFolder());
    for (const fs::path& b : bases)
        ASSERT_EQ(engine.CreateUserDic(b), UserDicResult::Done);
    // The engine keeps all three sets open for the whole run, while fresh reopens them from disk
    // at every step.
    ASSERT_EQ(engine.OpenUserDics(bases), 3);
    const char* const words[] = {"猫", "犬", "鳥", "ネコ", "見"};
    const char* const targets[] = {"咪咪", "猫咪", "狗", "汪汪", "鸟", "小鸟", "看见", "瞧"};
    const std::string sentence = "猫と犬が鳥とネコを見た。";
    // A fixed seed makes the sequence of slots and actions the same on every run.
    std::mt19937 random(5);
    std::array<std::vector<int32_t>, 3> ids;
    for (int step = 0; step < 60; ++step) {
        const size_t slot = random() % 3;
        CUserDictionary& dic = *engine.UserDic(slot);
        std::vector<int32_t>& slotIds = ids[slot];
        // Until a slot holds three ids only adds happen there, so modify, delete and reorder
        // always have ids to choose from.
        const unsigned action = slotIds.size() < 3 ? 0 : random() % 4;
        std::string what;
        if (action == 0 || action == 1) {
            const char* word = words[random() % 5];
            // "見" is the only verb among the words: it gets class 2 and conjugation 15, and every
            // other word is a noun.
            const bool verb = std::string(word) == "見";
            auto entry = JcEntry(word, targets[random() % 8], verb ? 2 : 6, verb ? 15 : 0);
            // A modify writes an existing id little-endian into bytes 140 to 143. For example, id
            // 258 (0x102) gives 0x02, 0x01, 0, 0.
            if (action == 1) {
                const int32_t id = slotIds[random() % slotIds.size()];
                for (int k = 0; k < 4; ++k)
                    entry[size_t(140 + k)] = uint8_t(uint32_t(id) >> (8 * k));
            }
            const int32_t result = dic.Update(action == 0 ? transfer::UpdateMode::Add : transfer::UpdateMode::Modify,
                                              entry.data(), engine.Tables());
            // Only an add that succeeds records a new id; a modify keeps the id it targeted.
            if (action == 0 && result > 0)
                slotIds.push_back(result);
            // A random word and target may repeat an existing entry, and that case may come back
            // as Identical instead of an id.
            ASSERT_TRUE(result > 0 || result == int32_t(UserDicResult::Identical)) << step << ": " << result;
            what = action == 0 ? "add" : "modify";
        } else if (action == 2) {
            const size_t k = random() % slotIds.size();
            std::array<uint8_t, transfer::kJcEntrySize> entry{};
            for (int b = 0; b < 4; ++b)
                entry[size_t(140 + b)] = uint8_t(uint32_t(slotIds[k]) >> (8 * b));
            // The delete entry is all zeros apart from the id, and Update returns that same id.
            ASSERT_EQ(dic.Update(transfer::UpdateMode::Delete, entry.data(), engine.Tables()), slotIds[k]) << step;
            slotIds.erase(slotIds.begin() + long(k));
            what = "delete";
        } else {
            // Reversing the list each time keeps successive reorders changing the stored order,
            // and slotIds follows the order on disk.
            std::vector<int32_t> reversed(slotIds.rbegin(), slotIds.rend());
            ASSERT_EQ(dic.Reorder(reversed, engine.Tables()), 0) << step;
            slotIds = reversed;
            what = "reorder";
        }
        engine.ForgetTranslations();
        ASSERT_TRUE(CUserDictionary::Check(bases[slot], kJapaneseToChinese)) << step << " " << what;
        // A fresh opening of all three sets is the reference that the long-running engine's
        // translation must match.
        ASSERT_EQ(fresh.OpenUserDics(bases), 3);
        EXPECT_EQ(TranslateUtf8(engine, sentence, 932, 936).text, TranslateUtf8(fresh, sentence, 932, 936).text)
            << step << " " << what << " in slot " << slot + 1;
    }
}

TEST(UserDictionaryTest, EntriesComeBeforeTheSystemDictionaryInSlotOrder) {
    const fs::path folder = ScratchFolder("priority");
    transfer::CTransferEngine engine(kJapaneseToChinese, TestSystemDicFolder());
    const std::array<fs::path, 3> bases{folder / "one", folder / "two", folder / "three"};
    for (const fs::path& b : bases)
        ASSERT_EQ(engine.CreateUserDic(b), UserDicResult::Done);
    ASSERT_EQ(engine.OpenUserDics(bases), 3);
    // With the sets empty, the output still shows the character, coming from the system
    // dictionary.
    EXPECT_NE(TranslateUtf8(engine, "猫である。", 932, 936).text.find("猫"), std::string::npos);
    // An entry in the last slot overrides the system dictionary; the next entry, in slot 0, then
    // overrides that one.
    ASSERT_GT(engine.AddUserEntry(2, JcEntry("猫", "猫咪").data()), 0);
    EXPECT_NE(TranslateUtf8(engine, "猫である。", 932, 936).text.find("猫咪"), std::string::npos);
    ASSERT_GT(engine.AddUserEntry(0, JcEntry("猫", "咪咪").data()), 0);
    EXPECT_NE(TranslateUtf8(engine, "猫である。", 932, 936).text.find("咪咪"), std::string::npos);
    // A verb entry is its stem and conjugation type, and is found in its conjugated forms.
    ASSERT_GT(engine.AddUserEntry(1, JcEntry("走", "奔跑", 2, 10).data()), 0);
    EXPECT_NE(TranslateUtf8(engine, "彼は走った。", 932, 936).text.find("奔跑了"), std::string::npos);
    // A user's word stays as its user wrote it, kana and all.
    ASSERT_GT(engine.AddUserEntry(0, JcEntry("ネコ", "ネコ").data()), 0);
    EXPECT_NE(TranslateUtf8(engine, "ネコである。", 932, 936).text.find("ネコ"), std::string::npos);
    // Configured paths are opened as well; without them only the system dictionary is left.
    TransConfig config{};
    // Configure with no paths leaves only the system dictionary. Configuring with bases opens the
    // sets again, and slot 0's entry applies once more.
    ASSERT_TRUE(engine.Configure(config, {}));
    EXPECT_EQ(TranslateUtf8(engine, "猫である。", 932, 936).text.find("咪咪"), std::string::npos);
    ASSERT_TRUE(engine.Configure(config, bases));
    EXPECT_NE(TranslateUtf8(engine, "猫である。", 932, 936).text.find("咪咪"), std::string::npos);
}

// The entry is stored in GB2312. It is still found when the same word is written in traditional
// characters and read as code page 950.
TEST(UserDictionaryTest, ChineseEntriesAreFoundInEitherScript) {
    const fs::path base = ScratchFolder("chinese") / "words";
    transfer::CTransferEngine engine(kChineseToJapanese, TestSystemDicFolder());
    ASSERT_EQ(engine.CreateUserDic(base), UserDicResult::Done);
    ASSERT_EQ(engine.OpenUserDics({base, fs::path(), fs::path()}), 1);
    ASSERT_GT(engine.AddUserEntry(0, CjEntry("电脑", "パソコン").data()), 0);
    EXPECT_NE(TranslateUtf8(engine, "我的电脑。", 936, 932).text.find("パソコン"), std::string::npos);
    EXPECT_NE(TranslateUtf8(engine, "我的電腦。", 950, 932).text.find("パソコン"), std::string::npos);
}

} // namespace
