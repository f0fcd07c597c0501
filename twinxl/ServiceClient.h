// A client of a running editor's translation service: one DDE conversation on topic "Translate"
// and item "TEXT_DATA", with synchronous pokes and requests.
#pragma once

#include <windows.h>
#include <ddeml.h>

#include <optional>
#include <string>

// The service name of the editor numbered n: "wXB/JC", then n when it is not 0.
std::string EditorServiceName(int serviceNumber);

class CServiceClient {
public:
    CServiceClient();
    ~CServiceClient();
    CServiceClient(const CServiceClient&) = delete;
    CServiceClient& operator=(const CServiceClient&) = delete;

    bool Connect(const std::string& serviceName);
    void Disconnect();
    bool Connected() const { return m_conversation != nullptr; }

    // Pokes the bytes as they are (a terminator is the caller's); false when not acknowledged.
    bool Poke(const std::string& bytes, DWORD timeoutMs = 60000);
    // The reply up to its first zero byte; nothing when the service gives none.
    std::optional<std::string> Request(DWORD timeoutMs = 60000);
    // A poke that does not wait for its acknowledgement.
    bool PokeWithoutWaiting(const std::string& bytes);
    UINT LastError() const;

private:
    static HDDEDATA CALLBACK Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

    DWORD m_instance = 0;
    HCONV m_conversation = nullptr;
    HSZ m_topic = nullptr;
    HSZ m_item = nullptr;
};
