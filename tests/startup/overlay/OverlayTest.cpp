/*
 * Checks the frame rate window and the log viewer by what a player would notice: pixels and taps.
 * The full-screen button beneath counts the clicks that get through, and its blue shows where no
 * overlay is drawn. The frames are stepped with chosen lengths, so rates and pings come out as
 * exact numbers.
 */
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Button.h"
#include "startup/overlay/Fps.h"
#include "startup/overlay/LogViewer.h"
#include "support/Pixels.h"
#include "support/UiTest.h"

namespace vandrel::test {
namespace {

// The overlays lie over a blue button that fills the screen.
class OverlayTest : public UiTest {
protected:
    static constexpr Color kBlue{0, 0, 1}, kRed{1, 0, 0};
    // A point 2 right of and 2 below the window's first upper left corner, with y counted from the
    // bottom of the screen.
    static constexpr Vector2 kInFpsWindow{82, 1280 - 72};

    OverlayTest()
    {
        Show(R"({"UiRect": {"sizeDelta": [720, 1280]}, "Image": {"color": "#0000ff"}, "Button": {}})")
            ->GetComponent<Button>()
            ->onClick.Add([this] { ++clicks; });
    }

    template <class T>
    Ref<T> AddPlugin()
    {
        return SceneObject::New("", plugins->GetTransform())->AddComponent<T>();
    }

    static Color32 At(Vector2 point) { return PixelAt(ToInt(point.x), ToInt(point.y)); }

    const Ref<SceneObject> plugins = SceneObject::New("Plugins");
    int clicks = 0;
};

TEST_F(OverlayTest, TheWindowIsRedBelowTheRateThatTheTargetAsksFor)
{
    const Ref<Fps> fps = AddPlugin<Fps>();
    // The limit moves with the target: a rate of 29 is red when 45 is asked for, but not when 30
    // is.
    const std::tuple<int, int, bool> cases[] = {{60, 39, true}, {60, 41, false}, {45, 29, true}, {30, 29, false}};
    for (const auto& [target, rate, isRed] : cases) {
        Application::targetFrameRate = target;
        // Two seconds at the given rate, such as 78 frames of 1/39 second, so that the rate of the
        // case before has gone.
        RunFrames(2 * rate, 1.0 / rate);
        EXPECT_EQ(fps->CurrFPS(), rate);
        EXPECT_EQ(IsColor(kRed).Matches(At(kInFpsWindow)), isRed) << rate << " of " << target;
    }
    EXPECT_THAT(fps->Caption(), testing::MatchesRegex("29\\.0 FPS\n[0-9]+\\.[0-9]MB\n[0-9]+\\.[0-9]MB\n0AS\n0BD"));
    // The overlay sits on a child, yet it is the root above it that has to outlive a scene change.
    EXPECT_TRUE(plugins->IsKeptAcrossScenes());

    // With scaled time at a standstill the rate is not measured anew: these frames run at 60 per
    // second, yet 29 stays.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(fps->CurrFPS(), 29);

    Time::SetScale(1);
    plugins->SetActive(false);
    plugins->SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(fps->CurrFPS(), 60);
}

TEST_F(OverlayTest, ThePingIsTheAverageOfTheLastTwo)
{
    Fps::addPing(); // no request has left
    // The averages are 100, (100 + 300) / 2 = 200 and (300 + 50) / 2 = 175. The extra half
    // millisecond keeps rounding in the clock from losing a whole one.
    for (const auto& [seconds, average] : {std::pair(0.1005, 100), {0.3005, 200}, {0.0505, 175}}) {
        Fps::addLastTime();
        RunFrames(1, seconds);
        Fps::addPing();
        EXPECT_EQ(Fps::getPingValue(), average);
    }
    EXPECT_THAT(AddPlugin<Fps>()->Caption(), testing::EndsWith("BD\n175ms"));
}

TEST_F(OverlayTest, TheWindowDragsAndKeepsItsClicksFromTheGame)
{
    const Ref<Fps> fps = AddPlugin<Fps>();
    RunFrames(3);
    Press(kInFpsWindow);
    MoveTo(kCentre);
    Release();
    // The press was 2 in from the corner on both axes, so a drag to the centre at 360, 640 leaves
    // the corner at 358, 638. This rectangle counts y from the top.
    EXPECT_EQ(fps->startRect, (Rect{358, 638, 75, 90}));
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);

    // The window has left this spot, so the tap reaches the button; the tap on the centre does so
    // once the window is hidden.
    Tap(kInFpsWindow);
    Fps::isshow = false;
    RunFrames();
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(OverlayTest, TheLogViewerStaysOutOfTheWayUntilItIsOpened)
{
    const Ref<LogViewer> viewer = AddPlugin<LogViewer>();
    viewer->SetShowView(true);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CountPixels(CaptureScreen(), {0, 0, 720, 1280}, testing::Not(IsColor(kBlue))), 0);

    // Three fingers open the viewer. They are off the screen so that they do not click the button.
    for (const int finger : {1, 2, 3})
        Press({-1, -1}, finger);
    Log::Warning("Careful");
    RunFrames(3);
    EXPECT_GT(CountPixels(CaptureScreen(), {0, 0, 720, 1280}, IsColor({1, 0.85f, 0.3f}, 60)), 0);
    Tap(kCentre);
    Tap({40, 728}); // "Close"
    EXPECT_FALSE(viewer->IsOpen());
    EXPECT_EQ(clicks, 1);

    viewer->SetShowView(false);
    InputQueue::SetKey(KeyNamed("`"), true);
    RunFrames();
    EXPECT_FALSE(viewer->IsOpen());
}

TEST_F(OverlayTest, TheLogViewersHistoryIsBounded)
{
    const Ref<LogViewer> viewer = AddPlugin<LogViewer>();
    // Together with the long message below this is one entry too many, so "0" drops out and "1"
    // becomes the oldest.
    for (size_t line = 0; line < LogHistory::kMostEntries; ++line)
        Log::Info("{}", line);
    Log::Info("{}", std::string(5 * LogHistory::kMostCharacters, 'x'));

    const std::vector<LogEntry> entries = viewer->ListedEntries();
    ASSERT_EQ(entries.size(), LogHistory::kMostEntries);
    EXPECT_EQ(entries.front().message, "1");
    // The text is cut to kMostCharacters and the dots come on top, so the last kept "x" stands
    // right before them.
    EXPECT_EQ(entries.back().message.substr(LogHistory::kMostCharacters - 1), "x...");
}

} // namespace
} // namespace vandrel::test
