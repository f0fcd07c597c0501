// What the translation service does with the texts other programs poke.
#include "ServiceRequests.h"

#include "ServiceTexts.h"

#include <cstdio>

namespace {

// The whole result work file, or nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char block[4096];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, n);
    std::fclose(file);
    return bytes;
}

} // namespace

void CServiceRequests::SetReply(Conversation conversation, std::string reply) {
    // A reply is a zero-terminated text; what follows a zero byte is never read.
    reply.resize(std::char_traits<char>::length(reply.c_str()));
    if (conversation)
        m_replies[conversation] = reply;
    m_latest = std::move(reply);
}

void CServiceRequests::OnPoke(Conversation conversation, const std::string& text) {
    if (m_inProgress) {
        // The pending request keeps its text and its conversation; only the poker reads busy.
        if (conversation != m_pending)
            SetReply(conversation, kBusyReply);
        else
            m_latest = kBusyReply;
        m_editor.postAdvise();
        return;
    }
    m_inProgress = true;
    m_pending = conversation;
    SetReply(conversation, text);
    m_editor.log(text);
    const int digit = ReloadRequestDigit(text);
    if (digit >= 0) {
        SetReply(conversation, m_editor.reload(digit));
        m_inProgress = false;
        m_pending = 0;
        return;
    }
    m_editor.translate(text);
}

void CServiceRequests::OnExternalEnd(int result) {
    if (!m_inProgress)
        return;
    const Conversation conversation = m_pending;
    m_inProgress = false;
    m_pending = 0;
    if (result != 1) {
        m_editor.beep();
        m_editor.log("<<JC_ABEND>>\n");
        return;
    }
    m_editor.log("<<JC_END>>\n");
    const std::string path = m_editor.resultWorkFile();
    std::optional<std::string> translation = ReadWholeFile(path);
    if (!translation) {
        m_editor.beep();
        m_editor.log(path + " がオープンできません");
        return;
    }
    // The poker may have hung up meanwhile; the latest reply still carries the translation.
    if (conversation && !m_replies.count(conversation))
        m_latest = std::move(*translation);
    else
        SetReply(conversation, std::move(*translation));
    m_editor.postAdvise();
}

std::optional<std::string> CServiceRequests::Reply(Conversation conversation) const {
    // Until a request is handed back its reply is the busy one, never the client's own text.
    if (m_inProgress && conversation == m_pending)
        return std::string(kBusyReply);
    auto own = m_replies.find(conversation);
    if (own != m_replies.end())
        return own->second;
    if (m_inProgress)
        return std::string(kBusyReply);
    return m_latest;
}
