// An editor started with a service number, and what the service's tests do with it.
#include "ServiceEditor.h"

#include "EngineConfig.h"
#include "EngineExchange.h"
#include "JAZHXL.h"
#include "ServiceTexts.h"
#include "TopWindows.h"
#include "ZHJAXL.h"

#include <cstdio>

// Compared with whole replies, so a reply must match these exact bytes to count as busy.
const char kBusy[] = "\x1b\x1b\x1b" "busy" "\x1b\x1b\x1b";

// m_number is declared before m_process, so it is set before the editor starts. After the frame
// appears, connecting is retried every 25 ms. The 401st failure, about ten seconds later, clears
// m_frame, which both ends the loop and makes Ready false.
ServiceEditor::ServiceEditor(int serviceNumber, const std::wstring& switches)
    : m_number(serviceNumber), m_process(L"/DDE=" + std::to_wstring(serviceNumber) + L" " + switches) {
    m_frame = WaitForTopWindow(L"Twintext(" + std::to_wstring(serviceNumber) + L")", 30000, m_process.ProcessId());
    // The service starts after the window is shown.
    CServiceClient probe;
    for (int i = 0; m_frame && !probe.Connect(ServiceName()); ++i) {
        if (i == 400)
            m_frame = nullptr;
        ::Sleep(25);
    }
}

ServiceEditor::~ServiceEditor() { Close(); }

// WM_CLOSE is posted only to a window that still exists. The result is the exit code, or
// STILL_ACTIVE after 30 s, in which case RunningEditor's destructor kills the process.
DWORD ServiceEditor::Close() {
    if (m_frame && ::IsWindow(m_frame))
        ::PostMessageW(m_frame, WM_CLOSE, 0, 0);
    return m_process.WaitForExit(30000);
}

// Keeping the trailing backslash gives the bin folder; service 71 yields ...\bin\TERGET71.TMP.
std::wstring ServiceEditor::ResultFile() const {
    std::wstring path = EditorPath();
    path.resize(path.find_last_of(L'\\') + 1);
    return path + L"TERGET" + std::to_wstring(m_number) + L".TMP";
}

// True only if the frame processed the message within 10 s; SMTO_ABORTIFHUNG gives up early on a
// hung window.
bool ServiceEditor::Answers() const {
    DWORD_PTR answer = 0;
    return ::SendMessageTimeoutW(m_frame, 0x040C, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer) != 0;
}

// Appending '\0' to a std::string keeps the zero as a real byte of the poke.
std::optional<std::string> TranslateThrough(CServiceClient& client, const std::string& text) {
    std::string poked = text + '\0';
    if (!client.Poke(poked))
        return std::nullopt;
    // A request waits out the editor's idle time first, then a refusal for another's request.
    const DWORD start = ::GetTickCount();
    DWORD lastPoke = start;
    // A failed request is retried the same way as a busy reply, for up to 60 s in all. The first
    // 50 tries sleep 1 ms and later ones 20 ms. A poke refused while another client's request was
    // running is repeated after at least a second.
    for (int i = 0; ::GetTickCount() - start < 60000; ++i) {
        std::optional<std::string> reply = client.Request();
        if (reply && *reply != kBusy)
            return reply;
        ::Sleep(i < 50 ? 1 : 20);
        if (::GetTickCount() - lastPoke >= 1000) {
            client.Poke(poked);
            lastPoke = ::GetTickCount();
        }
    }
    return std::nullopt;
}

namespace {

class CSilentAlerts : public CEngineAlerts {
public:
    void OnOutOfMemory(const char*) override {}
};

} // namespace

// Any direction other than kJapaneseToChinese is taken as Chinese to Japanese. The engine's global
// configuration is set from default EngineSettings before each engine is built. chineseSourceCode
// is used only in the Chinese-to-Japanese case.
std::string EnginesOwnTranslation(int direction, const std::string& text, int32_t chineseSourceCode) {
    CSilentAlerts alerts;
    EngineSettings settings;
    if (direction == kJapaneseToChinese) {
        Set_JCTrans_Configure(BuildTransConfig(kJapaneseToChinese, settings));
        CEngineExchange engine(kJapaneseToChinese, JC_Transfer, Japanese_Chinese_Kanzi_Process, alerts);
        return engine.Translate({1, 932, 10932, 0}, text.c_str()).text;
    }
    Set_CJTrans_Configure(BuildTransConfig(kChineseToJapanese, settings));
    CEngineExchange engine(kChineseToJapanese, CJ_Transfer, Chinese_Japanese_Kanzi_Process, alerts);
    return engine.Translate({1, chineseSourceCode, 932, 0}, text.c_str()).text;
}

// Returns a marker instead of an empty string, so a file that was never written differs from an
// empty one. The file is read in 4 KB blocks until fread yields nothing.
std::string ReadFileBytes(const std::wstring& path) {
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file)
        return "<missing>";
    char block[4096];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, n);
    std::fclose(file);
    return bytes;
}

// A file that cannot be created is skipped silently.
void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// GetTempPathW's folder ends with a backslash, so the name is appended directly.
std::wstring TempPath(const std::wstring& name) {
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

TwinxlRun RunTwinxl(const std::wstring& twinxlPath, const std::wstring& arguments, const std::string& input) {
    TwinxlRun run;
    // Files of their own for each run: Wine's console host of an ended run may still hold the
    // last run's error file a moment, so it can be neither deleted nor created again yet.
    static int runs = 0;
    // Process 1234's second run uses twinxl-in-1234-2.txt and matching out and err names.
    const std::wstring suffix = std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++runs) + L".txt";
    const std::wstring in = TempPath(L"twinxl-in-" + suffix), out = TempPath(L"twinxl-out-" + suffix),
                       err = TempPath(L"twinxl-err-" + suffix);
    WriteFileBytes(in, input);
    ::DeleteFileW(out.c_str());
    // The handle is inheritable and serves as both the child's output and its error stream, with
    // handle inheritance enabled on CreateProcessW.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE errors = ::CreateFileW(err.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW si = {sizeof si};
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = errors;
    si.hStdError = errors;
    std::wstring commandLine = L"\"" + twinxlPath + L"\" " + arguments + L" /OUT=\"" + out + L"\" \"" + in + L"\"";
    PROCESS_INFORMATION process = {};
    if (::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &si,
                         &process)) {
        // twinxl's connect asks every top-level window, this program's DDE windows among them.
        const DWORD start = ::GetTickCount();
        // Dispatches this thread's messages in 100 ms slices while waiting, for up to 120 s.
        // Without that, twinxl's connect would wait on this thread's windows.
        while (::MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 100, QS_ALLINPUT) != WAIT_OBJECT_0 &&
               ::GetTickCount() - start < 120000) {
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageW(&msg);
        }
        // A run that is still going is killed, and its exitCode stays STILL_ACTIVE, the same as
        // when the process could not be started.
        if (::WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            ::GetExitCodeProcess(process.hProcess, &run.exitCode);
        else
            ::TerminateProcess(process.hProcess, 99);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::CloseHandle(errors);
    // Read only after the error handle is closed, then all three files are deleted.
    run.output = ReadFileBytes(out);
    run.errors = ReadFileBytes(err);
    ::DeleteFileW(in.c_str());
    ::DeleteFileW(out.c_str());
    ::DeleteFileW(err.c_str());
    return run;
}
