#include "engine/window/Window.h"

#include "engine/base/Files.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"
#include "support/Program.h"

#include <csignal>

// What the desktop's libraries keep for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus\nleak:add_to_global_resize\n";
}

namespace vandrel::test {
namespace {

// A real window on a virtual display of 400x400, whose pixels lie in a file.
class WindowTest : public EngineTest {
protected:
    static constexpr int kDesktopSide = 400;

    void SetUp() override
    {
        ASSERT_TRUE(display.WaitForLog("\n"));
        setenv("DISPLAY", (":" + std::string(Trim(display.Log()))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        display.Signal(SIGTERM);
        display.Wait();
    }

    bool Eventually(const std::function<bool()>& condition)
    {
        const OutsideWork displayServer;
        return RunUntil(condition);
    }

    // From the desktop's top-left corner.
    Color32 DesktopPixel(int x, int y) const
    {
        const std::string dump = ReadFile(folder / "Xvfb_screen0");
        const auto* pixel = reinterpret_cast<const uint8_t*>(&dump.back()) - 3 -
                            ((kDesktopSide - 1 - y) * kDesktopSide + kDesktopSide - 1 - x) * 4;
        return {pixel[2], pixel[1], pixel[0]};
    }
    Color32 CentreOfDesktop() const { return DesktopPixel(kDesktopSide / 2, kDesktopSide / 2); }

    // The shell keeps the server's warnings out of the log, where it writes the number of the display.
    Program display{
        "/bin/sh",
        {"-c", "exec Xvfb -noreset -displayfd 1 -screen 0 400x400x24 -fbdir \"$0\" 2>/dev/null", folder.Path()}};
};

TEST_F(WindowTest, FitsTheDesktopShowsFramesAndPassesOnInput)
{
    Window::Open("Test", 720, 1280);
    EXPECT_EQ(Screen::Size(), Vector2(202, 360));

    SceneObject::New()->AddComponent<Camera>()->backgroundColor = {1, 0, 0};
    EXPECT_TRUE(Eventually([&] { return CentreOfDesktop() == Color32{255, 0, 0}; }));

    // The window's top-left corner is at (99, 20).
    Program("/usr/bin/xdotool", Split("mousemove 109 50 mousedown 1 keydown Left", ' ')).Wait();
    EXPECT_TRUE(Eventually([] { return Input::IsButtonHeld() && Input::Axis("Horizontal") < 0; }));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 330));

    Program("/usr/bin/xdotool", Split("search --name Test windowsize 300 200", ' ')).Wait();
    EXPECT_TRUE(Eventually([] { return Screen::Size() == Vector2(300, 200); }));
}

// The window is 202x360 at first, with its top-left corner at (99, 20); turned, it reaches past x = 301.
TEST_F(WindowTest, TurnsWithTheScreenWhenOnlyLandscapeIsAllowed)
{
    Window::Open("Test", 720, 1280);
    SceneObject::New()->AddComponent<Camera>()->backgroundColor = {1, 0, 0};
    Screen::SetAllowedOrientations({.landscapeLeft = true, .landscapeRight = true});
    EXPECT_EQ(Screen::Size(), Vector2(360, 202));
    const Color32 red{255, 0, 0};
    EXPECT_TRUE(Eventually([&] { return DesktopPixel(350, 100) == red; }));

    // Held upright by hand, it turns back.
    Program("/usr/bin/xdotool", Split("search --name Test windowsize 100 250", ' ')).Wait();
    EXPECT_TRUE(Eventually([] { return Screen::Size() == Vector2(250, 100); }));
    EXPECT_TRUE(Eventually([&] { return DesktopPixel(300, 60) == red && DesktopPixel(150, 200) != red; }));
}

} // namespace
} // namespace vandrel::test
