// A client of a running editor's translation service.
#include "ServiceClient.h"
#include <dde.h>

std::string EditorServiceName(int serviceNumber) {
    return serviceNumber == 0 ? "wXB/JC" : "wXB/JC" + std::to_string(serviceNumber);
}

CServiceClient::CServiceClient() {
    // A failed initialization leaves m_instance at 0. Connect, the destructor and LastError test
    // for that, so the object stays usable but never connects.
    if (::DdeInitializeA(&m_instance, Callback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
        m_instance = 0;
        return;
    }
    // The topic and item handles are created once and reused by every conversation and transaction
    // of this instance.
    m_topic = ::DdeCreateStringHandleA(m_instance, "Translate", CP_WINANSI);
    m_item = ::DdeCreateStringHandleA(m_instance, "TEXT_DATA", CP_WINANSI);
}

CServiceClient::~CServiceClient() {
    // The conversation is ended before the string handles and the instance it belongs to are
    // released.
    Disconnect();
    if (!m_instance)
        return;
    for (HSZ handle : {m_topic, m_item})
        if (handle)
            ::DdeFreeStringHandle(m_instance, handle);
    ::DdeUninitialize(m_instance);
}

bool CServiceClient::Connect(const std::string& serviceName) {
    // Any earlier conversation is dropped first, so the client holds at most one conversation.
    Disconnect();
    if (!m_instance)
        return false;
    HSZ service = ::DdeCreateStringHandleA(m_instance, serviceName.c_str(), CP_WINANSI);
    // The service handle is needed only to open the conversation and is freed right after. A
    // failed connect leaves m_conversation null, so Connected() reports false.
    m_conversation = ::DdeConnect(m_instance, service, m_topic, nullptr);
    if (service)
        ::DdeFreeStringHandle(m_instance, service);
    return m_conversation != nullptr;
}

void CServiceClient::Disconnect() {
    if (m_conversation)
        ::DdeDisconnect(m_conversation);
    // Resetting to null makes repeated calls, including the one from the destructor, harmless.
    m_conversation = nullptr;
}

namespace {

// Wine's server follows the data of a request with an acknowledgement; left in the queue, it
// would end the next poke before the editor has seen it. DDE's own windows take them here; after
// a request the acknowledgement is waited for a little, as it may still be on its way.
void DropLateAnswers(DWORD waitForAckMs = 0) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, WM_DDE_FIRST, WM_DDE_LAST, PM_REMOVE)) {
            // Once an acknowledgement has been taken, waitForAckMs becomes 0, so the loop returns
            // as soon as the queue is drained.
            if (msg.message == WM_DDE_ACK)
                waitForAckMs = 0;
            ::DispatchMessageW(&msg);
        }
        // Unsigned subtraction keeps the elapsed time right even when GetTickCount wraps around.
        // With the default wait of 0, the queue is drained once and the function returns.
        const DWORD waited = ::GetTickCount() - start;
        if (waited >= waitForAckMs)
            return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, waitForAckMs - waited, QS_POSTMESSAGE);
    }
}

} // namespace

bool CServiceClient::Poke(const std::string& bytes, DWORD timeoutMs) {
    if (!m_conversation)
        return false;
    // Leftover answers are drained before the transaction, so a stale acknowledgement cannot
    // complete this poke.
    DropLateAnswers();
    DWORD result = 0;
    HDDEDATA done = ::DdeClientTransaction(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                           DWORD(bytes.size()), m_conversation, m_item, CF_TEXT, XTYP_POKE,
                                           timeoutMs, &result);
    // Both the transaction and a positive acknowledgement are needed. A busy or negative
    // acknowledgement from the server therefore gives false.
    return done != nullptr && (result & DDE_FACK) != 0;
}

bool CServiceClient::PokeWithoutWaiting(const std::string& bytes) {
    if (!m_conversation)
        return false;
    DWORD id = 0;
    // With TIMEOUT_ASYNC the call returns at once. True only means the poke was started, and its
    // acknowledgement arrives later as a message, which DropLateAnswers takes before the next poke
    // or request.
    return ::DdeClientTransaction(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), DWORD(bytes.size()),
                                  m_conversation, m_item, CF_TEXT, XTYP_POKE, TIMEOUT_ASYNC, &id) != nullptr;
}

std::optional<std::string> CServiceClient::Request(DWORD timeoutMs) {
    if (!m_conversation)
        return std::nullopt;
    DropLateAnswers();
    HDDEDATA data = ::DdeClientTransaction(nullptr, 0, m_conversation, m_item, CF_TEXT, XTYP_REQUEST, timeoutMs,
                                           nullptr);
    if (!data)
        return std::nullopt;
    // The first DdeGetData call, with no buffer, returns the data's size. The second copies that
    // many bytes.
    std::string bytes(::DdeGetData(data, nullptr, 0, 0), '\0');
    if (!bytes.empty())
        ::DdeGetData(data, reinterpret_cast<BYTE*>(&bytes[0]), DWORD(bytes.size()), 0);
    ::DdeFreeDataHandle(data);
    DropLateAnswers(20);
    // For example, the 4 bytes "abc\0" become "abc".
    bytes.resize(std::char_traits<char>::length(bytes.c_str()));
    return bytes;
}

// When initialization failed there is no instance to ask, so DMLERR_DLL_NOT_INITIALIZED is
// reported.
UINT CServiceClient::LastError() const { return m_instance ? ::DdeGetLastError(m_instance) : DMLERR_DLL_NOT_INITIALIZED; }
