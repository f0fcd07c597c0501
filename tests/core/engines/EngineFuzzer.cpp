// Fuzz target: any bytes, in any direction, mode and code page, are translated or refused
// without writing past the output or the word records the caller gave, and every record
// points inside the source and the translation.
#include "TransferEngine.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Filler written past every capacity handed to the engine; any other byte found there afterwards
// means the engine wrote beyond what it was told it had.
constexpr char kGuard = '\x5A';

// Aborts instead of throwing, so the fuzzer records a failed check as a crash.
void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Slot 0 holds the Japanese-to-Chinese engine and slot 1 any other direction; each is loaded once,
// and a failed load aborts the run.
transfer::CTransferEngine& Engine(TransDirection direction) {
    static std::unique_ptr<transfer::CTransferEngine> engines[2];
    auto& engine = engines[direction == kJapaneseToChinese ? 0 : 1];
    if (!engine) {
        const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "SYSTEMDIC";
        engine = std::make_unique<transfer::CTransferEngine>(direction, folder);
        Require(engine->EnsureLoaded());
    }
    return *engine;
}

// Counts UTF-16 units decoded up to the first NUL, because records are checked against character
// positions, not byte offsets.
size_t CountCharacters(const transfer::CCharacterTables& tables, int32_t codePage, const char* text) {
    return tables.Page(codePage)->Decode(text).text.size();
}

struct Pages {
    TransDirection direction;
    int32_t source, target;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    // The first bytes choose the exchange; the rest is the text.
    static const Pages kPages[] = {{kJapaneseToChinese, 932, 936}, {kJapaneseToChinese, 932, 950},
                                   {kJapaneseToChinese, 932, 10932}, {kChineseToJapanese, 936, 932},
                                   {kChineseToJapanese, 950, 932}, {kChineseToJapanese, 0, 932}};
    // The first byte chooses both exchange and mode: 13 gives 13 % 6 = 1 (932 to 950) and 13 / 6 %
    // 3 = 2, mode 2.
    const Pages& p = kPages[data[0] % 6];
    const int32_t mode = data[0] / 6 % 3;
    // Output capacity runs from 0 to 2040 in steps of 8, and record capacity from 0 to 63.
    const int32_t capacity = data[1] * 8;
    const int32_t recordCapacity = data[2] % 64;
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    transfer::CTransferEngine& engine = Engine(p.direction);
    // Only the capacities are passed to the engine; the 16 extra bytes and 4 extra records exist
    // to catch writes past them.
    std::vector<char> output(size_t(capacity) + 16, kGuard);
    std::vector<WordRecord> records(size_t(recordCapacity) + 4);
    std::memset(records.data(), kGuard, records.size() * sizeof(WordRecord));
    int32_t outputSize = capacity, count = recordCapacity;
    const int32_t result = engine.Transfer(TransMode{mode, p.source, p.target, 1}, text.c_str(), output.data(),
                                           &outputSize, records.data(), &count);
    for (size_t i = size_t(capacity); i < output.size(); ++i)
        Require(output[i] == kGuard);
    for (size_t i = size_t(recordCapacity) * sizeof(WordRecord); i < records.size() * sizeof(WordRecord); ++i)
        Require(reinterpret_cast<const char*>(records.data())[i] == kGuard);
    // A refused input, or any mode 2 run, is checked only for overruns; terminator and record
    // bounds are checked for modes 0 and 1.
    if (result != 0 || mode == 2)
        return 0;
    // A NUL inside the capacity shows the output was terminated within the space given.
    Require(std::memchr(output.data(), 0, size_t(capacity)) != nullptr);
    const int32_t targetPage = p.target == 10932 ? 932 : p.target;
    // Chinese sources other than 950, including page 0, are decoded as 936, the same choice the
    // fixture makes.
    const int32_t sourcePage = p.direction == kJapaneseToChinese ? 932 : (p.source == 950 ? 950 : 936);
    const size_t sourceLength = CountCharacters(engine.Tables(), sourcePage, text.c_str());
    const size_t targetLength = CountCharacters(engine.Tables(), targetPage, output.data());
    // The reported count may exceed the capacity, so only records that were actually within the
    // buffer are checked.
    for (int32_t i = 0; i < count && i < recordCapacity; ++i) {
        const WordRecord& r = records[size_t(i)];
        Require(r.m_nSourceStart >= 0 && r.m_nSourceLength >= 0 &&
                size_t(r.m_nSourceStart) + size_t(r.m_nSourceLength) <= sourceLength);
        Require(r.m_nTargetStart >= 0 && r.m_nTargetLength >= 0 &&
                size_t(r.m_nTargetStart) + size_t(r.m_nTargetLength) <= targetLength);
    }
    return 0;
}
