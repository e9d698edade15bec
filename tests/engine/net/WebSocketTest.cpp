/*
 * Talks to a scripted WebSocket server and checks the events that reach the client's handlers.
 * Connect makes a new socket, subscribes to its events before connecting so that none is missed,
 * and records each one as a line of text. RunToClose then runs frames until the socket is closed
 * and returns the record. The server's side is a function that drives its peer, while the test
 * drives the client by running frames.
 */
#include "engine/net/WebSocket.h"

#include "engine/base/Files.h"
#include "support/Certificate.h"
#include "support/EngineTest.h"
#include "support/WebSocketServer.h"

#include <future>

namespace vandrel::test {
namespace {

using Peer = WebSocketPeer;
using testing::ElementsAre;
using testing::StartsWith;

class WebSocketTest : public EngineTest {
protected:
    void Connect(const std::string& url)
    {
        // The record is shared: an earlier socket that is still alive would go on writing to it.
        events.clear();
        socket = MakeRef<WebSocket>(url);
        socket->onOpen.Add([this](auto) { events.push_back("open"); });
        socket->onMessage.Add([this](auto e) { events.push_back((e.isText ? "text " : "bytes ") + e.rawData); });
        socket->onError.Add([this](auto) { events.push_back("error"); });
        // The reason follows the status name without a separator, so an empty one leaves just
        // "close Normal".
        socket->onClose.Add([this](auto e) { events.push_back("close " + NameOf(e.status) + e.reason); });
        socket->Connect();
    }

    const std::vector<std::string>& RunToClose()
    {
        EXPECT_TRUE(RunUntil([&] { return socket->CurrentState() == WebSocket::State::Closed; }));
        return events;
    }

    Ref<WebSocket> socket;
    std::vector<std::string> events;
};

TEST_F(WebSocketTest, ExchangesMessagesOfAnySizeInOrder)
{
    // Declared before the server, whose function uses it, so it is destroyed after the server.
    std::promise<std::string> handshake;
    const WebSocketServer server([&](Peer& peer) {
        handshake.set_value(peer.Handshake());
        peer.Echo();
    });
    const std::string large(5 << 20, '\xff');
    Connect(server.Url() + "/chat?room=1");
    // The connection is not open yet, so all three messages have to be kept and sent in this order
    // later.
    socket->SendText("你好");
    socket->SendBytes(large);
    socket->SendText("");
    // One "open" and three echoes. Closing before they are back could cut the exchange short.
    ASSERT_TRUE(RunUntil([&] { return events.size() == 4; }));
    socket->Close();

    EXPECT_TRUE(RunToClose() ==
                std::vector<std::string>({"open", "text 你好", "bytes " + large, "text ", "close Normal"}));
    EXPECT_THAT(handshake.get_future().get(), StartsWith("GET /chat?room=1 "));
}

TEST_F(WebSocketTest, JoinsFragmentsAnswersPingsAndNamesTheCloseCode)
{
    const WebSocketServer server([](Peer& peer) {
        peer.Send({Peer::Text, "one "}, false);
        // A control frame may come between the fragments of a message; it must be answered with
        // the same payload and must not end up in the text.
        peer.Send({Peer::Ping, "there?"});
        peer.Send({Peer::Continuation, "two"});
        EXPECT_EQ(peer.Receive(), (Peer::Frame{Peer::Pong, "there?"}));
        peer.Send(Peer::CloseFrame(1008, ": rude"));
        peer.Receive();
    });
    Connect(server.Url());
    EXPECT_THAT(RunToClose(), ElementsAre("open", "text one two", "close PolicyViolation: rude"));
}

TEST_F(WebSocketTest, AFailureGivesTheErrorAndTheCloseEvent)
{
    // A port where nothing listens, a scheme that is no WebSocket, and an empty URL all fail
    // through events rather than by throwing from Connect.
    for (const char* url : {"ws://127.0.0.1:1", "http://127.0.0.1:1", ""}) {
        Connect(url);
        EXPECT_THAT(RunToClose(), ElementsAre("error", "close Abnormal")) << url;
    }
    // Ends after one message without sending a close frame, which the client must report as an
    // error.
    const WebSocketServer vanishing([](Peer& peer) { peer.Receive(); });
    Connect(vanishing.Url());
    socket->SendText("hello");
    EXPECT_THAT(RunToClose(), ElementsAre("open", "error", "close Abnormal"));
}

TEST_F(WebSocketTest, ACloseWhileConnectingEndsTheAttempt)
{
    const WebSocketServer server([](Peer& peer) { peer.Echo(); });
    Connect(server.Url());
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));

    // While the first connection lives, the server is still echoing for it and does not answer the
    // second one. That attempt is therefore still connecting when Close is called, and no "open"
    // may appear.
    const Ref<WebSocket> keepsServerBusy = socket;
    Connect(server.Url());
    RunFrames(3);
    socket->Close();
    EXPECT_THAT(RunToClose(), ElementsAre("close Normal"));
}

TEST_F(WebSocketTest, VerifiesTheCertificateAndItsName)
{
    const Certificate trusted, forAnotherHost("127.0.0.2"), stranger;
    WriteFile(folder / "roots.pem", ReadFile(trusted.File()) + ReadFile(forAnotherHost.File()));
    setenv("SSL_CERT_FILE", (folder / "roots.pem").c_str(), true);

    for (const Certificate* certificate : {&trusted, &forAnotherHost, &stranger}) {
        const WebSocketServer server([](Peer& peer) { peer.Receive(); }, certificate);
        Connect(server.Url());
        // Gives the peer a message to receive; its function then returns, which ends an accepted
        // connection and lets RunToClose finish.
        socket->SendText("secret");
        EXPECT_EQ(RunToClose().front(), certificate == &trusted ? "open" : "error");
    }
}

} // namespace
} // namespace vandrel::test
