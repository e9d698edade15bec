// A link's libwebsockets connection. Lives on the socket thread and ends with exactly one close event.
#pragma once

#include "engine/net/WebSocketLink.h"

#include <libwebsockets.h>

#include <memory>

namespace vandrel {

class WebSocketSession {
public:
    WebSocketSession(lws_context* context, std::shared_ptr<WebSocketLink> link);
    WebSocketSession(const WebSocketSession&) = delete;

    // Acts on what the main thread has queued.
    void Poll();

    // The result is the library's: not 0 closes the connection.
    int Handle(lws_callback_reasons reason, std::string_view data);
    bool HasEnded() const { return ended; }

private:
    void Connect(lws_context* context);
    int Receive(std::string_view piece);
    int WriteNext();
    int BeginClose(CloseStatus status);
    void NotePeerClose(std::string_view payload);
    void ReportError(std::string_view text);
    void End();

    std::shared_ptr<WebSocketLink> link;
    lws* socket = nullptr;
    bool opened = false;
    bool failed = false;
    bool ended = false;
    std::string incoming;
    std::optional<CloseStatus> closeStatus; // set by whichever side closed first
    std::string closeReason;
};

} // namespace vandrel
