// The server's end of one websocket connection, frame by frame, so that a test can play any kind of peer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

struct bio_st;

namespace vandrel::test {

class Certificate;

class WebSocketPeer {
public:
    enum Opcode { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

    struct Frame {
        Opcode opcode;
        std::string payload;

        bool operator==(const Frame&) const = default;
    };

    // Answers the opening handshake. This and the calls below throw once the client has gone.
    explicit WebSocketPeer(bio_st* stream);

    const std::string& Handshake() const { return handshake; }
    Frame Receive();
    void Send(const Frame& frame, bool isFinal = true);

    // Sends every message back, and at last the close frame, which is also the result.
    Frame Echo();

    static Frame CloseFrame(int status, const std::string& reason = "");

private:
    std::string Read(size_t count);
    void Write(const std::string& bytes);

    bio_st* stream;
    std::string handshake;
};

// Listens on a loopback port that the system picks, and runs `script` on its own thread for each connection in turn.
// The connection is dropped when the script returns.
class WebSocketServer {
public:
    using Script = std::function<void(WebSocketPeer&)>;

    explicit WebSocketServer(Script script, const Certificate* certificate = nullptr);
    ~WebSocketServer();

    std::string Url() const { return url; }

private:
    void Serve(const Script& script, const Certificate* certificate);

    int listener;
    std::atomic<int> connection = -1;
    std::string url;
    std::jthread thread;
};

} // namespace vandrel::test
