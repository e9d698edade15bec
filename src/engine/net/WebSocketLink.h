// One websocket connection's two queues: the state that the main thread and the socket thread share.
#pragma once

#include "engine/base/FrameLoop.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vandrel {

enum class CloseStatus {
    Normal = 1000,
    GoingAway = 1001,
    ProtocolError = 1002,
    UnsupportedData = 1003,
    NoStatus = 1005,
    Abnormal = 1006,
    InvalidData = 1007,
    PolicyViolation = 1008,
    TooBig = 1009,
    MandatoryExtension = 1010,
    ServerError = 1011,
    ServiceRestart = 1012,
    TryAgainLater = 1013,
    BadGateway = 1014,
    TlsHandshakeFailure = 1015,
};

// A code without a name reads as its number.
std::string NameOf(CloseStatus status);

class WebSocketLink {
public:
    struct Message {
        std::string bytes;
        bool isText = false;
    };

    struct Event {
        enum class Kind { Open, Message, Error, Close } kind;
        Message payload; // for an error its text, for a close the peer's reason
        CloseStatus status = CloseStatus::Normal;
    };

    explicit WebSocketLink(std::string url) : url(std::move(url)) {}

    const std::string& Address() const { return url; }

    // The main thread's side. Messages that were queued before a close are still sent.
    void Send(Message message);
    void RequestClose();
    std::vector<Event> TakeEvents();

    // The socket thread's side.
    bool HasOutgoing() const;
    std::optional<Message> TakeOutgoing();
    bool IsCloseRequested() const;
    void Report(Event event);

private:
    const std::string url;
    mutable std::mutex mutex;
    std::deque<Message> outgoing;
    std::vector<Event> events;
    bool closeRequested = false;
    std::optional<OutsideWork> connected{std::in_place};
};

} // namespace vandrel
