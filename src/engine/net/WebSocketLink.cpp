/*
 * Passes messages one way and events the other between two threads, with one mutex around both
 * queues and the close request. A close request leaves the outgoing queue alone and is never taken
 * back; the socket thread has to empty the queue before it acts on the request.
 */
#include "engine/net/WebSocketLink.h"

#include <utility>

namespace vandrel {

std::string NameOf(CloseStatus status)
{
    switch (status) {
    case CloseStatus::Normal: return "Normal";
    case CloseStatus::GoingAway: return "GoingAway";
    case CloseStatus::ProtocolError: return "ProtocolError";
    case CloseStatus::UnsupportedData: return "UnsupportedData";
    case CloseStatus::NoStatus: return "NoStatus";
    case CloseStatus::Abnormal: return "Abnormal";
    case CloseStatus::InvalidData: return "InvalidData";
    case CloseStatus::PolicyViolation: return "PolicyViolation";
    case CloseStatus::TooBig: return "TooBig";
    case CloseStatus::MandatoryExtension: return "MandatoryExtension";
    case CloseStatus::ServerError: return "ServerError";
    case CloseStatus::ServiceRestart: return "ServiceRestart";
    case CloseStatus::TryAgainLater: return "TryAgainLater";
    case CloseStatus::BadGateway: return "BadGateway";
    case CloseStatus::TlsHandshakeFailure: return "TlsHandshakeFailure";
    }
    // A peer may send a code that has no enumerator, so this is reached in normal use: 4000 gives
    // "4000".
    return std::to_string(static_cast<int>(status));
}

void WebSocketLink::Send(Message message)
{
    const std::scoped_lock lock(mutex);
    outgoing.push_back(std::move(message));
}

void WebSocketLink::RequestClose()
{
    const std::scoped_lock lock(mutex);
    closeRequested = true;
}

std::vector<WebSocketLink::Event> WebSocketLink::TakeEvents()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(events, {});
}

bool WebSocketLink::HasOutgoing() const
{
    // Only the socket thread takes messages out, so for that thread a true answer holds until it
    // does.
    const std::scoped_lock lock(mutex);
    return !outgoing.empty();
}

std::optional<WebSocketLink::Message> WebSocketLink::TakeOutgoing()
{
    const std::scoped_lock lock(mutex);
    if (outgoing.empty())
        return std::nullopt;
    Message message = std::move(outgoing.front());
    outgoing.pop_front();
    return message;
}

bool WebSocketLink::IsCloseRequested() const
{
    const std::scoped_lock lock(mutex);
    return closeRequested;
}

void WebSocketLink::Report(Event event)
{
    const std::scoped_lock lock(mutex);
    // The outside work ends under the same lock that queues the event, so TakeEvents cannot run
    // between the two. Close is meant to be the last report.
    if (event.kind == Event::Kind::Close)
        connected.reset();
    events.push_back(std::move(event));
}

} // namespace vandrel
