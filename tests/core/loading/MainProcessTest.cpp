#include "core/settings/GameSetting.h"
#include "support/LoadingScreen.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

class MainProcessTest : public ScriptTest {
protected:
    static float Bar() { return MainProcess::Instance->GetProgressValue(); }

    Ref<SceneObject> BuildSplash()
    {
        const Ref<SceneObject> root = Build(R"({"name": "UIRoot", "children": [{"name": "UICanvas",
            "children": [{"name": "BG", "Image": {}, "ImageFadeOut": {}}]}]})");
        root->SetName("UIRoot");
        return RequiredChild(*root, "UICanvas/BG");
    }
};

TEST_F(MainProcessTest, TheBarEasesForwardsAndJumpsBack)
{
    MainProcess::SetProgress(1, 0); // without a screen
    const LoadingScreen screen;
    EXPECT_FALSE(screen.Shows());
    MainProcess::Show();
    MainProcess::SetProgress(0.4f, 300);
    RunFrames(299);
    EXPECT_NEAR(Bar(), 0.4 * 299 / 300, 1e-4);
    RunFrames();
    EXPECT_EQ(Bar(), 0.4f);

    for (const auto& [value, frames, label] :
         {std::tuple(0.16f, 60, "16%"), {0.999f, 0, "99%"}, {-3.f, 10, "0%"}, {NAN, 0, "0%"}}) {
        MainProcess::SetProgress(value, frames);
        EXPECT_EQ(screen.TextAt("TipsContent/_txtProgress"), label);
    }
}

TEST_F(MainProcessTest, AFullBarClosesTheScreenAfterItsCallbacks)
{
    const LoadingScreen screen;
    for (const auto& [frames, delay] : {std::pair(0, 0.3), {1, 0.2}}) {
        MainProcess::Show();
        Lua("order = ''; MainProcess.SetFinishCallback(function() order = order .. 'script' end)");
        MainProcess::SetFinishCallback(MainProcess::Callback([&] { Lua("order = order .. 'native '"); }));
        MainProcess::SetProgress(1, frames);
        RunSeconds(delay - 0.04);
        EXPECT_TRUE(screen.Shows());
        RunSeconds(0.1);
        EXPECT_FALSE(screen.Shows());
        Lua("equal(order, 'native script')");
    }
}

TEST_F(MainProcessTest, TheBarWaitsForTheSplash)
{
    const Ref<SceneObject> splash = BuildSplash();
    const LoadingScreen screen;
    SetGlobal("fade", splash->GetComponent<ImageFadeOut>());
    Lua("calls = 0; function Count() calls = calls + 1 end; fade:SetOnFadeLuaFunction(Count)");
    Lua("MainProcess.Show(); MainProcess.SetProgress(0.5, 1)");
    RunSeconds(1.5);
    EXPECT_EQ(Bar(), 0);
    EXPECT_NEAR(splash->GetComponent<Image>()->GetColor().a, 0.5, 0.05);
    RunSeconds(0.6);
    EXPECT_EQ(Bar(), 0.5);
    EXPECT_FALSE(splash->IsActiveSelf());
    Lua("equal(calls, 1); fade:SetOnFadeLuaFunction(Count); equal(calls, 2)");
}

TEST_F(MainProcessTest, TheBuildsSettingsPickTheSplashAndTheButtons)
{
    GameSetting::isBlockFlashScreen = true;
    GameSetting::LanguageSign = "Roro";
    const Ref<SceneObject> splash = BuildSplash();
    const LoadingScreen screen;
    Lua("MainProcess.Show(); MainProcess.SetProgress(0.5, 1); MainProcess.SetVersion('1.0.1.0', '7')");
    RunFrames();
    EXPECT_EQ(Bar(), 0.5);
    EXPECT_FALSE(splash->IsActiveSelf() || screen.Shows("LeftUpper/btnRemove") || screen.Shows("_txtWarning"));
    EXPECT_TRUE(screen.Shows("LeftUpper/btnRemoveRoro"));
    EXPECT_EQ(screen.TextAt("RightDown/_localVersion"), "本地版本：1.0.1");
    EXPECT_EQ(screen.TextAt("RightDown/_serverVersion"), "最新版本：7");
}

TEST_F(MainProcessTest, AButtonCallsBackAndThenClosesWhateverNoticeStands)
{
    const LoadingScreen screen;
    Lua(R"(MainProcess.Show()
        MainProcess.ShowNotice2("first", "a", function() pressed = true; MainProcess.ShowNotice("second", "b") end, "c"))");
    EXPECT_EQ(screen.Notice(), "first");
    EXPECT_FALSE(screen.Shows("MsgPanel/Panel/_layout2/_btnOK"));
    screen.Press("_btnLeft");
    Lua("assert(pressed)");
    EXPECT_EQ(screen.Notice(), "");
    EXPECT_TRUE(screen.Shows());

    Lua("MainProcess.SetProgress(1, 0); MainProcess.Hide(); MainProcess.ShowNotice('late', 'ok')");
    RunSeconds(1);
    EXPECT_EQ(screen.Notice(), "late");
    screen.Press("_btnOK");
    EXPECT_FALSE(screen.Shows());
}

} // namespace
} // namespace vandrel::test
