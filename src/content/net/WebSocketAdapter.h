// One websocket connection for the scripts, whose events call the functions that they set.
#pragma once

#include "engine/net/WebSocket.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class WebSocketAdapter : public RefCounted {
public:
    static void Describe(TypeBuilder<WebSocketAdapter>& type);

    // Closes every connection that it made, and calls nothing.
    ~WebSocketAdapter() override;

    // Makes a client and does not connect it. An earlier one stays open and goes on reporting.
    void Create(std::string address);
    void Connect();

    // Does nothing while there is a client, even one that the peer has closed.
    void ReConnect();

    // Forgets the client and the address. The scripts get no close event.
    void Close();

    void SendMessage(std::string cmd);
    void SendBytes(std::string bytes);

    std::string url;
    ScriptFunction luaOnOpenHandle;
    ScriptFunction luaOnMessageReceivedHandle;
    ScriptFunction luaOnErrorHandle;
    ScriptFunction luaOnClosedHandle;

private:
    static void OutputConsoleMsg(const std::string& msg);
    static void Release(WebSocket& client);

    void Subscribe(WebSocket& client);
    bool CheckClient() const;

    Ref<WebSocket> webSocket;
    std::vector<Ref<WebSocket>> earlierClients;
};

} // namespace vandrel
