// What both engine DLLs share on Windows.
#include "EngineModule.h"

#include <cstring>

#include <windows.h>

#include <memory>
#include <string>

namespace {

// Asks Windows for the module holding this function's own address, so the folder is the DLL's
// rather than the host program's. The module's reference count is left unchanged.
std::filesystem::path ModuleFolder() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ModuleFolder), &module);
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        // A cut-short name comes back with n equal to the buffer size, so the buffer doubles, 260
        // to 520 and on, until n falls below it. A result of 0 is a failure and gives an empty
        // path.
        const DWORD n = GetModuleFileNameW(module, name.data(), DWORD(name.size()));
        if (n == 0)
            return std::filesystem::path();
        if (n < name.size()) {
            name.resize(n);
            break;
        }
        name.resize(name.size() * 2);
    }
    return std::filesystem::path(name).parent_path();
}

} // namespace

// The engine is built on the first call only, with that call's direction and folder; later
// directions are not read.
transfer::CTransferEngine& ModuleEngine(TransDirection direction) {
    // One engine per DLL; each DLL asks for its own direction only.
    static transfer::CTransferEngine engine(direction, ModuleFolder() / "SYSTEMDIC");
    return engine;
}

std::filesystem::path PathFromAnsi(const char* text) {
    if (!text || !*text)
        return std::filesystem::path();
    // With length -1 the count includes the terminator, so n of 1 is an empty text and 0 a failed
    // conversion.
    const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 1)
        return std::filesystem::path();
    std::wstring wide(size_t(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
    // Drops the terminator that the conversion wrote.
    wide.resize(size_t(n) - 1);
    return std::filesystem::path(wide);
}

std::array<std::filesystem::path, 3> PathsFromAnsi(const char* a, const char* b, const char* c) {
    return {PathFromAnsi(a), PathFromAnsi(b), PathFromAnsi(c)};
}

int32_t CreatedResult(transfer::UserDicResult result) {
    // A dictionary already there counts as success, like a newly made one.
    return result == transfer::UserDicResult::Done || result == transfer::UserDicResult::Exists
               ? 0
               : int32_t(result);
}

int32_t OpenedResult(transfer::CTransferEngine& engine,
                     const std::array<std::filesystem::path, 3>& userDics) {
    int32_t named = 0;
    for (const std::filesystem::path& p : userDics)
        named += !p.empty();
    // Empty paths are not counted: with two named and one opened, the answer is -1.
    return engine.OpenUserDics(userDics) == named ? 0 : -1;
}

int32_t ConfiguredResult(transfer::CTransferEngine& engine, const TransConfig& config) {
    // The paths are read only once the record is known to hold them whole.
    const bool whole = std::memchr(config.m_szUserDic1, 0, kUserDicPathSize) &&
                       std::memchr(config.m_szUserDic2, 0, kUserDicPathSize) &&
                       std::memchr(config.m_szUserDic3, 0, kUserDicPathSize);
    if (!whole)
        return 0;
    return engine.Configure(config, PathsFromAnsi(config.m_szUserDic1, config.m_szUserDic2, config.m_szUserDic3))
               ? 1
               : 0;
}

bool AnsiFromPath(const std::filesystem::path& path, char* out, size_t size) {
    if (!out || size == 0)
        return false;
    out[0] = '\0';
    const std::wstring wide = path.wstring();
    if (wide.empty())
        return true;
    BOOL lossy = FALSE;
    // With -1 the terminator is converted too, and n is 0 when out is too small. The lossy flag
    // marks a character with no ANSI form, and such a path is refused rather than handed back
    // altered.
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, out, int(size), nullptr, &lossy);
    if (n <= 0 || lossy) {
        out[0] = '\0';
        return false;
    }
    return true;
}

int32_t UserDicInfoResult(transfer::CTransferEngine& engine, int32_t* slotAndIdentifier, char* dicName,
                          int32_t* entryCount) {
    // The outputs are emptied first, so a failed call leaves no stale name or count.
    if (dicName)
        dicName[0] = '\0';
    if (entryCount)
        *entryCount = 0;
    if (!slotAndIdentifier || !dicName || !entryCount)
        return -1;
    // The low byte holds a digit character: '1' gives slot 1. The identifier replaces that byte
    // while the upper bytes are kept.
    const int slot = (*slotAndIdentifier & 0xFF) - '0';
    transfer::UserDicInfo info;
    if (slot < 0 || slot > 2 || !transfer::GetUserDicInfo(engine, size_t(slot), info) ||
        !AnsiFromPath(info.base, dicName, kUserDicPathSize))
        return -1;
    *slotAndIdentifier = (*slotAndIdentifier & ~0xFF) | info.identifier;
    *entryCount = info.entryCount;
    return 0;
}

int32_t MergedResult(transfer::CTransferEngine& engine, const void* parameters, void* report) {
    if (!parameters)
        return transfer::kMergeRefused;
    UserDicMergeParameters merge;
    // Copied byte for byte, so the caller's buffer needs no particular alignment.
    std::memcpy(&merge, parameters, sizeof merge);
    if (!std::memchr(merge.m_szSource, 0, kUserDicPathSize) ||
        !std::memchr(merge.m_szDestination, 0, kUserDicPathSize))
        return transfer::kMergeRefused;
    transfer::MergeCounts counts;
    const int32_t result = transfer::MergeUserDic(engine, PathFromAnsi(merge.m_szSource),
                                                  PathFromAnsi(merge.m_szDestination), merge.m_nKind, counts);
    if (report) {
        const UserDicMergeReport out{counts.added, counts.duplicates};
        std::memcpy(report, &out, sizeof out);
    }
    return result;
}
