// An editor started with a service number for the service's tests, the client's loop that
// waits out the busy reply, twinxl runs and the engines' own translations to compare with.
#pragma once

#include "RunningEditor.h"
#include "ServiceClient.h"

#include <optional>
#include <string>

class ServiceEditor {
public:
    // Started as "/DDE=" n followed by the switches.
    ServiceEditor(int serviceNumber, const std::wstring& switches);
    ~ServiceEditor();

    bool Ready() const { return m_frame != nullptr; }
    HWND Frame() const { return m_frame; }
    RunningEditor& Process() { return m_process; }
    std::string ServiceName() const { return EditorServiceName(m_number); }
    // TERGET n ".TMP" in the installation folder.
    std::wstring ResultFile() const;
    // The editor still takes window messages.
    bool Answers() const;
    DWORD Close();

private:
    int m_number;
    RunningEditor m_process;
    HWND m_frame = nullptr;
};

extern const char kBusy[];

// Pokes the text with its terminator and requests until the reply is not the busy one, poking
// again now and then (the busy reply also answers a poke refused for another's request).
std::optional<std::string> TranslateThrough(CServiceClient& client, const std::string& text);

// The engine of the direction called in this process, as the editor calls it for other programs.
std::string EnginesOwnTranslation(int direction, const std::string& text, int32_t chineseSourceCode = 0);

std::string ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
std::wstring TempPath(const std::wstring& name);

struct TwinxlRun {
    DWORD exitCode = STILL_ACTIVE;
    std::string output;  // the /OUT file
    std::string errors;  // standard error
};
// Runs twinxl.exe of the installation with the arguments, the input file and an /OUT file.
TwinxlRun RunTwinxl(const std::wstring& twinxlPath, const std::wstring& arguments, const std::string& input);
