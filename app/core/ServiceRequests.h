// What the translation service does with the texts other programs poke: the busy reply while a
// request is in progress, the dictionary reloads, and the external request translated in one
// piece and handed back from the result work file. One reply per conversation, so that no client
// reads another's answer; a conversation that never poked reads the latest reply.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

class CServiceRequests {
public:
    using Conversation = uintptr_t;

    // What the handler needs of the editor around it.
    struct Editor {
        std::function<void(const std::string& line)> log;
        // Runs a reload request (digit 0 to 3) and answers its reply text.
        std::function<std::string(int digit)> reload;
        // Hands the text to the translation chain as a request without a view.
        std::function<void(const std::string& text)> translate;
        std::function<std::string()> resultWorkFile;
        std::function<void()> postAdvise;
        std::function<void()> beep;
    };

    explicit CServiceRequests(Editor editor) : m_editor(std::move(editor)) {}

    // A poked text (up to its first zero byte).
    void OnPoke(Conversation conversation, const std::string& text);
    // The end of the external request: 0 failed, 1 done (the result work file is complete).
    void OnExternalEnd(int result);
    // The reply a request on the conversation reads; none before any reply exists.
    std::optional<std::string> Reply(Conversation conversation) const;
    void OnDisconnect(Conversation conversation) { m_replies.erase(conversation); }
    bool InProgress() const { return m_inProgress; }

private:
    void SetReply(Conversation conversation, std::string reply);

    Editor m_editor;
    bool m_inProgress = false;
    Conversation m_pending = 0;
    std::optional<std::string> m_latest;
    std::map<Conversation, std::string> m_replies;
};
