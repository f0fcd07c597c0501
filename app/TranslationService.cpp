// The DDE server of the translation service.
#include "TranslationService.h"

#include <cstdio>
#include <new>

namespace {

// The topic a client must name, compared exactly.
const char kTopic[] = "Translate";
// The item that pokes and replies must use.
const char kItem[] = "TEXT_DATA";

} // namespace

// The DDE callback is a plain function and reaches the service through this single instance.
CTranslationService& CTranslationService::Instance() {
    static CTranslationService service;
    return service;
}

bool CTranslationService::Start(const std::string& serviceName, CServiceRequests* requests, Log log) {
    m_requests = requests;
    m_log = std::move(log);
    m_serviceName = serviceName;
    DWORD instance = 0;
    // The filters hold back connects until the name is registered, fail every execute, and skip
    // connect confirmations and registration notices.
    const DWORD filters = APPCMD_FILTERINITS | CBF_FAIL_EXECUTES | CBF_SKIP_CONNECT_CONFIRMS |
                          CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS;
    if (::DdeInitializeA(&instance, Callback, filters, 0) != DMLERR_NO_ERROR) {
        ::MessageBeep(MB_ICONHAND);
        m_log("DDEML DdeInitialize Error!!");
        return false;
    }
    m_instance = instance;
    // Failures of the names leave a service nobody reaches; DDE keeps the error for the asking.
    m_service = ::DdeCreateStringHandleA(m_instance, serviceName.c_str(), CP_WINANSI);
    m_topic = ::DdeCreateStringHandleA(m_instance, kTopic, CP_WINANSI);
    m_item = ::DdeCreateStringHandleA(m_instance, kItem, CP_WINANSI);
    if (!m_service || !::DdeNameService(m_instance, m_service, nullptr, DNS_REGISTER))
        ::DdeGetLastError(m_instance);
    // True whenever DDE initialized, even when the names failed.
    return true;
}

// Unregisters the name, frees the three handles and uninitializes. Because m_instance then becomes
// 0, a second call returns at once.
void CTranslationService::Stop() {
    if (!m_instance)
        return;
    ::DdeNameService(m_instance, m_service, nullptr, DNS_UNREGISTER);
    for (HSZ* handle : {&m_service, &m_topic, &m_item}) {
        if (*handle)
            ::DdeFreeStringHandle(m_instance, *handle);
        *handle = nullptr;
    }
    ::DdeUninitialize(m_instance);
    m_instance = 0;
    m_advise = false;
    m_requests = nullptr;
}

// Does nothing until a client has started an advise loop. The error code is logged as four hex
// digits.
void CTranslationService::PostAdvise() {
    if (!m_instance || !m_advise)
        return;
    if (!::DdePostAdvise(m_instance, m_topic, m_item)) {
        ::MessageBeep(MB_ICONHAND);
        char line[64];
        std::snprintf(line, sizeof line, "DDEML DdePostAdvise() Error!!:%04x", ::DdeGetLastError(m_instance));
        m_log(line);
    }
}

// Returns the handle's text. A returned length of 256 or more gives an empty string.
std::string CTranslationService::StringOf(HSZ handle) const {
    if (!handle)
        return std::string();
    char text[256] = {};
    DWORD length = ::DdeQueryStringA(m_instance, handle, text, sizeof text, CP_WINANSI);
    return std::string(text, length < sizeof text ? length : 0);
}

HDDEDATA CALLBACK CTranslationService::Callback(UINT type, UINT, HCONV conversation, HSZ first, HSZ second,
                                                HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    // No exception leaves for the system's DDE code; a failed transaction is not processed.
    try {
        // Every DDE transaction goes to the single instance.
        return Instance().OnTransaction(type, conversation, first, second, data);
    } catch (...) {
        return nullptr;
    }
}

HDDEDATA CTranslationService::OnTransaction(UINT type, HCONV conversation, HSZ first, HSZ second,
                                            HDDEDATA data) {
    // After Stop, every transaction is refused.
    if (!m_instance)
        return nullptr;
    switch (type) {
    case XTYP_CONNECT:
        // Names compared exactly: DDE's own comparison ignores case.
        return reinterpret_cast<HDDEDATA>(
            static_cast<ULONG_PTR>(StringOf(second) == m_serviceName && StringOf(first) == kTopic));
    // Offers the one service and topic pair, followed by the null pair that ends the list.
    case XTYP_WILDCONNECT: {
        HSZPAIR pairs[2] = {{m_service, m_topic}, {nullptr, nullptr}};
        return ::DdeCreateDataHandle(m_instance, reinterpret_cast<BYTE*>(pairs), sizeof pairs, 0, nullptr,
                                     CF_TEXT, 0);
    }
    case XTYP_POKE:
        return OnPoke(conversation, first, second, data);
    case XTYP_ADVSTART:
        // Stays on after XTYP_ADVSTOP, and only Stop clears it.
        m_advise = true;
        return reinterpret_cast<HDDEDATA>(TRUE);
    case XTYP_ADVSTOP:
        return reinterpret_cast<HDDEDATA>(1);
    case XTYP_REQUEST:
    case XTYP_ADVREQ:
        // Requests and advise updates both get the conversation's current reply.
        return ReplyData(conversation);
    case XTYP_DISCONNECT:
        // Tells the requests handler that the conversation has ended, so it can forget it.
        if (m_requests)
            m_requests->OnDisconnect(reinterpret_cast<CServiceRequests::Conversation>(conversation));
        return nullptr;
    default:
        return nullptr;
    }
}

// Refuses data without a handler, data sent under another topic or item, and oversize data. It
// acknowledges once the handler has the text.
HDDEDATA CTranslationService::OnPoke(HCONV conversation, HSZ topic, HSZ item, HDDEDATA data) {
    if (!m_requests || !data || StringOf(topic) != kTopic || StringOf(item) != kItem)
        return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    // With a null buffer, DdeGetData gives the data's size.
    const DWORD size = ::DdeGetData(data, nullptr, 0, 0);
    if (size > kMaxPokeBytes) {
        m_log("DDEML poke too large");
        return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    }
    std::string text;
    try {
        // Room for a terminator that the client may not have sent.
        text.assign(size_t(size) + 32, '\0');
    } catch (const std::bad_alloc&) {
        ::MessageBeep(MB_ICONHAND);
        m_log("DDEML GlobalAlloc Error!!");
        return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    }
    // A short read refuses the poke.
    if (::DdeGetData(data, reinterpret_cast<BYTE*>(&text[0]), size, 0) < size)
        return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    // The text is cut at its first NUL, so a sent terminator and anything after it are dropped.
    // Unterminated data stops at the zero padding.
    text.resize(std::char_traits<char>::length(text.c_str()));
    m_requests->OnPoke(reinterpret_cast<CServiceRequests::Conversation>(conversation), text);
    return reinterpret_cast<HDDEDATA>(DDE_FACK);
}

// Gives null until the conversation has a reply. The reply then goes out as CF_TEXT with two zero
// bytes added.
HDDEDATA CTranslationService::ReplyData(HCONV conversation) {
    if (!m_requests)
        return nullptr;
    // Before any reply exists the request is not processed: nothing to read.
    std::optional<std::string> reply = m_requests->Reply(reinterpret_cast<CServiceRequests::Conversation>(conversation));
    if (!reply)
        return nullptr;
    // The text and two zero bytes.
    reply->append(2, '\0');
    HDDEDATA handle = ::DdeCreateDataHandle(m_instance, reinterpret_cast<BYTE*>(&(*reply)[0]), DWORD(reply->size()),
                                            0, m_item, CF_TEXT, 0);
    // A failed data handle is logged and the null handle is returned.
    if (!handle)
        m_log("DDEML DdeCreateDataHandle Error!!");
    return handle;
}
