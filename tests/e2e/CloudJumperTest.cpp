#include "support/Pixels.h"
#include "support/Program.h"

namespace vandrel::test {
namespace {

using testing::HasSubstr;

// Wherever the clouds fall, a hero who only ever walks left is lost before the first pick-up.
TEST(CloudJumperGame, IsPlayedFromItsMenuToGameOverAndRemembersItsDifficulty)
{
    const TemporaryFolder folder;
    const auto play = [&](const std::string& replay) {
        const ProgramResult result = RunReplay(folder / "data", replay + "\nquit", {"--scene", "MainMenu"});
        EXPECT_EQ(result.exitCode, 0) << result.log;
        EXPECT_THAT(result.log, testing::Not(testing::ContainsRegex("\\[(error|exception)\\]")));
        return result.log;
    };

    EXPECT_THAT(play("tap Options\ntap Medium\nwait-for MediumSign\ntap Back\ntap Play\ntap Go\n"
                     "tap Pause\ntap Resume\npress 20 300\nwait-for GameOverPanel\nrelease\ntap Back\nwait-for Play"),
                HasSubstr("UpdateScore: 0 coin 0"));

    const std::filesystem::path shot = folder / "scores.png";
    EXPECT_THAT(play("tap Scores\nwait-for BestScore\nwait 0.1\nscreenshot " + shot.string()),
                HasSubstr("easy, medium : 0 m 1 h 0"));
    EXPECT_THAT(ReadPicture(shot).Get(100, 640), IsColor({0.95f, 0.976f, 1}));
}

} // namespace
} // namespace vandrel::test
