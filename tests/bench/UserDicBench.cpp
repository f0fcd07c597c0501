// User dictionaries: adding 10,000 entries one by one and looking one up among them, and the
// translation speed with three full user dictionaries beside none.
#include "BenchTiming.h"
#include "TransferEngine.h"
#include "UserDicFunctions.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
constexpr int kEntries = 10000;

// A Japanese source of three katakana (Shift-JIS 83 40 to 83 93) and a GB2312 target, both
// made from the entry's number, so that every entry is another word.
std::array<uint8_t, transfer::kJcEntrySize> Entry(int n) {
    std::array<uint8_t, transfer::kJcEntrySize> r{};
    for (int k = 0; k < 3; ++k) {
        r[size_t(2 * k)] = 0x83;
        r[size_t(2 * k + 1)] = uint8_t(0x40 + (n >> (5 * k)) % 32);
    }
    std::snprintf(reinterpret_cast<char*>(&r[84]), 42, "\xB4\xCA%05d", n);  // 词 and the number
    r[126] = 'N';
    r[136] = 6;
    r[137] = 1;
    return r;
}

fs::path Fresh(const fs::path& folder, const char* name) {
    const fs::path base = folder / name;
    for (const char* e : {".DIC", ".DDB", ".CCT", ".DB1", ".DC1"})
        fs::remove(fs::path(base.string() + e));
    return base;
}

} // namespace

int main() {
    // A folder of this run's own: two runs at once must not write the same sets.
    const fs::path folder = fs::temp_directory_path() / ("twin-userdic-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    transfer::CTransferEngine engine(kJapaneseToChinese, TWIN_SYSTEMDIC_DIR);
    std::array<fs::path, 3> bases = {Fresh(folder, "one"), Fresh(folder, "two"), Fresh(folder, "three")};
    engine.CreateUserDic(bases[0]);
    if (engine.OpenUserDics({bases[0], fs::path(), fs::path()}) != 1) {
        std::printf("user dictionaries: the system dictionary or the folder is missing\n");
        return 1;
    }
    int failed = 0;
    // The first and the last hundred apart: an add should cost the same on an empty and a full
    // dictionary.
    constexpr int kEdge = 100;
    auto add = [&](int i) { failed += transfer::UpdateUserDic(engine, bases[0], '0', Entry(i).data(), 0) < 0; };
    const double firstEach = MicrosecondsEach(kEdge, add);
    const double middleEach = MicrosecondsEach(kEntries - 2 * kEdge, [&](int i) { add(i + kEdge); });
    const double lastEach = MicrosecondsEach(kEdge, [&](int i) { add(i + kEntries - kEdge); });
    const double addEach = (firstEach * kEdge + middleEach * (kEntries - 2 * kEdge) + lastEach * kEdge) / kEntries;
    std::array<uint8_t, transfer::kJcEntrySize> lookup = Entry(kEntries / 2);
    std::memset(&lookup[84], 0, transfer::kJcEntrySize - 84);
    const double lookupEach = MicrosecondsEach(1000, [&](int) { transfer::ReadDicData(engine, lookup.data(), 0, 1); });
    std::printf("user dictionary: %d entries added one by one, %.0f us each (%.1f s in all, %d refused; the first "
                "%d %.0f us each, the last %d %.0f us each); one looked up among them in %.1f us\n",
                kEntries, addEach, addEach * kEntries / 1e6, failed, kEdge, firstEach, kEdge, lastEach, lookupEach);
    // A change and a deletion in the full dictionary; the deleted entries are added again after.
    const double changeEach = MicrosecondsEach(200, [&](int i) {
        std::array<uint8_t, transfer::kJcEntrySize> r = Entry(i);
        r[126] = 'M';  // another part of speech
        const int32_t id = i + 1;  // entries were numbered from 1 in the order they were added
        for (int k = 0; k < 4; ++k)
            r[size_t(140 + k)] = uint8_t(uint32_t(id) >> (8 * k));
        failed += transfer::UpdateUserDic(engine, bases[0], '0', r.data(), 1) < 0;
    });
    const double deleteEach = MicrosecondsEach(200, [&](int i) {
        std::array<uint8_t, transfer::kJcEntrySize> r{};
        const int32_t id = kEntries - i;
        for (int k = 0; k < 4; ++k)
            r[size_t(140 + k)] = uint8_t(uint32_t(id) >> (8 * k));
        failed += transfer::UpdateUserDic(engine, bases[0], '0', r.data(), 2) < 0;
    });
    for (int i = 0; i < 200; ++i)
        add(kEntries - 200 + i);
    std::printf("in the full dictionary: an entry changed in %.0f us, one deleted in %.0f us (%d refused)\n",
                changeEach, deleteEach, failed);

    // The other two dictionaries are copies of the first: as full, and made without the wait.
    engine.CloseUserDics();
    for (size_t slot = 1; slot < 3; ++slot)
        for (const char* e : {".DIC", ".DDB", ".CCT", ".DB1", ".DC1"})
            fs::copy_file(bases[0].string() + e, bases[slot].string() + e, fs::copy_options::overwrite_existing);
    std::ifstream in(TWIN_SAMPLE_TEXT, std::ios::binary);
    const std::string sample((std::istreambuf_iterator<char>(in)), {});
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += sample;
    const TransMode mode = {0, 932, 936, 0};
    // One engine without user dictionaries beside this one with all three, each warmed up once
    // so that neither pays for reading or indexing its dictionaries in the timed runs.
    transfer::CTransferEngine plain(kJapaneseToChinese, TWIN_SYSTEMDIC_DIR);
    engine.OpenUserDics(bases);
    auto compare = [&](const std::string& what, const std::string& source) {
        auto translate = [&](transfer::CTransferEngine& e) {
            transfer::TargetText target;
            e.Translate(mode, source, target);
        };
        translate(plain);
        translate(engine);
        // The best of many short runs, taken in turn: the machine is shared.
        double none = 1e9, three = 1e9;
        for (int round = 0; round < 60; ++round) {
            none = std::min(none, Seconds([&] { translate(plain); }));
            three = std::min(three, Seconds([&] { translate(engine); }));
        }
        std::printf("translation of %zu bytes of %s: %.1f ms without user dictionaries, %.1f ms with three of %d "
                    "entries each (%+.1f %%)\n",
                    source.size(), what.c_str(), none * 1e3, three * 1e3, kEntries, (three / none - 1) * 100);
    };
    compare("the sample", text);
    // Katakana, where the user dictionaries' words begin: every place is looked up in them.
    const std::u16string katakana =
        u"アイスクリームとコンピュータのソフトウェアをインストールした。カスタマーサポートにメールでアクセスする。"
        u"ケーキとコーヒーをオーダーしたが、サイズがオーバーだった。\r\n";
    std::string loanwords;
    const transfer::CCodePage* shiftJis = engine.Tables().Page(transfer::kShiftJis);
    for (int i = 0; i < 240; ++i)
        for (char16_t c : katakana) {
            char bytes[4];
            loanwords.append(bytes, size_t(shiftJis->EncodeTo(c, bytes) - bytes));
        }
    compare("loanwords", loanwords);
    engine.CloseUserDics();
    fs::remove_all(folder);
    return 0;
}
