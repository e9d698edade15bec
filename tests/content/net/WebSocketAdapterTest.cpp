#include "engine/base/FrameLoop.h"
#include "support/ScriptTest.h"
#include "support/WebSocketServer.h"

namespace vandrel::test {
namespace {

using Peer = WebSocketPeer;
using testing::Contains;
using testing::ElementsAre;

class WebSocketAdapterTest : public ScriptTest {
protected:
    void Connect(const std::string& url)
    {
        SetGlobal("url", url);
        Lua(R"(
            heard, adapter = {}, WebSocketAdapter.New()
            adapter.luaOnOpenHandle = function() table.insert(heard, "open") end
            adapter.luaOnMessageReceivedHandle = function(bytes) table.insert(heard, bytes) end
            adapter.luaOnErrorHandle = function(event) table.insert(heard, event.message) end
            adapter.luaOnClosedHandle = function(event) table.insert(heard, "close " .. event.code) end
            adapter:Connect()
            adapter:Create(url)
            adapter:Connect())");
    }

    std::vector<std::string> RunUntilHeard(int count)
    {
        EXPECT_TRUE(RunUntil([&] { return Eval<int>("#heard") >= count; }));
        return Eval<std::vector<std::string>>("heard");
    }

    void RunUntilDisconnected()
    {
        EXPECT_TRUE(RunUntil([] { return !FrameLoop::IsWaitingForOutside(); }));
        RunFrames();
    }

    const WebSocketServer echo{[](Peer& peer) { peer.Echo(); }};
};

TEST_F(WebSocketAdapterTest, TextAndBytesBothArriveAsBytesAndCloseIsSilent)
{
    Connect(echo.Url());
    Lua(R"(adapter:SendMessage("你好"); adapter:SendBytes("\0\255"))");
    RunUntilHeard(3);
    Lua(R"(adapter:Close(); adapter:SendMessage("lost"); equal(adapter.url, ""); adapter:OutputConsoleMsg("said"))");
    RunUntilDisconnected();

    EXPECT_THAT(RunUntilHeard(3), ElementsAre("open", "你好", std::string("\0\xff", 2)));
    EXPECT_THAT(TakeLog(), testing::IsSupersetOf({"[Native]WebSocket连接已断开，消息发送失败", "[Native]said"}));
}

TEST_F(WebSocketAdapterTest, ReConnectNeedsACloseFirst)
{
    const WebSocketServer closing([](Peer& peer) {
        peer.Send(Peer::CloseFrame(1000));
        peer.Receive();
    });
    Connect(closing.Url());
    RunUntilHeard(2);
    EXPECT_THAT(TakeLog(), Contains("[Native]WebSocket连接关闭：Normal"));
    Lua("adapter:ReConnect()");
    EXPECT_FALSE(FrameLoop::IsWaitingForOutside());

    Lua("adapter:Close(); adapter.url = url; adapter:ReConnect()");
    EXPECT_THAT(RunUntilHeard(4), ElementsAre("open", "close 1000", "open", "close 1000"));
}

TEST_F(WebSocketAdapterTest, ARefusedConnectionReachesBothHandlers)
{
    Connect("ws://127.0.0.1:1");
    EXPECT_THAT(RunUntilHeard(2), ElementsAre(testing::HasSubstr("cannot connect"), "close 1006"));
}

TEST_F(WebSocketAdapterTest, ACollectedAdapterClosesItsSocketAndCallsNothing)
{
    Connect(echo.Url());
    RunUntilHeard(1);
    Lua(R"(
        adapter.luaOnMessageReceivedHandle = function(bytes)
            table.insert(heard, bytes)
            adapter = nil
            collectgarbage()
        end
        adapter:SendMessage("one")
        adapter:SendMessage("two"))");
    RunUntilDisconnected();
    EXPECT_THAT(RunUntilHeard(2), ElementsAre("open", "one"));
}

TEST_F(WebSocketAdapterTest, ScriptsCanUseTheClientItself)
{
    SetGlobal("url", echo.Url());
    Lua(R"(
        heard, socket = {}, WebSocket.New(url)
        socket.onOpen:Add(function() socket:SendText("hello") end)
        socket.onMessage:Add(function(event) table.insert(heard, event.rawData); socket:Close() end)
        socket.onClose:Add(function(event) table.insert(heard, event.statusName) end)
        socket:Connect())");
    EXPECT_THAT(RunUntilHeard(2), ElementsAre("hello", "Normal"));
}

} // namespace
} // namespace vandrel::test
