/*
 * Gives scripts a websocket: Create makes a client and hooks its events, Connect opens it, and the
 * events end in the script functions held in the public fields. A client replaced by a later
 * Create moves to a list with its handlers attached, so it can still report. The handlers hold a
 * bare pointer to the adapter, which is why the destructor releases the current client and the
 * listed ones alike.
 */
#include "content/net/WebSocketAdapter.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void WebSocketAdapter::Describe(TypeBuilder<WebSocketAdapter>& type)
{
    // OutputConsoleMsg is static, so a lambda that ignores its adapter lets scripts call it like
    // the other methods.
    type.ForScripts()
        .New<>()
        .Field("url", &WebSocketAdapter::url)
        .Field("luaOnOpenHandle", &WebSocketAdapter::luaOnOpenHandle)
        .Field("luaOnMessageReceivedHandle", &WebSocketAdapter::luaOnMessageReceivedHandle)
        .Field("luaOnErrorHandle", &WebSocketAdapter::luaOnErrorHandle)
        .Field("luaOnClosedHandle", &WebSocketAdapter::luaOnClosedHandle)
        .Method("Create", &WebSocketAdapter::Create)
        .Method("Connect", &WebSocketAdapter::Connect)
        .Method("ReConnect", &WebSocketAdapter::ReConnect)
        .Method("Close", &WebSocketAdapter::Close)
        .Method("SendMessage", &WebSocketAdapter::SendMessage)
        .Method("SendBytes", &WebSocketAdapter::SendBytes)
        .Method("OutputConsoleMsg", [](WebSocketAdapter&, const std::string& msg) { OutputConsoleMsg(msg); });
}

WebSocketAdapter::~WebSocketAdapter()
{
    for (const Ref<WebSocket>& client : earlierClients)
        Release(*client);
    if (webSocket)
        Release(*webSocket);
}

void WebSocketAdapter::Create(std::string address)
{
    url = std::move(address);
    // Closed clients leave the list only here. One that is already closed when it is replaced is
    // still added below, and goes at the next Create.
    std::erase_if(earlierClients,
                  [](const auto& client) { return client->CurrentState() == WebSocket::State::Closed; });
    if (webSocket)
        earlierClients.push_back(webSocket);
    webSocket = MakeRef<WebSocket>(url);
    Subscribe(*webSocket);
}

void WebSocketAdapter::Connect()
{
    OutputConsoleMsg("WebSocket Begin Connect...");
    if (webSocket)
        webSocket->Connect();
    else
        OutputConsoleMsg("WebSocket has no client to connect: call Create first");
}

void WebSocketAdapter::ReConnect()
{
    OutputConsoleMsg("WebSocket Begin ReConnect...");
    if (webSocket)
        return;
    // Create takes its address by value, so it may be given the very field that it overwrites.
    Create(url);
    Connect();
}

void WebSocketAdapter::Close()
{
    OutputConsoleMsg("WebSocket Begin Close...");
    if (!webSocket)
        return;
    // The field is emptied first, so code reached during the release already finds no client,
    // while the temporary reference keeps the client alive until Release returns.
    Release(*std::exchange(webSocket, nullptr));
    url.clear();
}

void WebSocketAdapter::SendMessage(std::string cmd)
{
    if (CheckClient())
        webSocket->SendText(std::move(cmd));
}

void WebSocketAdapter::SendBytes(std::string bytes)
{
    if (CheckClient())
        webSocket->SendBytes(std::move(bytes));
}

void WebSocketAdapter::OutputConsoleMsg(const std::string& msg)
{
    Log::Info("[Native]{}", msg);
}

void WebSocketAdapter::Release(WebSocket& client)
{
    // With all four handlers gone, a late event of this client can no longer reach the adapter,
    // which may be gone by then.
    client.Close();
    client.onOpen.Clear();
    client.onMessage.Clear();
    client.onError.Clear();
    client.onClose.Clear();
}

// The handlers do not keep the adapter alive, and may be its end: each calls its script function last.
void WebSocketAdapter::Subscribe(WebSocket& client)
{
    client.onOpen.Add([this](const WebSocket::OpenEvent& event) {
        OutputConsoleMsg("WebSocket连接建立成功:");
        luaOnOpenHandle(event);
    });
    client.onMessage.Add([this](const WebSocket::MessageEvent& event) { luaOnMessageReceivedHandle(event.rawData); });
    client.onError.Add([this](const WebSocket::ErrorEvent& event) {
        OutputConsoleMsg("WebSocket Error: " + event.message);
        luaOnErrorHandle(event);
    });
    client.onClose.Add([this](const WebSocket::CloseEvent& event) {
        OutputConsoleMsg("WebSocket连接关闭：" + NameOf(event.status));
        luaOnClosedHandle(event);
    });
}

// True means only that a client exists, not that its connection is open.
bool WebSocketAdapter::CheckClient() const
{
    if (!webSocket)
        OutputConsoleMsg("WebSocket连接已断开，消息发送失败");
    return bool(webSocket);
}

} // namespace vandrel
