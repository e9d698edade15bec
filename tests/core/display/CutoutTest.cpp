#include "core/display/AndroidSafeArea.h"
#include "core/display/RenderBehindNotchSupport.h"
#include "core/sdk/SDKManager.h"
#include "engine/platform/Screen.h"
#include "standins/device/StandInDevice.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using namespace standins;

class CutoutTest : public EngineTest {
protected:
    CutoutTest()
    {
        Screen::Resize(1080, 2340);
        Screen::SetDisplaySize({1080, 2340});
    }

    void StartComponents()
    {
        Build(R"({"AndroidSafeArea": {}, "RenderBehindNotchSupport": {}})");
        RunFrames();
        display.uiThread.Drain();
    }

    Rect SafeAreaWith(std::optional<Cutout> cutout)
    {
        display.SetCutout(cutout);
        display.uiThread.Drain();
        return AndroidSafeArea::safeArea();
    }

    int CutoutMode() { return display.attributes->GetField("layoutInDisplayCutoutMode").AsInt(); }

    ActivityWindow& display = StandInDevice::Get().display;
};

TEST_F(CutoutTest, TheSafeAreaIsKnownAtOnceAndFollowsTheReports)
{
    display.SetCutout(Cutout{.top = 80});
    StartComponents();
    EXPECT_EQ(AndroidSafeArea::safeArea(), (Rect{0, 0, 1080, 2260}));

    Screen::Resize(540, 1170);
    EXPECT_EQ(AndroidSafeArea::safeArea(), (Rect{0, 0, 540, 1130}));
    EXPECT_EQ(SafeAreaWith(Cutout{.left = 5, .bottom = 7}), (Rect{2, 4, 538, 1166})); // halves go to the even side
    EXPECT_EQ(SDKManager::Instance()->GetNotchHeight(), 4);

    EXPECT_EQ(SafeAreaWith(std::nullopt), (Rect{0, 0, 540, 1170}));
    Screen::SetUnsafeEdges(0, 0, 0, 40);
    EXPECT_EQ(SDKManager::Instance()->GetNotchHeight(), 40);
}

TEST_F(CutoutTest, AReportIsNeverSeenInPart)
{
    StartComponents();
    for (int inset = 0; inset < 500; ++inset) {
        display.SetCutout(Cutout{inset, inset, inset, inset});
        const Rect safe = AndroidSafeArea::safeArea();
        ASSERT_EQ(safe, (Rect{safe.x, safe.x, 1080 - 2 * safe.x, 2340 - 2 * safe.x}));
    }
}

TEST_F(CutoutTest, TheCutoutModeIsAppliedOnTheUiThread)
{
    std::vector<std::thread::id> appliedOn;
    display.window->DefineAction("setAttributes",
                                 [&](const auto&) { appliedOn.push_back(std::this_thread::get_id()); });
    StartComponents();
    EXPECT_EQ(CutoutMode(), 1);

    SceneObject::FindComponents<RenderBehindNotchSupport>().front()->SetRenderBehindNotch(false);
    display.uiThread.Drain();
    EXPECT_EQ(CutoutMode(), 2);
    EXPECT_THAT(appliedOn, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Ne(std::this_thread::get_id()))));
}

TEST_F(CutoutTest, AnOldOrFailingDeviceKeepsTheEnginesSafeArea)
{
    StandInDevice::Get().SetApiLevel(27);
    StartComponents();
    EXPECT_EQ(SafeAreaWith(Cutout{.top = 80}), Screen::SafeArea());
    EXPECT_EQ(CutoutMode(), 0);

    StandInDevice::Get().SetApiLevel(28);
    display.window->DefineResult("getDecorView");
    StartComponents();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(SafeAreaWith(Cutout{.top = 80}), Screen::SafeArea());
}

} // namespace
} // namespace vandrel::test
