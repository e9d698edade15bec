/*
 * Plays the game through replays in two runs of the program that share one data folder. The first
 * run picks a difficulty, collects a coin and reaches game over; the second opens the scores and
 * must find the difficulty and the score again, in the log and on a screenshot.
 */
#include "support/Pixels.h"
#include "support/Program.h"

#include <fmt/core.h>

namespace vandrel::test {
namespace {

using testing::HasSubstr;

// From cloud to cloud down to the first coin. Stepped frames are seeded, so the clouds always lie where this expects.
std::string DownToACoin()
{
    // Horizontal touch positions: holding one walks the hero to that side.
    constexpr int kLeft = 20, kRight = 700;
    const struct {
        int side;
        // Seconds the finger is held, then seconds after it lifts. The first move becomes press 20
        // 300, wait 0.8, release, wait 0.4. Every move starts where the last one ended, so
        // changing one upsets all that follow.
        double walk, rest;
    } moves[] = {{kLeft, 0.8, 0.4},  {kRight, 1.2, 0.8}, {kLeft, 1.2, 1.2}, {kRight, 0.6, 0.8},
                 {kLeft, 1.0, 0.1},  {kRight, 1.1, 0.1}, {kLeft, 0.4, 0.1}, {kLeft, 1.3, 0.3},
                 {kRight, 0.8, 0.6}, {kLeft, 0.2, 0.2},  {kLeft, 0.2, 0.9}};
    std::string replay;
    for (const auto& [side, walk, rest] : moves)
        replay += fmt::format("press {} 300\nwait {}\nrelease\nwait {}\n", side, walk, rest);
    return replay;
}

TEST(CloudJumperGame, IsPlayedFromItsMenuToGameOverAndRemembersItsDifficulty)
{
    const TemporaryFolder folder;
    // Each run must end with code 0 and log no error or exception; the log goes back for further
    // checks.
    const auto play = [&](const std::string& replay) {
        const ProgramResult result = RunReplay(folder / "data", replay + "\nquit", {"--scene", "MainMenu"});
        EXPECT_EQ(result.exitCode, 0) << result.log;
        EXPECT_THAT(result.log, testing::Not(testing::ContainsRegex("\\[(error|exception)\\]")));
        return result.log;
    };

    EXPECT_THAT(play("tap Options\ntap Medium\nwait-for MediumSign\ntap Back\ntap Play\ntap Go\n"
                     "tap Pause\ntap Resume\n" +
                     DownToACoin() + "wait-for GameOverPanel\ntap Back\nwait-for Play"),
                HasSubstr("UpdateScore: 200 coin 1"));

    const std::filesystem::path shot = folder / "scores.png";
    EXPECT_THAT(play("tap Scores\nwait-for BestScore\nwait 0.1\nscreenshot " + shot.string()),
                HasSubstr("easy, medium : 0 m 1 h 0"));
    EXPECT_THAT(ReadPicture(shot).Get(100, 640), IsColor({0.95f, 0.976f, 1}));
    const Rect hundreds = {430, 715, 28, 50}; // where a best of 0 has no digit
    // The score of 200 fills the place of the hundreds. The wide tolerance also counts the blended
    // edges of the digit.
    EXPECT_GT(CountPixels(ReadPicture(shot), hundreds, IsColor({0.17f, 0.36f, 0.56f}, 30)), 100);
}

} // namespace
} // namespace vandrel::test
