/*
 * Drives one connection through libwebsockets and reports to its link what happens. Poll looks for
 * work that the main thread has queued and asks for a writable callback; Handle receives the
 * library's callbacks, and its return value tells the library to carry on or hang up. Once a close
 * status is set, by either side, incoming data and errors are ignored. End then reports the close
 * event with that status, once per session.
 */
#include "engine/net/WebSocketSession.h"

#include "engine/base/Strings.h"
#include "engine/net/Url.h"

#include <fmt/core.h>

#include <utility>

namespace vandrel {
namespace {

using Kind = WebSocketLink::Event::Kind;

constexpr size_t kMessageLimit = 64 << 20;
constexpr int kCarryOn = 0, kHangUp = -1;

// A silent peer is pinged, and given up when it does not answer.
constexpr lws_retry_bo_t kIdlePolicy{.secs_since_valid_ping = 30, .secs_since_valid_hangup = 60};

} // namespace

WebSocketSession::WebSocketSession(lws_context* context, std::shared_ptr<WebSocketLink> link) : link(std::move(link))
{
    Connect(context);
    // The library may already have reported the failure through Handle during the call; the flags
    // in ReportError and End keep it from being reported twice.
    if (!socket)
        End();
}

void WebSocketSession::Connect(lws_context* context)
{
    constexpr uint16_t kPlainPort = 80, kSecurePort = 443;
    const std::optional<Url> url = Url::Parse(link->Address());
    const bool secure = url && EqualsIgnoreCase(url->scheme, "wss");
    if (!url || !(secure || EqualsIgnoreCase(url->scheme, "ws")))
        return ReportError(fmt::format("not a ws or wss address: {}", link->Address()));

    // The Host header must not carry user information but keeps the port and an IPv6 address's
    // brackets. The info structure points into this string and the parsed address, so both have to
    // live until the connect call returns.
    const std::string hostAndPort = url->authority.substr(url->authority.rfind('@') + 1);
    lws_client_connect_info info{};
    info.context = context;
    info.address = url->host.c_str();
    info.port = url->port.value_or(secure ? kSecurePort : kPlainPort);
    info.host = hostAndPort.c_str();
    info.path = url->target.c_str();
    info.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT | (secure ? LCCSCF_USE_SSL : 0);
    // The upgrade to a websocket is made over HTTP/1.1, so no other protocol is offered.
    info.alpn = "http/1.1";
    info.retry_and_idle_policy = &kIdlePolicy;
    // Callbacks can find the session by this pointer, so it must not move while the connection
    // exists.
    info.opaque_user_data = this;
    socket = lws_client_connect_via_info(&info);
}

void WebSocketSession::Poll()
{
    if (ended || closeStatus)
        return;
    // Writing belongs in the writable callback, so this only asks for one.
    if (opened && (link->HasOutgoing() || link->IsCloseRequested())) {
        lws_callback_on_writable(socket);
    } else if (!opened && link->IsCloseRequested()) {
        // Before the handshake there is no websocket to send a close frame on, so the library is
        // told to drop the connection from its own loop. The status is set first: it silences the
        // error that follows and makes the close event read Normal.
        closeStatus = CloseStatus::Normal;
        lws_set_timeout(socket, PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_ASYNC);
    }
}

int WebSocketSession::Handle(lws_callback_reasons reason, std::string_view data)
{
    switch (reason) {
    case LWS_CALLBACK_CLIENT_ESTABLISHED:
        opened = true;
        link->Report({Kind::Open});
        break;
    case LWS_CALLBACK_CLIENT_RECEIVE: return Receive(data);
    case LWS_CALLBACK_CLIENT_WRITEABLE: return WriteNext();
    case LWS_CALLBACK_WS_PEER_INITIATED_CLOSE: NotePeerClose(data); break;
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
        ReportError(fmt::format("cannot connect to {}: {}", link->Address(), data));
        break;
    case LWS_CALLBACK_WSI_DESTROY: End(); break;
    default: break;
    }
    return kCarryOn;
}

int WebSocketSession::Receive(std::string_view piece)
{
    if (closeStatus)
        return kCarryOn;
    if (incoming.size() + piece.size() > kMessageLimit) {
        // The error has to be reported before BeginClose sets the status, after which ReportError
        // stays silent.
        ReportError(fmt::format("a message is larger than {} bytes", kMessageLimit));
        return BeginClose(CloseStatus::TooBig);
    }
    // Arriving data counts as a sign of life and puts off the next ping.
    lws_validity_confirmed(socket);
    incoming += piece;
    if (lws_is_final_fragment(socket))
        link->Report({Kind::Message, {std::exchange(incoming, {}), !lws_frame_is_binary(socket)}});
    return kCarryOn;
}

int WebSocketSession::WriteNext()
{
    if (closeStatus)
        return kCarryOn;
    const bool closing = link->IsCloseRequested(); // read first, so that no message queued before it is missed
    std::optional<WebSocketLink::Message> message = link->TakeOutgoing();
    // One message goes out per callback, and Poll asks again for the rest. The close begins only
    // when the queue is empty.
    if (!message)
        return closing ? BeginClose(CloseStatus::Normal) : kCarryOn;

    // The library puts the frame's header in front of the bytes, and keeps what the socket does not take at once.
    const size_t size = message->bytes.size();
    message->bytes.insert(0, LWS_PRE, '\0');
    auto* const payload = reinterpret_cast<unsigned char*>(message->bytes.data()) + LWS_PRE;
    // A failed write sets no close status, so End reports a lost connection and Abnormal.
    return lws_write(socket, payload, size, message->isText ? LWS_WRITE_TEXT : LWS_WRITE_BINARY) < 0 ? kHangUp
                                                                                                     : kCarryOn;
}

int WebSocketSession::BeginClose(CloseStatus status)
{
    closeStatus = status;
    // The library sends this status in its close frame when the callback returns kHangUp.
    lws_close_reason(socket, static_cast<lws_close_status>(status), nullptr, 0);
    return kHangUp;
}

void WebSocketSession::NotePeerClose(std::string_view payload)
{
    if (closeStatus)
        return;
    closeStatus = CloseStatus::NoStatus;
    if (payload.size() < 2)
        return;
    // The code comes high byte first: 0x03 0xE8 is 3 * 256 + 232 = 1000. A payload too short for
    // one leaves NoStatus.
    closeStatus = static_cast<CloseStatus>(static_cast<uint8_t>(payload[0]) << 8 | static_cast<uint8_t>(payload[1]));
    closeReason = payload.substr(2);
}

void WebSocketSession::ReportError(std::string_view text)
{
    // The first error wins, so the general text from End does not follow a more exact one.
    if (!closeStatus && !std::exchange(failed, true))
        link->Report({Kind::Error, {std::string(text)}});
}

void WebSocketSession::End()
{
    if (std::exchange(ended, true))
        return;
    ReportError(fmt::format("{} {}", opened ? "lost the connection to" : "cannot connect to", link->Address()));
    link->Report({Kind::Close, {closeReason}, closeStatus.value_or(CloseStatus::Abnormal)});
}

} // namespace vandrel
