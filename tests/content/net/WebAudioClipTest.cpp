#include "content/net/WebAudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "support/HttpServer.h"
#include "support/ScriptTest.h"
#include "support/Tones.h"

namespace vandrel::test {
namespace {

using testing::StartsWith;

class WebAudioClipTest : public ScriptTest {
protected:
    WebAudioClipTest()
    {
        server.Reply("/a", {EncodeTone("aac", 1)});
        server.Reply("/b", {EncodeTone("aac", 1, 880)});
        SetGlobal("root", server.Url());
        Lua(R"(
            heard = ""
            function note(what) return function() heard = heard .. what end end
            function play(path, player)
                player = player or SceneObject.New("player"):AddComponent(WebAudioClip)
                player:PlayAudio(root .. path, note "L", note "C", note "E")
                return player
            end)");
    }

    bool RunUntilHeard(const std::string& letters)
    {
        return RunUntil([&] { return Eval<std::string>("heard") == letters; });
    }

    int CountOf(const std::string& path) { return AudioClipCache::Find(server.Url(path))->RefCount; }

    HttpServer server;
};

TEST_F(WebAudioClipTest, OneDownloadServesEveryPlayer)
{
    Lua(R"(play "/a")");
    ASSERT_TRUE(RunUntilHeard("L"));
    Lua(R"(play "/a")");
    EXPECT_EQ(CountOf("/a"), 2);
    RunFrames(2, 0.2);
    EXPECT_NEAR(Frequency(AudioDevice::LastMix()), 440, 10);

    ASSERT_TRUE(RunUntilHeard("LLCC"));
    EXPECT_EQ(CountOf("/a"), 0);
    EXPECT_EQ(server.Count("/a"), 1);
}

TEST_F(WebAudioClipTest, ALoopOrAPauseHoldsTheCompletionUntilStop)
{
    Lua(R"(
        player = play "/a"
        player:SetUseStreamAudio(true)
        player:SetLoop(true))");
    ASSERT_TRUE(RunUntilHeard("L"));
    RunSeconds(3);
    Lua("player:Pause(); player:SetLoop(false)");
    RunSeconds(3);
    Lua(R"(
        equal(heard, "L")
        player:UnPause()
        assert(player.Source.isPlaying)
        player:Pause()
        player:TweenStop(5, note "T"))");
    RunFrames();
    Lua(R"(
        equal(heard, "LTC")
        player:SetPitch(5); player:SetVolume(-1); player:Set3D(25)
        equal({player.Source.pitch, player.Source.volume, player.Source.spatialBlend}, {3, 0, 0.25}))");
}

TEST_F(WebAudioClipTest, EveryPlayGivesItsCountBackOnce)
{
    Lua(R"(player = play "/a"; player:SetLoop(true))");
    ASSERT_TRUE(RunUntilHeard("L"));
    Lua(R"(play("/b", player))");
    ASSERT_TRUE(RunUntilHeard("LL"));
    Lua("player:Stop()");
    ASSERT_TRUE(RunUntilHeard("LLCC"));
    Lua(R"(
        play("/a").sceneObject:SetActive(false)
        Object.DestroyNow(play "/b")
        player:PlayAudio(root .. "/a", function() Object.DestroyNow(player.sceneObject) end))");
    RunFrames(2);
    EXPECT_EQ(std::pair(CountOf("/a"), CountOf("/b")), std::pair(0, 0));

    server.Reply("/c", {EncodeTone("mp3", 1)});
    Lua(R"(heard = ""; play("/c").Source.enabled = false)");
    ASSERT_TRUE(RunUntilHeard("LE"));
    EXPECT_EQ(CountOf("/c"), 0);
}

TEST_F(WebAudioClipTest, EachFailureIsReportedOnceAndNothingIsCached)
{
    server.Reply("/noise", {"no sound"});
    server.Reply("/cut", {.body = "12345678", .dropAfter = 4});
    const std::pair<std::string, const char*> cases[] = {{"/noise", "=======>无法创建音频剪辑"},
                                                         {"/missing", "=======>音频下载协议错误"},
                                                         {"/cut", "=======>音频下载连接错误"}};
    for (const auto& [path, error] : cases) {
        Lua("heard = ''; play '" + path + "'");
        ASSERT_TRUE(RunUntilHeard("E"));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(error)));
        EXPECT_FALSE(AudioClipCache::Find(server.Url(path)));
    }
}

TEST_F(WebAudioClipTest, ClearStartsAboveTwentyClipsAndSparesThoseInUse)
{
    const std::string tone = EncodeTone("wav", 0.1);
    for (int i = 0; i < 20; ++i)
        AudioClipCache::Add(std::to_string(i), MakeRef<AudioClip>(tone, false));
    const Ref<AudioClip> idle = AudioClipCache::Find("0")->Clip;
    Lua("WebAudioClip.Clear(); play '/a'");
    EXPECT_TRUE(idle);

    ASSERT_TRUE(RunUntilHeard("L"));
    Lua("WebAudioClip.Clear()");
    EXPECT_FALSE(idle);
    EXPECT_EQ(CountOf("/a"), 1);
}

TEST_F(WebAudioClipTest, TheManagerOnlyHandsOutIdentifiers)
{
    Lua(R"(
        local manager = SceneObject.New("manager"):AddComponent(WebAudioManager)
        local id = manager:Play("hit", true, 1)
        assert(#id == 36 and id:match "^%x+%-%x+%-%x+%-%x+%-%x+$" and id ~= manager:Play("hit", true, 1))
        manager:Stop(id))");
}

} // namespace
} // namespace vandrel::test
