/*
 * Gives scripts and engine code a socket whose work is done elsewhere: calls go into a shared link
 * and wake the socket thread, and RaiseAllEvents brings the link's events back as handler calls. A
 * socket has a link, and a place in the list of linked sockets, from Connect until its close
 * event. The state changes on this side only, through those calls and events.
 */
#include "engine/net/WebSocket.h"

#include "engine/base/Immortal.h"
#include "engine/net/WebSocketThread.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Not by Ref: a socket that nobody holds is to close.
std::vector<WebSocket*>& LinkedSockets()
{
    return Immortal<std::vector<WebSocket*>>();
}

} // namespace

void WebSocket::OpenEvent::Describe(TypeBuilder<OpenEvent>& type)
{
    type.ForScripts().Field("url", &OpenEvent::url);
}

void WebSocket::MessageEvent::Describe(TypeBuilder<MessageEvent>& type)
{
    type.ForScripts().Field("rawData", &MessageEvent::rawData).Field("isText", &MessageEvent::isText);
}

void WebSocket::ErrorEvent::Describe(TypeBuilder<ErrorEvent>& type)
{
    type.ForScripts().Field("message", &ErrorEvent::message);
}

void WebSocket::CloseEvent::Describe(TypeBuilder<CloseEvent>& type)
{
    type.ForScripts()
        .Field("code", &CloseEvent::status)
        .Property("statusName", [](const CloseEvent& event) { return NameOf(event.status); })
        .Field("reason", &CloseEvent::reason);
}

void WebSocket::Describe(TypeBuilder<WebSocket>& type)
{
    type.ForScripts()
        .Enum<State>({{"Connecting", State::Connecting},
                      {"Open", State::Open},
                      {"Closing", State::Closing},
                      {"Closed", State::Closed}})
        .New<std::string>()
        .Field("url", &WebSocket::url)
        .Property("state", &WebSocket::CurrentState)
        .Method("Connect", &WebSocket::Connect)
        .Method("Close", &WebSocket::Close)
        .Method("SendText", &WebSocket::SendText)
        .Method("SendBytes", &WebSocket::SendBytes)
        .Field("onOpen", &WebSocket::onOpen)
        .Field("onMessage", &WebSocket::onMessage)
        .Field("onError", &WebSocket::onError)
        .Field("onClose", &WebSocket::onClose);
    Types::Register<OpenEvent, MessageEvent, ErrorEvent, CloseEvent>();
}

void WebSocket::RaiseAllEvents()
{
    // The references keep each socket alive while its handlers run, and the copy stays valid when
    // a handler connects or closes sockets, which changes the list.
    const std::vector<Ref<WebSocket>> sockets(LinkedSockets().begin(), LinkedSockets().end());
    for (const Ref<WebSocket>& socket : sockets)
        for (WebSocketLink::Event& event : socket->link->TakeEvents())
            socket->Raise(std::move(event));
}

WebSocket::~WebSocket()
{
    // The link is shared, so the connection can still be closed after this object is gone. Leaving
    // the list is what stops further events and keeps the list free of dead pointers.
    Close();
    std::erase(LinkedSockets(), this);
}

void WebSocket::Connect()
{
    if (state != State::Closed)
        return;
    const auto newLink = std::make_shared<WebSocketLink>(url);
    WebSocketThread::Connect(newLink);
    // The members change only after the thread has taken the link, so an exception before this
    // leaves the socket closed.
    link = newLink;
    state = State::Connecting;
    LinkedSockets().push_back(this);
}

void WebSocket::Close()
{
    // The link outlasts this call: the state stays at Closing until the close event arrives and
    // lets go of it.
    if (!link)
        return;
    state = State::Closing;
    link->RequestClose();
    WebSocketThread::Wake();
}

void WebSocket::Send(WebSocketLink::Message message)
{
    if (state != State::Connecting && state != State::Open)
        return;
    link->Send(std::move(message));
    WebSocketThread::Wake();
}

void WebSocket::Raise(WebSocketLink::Event event)
{
    using Kind = WebSocketLink::Event::Kind;
    switch (event.kind) {
    case Kind::Open:
        // Close may have been called before this event was raised; the state then stays at
        // Closing, though the handler still runs.
        if (state == State::Connecting)
            state = State::Open;
        return onOpen({url});
    case Kind::Message: return onMessage({std::move(event.payload.bytes), event.payload.isText});
    case Kind::Error: return onError({std::move(event.payload.bytes)});
    case Kind::Close:
        // Everything is reset before the handler runs, so that it may call Connect at once to try
        // again.
        state = State::Closed;
        link.reset();
        std::erase(LinkedSockets(), this);
        return onClose({event.status, std::move(event.payload.bytes)});
    }
}

} // namespace vandrel
