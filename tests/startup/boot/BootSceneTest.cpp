/*
 * Loads the boot scene without its start-up object and calls the static helpers for the side masks
 * and the diagnostics directly. The mask tests resize the screen or change the picture type and
 * then read sizes and sprites from the canvas. The last test stores log levels in the preferences
 * and applies them with UpdateSetting.
 */
#include "core/loading/RequiredChild.h"
#include "core/settings/GameSetting.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "presentation/ui/pictures/ImgLoader.h"
#include "startup/boot/Diagnostics.h"
#include "startup/boot/SideMasks.h"
#include "startup/overlay/LogViewer.h"
#include "support/LoaderTest.h"

namespace vandrel::test {
namespace {

// The scene as it stands before its first frame, without the boot that would go on from there.
class BootScene : public LoaderTest {
protected:
    // The object must go before the first frame, or the boot would run on and change what the
    // tests look at.
    BootScene()
    {
        Scenes::Load("Boot");
        DestroyNow(SceneObject::Find("GameStart"));
    }

    template <class T = UiRect>
    static Ref<T> OnCanvas(std::string_view path)
    {
        return RequiredChild<T>(*SceneObject::Find("UICanvas"), path);
    }
};

TEST_F(BootScene, TheMasksFrameAWideScreenAndLeaveANarrowOne)
{
    // The loader component serves merely as a host for the routine.
    SceneObject::New()->AddComponent<ImgLoader>()->StartRoutine(SideMasks::WatchScreenSize());
    Screen::Resize(2400, 1080);
    RunSeconds(1.1);
    EXPECT_TRUE(OnCanvas("RightMask")->GetSceneObject()->IsActiveSelf());
    // The canvas is 1280 high, so its width is 2400 x 1280 / 1080 = 2844.44. The content keeps 720
    // of that, and each mask gets half of the rest, 2124.44 / 2 = 1062.22.
    EXPECT_NEAR(OnCanvas("LeftMask")->SizeDelta().x, 1062.22, 0.01);
    EXPECT_EQ(OnCanvas("LeftMask/Image")->SizeDelta(), Vector2(1280));
    for (const char* const panel : {"LayerRoot", "StartBGPanel", "LoadingPanel"})
        EXPECT_NEAR(OnCanvas(panel)->Size().x, 720, 0.01);

    // This has the proportions of 720 x 1280, which leaves no room for masks, so the offset set
    // for the wide screen must return to 0.
    SideMasks::UpdateMask(1080, 1920);
    EXPECT_FALSE(OnCanvas("RightMask")->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(OnCanvas("LayerRoot")->OffsetMin().x, 0);

    // A missing panel is reported once and does not throw.
    DestroyNow(SceneObject::Find("LayerRoot"));
    SideMasks::UpdateMask();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("找不到必要的UI对象"));
}

TEST_F(BootScene, TheMasksTakeEachKindOfPicture)
{
    const Ref<Sprite> plain = OnCanvas<Image>("LeftMask")->GetSprite();
    SideMasks::SetMaskImageByType(1);
    EXPECT_NE(OnCanvas<Image>("RightMask")->GetSprite(), plain);
    SideMasks::SetMaskImageByType(3);
    EXPECT_EQ(OnCanvas<Image>("RightMask")->GetSprite(), plain);

    // Type 2 fills the child images and its pictures arrive later, which takes a running loader
    // and a wait; types 1 and 3 take effect at once.
    StartLoaderOnSample();
    SideMasks::SetMaskImageByType(2);
    EXPECT_TRUE(RunUntil([] {
        return OnCanvas<Image>("LeftMask/Image")->GetSprite() && OnCanvas<Image>("RightMask/Image")->GetSprite();
    }));
}

TEST_F(BootScene, TheChannelsLogLevelHasTheLastWord)
{
    const Ref<LogViewer> viewer = SceneObject::Find("Plugins/LogViewer")->GetComponent<LogViewer>();
    Prefs::SetInt("GameSetting.Global.LogLevel", 0);
    Diagnostics::UpdateSetting();
    EXPECT_FALSE(GameSetting::ShowLog || viewer->IsActiveAndEnabled());
    EXPECT_EQ(Log::Filter(), LogKind::Error);
    EXPECT_TRUE(SceneObject::Find("Plugins/FPS"));

    // Opening the viewer by hand switches logging back on, although the stored level had turned it
    // off.
    Diagnostics::OpenLogViewer(true);
    EXPECT_TRUE(GameSetting::ShowLog && viewer->IsOpen());

    // The global level is still stored as 0, so the 2 shows that the channel's own entry outranks
    // it.
    Prefs::SetInt("GameSetting.mirbo.LogLevel", 2);
    Diagnostics::UpdateSetting();
    EXPECT_EQ(GameSetting::LogLevel, 2);
}

} // namespace
} // namespace vandrel::test
