// The DDE server through which other programs poke text to a running editor and fetch the
// translation (service "wXB/JC" with the instance's number, topic "Translate", item "TEXT_DATA").
#pragma once

#include "ServiceRequests.h"

#include <windows.h>
#include <ddeml.h>

#include <functional>
#include <string>

class CTranslationService {
public:
    // Pokes larger than this are refused: no request of another program is that long, and the
    // engine would hold the editor for minutes.
    static constexpr DWORD kMaxPokeBytes = 1 << 20;

    using Log = std::function<void(const std::string& line)>;

    // One service per process; the DDE callback has no place for a pointer of its own.
    static CTranslationService& Instance();

    // False (logged) when DDE cannot be started; the editor then runs without the service.
    bool Start(const std::string& serviceName, CServiceRequests* requests, Log log);
    void Stop();
    // Tells advise links that the reply changed.
    void PostAdvise();
    bool Running() const { return m_instance != 0; }

private:
    static HDDEDATA CALLBACK Callback(UINT type, UINT format, HCONV conversation, HSZ first, HSZ second,
                                      HDDEDATA data, ULONG_PTR, ULONG_PTR);
    HDDEDATA OnTransaction(UINT type, HCONV conversation, HSZ first, HSZ second, HDDEDATA data);
    HDDEDATA OnPoke(HCONV conversation, HSZ topic, HSZ item, HDDEDATA data);
    HDDEDATA ReplyData(HCONV conversation);
    std::string StringOf(HSZ handle) const;

    DWORD m_instance = 0;
    HSZ m_service = nullptr;
    HSZ m_topic = nullptr;
    HSZ m_item = nullptr;
    std::string m_serviceName;
    bool m_advise = false;
    CServiceRequests* m_requests = nullptr;
    Log m_log;
};
