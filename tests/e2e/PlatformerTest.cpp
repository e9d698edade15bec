/*
 * Plays the platformer from the login scene with replays put together from shared pieces: to the
 * level chooser, to a level's goal, and through a death and its replay. Progress is tested by
 * starting the program twice on one data folder. A run passes only with exit code 0 and a log free
 * of warnings, errors and exceptions.
 */
#include "support/Program.h"

#include <gmock/gmock.h>

namespace vandrel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The fader's cover takes every touch for a second after a scene has loaded.
const std::string kToTheChooser = R"(
    tap Platformer
    tap PlayerButton
    wait-for Level1Button
    wait 1.1
)";

// The right button stays held through the jumps, which come from the keyboard. Each wait counts
// from the command before it, so changing one shifts every later jump.
const std::string kToTheGoal = R"(
    wait-for RightButton
    wait 1.1
    press RightButton
    # over the zombie, over the gap, onto the ledge above the other zombie
    wait 2.3
    key Space
    wait 1.44
    key Space
    wait 1.34
    key Space
    wait 2.24
    release
    # the raft comes back, and carries the hero across
    wait 4.6
    press RightButton
    wait 0.4
    release
    wait 2.8
    press RightButton
    wait 0.8
    # up the two ledges
    key Space
    wait 0.86
    key Space
    wait-for Level1Button
    release
    wait 1.1
)";

// Misses the jump over the gap on purpose by pressing Space just once. The piece to the goal
// follows directly, and its first wait is added to this last one.
const std::string kIntoTheGapAndAgain = R"(
    wait-for RightButton
    wait 1.1
    press RightButton
    wait 2.3
    key Space
    wait-for ReplayButton
    release
    tap ReplayButton
    # game time stands still until the fade is over
    wait 2.52
)";

std::string Play(const std::filesystem::path& data, const std::string& replay)
{
    // The quit is appended without a line break, so a replay must end with one.
    const ProgramResult result = RunReplay(data, replay + "quit\n", {"--scene", "LoginScene", "--size", "1280x720"});
    EXPECT_EQ(result.exitCode, 0) << result.log;
    EXPECT_THAT(result.log, Not(testing::ContainsRegex("\\[(warning|error|exception)")));
    return result.log;
}

TEST(PlatformerGame, WinningALevelOpensTheNextForGoodAndADeathCanBeReplayed)
{
    const TemporaryFolder folder;
    // While level 2 is locked a tap on it must do nothing: three seconds later the chooser still
    // offers level 1.
    const std::string lockedThenFirst = "tap Level2Button\nwait 3\ntap Level1Button\n";
    EXPECT_THAT(Play(folder / "data", kToTheChooser + lockedThenFirst + kToTheGoal), HasSubstr("levelNameLevel1"));
    // The same data folder with a new process, so the level can only be open because the win was
    // stored.
    EXPECT_THAT(Play(folder / "data", kToTheChooser + "tap Level2Button\n" + kIntoTheGapAndAgain + kToTheGoal),
                HasSubstr("levelNameLevel2"));
}

TEST(PlatformerGame, TheChooserAlsoLeadsToTheCloudJumper)
{
    const TemporaryFolder folder;
    Play(folder / "data", "tap Platformer\ntap GamesButton\ntap CloudJumper\nwait-for Options\n");
}

} // namespace
} // namespace vandrel::test
