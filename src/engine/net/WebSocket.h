// A websocket client for ws and wss. Its calls return at once; its events are raised once a frame, in arrival order.
#pragma once

#include "engine/net/WebSocketLink.h"
#include "engine/reflect/Object.h"

namespace vandrel {

class WebSocket : public RefCounted {
public:
    enum class State { Connecting, Open, Closing, Closed };

    struct OpenEvent {
        static void Describe(TypeBuilder<OpenEvent>& type);

        std::string url;
    };

    struct MessageEvent {
        static void Describe(TypeBuilder<MessageEvent>& type);

        std::string rawData;
        bool isText = false;
    };

    struct ErrorEvent {
        static void Describe(TypeBuilder<ErrorEvent>& type);

        std::string message;
    };

    struct CloseEvent {
        static void Describe(TypeBuilder<CloseEvent>& type);

        CloseStatus status = CloseStatus::Normal;
        std::string reason;
    };

    static void Describe(TypeBuilder<WebSocket>& type);

    // The frame's driver.
    static void RaiseAllEvents();

    explicit WebSocket(std::string url) : url(std::move(url)) {}

    // Closes the connection, and raises nothing more.
    ~WebSocket() override;

    // Does nothing unless the socket is closed. Every attempt ends with the close event.
    void Connect();
    void Close();

    // What is sent while connecting goes out once the socket is open; on a closed one it is dropped.
    void SendText(std::string text) { Send({std::move(text), true}); }
    void SendBytes(std::string bytes) { Send({std::move(bytes), false}); }

    State CurrentState() const { return state; }

    Event<OpenEvent> onOpen;
    Event<MessageEvent> onMessage;
    Event<ErrorEvent> onError;
    Event<CloseEvent> onClose;

private:
    void Send(WebSocketLink::Message message);
    void Raise(WebSocketLink::Event event);

    const std::string url;
    State state = State::Closed;
    std::shared_ptr<WebSocketLink> link;
};

} // namespace vandrel
