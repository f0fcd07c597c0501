// The engines' dictionary functions: entries added, changed, deleted, listed, looked up and
// reordered through the open user dictionaries, with the translation following at once, and
// the files on disk never lost to a failed or foreign write.
#include "EngineFixture.h"
#include "UserDicFunctions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <functional>

namespace {

using namespace transfer;
namespace fs = std::filesystem;

using JcRecord = std::array<uint8_t, kJcEntrySize>;
using CjRecord = std::array<uint8_t, kCjEntrySize>;

// Writes v little-endian, lowest byte first: 0x12345678 becomes 78 56 34 12, the order GetU32
// reads the records' numbers in.
void PutU32(uint8_t* p, uint32_t v) {
    for (int k = 0; k < 4; ++k)
        p[k] = uint8_t(v >> (8 * k));
}

// p[3] is widened before its shift by 24, so a top byte of 0x80 or more cannot shift into the sign
// of an int.
uint32_t GetU32(const uint8_t* p) { return uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24); }

const CCharacterTables& Tables() { return TestEngine(kJapaneseToChinese).Tables(); }

// Builds a Japanese-to-Chinese record: source in Shift-JIS (932) at 0, target in GB2312 (936) at
// 84, part-of-speech code at 126, word class, subclass and conjugation at 136 to 138, identifier
// at 140. The record starts zeroed, so each text ends with a null while it is shorter than its
// field.
JcRecord Jc(const std::string& source, const std::string& target, const char* code = "N",
            uint8_t wordClass = 6, uint8_t subclass = 1, uint8_t conjugation = 0, int32_t id = 0) {
    JcRecord r{};
    const std::string s = ToCodePage(Tables(), 932, source), g = ToCodePage(Tables(), 936, target);
    std::memcpy(r.data(), s.data(), s.size());
    std::memcpy(r.data() + 84, g.data(), g.size());
    std::memcpy(r.data() + 126, code, std::strlen(code));
    r[136] = wordClass;
    r[137] = subclass;
    r[138] = conjugation;
    PutU32(r.data() + 140, uint32_t(id));
    return r;
}

// Builds a Chinese-to-Japanese record: Chinese source in codePage at 0, Japanese target in 932 at
// 32, the character at 74, the code at 76, the identifier at 88 and codePage itself at 96, naming
// the source's script.
CjRecord Cj(const std::string& source, const std::string& target, int32_t codePage = 936,
            const char* code = "N0000", char chinese = 'N', int32_t id = 0) {
    CjRecord r{};
    const std::string c = ToCodePage(Tables(), codePage, source), j = ToCodePage(Tables(), 932, target);
    std::memcpy(r.data(), c.data(), c.size());
    std::memcpy(r.data() + 32, j.data(), j.size());
    r[74] = uint8_t(chinese);
    std::memcpy(r.data() + 76, code, std::strlen(code));
    PutU32(r.data() + 88, uint32_t(id));
    PutU32(r.data() + 96, uint32_t(codePage));
    return r;
}

// Decodes the null-ended text from codePage into UTF-8, relying on the zeroed bytes after each
// text in a record.
std::string Utf8Of(const uint8_t* text, int32_t codePage) {
    return FromCodePage(Tables(), codePage, reinterpret_cast<const char*>(text));
}

// An engine with fresh dictionaries in its slots, named after the test.
struct Dictionaries {
    CTransferEngine engine;
    // Base paths, without extension, for up to three slots; slots not created stay empty paths,
    // and OpenUserDics is expected to open only the created ones.
    std::array<fs::path, 3> bases;

    // Creates fresh dictionaries dic1, dic2 and so on in a scratch folder named after the test,
    // then opens them; failures are only EXPECTed, so the test goes on.
    Dictionaries(TransDirection direction, const std::string& name, int slots = 1)
        : engine(direction, TestSystemDicFolder()) {
        const fs::path folder = ScratchFolder("functions-" + name);
        for (int i = 0; i < slots; ++i) {
            bases[size_t(i)] = folder / ("dic" + std::to_string(i + 1));
            EXPECT_EQ(engine.CreateUserDic(bases[size_t(i)]), UserDicResult::Done);
        }
        EXPECT_EQ(engine.OpenUserDics(bases), slots);
    }
    // The slot's identifier is '0' plus the slot, so slot 1 is named '1'. Mode 0 adds, 1 modifies
    // and 2 deletes here; a success returns the entry's identifier.
    int32_t Update(const uint8_t* record, int32_t mode, int slot = 0) {
        return UpdateUserDic(engine, bases[size_t(slot)], '0' + slot, record, mode);
    }
    // The lookup carries the word, an empty target and the slot as a 32-bit number. A first call
    // with count 0 returns how many entries match; the vector then grows to that many copies and a
    // second call fills them.
    std::vector<JcRecord> ReadJc(const std::string& word, int slot = 0) {
        std::vector<JcRecord> out(1, Jc(word, ""));
        out[0][84] = 0;
        PutU32(out[0].data() + kJcSlotOffset, uint32_t(slot));
        const int32_t n = ReadDicData(engine, out[0].data(), 0, 0);
        if (n <= 0)
            return {};
        out.resize(size_t(n), out[0]);
        EXPECT_EQ(ReadDicData(engine, out[0].data(), 0, n), n);
        return out;
    }
    // Unlike ReadJc, the slot goes in as the single character '0' plus the slot, and codePage
    // gives the script of the word and of the matches returned.
    std::vector<CjRecord> ReadCj(const std::string& word, int32_t codePage, int slot = 0) {
        std::vector<CjRecord> out(1, Cj(word, "", codePage, ""));
        out[0][kCjSlotOffset] = uint8_t('0' + slot);
        const int32_t n = ReadDicData(engine, out[0].data(), 0, 0);
        if (n <= 0)
            return {};
        out.resize(size_t(n), out[0]);
        EXPECT_EQ(ReadDicData(engine, out[0].data(), 0, n), n);
        return out;
    }
    std::string ToChinese(const std::string& japanese) {
        return TranslateUtf8(engine, japanese, 932, 936).text;
    }
};

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Slot 1 reports the second base and identifier '1'; slot 2 was never opened, so no information is
// given.
TEST(UserDicFunctionsTest, InformationNamesTheSlotsDictionary) {
    Dictionaries d(kJapaneseToChinese, "info", 2);
    UserDicInfo info;
    ASSERT_TRUE(GetUserDicInfo(d.engine, 1, info));
    EXPECT_EQ(info.base, d.bases[1]);
    EXPECT_EQ(info.identifier, '1');
    EXPECT_EQ(info.entryCount, 0);
    EXPECT_FALSE(GetUserDicInfo(d.engine, 2, info));
    ASSERT_EQ(d.Update(Jc("猫", "咪咪").data(), 1 - 1, 1), 1);
    ASSERT_TRUE(GetUserDicInfo(d.engine, 1, info));
    EXPECT_EQ(info.entryCount, 1);
}

TEST(UserDicFunctionsTest, AnEntryAddedChangesTheNextTranslationAndItsDeletionRestoresTheSystemWord) {
    Dictionaries d(kJapaneseToChinese, "roundtrip");
    const std::string before = d.ToChinese("猫である。");
    ASSERT_FALSE(Holds(before, "咪咪"));
    // This identifier is what a modification or deletion must carry at offset 140 to name the
    // entry.
    const int32_t id = d.Update(Jc("猫", "咪咪").data(), 0);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(Holds(d.ToChinese("猫である。"), "咪咪"));

    std::vector<JcRecord> found = d.ReadJc("猫");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Utf8Of(found[0].data() + 84, 936), "咪咪");
    EXPECT_EQ(int32_t(GetU32(found[0].data() + 140)), id);
    EXPECT_EQ(GetU32(found[0].data() + kJcSlotOffset), 0u);

    JcRecord changed = Jc("猫", "猫咪", "N", 6, 1, 0, id);
    EXPECT_EQ(d.Update(changed.data(), 1), id);
    EXPECT_TRUE(Holds(d.ToChinese("猫である。"), "猫咪"));
    EXPECT_EQ(d.ReadJc("猫").size(), 1u);

    // Deleting with the same record and identifier removes the entry, and translation falls back
    // to the system dictionary's word.
    EXPECT_EQ(d.Update(changed.data(), 2), id);
    EXPECT_TRUE(d.ReadJc("猫").empty());
    EXPECT_EQ(d.ToChinese("猫である。"), before);
    // The change is in the files: a new engine reads the same.
    CTransferEngine again(kJapaneseToChinese, TestSystemDicFolder());
    // Only slot 0 was created, so one dictionary opens; its zero entries show the deletion reached
    // the files.
    ASSERT_EQ(again.OpenUserDics(d.bases), 1);
    EXPECT_EQ(again.UserDic(0)->EntryCount(), 0u);
}

TEST(UserDicFunctionsTest, RefusedUpdates) {
    Dictionaries d(kJapaneseToChinese, "refused");
    const JcRecord cat = Jc("猫", "咪咪");
    const int32_t id = d.Update(cat.data(), 0);
    ASSERT_GT(id, 0);
    const int32_t other = d.Update(Jc("犬", "狗").data(), 0);
    ASSERT_GT(other, id);
    // All 84 source bytes become 'x', leaving no ending null; intoOther would turn 犬's entry,
    // named by its identifier, into a copy of 猫's; 999 names no entry.
    JcRecord unterminated = cat;
    std::memset(unterminated.data(), 'x', 84);
    const JcRecord intoOther = Jc("猫", "咪咪", "N", 6, 1, 0, other);
    const JcRecord missing = Jc("鳥", "鸟", "N", 6, 1, 0, 999);
    struct Case {
        const char* name;
        const uint8_t* record;
        int32_t mode;
        int32_t expected;
    } cases[] = {
        {"same entry again", cat.data(), 0, -2},
        {"modified into another entry", intoOther.data(), 1, -2},
        {"modified entry that is not there", missing.data(), 1, int32_t(UserDicResult::NoSuchEntry)},
        {"deleted entry that is not there", missing.data(), 2, int32_t(UserDicResult::NoSuchEntry)},
        {"source without its end", unterminated.data(), 0, int32_t(UserDicResult::BadRecord)},
        {"no record", nullptr, 0, int32_t(UserDicResult::BadRecord)},
        {"unknown mode", cat.data(), 3, int32_t(UserDicResult::BadRecord)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.Update(c.record, c.mode), c.expected) << c.name;
    // A target differing only in its part of speech is another entry.
    EXPECT_GT(d.Update(Jc("猫", "咪咪", "M").data(), 0), 0);
    // Names and identifiers must name an open dictionary.
    EXPECT_EQ(UpdateUserDic(d.engine, d.bases[0], '1', cat.data(), 0), kDicUnknown);
    EXPECT_EQ(UpdateUserDic(d.engine, d.bases[0].parent_path() / "other", '0', cat.data(), 0), kDicUnknown);
    EXPECT_EQ(UpdateUserDic(d.engine, d.bases[0], 'x', cat.data(), 0), kDicUnknown);
    EXPECT_EQ(d.engine.UserDic(0)->EntryCount(), 3u);
}

TEST(UserDicFunctionsTest, NamesCompareWithoutLetterCase) {
    Dictionaries d(kJapaneseToChinese, "case");
    fs::path upper = d.bases[0].parent_path() / "DIC1";
    EXPECT_GT(UpdateUserDic(d.engine, upper, '0', Jc("猫", "咪咪").data(), 0), 0);
}

TEST(UserDicFunctionsTest, ListStepsAroundTheAnchor) {
    Dictionaries d(kJapaneseToChinese, "list");
    std::vector<int32_t> ids;
    for (const char* w : {"あ", "い", "う", "え", "お"})
        ids.push_back(d.Update(Jc(w, "啊").data(), 0));
    // list puts the anchor word and identifier in the first record; the buffer holds one record
    // more than count, left zeroed, to catch a write past the count.
    auto list = [&](const std::string& word, int32_t id, int32_t step, int32_t count) {
        std::vector<JcRecord> buffer(size_t(count) + 1, JcRecord{});
        buffer[0] = Jc(word, "", "", 0, 0, 0, id);
        const int32_t n = ListUserDic(d.engine, d.bases[0], '0', step, buffer[0].data(), count);
        std::string words;
        for (int32_t i = 0; i < n; ++i)
            words += Utf8Of(buffer[size_t(i)].data(), 932);
        EXPECT_EQ(buffer[size_t(count)][0], 0) << "nothing past the count";
        return words;
    };
    // From the anchor う: step 1 starts at the anchor and step 2 one past it, step -1 ends at the
    // anchor and step -2 one before it, always in stored order (-1 with count 2 gives いう).
    EXPECT_EQ(list("", ids[2], 1, 1), "う");
    EXPECT_EQ(list("", ids[2], 1, 9), "うえお");
    EXPECT_EQ(list("", ids[2], 2, 9), "えお");
    EXPECT_EQ(list("", ids[2], -1, 2), "いう");
    EXPECT_EQ(list("", ids[2], -2, 9), "あい");
    // With identifier 0 the anchor is the word itself; with no word either, the list starts at the
    // first entry; stepping back from あ finds nothing.
    EXPECT_EQ(list("い", 0, 1, 2), "いう");
    EXPECT_EQ(list("", 0, 1, 9), "あいうえお");
    EXPECT_EQ(list("", ids[0], -2, 9), "");
}

TEST(UserDicFunctionsTest, JapaneseOrderChangeDecidesWhichTranslationWins) {
    Dictionaries d(kJapaneseToChinese, "order");
    ASSERT_GT(d.Update(Jc("猫", "咪咪").data(), 0), 0);
    ASSERT_GT(d.Update(Jc("猫", "猫咪").data(), 0), 0);
    EXPECT_TRUE(Holds(d.ToChinese("猫である。"), "咪咪"));
    std::vector<JcRecord> found = d.ReadJc("猫");
    ASSERT_EQ(found.size(), 2u);
    // JcOrderChange takes the records as read, their count and two indexes; putting index 1 at 0
    // makes 猫咪 first, and so the translation, in place of 咪咪, added first.
    ASSERT_EQ(JcOrderChange(d.engine, found[0].data(), 2, 1, 0), 0);
    EXPECT_EQ(Utf8Of(found[0].data() + 84, 936), "猫咪") << "the caller's records follow";
    EXPECT_EQ(Utf8Of(d.ReadJc("猫")[0].data() + 84, 936), "猫咪");
    EXPECT_TRUE(Holds(d.ToChinese("猫である。"), "猫咪"));
    EXPECT_FALSE(Holds(d.ToChinese("猫である。"), "咪咪"));
}

TEST(UserDicFunctionsTest, JapaneseOrderChangeRefusals) {
    Dictionaries d(kJapaneseToChinese, "order-refused");
    // A verb (class 2, conjugation 16) against a noun, or verbs of conjugations 16 and 10, differ
    // in kind; an adjective (class 3) against a noun (class 6) differs in class; a verb and an
    // adjective may be reordered.
    struct Case {
        JcRecord a, b;
        int32_t expected;
    } cases[] = {
        {Jc("勉強", "学习", "V1", 2, 1, 16), Jc("勉強", "学", "N"), kOrderKindsDiffer},
        {Jc("勉強", "学习", "V1", 2, 1, 16), Jc("勉強", "念书", "V1", 2, 1, 10), kOrderKindsDiffer},
        {Jc("高", "高", "A", 3, 0, 18), Jc("高", "贵", "N"), kOrderClassesDiffer},
        {Jc("走", "跑", "V1", 2, 1, 10), Jc("走", "走", "A", 3, 0, 18), 0},
    };
    // Each case adds its pair, reads it back, tries the change, then deletes both by the records
    // read, which carry their identifiers, so the next case starts empty.
    for (Case& c : cases) {
        for (const JcRecord& r : {c.a, c.b})
            ASSERT_GT(d.Update(r.data(), 0), 0);
        std::vector<JcRecord> found = d.ReadJc(Utf8Of(c.a.data(), 932));
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(JcOrderChange(d.engine, found[0].data(), 2, 0, 1), c.expected);
        for (const JcRecord& r : found)
            ASSERT_GT(d.Update(r.data(), 2), 0);
    }
    JcRecord one = Jc("猫", "咪咪");
    EXPECT_LT(JcOrderChange(d.engine, one.data(), 1, 0, 1), 0) << "index past the count";
}

TEST(UserDicFunctionsTest, ChineseEntriesInEitherScriptAndTheirOrderValues) {
    Dictionaries d(kChineseToJapanese, "chinese");
    ASSERT_GT(d.Update(Cj("电脑", "パソコン").data(), 0), 0);
    // 电脑=パソコン again, or 電腦=パソコン in Big5 (950), is the entry already held; 電腦 with another target
    // is new.
    EXPECT_EQ(d.Update(Cj("电脑", "パソコン").data(), 0), -2) << "registered twice";
    EXPECT_EQ(d.Update(Cj("電腦", "パソコン", 950).data(), 0), -2) << "the same word in the other script";
    ASSERT_GT(d.Update(Cj("電腦", "コンピュータ", 950).data(), 0), 0);
    std::vector<CjRecord> found = d.ReadCj("電腦", 950);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(Utf8Of(found[0].data(), 950), "電腦") << "in the lookup's own script";
    EXPECT_EQ(GetU32(found[0].data() + 96), 950u);
    EXPECT_EQ(found[0][kCjSlotOffset], '0');
    EXPECT_TRUE(Holds(TranslateUtf8(d.engine, "我的电脑。", 936, 932).text, "パソコン"));
    // The rows and their records are swapped; the order values stay with the positions.
    std::swap(found[0], found[1]);
    for (int k = 0; k < 4; ++k)
        std::swap(found[0][kCjOrderOffset + size_t(k)], found[1][kCjOrderOffset + size_t(k)]);
    // After the swap the first row, コンピュータ, holds the first position's order value; the change
    // makes it first for lookups in 936 and for translation.
    ASSERT_EQ(CjOrderChange(d.engine, found[0].data(), 2), 0);
    EXPECT_EQ(Utf8Of(d.ReadCj("电脑", 936)[0].data() + 32, 932), "コンピュータ");
    EXPECT_TRUE(Holds(TranslateUtf8(d.engine, "我的电脑。", 936, 932).text, "コンピュータ"));
}

TEST(UserDicFunctionsTest, ADictionaryReplacedOnDiskIsReadAgainBeforeAChange) {
    Dictionaries d(kJapaneseToChinese, "replaced");
    ASSERT_GT(d.Update(Jc("猫", "咪咪").data(), 0), 0);
    // Another program adds an entry meanwhile.
    CTransferEngine other(kJapaneseToChinese, TestSystemDicFolder());
    ASSERT_EQ(other.OpenUserDics(d.bases), 1);
    ASSERT_GT(UpdateUserDic(other, d.bases[0], '0', Jc("犬", "狗").data(), 0), 0);
    // d writes after the other engine; the reader counts 猫, 犬 and 鳥, so d read the file again
    // rather than writing only its own two entries.
    ASSERT_GT(d.Update(Jc("鳥", "鸟").data(), 0), 0);
    CTransferEngine reader(kJapaneseToChinese, TestSystemDicFolder());
    ASSERT_EQ(reader.OpenUserDics(d.bases), 1);
    EXPECT_EQ(reader.UserDic(0)->EntryCount(), 3u) << "the other program's entry is kept";
}

std::vector<uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(UserDicFunctionsTest, ADictionaryDamagedOnDiskIsLeftAloneAndTheUpdateRefused) {
    Dictionaries d(kJapaneseToChinese, "damaged");
    ASSERT_GT(d.Update(Jc("猫", "咪咪").data(), 0), 0);
    fs::path dic = d.bases[0];
    dic += ".DIC";
    std::vector<uint8_t> bytes = Bytes(dic);
    // Cutting three bytes off the .DIC makes it no dictionary; the update is refused, the cut file
    // is not rewritten, and the entries read before stay in use.
    bytes.resize(bytes.size() - 3);
    std::ofstream(dic, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    EXPECT_EQ(d.Update(Jc("犬", "狗").data(), 0), int32_t(UserDicResult::NotADictionary));
    EXPECT_EQ(Bytes(dic), bytes);
    EXPECT_TRUE(Holds(d.ToChinese("猫である。"), "咪咪")) << "what was read stays in use";
}

TEST(UserDicFunctionsTest, AReadOnlyDictionaryRefusesTheWriteAndStaysWhole) {
    Dictionaries d(kJapaneseToChinese, "readonly");
    ASSERT_GT(d.Update(Jc("猫", "咪咪").data(), 0), 0);
    fs::path dic = d.bases[0];
    dic += ".DIC";
    const std::vector<uint8_t> before = Bytes(dic);
    // With write permission taken from everyone the add fails, the engine keeps one entry and the
    // files stay whole; once the owner may write again the same add succeeds.
    fs::permissions(dic, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(d.Update(Jc("犬", "狗").data(), 0), int32_t(UserDicResult::WriteFailed));
    EXPECT_EQ(d.engine.UserDic(0)->EntryCount(), 1u);
    EXPECT_EQ(Bytes(dic), before);
    EXPECT_TRUE(CUserDictionary::Check(d.bases[0], kJapaneseToChinese));
    fs::permissions(dic, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_GT(d.Update(Jc("犬", "狗").data(), 0), 0);
}

// The entries of the dictionary at base as "source=target", in the order they are stored.
std::vector<std::string> Entries(const fs::path& base, TransDirection direction) {
    // A separate CUserDictionary reads the files as they are on disk; a Chinese-to-Japanese source
    // is decoded in the code page its record names at 96.
    CUserDictionary dic(direction);
    if (!dic.Open(base, Tables()))
        return {"<not a dictionary>"};
    const bool jc = direction == kJapaneseToChinese;
    std::vector<std::string> out;
    for (size_t i = 0; i < dic.EntryCount(); ++i) {
        const uint8_t* r = dic.Record(i);
        out.push_back(jc ? Utf8Of(r, 932) + "=" + Utf8Of(r + 84, 936)
                         : Utf8Of(r, int32_t(GetU32(r + 96))) + "=" + Utf8Of(r + 32, 932));
    }
    return out;
}

TEST(UserDicFunctionsTest, MergeAddsTheSourcesEntriesOnceOrLeavesTheDestinationAsItWas) {
    using Words = std::vector<std::pair<std::string, std::string>>;
    // Each case fills a destination in slot 0 and a source in slot 1, may spoil one, merges with
    // kind 1, and gives the result, the added and duplicate counts and the destination's entries
    // after.
    const struct {
        const char* name;
        Words destination, source;
        std::function<void(const fs::path& destination, const fs::path& source)> spoil;
        int32_t result;
        MergeCounts counts;
        std::vector<std::string> after;  // the destination's entries afterwards
    } cases[] = {
        {"disjoint", {{"猫", "咪咪"}}, {{"犬", "狗狗"}, {"鳥", "鸟儿"}}, nullptr, 0, {2, 0},
         {"猫=咪咪", "犬=狗狗", "鳥=鸟儿"}},
        {"overlapping", {{"猫", "咪咪"}, {"犬", "狗狗"}}, {{"犬", "狗狗"}, {"犬", "小狗"}}, nullptr, 0, {1, 1},
         {"猫=咪咪", "犬=狗狗", "犬=小狗"}},
        {"all held already", {{"猫", "咪咪"}}, {{"猫", "咪咪"}}, nullptr, 0, {0, 1}, {"猫=咪咪"}},
        {"empty source", {{"猫", "咪咪"}}, {}, nullptr, 0, {0, 0}, {"猫=咪咪"}},
        {"empty destination", {}, {{"犬", "狗狗"}}, nullptr, 0, {1, 0}, {"犬=狗狗"}},
        {"damaged source", {{"猫", "咪咪"}}, {{"犬", "狗狗"}},
         [](const fs::path&, const fs::path& source) {
             fs::path dic = source;
             dic += ".DIC";
             fs::resize_file(dic, fs::file_size(dic) - 3);
         },
         kMergeBadSource, {0, 0}, {"猫=咪咪"}},
        {"damaged destination", {{"猫", "咪咪"}}, {{"犬", "狗狗"}},
         [](const fs::path& destination, const fs::path&) {
             // Without its .DDB file the destination no longer opens, so its entries read as "<not
             // a dictionary>" though the merge leaves its files as they were.
             fs::path order = destination;
             order += ".DDB";
             fs::remove(order);
         },
         kMergeBadDestination, {0, 0}, {"<not a dictionary>"}},
        {"read-only destination", {{"猫", "咪咪"}}, {{"犬", "狗狗"}},
         [](const fs::path& destination, const fs::path&) {
             fs::path dic = destination;
             dic += ".DIC";
             fs::permissions(dic, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         kMergeNotWritten, {0, 0}, {"猫=咪咪"}},
    };
    for (const auto& c : cases) {
        Dictionaries d(kJapaneseToChinese, std::string("merge-") + c.name, 2);
        for (const auto& [source, target] : c.destination)
            ASSERT_GT(d.Update(Jc(source, target).data(), 0, 0), 0) << c.name;
        for (const auto& [source, target] : c.source)
            ASSERT_GT(d.Update(Jc(source, target).data(), 0, 1), 0) << c.name;
        if (c.spoil)
            c.spoil(d.bases[0], d.bases[1]);
        std::vector<std::vector<uint8_t>> before;
        for (const char* extension : kUserDicExtensions)
            before.push_back(Bytes(fs::path(d.bases[0]) += extension));
        // Both counts start at -9, so a count the merge leaves unset fails even where 0 is
        // expected.
        MergeCounts counts{-9, -9};
        EXPECT_EQ(MergeUserDic(d.engine, d.bases[1], d.bases[0], 1, counts), c.result) << c.name;
        EXPECT_EQ(counts.added, c.counts.added) << c.name;
        EXPECT_EQ(counts.duplicates, c.counts.duplicates) << c.name;
        EXPECT_EQ(Entries(d.bases[0], kJapaneseToChinese), c.after) << c.name;
        // A failed merge, or one adding nothing as in "all held already", must leave each
        // destination file byte for byte as it was.
        if (c.result != 0 || c.counts.added == 0) {
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(Bytes(fs::path(d.bases[0]) += kUserDicExtensions[i]), before[i])
                    << c.name << ": " << kUserDicExtensions[i] << " untouched";
        }
        // The source keeps its entries; a damaged source no longer opens, so its count is not
        // checked.
        if (c.result != kMergeBadSource) {
            EXPECT_EQ(Entries(d.bases[1], kJapaneseToChinese).size(), c.source.size()) << c.name << ": source kept";
        }
        fs::path dic = d.bases[0];
        fs::permissions(dic += ".DIC", fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST(UserDicFunctionsTest, MergeRefusals) {
    Dictionaries d(kJapaneseToChinese, "merge-refused", 1);
    const fs::path other = d.bases[0].parent_path() / "other";
    ASSERT_EQ(CUserDictionary::Create(other, kChineseToJapanese), UserDicResult::Done);
    fs::path upper = d.bases[0].parent_path() / "DIC1";
    MergeCounts counts;
    // dic1 and DIC1 name the same file, and merging a dictionary into itself is refused. Kind 2 is
    // refused before the source is judged: other, of the Chinese-to-Japanese direction, gives
    // kMergeBadSource only with kind 1.
    EXPECT_EQ(MergeUserDic(d.engine, d.bases[0], upper, 1, counts), kMergeRefused) << "the same file";
    EXPECT_EQ(MergeUserDic(d.engine, fs::path(), d.bases[0], 1, counts), kMergeRefused);
    EXPECT_EQ(MergeUserDic(d.engine, other, d.bases[0], 2, counts), kMergeRefused) << "no such kind";
    EXPECT_EQ(MergeUserDic(d.engine, other, d.bases[0], 1, counts), kMergeBadSource) << "the other direction's";
    EXPECT_EQ(MergeUserDic(d.engine, d.bases[0], other, 1, counts), kMergeBadDestination);
    EXPECT_EQ(MergeUserDic(d.engine, d.bases[0].parent_path() / "none", d.bases[0], 1, counts), kMergeBadSource);
}

TEST(UserDicFunctionsTest, MergingAnAssignedDictionaryAwayClosesItsSlotAndTheDestinationTranslates) {
    Dictionaries d(kJapaneseToChinese, "merge-assigned", 2);
    ASSERT_GT(d.Update(Jc("猫", "喵星人").data(), 0, 1), 0);
    EXPECT_TRUE(Holds(d.ToChinese("猫である。"), "喵星人"));
    MergeCounts counts;
    // Kind 0 with the source open in slot 1 merges 猫 into slot 0's dictionary and closes slot 1.
    ASSERT_EQ(MergeUserDic(d.engine, d.bases[1], d.bases[0], 0, counts), 0);
    UserDicInfo info;
    EXPECT_FALSE(GetUserDicInfo(d.engine, 1, info)) << "the source left its slot";
    ASSERT_TRUE(GetUserDicInfo(d.engine, 0, info));
    EXPECT_EQ(info.entryCount, 1);
    EXPECT_EQ(d.ReadJc("猫").size(), 1u);
    EXPECT_TRUE(Holds(d.ToChinese("猫である。"), "喵星人")) << "now from the destination";
    // Merging other files leaves the slots open.
    Dictionaries e(kJapaneseToChinese, "merge-other", 2);
    ASSERT_GT(e.Update(Jc("犬", "汪星人").data(), 0, 1), 0);
    // With kind 1 the source keeps its slot, and a lookup in slot 0 finds the merged 犬 without
    // reopening.
    ASSERT_EQ(MergeUserDic(e.engine, e.bases[1], e.bases[0], 1, counts), 0);
    EXPECT_TRUE(GetUserDicInfo(e.engine, 1, info));
    EXPECT_EQ(e.ReadJc("犬", 0).size(), 1u) << "the open destination was read again";
}

TEST(UserDicFunctionsTest, ChineseMergeTakesAWordInTheOtherScriptForTheSame) {
    Dictionaries d(kChineseToJapanese, "merge-chinese", 2);
    ASSERT_GT(d.Update(Cj("电脑", "パソコン").data(), 0, 0), 0);
    ASSERT_GT(d.Update(Cj("電腦", "パソコン", 950).data(), 0, 1), 0);
    ASSERT_GT(d.Update(Cj("電腦", "コンピュータ", 950).data(), 0, 1), 0);
    MergeCounts counts;
    // 電腦=パソコン from Big5 counts as a duplicate of 电脑=パソコン; 電腦=コンピュータ is added, kept in its own
    // script.
    ASSERT_EQ(MergeUserDic(d.engine, d.bases[1], d.bases[0], 1, counts), 0);
    EXPECT_EQ(counts.added, 1);
    EXPECT_EQ(counts.duplicates, 1);
    EXPECT_EQ(Entries(d.bases[0], kChineseToJapanese),
              (std::vector<std::string>{"电脑=パソコン", "電腦=コンピュータ"}));
}

// A write that fails half way (the last of its files cannot be made) changes neither the files
// nor what the engine holds, and the next write after it makes a sound set.
TEST(UserDicFunctionsTest, AWriteThatFailsHalfWayChangesNothing) {
    Dictionaries d(kJapaneseToChinese, "halfway");
    const int32_t cat = d.Update(Jc("猫", "咪咪").data(), 0);
    const int32_t dog = d.Update(Jc("犬", "狗").data(), 0);
    ASSERT_GT(cat, 0);
    ASSERT_GT(dog, 0);
    // A non-empty directory sits at the .DIC.new path, so that file cannot be made and each write
    // fails.
    fs::path dic = d.bases[0], blocker = d.bases[0];
    dic += ".DIC";
    blocker += ".DIC.new";
    fs::create_directories(blocker / "in-the-way");
    const std::vector<uint8_t> before = Bytes(dic);
    const std::string translated = d.ToChinese("猫と犬。");
    const struct {
        const char* name;
        JcRecord record;
        int32_t mode;
    } cases[] = {
        {"add", Jc("鳥", "鸟"), 0},
        {"modify", Jc("猫", "猫咪", "N", 6, 1, 0, cat), 1},
        {"delete", Jc("犬", "狗", "N", 6, 1, 0, dog), 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d.Update(c.record.data(), c.mode), int32_t(UserDicResult::WriteFailed)) << c.name;
        EXPECT_EQ(Bytes(dic), before) << c.name;
        EXPECT_EQ(d.engine.UserDic(0)->EntryCount(), 2u) << c.name;
        EXPECT_EQ(d.ToChinese("猫と犬。"), translated) << c.name;
    }
    // With the directory gone the same add, modify and delete succeed, leaving 猫=猫咪 and 鳥=鸟, the
    // two entries a new engine reads.
    fs::remove_all(blocker);
    for (const auto& c : cases)
        EXPECT_GT(d.Update(c.record.data(), c.mode), 0) << c.name << " once the way is free";
    EXPECT_TRUE(CUserDictionary::Check(d.bases[0], kJapaneseToChinese));
    CTransferEngine reader(kJapaneseToChinese, TestSystemDicFolder());
    ASSERT_EQ(reader.OpenUserDics(d.bases), 1);
    EXPECT_EQ(reader.UserDic(0)->EntryCount(), 2u);
    EXPECT_TRUE(Holds(TranslateUtf8(reader, "猫と鳥。", 932, 936).text, "猫咪"));
    EXPECT_TRUE(Holds(d.ToChinese("猫と犬。"), "猫咪"));
}

TEST(UserDicFunctionsTest, DictionaryFormEndings) {
    const struct {
        int32_t type;
        const char* ending;
    } cases[] = {{1, "る"}, {2, "く"}, {3, "く"}, {4, "ぐ"}, {5, "す"}, {6, "つ"}, {7, "ぬ"},
                 {8, "ぶ"}, {9, "む"}, {10, "る"}, {12, "う"}, {14, "くる"}, {15, "る"},
                 {16, "する"}, {17, "ずる"}, {18, "い"}};
    CTransferEngine& engine = TestEngine(kJapaneseToChinese);
    for (const auto& c : cases) {
        // Each ending comes back null-ended in Shift-JIS; the buffer starts as "junk" so an ending
        // not written shows.
        char ending[8] = "junk";
        EXPECT_EQ(DictionaryFormEnding(engine, c.type, 2, ending), 0) << c.type;
        EXPECT_EQ(FromCodePage(engine.Tables(), 932, ending), c.ending) << c.type;
    }
    char ending[8] = "junk";
    // An unknown type returns -1 and empties the buffer; a null buffer also returns -1.
    EXPECT_EQ(DictionaryFormEnding(engine, 99, 2, ending), -1);
    EXPECT_EQ(ending[0], 0);
    EXPECT_EQ(DictionaryFormEnding(engine, 1, 2, nullptr), -1);
}

TEST(UserDicFunctionsTest, LookupsOfNothing) {
    Dictionaries d(kJapaneseToChinese, "nothing");
    JcRecord lookup = Jc("猫", "");
    // Slot 2 was never opened, a null record asks nothing, and the open slot 0 holds no 猫: each
    // finds no entry.
    PutU32(lookup.data() + kJcSlotOffset, 2);
    EXPECT_EQ(ReadDicData(d.engine, lookup.data(), 0, 1), 0) << "an empty slot";
    EXPECT_EQ(ReadDicData(d.engine, nullptr, 0, 1), 0);
    EXPECT_TRUE(d.ReadJc("猫").empty());
}

} // namespace
