/*
 * Loads the skill editor's scene against a local development server and follows it from boot
 * through a resize, a tap on its play button and a restart of its script host, reading progress
 * from the text of the preview's clock. Two smaller tests build objects straight from JSON to
 * check what a scene does when it should not boot or should hide a part.
 */
#include "core/scripting/LuaClient.h"
#include "core/settings/GameSetting.h"
#include "engine/platform/Screen.h"
#include "engine/replay/Replay.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "skilleditor/mode/SkillStart.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"
#include "support/SampleTest.h"

namespace vandrel::test {
namespace {

using EditorMode = EngineTest;

// Empty while the preview does not exist yet, so the waits below can poll it from the first frame
// on.
std::string ClockText()
{
    const Ref<SceneObject> clock = SceneObject::Find("Preview/Clock");
    return clock ? clock->GetComponent<Text>()->GetText() : "";
}

// In this process, because the mode reads no configuration that could name the server's port.
TEST_F(EditorMode, TheSceneBootsTheSamplesPreviewAndRestartsIt)
{
    const DevelopmentServer server;
    GameSetting::CDNUrl = server.Url();
    Scenes::Load("SkillEditor");
    ASSERT_TRUE(RunUntil([] { return ClockText() == "2400 / 2400 ms"; }));
    EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr("/init")));

    // The mode allows only landscape, so the screen of 720x1280 turned, and so does a portrait resize.
    const Picture screen = CaptureScreen();
    EXPECT_EQ(std::pair(screen.Width(), screen.Height()), std::pair(1280, 720));
    // The strip holds 300 x 8 = 2400 pixels, so more than 2000 in this colour means that it is
    // almost wholly filled.
    EXPECT_GT(CountPixels(screen, {490, 244, 300, 8}, IsColor(ToColor({0xf3, 0xd6, 0x8a}))), 2000);
    EXPECT_TRUE(LuaClient::GetMainState()->Run("assert(Screen.width == 1280 and Screen.height == 720)", "size"));
    WriteFile(folder / "replay.txt", "resize 720 1280\ntap 553 141\n"); // the button "播放"
    Replay::Play(folder / "replay.txt");
    EXPECT_TRUE(RunUntil([] { return ClockText() != "2400 / 2400 ms"; }));
    EXPECT_EQ(Screen::Size(), Vector2(1280, 720));

    // This reference turns false once the old host is destroyed, which separates the restarted
    // clock from the first one.
    const Ref<LuaClient> firstHost = LuaClient::Instance;
    SceneObject::Find("SkillStart")->GetComponent<SkillStart>()->ResetLuaMoudle();
    ASSERT_TRUE(RunUntil([&] { return !firstHost; }));
    EXPECT_TRUE(RunUntil([] { return ClockText().starts_with("1"); }));
}

TEST_F(EditorMode, AnActiveArtSceneKeepsItFromBooting)
{
    const auto root =
        Build(R"({"SkillStart": {"cameraRoot": "Cameras"}, "children": [{"name": "Cameras"}, {"name": "ArtScene"}]})");
    // Both must be false: the mode is not switched on and its camera root is gone.
    EXPECT_FALSE(GameSetting::IsSkillEditor || SceneObject::Find("Cameras"));
}

TEST_F(EditorMode, ALayoutAidHidesWhenTheSceneRuns)
{
    const auto aid = Build(R"({"HideOnPlaying": {}})");
    EXPECT_TRUE(aid->IsActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(aid->IsActiveSelf());
}

} // namespace
} // namespace vandrel::test
