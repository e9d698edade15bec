#include "content/net/WebRequestManager.h"

#include "core/logging/LogWriter.h"
#include "core/settings/GameSetting.h"
#include "support/HttpServer.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WebRequestManagerTest : public ScriptTest {
protected:
    WebRequestManagerTest()
    {
        SetGlobal("url", server.Url("/api"));
        Lua(R"(
            manager, heard = WebRequestManager.Instance, {}
            function note(what) return function(detail)
                heard[#heard + 1] = what .. (type(detail) == "userdata" and detail.text or detail or "")
            end end)");
    }

    std::vector<std::string> RunUntilHeard(int count)
    {
        EXPECT_TRUE(RunUntil([&] { return Eval<int>("#heard") >= count; }));
        return Eval<std::vector<std::string>>("heard");
    }

    // Stands the engine's clock still, so that only the waits between attempts move it.
    void RunWhileInFlight()
    {
        do
            RunFrames(1, 0);
        while (FrameLoop::IsWaitingForOutside() && (Transfer::WaitForMovement(std::chrono::milliseconds(5)), true));
        RunFrames(1, 0);
    }

    static std::string LogFile() { return ReadFile(fs::directory_iterator(LogWriter::LogPath())->path()); }

    HttpServer server;
};

TEST_F(WebRequestManagerTest, JoinedCallersShareOneRequestWhateverTheFirstDoes)
{
    server.Reply("/api", {"\xEF\xBB\xBFpong"});
    Lua(R"(
        local form = WebForm.New()
        form:AddField("名 &", "a=b+c")
        form:AddField("level", 3)
        manager:luaLoad(url, form, function(request)
            kept = request
            equal({request.status, #request.bytes, manager:GetLoader(url).url}, {200, 7, url})
            assert(request.error == nil)
            manager:removeLoader(url)
            error("broken caller")
        end)
        manager:load(url, note "second ", nil, nil, nil, false, 0)
        manager:load(url, nil, note "third ", nil, nil, nil, false, 0, note "disposed"))");

    EXPECT_THAT(RunUntilHeard(3), ElementsAre("second pong", "third pong", "disposed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken caller")));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(server.Requests()[0].fields, ElementsAre(std::pair("level", "3"), std::pair("名 &", "a=b+c")));
    Lua(R"(
        fails("WebRequest", function() return kept.text end)
        fails("no loader", manager.GetLoader, manager, url))");
}

TEST_F(WebRequestManagerTest, ARequestFromAFinalCallbackStartsAfresh)
{
    Lua(R"(manager:luaLoad(url, nil, nil, function() manager:luaLoad(url, nil, nil, note "again ") end))");
    EXPECT_THAT(RunUntilHeard(1), ElementsAre("again HTTP 404"));
    EXPECT_EQ(server.Count("/api"), 2);
}

TEST_F(WebRequestManagerTest, ARawBodyIsSentWithItsHeaders)
{
    server.Reply("/api", {"ok"});
    Lua(R"(manager:luaLoadRaw(url, "", "你好", '{"content-type": "text/plain", "X-Time": 12, "X-No": null}', note ""))");
    RunUntilHeard(1);
    Lua(R"(
        manager:loadRaw(url, "PUT", "{}", {}, note "")
        fails("parse", manager.luaLoadRaw, manager, url, "POST", "", "{broken"))");
    RunUntilHeard(2);

    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].method + requests[0].body, "POST你好");
    EXPECT_EQ(requests[0].headers.at("content-type"), "text/plain");
    EXPECT_EQ(requests[0].headers.at("x-time"), "12");
    EXPECT_FALSE(requests[0].headers.contains("x-no"));
    EXPECT_EQ(requests[1].method + requests[1].headers.at("content-type"), "PUTapplication/json; charset=utf-8");
    EXPECT_THAT(LogFile(), HasSubstr("后台请求第1/4次开始 url:" + server.Url("/api") + " method:POST bodyLength:2"));
    EXPECT_THAT(LogFile(), HasSubstr("method:PUT code:200 result:Success error:none"));
}

TEST_F(WebRequestManagerTest, TheBackEndPolicyWaitsZeroThreeAndTenSeconds)
{
    server.Reply("/api", {"", 204});
    Lua(R"(manager:luaLoadRaw(url, "POST", "", nil, note "success", note ""))");
    const std::pair<double, int> attemptsAfter[] = {{0, 2}, {2.9, 2}, {0.2, 3}, {9.9, 3}, {0.2, 4}};
    for (const auto& [seconds, attempts] : attemptsAfter) {
        RunFrames(1, seconds);
        RunWhileInFlight();
        RunWhileInFlight();
        EXPECT_EQ(server.Count("/api"), attempts);
    }
    EXPECT_THAT(RunUntilHeard(1), ElementsAre("HTTP 204"));
    for (const char* line : {"第1/4次失败，立即发起第2/4次", "第3/4次失败，10秒后发起第4/4次", "第4/4次失败结束"})
        EXPECT_THAT(LogFile(), HasSubstr(line));
}

TEST_F(WebRequestManagerTest, RemovingALoaderCancelsItsRetry)
{
    Lua(R"(manager:loadRaw(url, "POST", "", nil, nil, note "error", nil, nil, false, 0, note "disposed"))");
    RunWhileInFlight();
    RunWhileInFlight();
    Lua("manager:removeLoader(url)");
    RunSeconds(4);
    EXPECT_THAT(RunUntilHeard(1), ElementsAre("disposed"));
    EXPECT_EQ(server.Count("/api"), 2);
}

TEST_F(WebRequestManagerTest, EachAttemptTimesOutAndTheCallerHearsOnce)
{
    server.Reply("/api", {.body = "12345678", .stallAfter = 2});
    GameSetting::TimeoutTime = 0.25;
    Lua(R"(manager:luaLoad(url, nil, nil, note "error", note "timeout", function(p) progress = p end, true, 2))");
    while (Eval<float>("progress or 0") != 0.25) {
        Transfer::WaitForMovement(std::chrono::milliseconds(5));
        Time::SetScale(100); // fixed steps while next to no real time passes
        RunFrames(1, 0.0002);
    }
    Time::SetScale(1);
    EXPECT_THAT(RunUntilHeard(1), ElementsAre("timeout"));
    EXPECT_THAT(LogFile(), HasSubstr("第1/3次超时，立即发起第2/3次"));
    EXPECT_THAT(LogFile(), testing::ContainsRegex("第2/3次超时.* error:request_timeout elapsed:0.2.s timeout:0.25s"));
    EXPECT_FALSE(FrameLoop::IsWaitingForOutside());
}

TEST_F(WebRequestManagerTest, TheRetryHookDecidesInPlaceOfTheCallbacks)
{
    Lua(R"(
        WebRequestLoader.SetRetryFunc(note "hook ")
        manager:luaLoad(url, nil, note "success ", note "error ", nil, nil, true, 0))");
    RunUntilHeard(1);
    RunSeconds(10);
    server.Reply("/api", {"at last"});
    Lua("manager:retryLoader(url, 0)");
    EXPECT_THAT(RunUntilHeard(2), ElementsAre("hook " + server.Url("/api"), "success at last"));
}

} // namespace
} // namespace vandrel::test
