/*
 * Gives the program an app folder with a single tiny scene and feeds it replay text, checking exit
 * code, log and screenshot. Good commands must run in order without a word in the log; a bad one
 * must stop the run and be named by its line.
 */
#include "engine/base/Files.h"
#include "support/Pixels.h"
#include "support/Program.h"

namespace vandrel::test {
namespace {

using testing::HasSubstr;

// Runs the program on a scene of its own, which shows nothing but a blue background.
class ReplayTest : public testing::Test {
protected:
    // Hidden exists but is inactive, so that a command looking for it has to fail.
    ReplayTest()
    {
        WriteFile(folder / "app/resources/Scenes/Boot.scene", R"({"objects": [
            {"name": "Eye", "tag": "MainCamera", "Camera": {"backgroundColor": "#0000ff"}},
            {"name": "Hidden", "active": false}]})");
    }

    ProgramResult Run(std::string_view replay) { return RunReplay(folder / "data", replay, {"--app", folder / "app"}); }

    const TemporaryFolder folder;
};

TEST_F(ReplayTest, PlaysItsCommandsInOrder)
{
    const fs::path shot = folder / "shots/wide one.png";
    // Covers what the reader must put up with: an empty line, a file name with a blank, and a
    // carriage return after it. The size 0 0 must do no harm, and the later 64 32 decides the
    // width of the picture.
    const ProgramResult result =
        Run("wait-for Eye\nwait 100\ntap 5 5\n\nkey Escape\nresize 0 0\nresize 64 32\nscreenshot " + shot.string() +
            "\r\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.log;
    EXPECT_EQ(result.log, "");
    EXPECT_EQ(ReadPicture(shot).Width(), 64);
    EXPECT_THAT(ReadPicture(shot).Get(10, 10), IsColor({0, 0, 1}));
}

TEST_F(ReplayTest, ACommandThatCannotBeCarriedOutEndsTheRunWithCodeOne)
{
    // The picture cannot be written because /dev/null is no folder.
    for (const std::string line : {"wait-for Hidden", "tap Nowhere", "jump 3", "wait soon", "key Nothing",
                                   "resize 99999 1", "screenshot /dev/null/a.png"}) {
        const ProgramResult result = Run("wait 0\n" + line + "\nquit");
        EXPECT_EQ(result.exitCode, 1) << line;
        // Lines count from 1, and the failing one follows a good one.
        EXPECT_THAT(result.log, HasSubstr("replay.txt:2:")) << line;
    }
}

TEST_F(ReplayTest, WithoutADisplayTheMessagePointsToHeadless)
{
    // Neither display variable leads to a display, and --headless is left out on purpose.
    const ProgramResult result =
        Program("vandrel", {"--data", folder / "data", "--frames", "1"}, {"DISPLAY=", "WAYLAND_DISPLAY=none"}).Wait();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.log, HasSubstr("--headless"));
}

} // namespace
} // namespace vandrel::test
