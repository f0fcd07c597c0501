// The engines as the tests use them.
#include "EngineFixture.h"

#if defined(_WIN32)
#include <windows.h>
#endif

#include <functional>
#include <map>
#include <memory>

// Finds the SYSTEMDIC folder beside the running executable rather than the working folder, so
// tests find their dictionaries wherever they are started from; the non-Windows branch relies on
// /proc/self/exe.
std::filesystem::path TestSystemDicFolder() {
#if defined(_WIN32)
    wchar_t name[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, name, MAX_PATH);
    return std::filesystem::path(std::wstring(name, n)).parent_path() / "SYSTEMDIC";
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "SYSTEMDIC";
#endif
}

// Keeps one engine per direction for the whole process, built and loaded on first request, so
// every test of a direction shares a single dictionary load.
transfer::CTransferEngine& TestEngine(TransDirection direction) {
    static std::map<int, std::unique_ptr<transfer::CTransferEngine>> engines;
    auto& engine = engines[direction];
    if (!engine) {
        engine = std::make_unique<transfer::CTransferEngine>(direction, TestSystemDicFolder());
        engine->EnsureLoaded();
    }
    return *engine;
}

Translation TranslateUtf8(transfer::CTransferEngine& engine, const std::string& utf8,
                          int32_t sourceCodePage, int32_t targetCodePage, int32_t mode) {
    const transfer::CCharacterTables& tables = engine.Tables();
    // Output for kHanvellSimplified is decoded with the tables of page 932; any other target is
    // decoded with its own page.
    const int32_t readBack = targetCodePage == transfer::kHanvellSimplified ? 932 : targetCodePage;
    transfer::TargetText target;
    // A source page of 0 still reaches the engine as 0 in the mode, but the text is encoded with
    // page 936 tables. The result carries the decoded text together with the engine's word
    // records.
    engine.Translate(TransMode{mode, sourceCodePage, targetCodePage, 1},
                     ToCodePage(tables, sourceCodePage == 0 ? 936 : sourceCodePage, utf8), target);
    return {FromCodePage(tables, readBack, target.bytes), target.records};
}

std::filesystem::path ScratchFolder(const std::string& name) {
    // Worktrees of the project share the machine's temporary folder; each gets its own folders.
    const size_t buildTree = std::hash<std::string>{}(std::filesystem::current_path().string());
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("twin-engines-" + std::to_string(buildTree) + "-" + name);
    // Each call empties the folder first, so a test that reuses a name loses whatever an earlier
    // call left there.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
