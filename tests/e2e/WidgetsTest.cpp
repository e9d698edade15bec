/*
 * Runs the program with a replay that takes a picture upright, resizes to 2400 by 1080, taps the
 * toggle and takes another, then counts pixels in both.
 */
#include "support/Pixels.h"
#include "support/Program.h"

#include <fmt/format.h>

namespace vandrel::test {
namespace {

TEST(WidgetsSceneTest, DrawsAndReactsUprightAndWide)
{
    const TemporaryFolder folder;
    const auto upright = folder / "upright.png", wide = folder / "wide.png";
    const ProgramResult result = RunReplay(
        folder / "data",
        fmt::format("screenshot {}\nresize 2400 1080\nwait 0.1\ntap Controls/Toggle\nwait 0.1\nscreenshot {}\nquit\n",
                    upright.string(), wide.string()),
        {"--scene", "Widgets"});
    ASSERT_EQ(result.exitCode, 0) << result.log;
    EXPECT_EQ(result.log, "");

    const auto white = IsColor(Color::White()), green = IsColor(ToColor({0x46, 0xa7, 0x58}));
    EXPECT_GT(CountPixels(ReadPicture(upright), {44, 815, 64, 64}, white), 300) << "the check mark";
    // The area holds 54 * 54 = 2916 pixels, so at most 415 of them may be other than green.
    EXPECT_GT(CountPixels(ReadPicture(wide), {933, 688, 54, 54}, green), 2500) << "the box without it";
}

} // namespace
} // namespace vandrel::test
