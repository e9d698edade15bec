/*
 * Packs a few small Lua bundles and lets LuaMgr start a script host from them. The main script
 * requires the launcher, so its global started appears only after both bundles have been loaded
 * and run. From there the tests load the remaining scripts, make the core bundle fail and recover,
 * or tear the host down while its bundles are on their way.
 */
#include "startup/boot/LuaMgr.h"

#include "content/package/Caskels.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "support/LoaderTest.h"
#include "support/LoadingScreen.h"

namespace vandrel::test {
namespace {

class LuaMgrTest : public LoaderTest {
protected:
    LuaMgrTest()
    {
        content.Add("Lua/core/Main.lua", R"(function Main() started = require "launcher" end
            function OnApplicationPause(paused) wasPaused = paused end)");
        content.Add("Lua/launcher/launcher.lua", "return true");
        content.Add("Lua/config/settings.lua", "return 'plain'");
        content.Add("Lua/russian_config/settings.lua", "return 'russian'");
        content.Add("Lua/module/game.lua", "return 'game'");
        StartLoader(R"({"version": "1.0.1", "bundles": [], "scripts": {"core": {"version": "3"}, "launcher": {},
            "config": {}, "russian_config": {"version": "2"}, "module": {}}})");
        // The fixture below brings a host of its own, which has to go so that the one in use comes
        // from LuaMgr.
        DestroyNow(LuaClient::Instance->GetSceneObject());
        GameSetting::LuaType = GameSetting::LoadLuaEnum::AB;
    }

    // Waits for a global that is not nil, the sign by which the scripts report that they have run.
    bool Becomes(const std::string& global)
    {
        return RunUntil([&] { return Vm().Globals().Get<Value>(global).HasValue(); });
    }

    LoadingScreen screen;
};

TEST_F(LuaMgrTest, TheBranchBringsTheLanguagesConfigurationAndCallsEachFunctionOnce)
{
    GameSetting::Language = "Russian";
    LuaMgr::StartLua();
    ASSERT_TRUE(Becomes("started"));
    // Both configuration bundles contain a script called settings, and with this language the
    // Russian one must answer, hence russiangame.
    Lua("ResourcesMgr.Instance:LoadLuaBrach(function() loaded = require 'settings' .. require 'game' end)");
    ASSERT_TRUE(Becomes("loaded"));
    Lua("calls = 0; ResourcesMgr.Instance:LoadLuaBrach(function() calls = calls + 1 end)");
    // The frames give a second call of the function time to show up in the count.
    RunFrames(5);
    Application::pauseChanged(true);
    Lua("assert(loaded == 'russiangame' and calls == 1 and wasPaused)");
}

TEST_F(LuaMgrTest, ARetryAsksForTheFailedBundleOnlyAndItsFailureBringsTheNoticeBack)
{
    // The package offers version 3 of the core, so asking for 4 makes that bundle fail while the
    // launcher loads.
    GameSetting::LuaCoreVersion = "4";
    LuaMgr::StartLua();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(RunUntil([&] { return !screen.Notice().empty(); }));
        EXPECT_THAT(TakeErrors(), testing::Contains("读取LuaCore资源失败!").Times(1));
        const uint32_t requests = ResourcesMgr::Instance->requestSequences;
        // The first retry meets the same package and fails again, which brings back the notice.
        // Before the second, the package is updated to 1.0.2 with core version 4. The update must
        // be complete before the button is pressed, as the retry takes its bundle from the
        // manifest then in force.
        if (round == 1) {
            const std::string description = ReadFile(content.Content() / "pack.json");
            content.Pack(ReplaceAll(ReplaceAll(description, R"("3")", R"("4")"), "1.0.1", "1.0.2"));
            const auto update = Caskels::GetPackage("F3_Lpn")->UpdatePackageManifestAsync("1.0.2");
            ASSERT_TRUE(RunUntil([&] { return update->IsDone(); }));
        }
        screen.Press("_btnOK");
        // One request more, not two: the launcher that had already loaded is not asked for again.
        EXPECT_EQ(ResourcesMgr::Instance->requestSequences, requests + 1);
    }
    EXPECT_TRUE(Becomes("started"));
    EXPECT_EQ(screen.Notice(), "");
}

TEST_F(LuaMgrTest, ABundleThatArrivesAfterTheTeardownIsReleased)
{
    // No frame runs between the start and the teardown, so both bundles are still counted when
    // their host is gone.
    LuaMgr::StartLua();
    DestroyNow(SceneObject::Find("LuaRoot"));
    EXPECT_EQ(Caskels::GetBundleCount(), 2);
    // Unloading is repeated, since a bundle can be released only once it has arrived and lost its
    // last user.
    EXPECT_TRUE(RunUntil([] {
        ResourcesMgr::Instance->cleaner.DeepUnloadRes();
        return Caskels::GetBundleCount() == 0;
    }));
    EXPECT_FALSE(LuaClient::Instance);
}

} // namespace
} // namespace vandrel::test
