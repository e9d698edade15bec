/*
 * Starts the built program without a window and judges it by its exit code: first for good and bad
 * arguments, then for runs ended by a signal.
 */
#include "engine/base/Files.h"
#include "support/Program.h"

#include <gmock/gmock.h>

#include <csignal>

namespace vandrel::test {
namespace {

TEST(CommandLine, TheExitCodeSaysHowTheRunEnded)
{
    const TemporaryFolder data;
    // 0 is a run that did what was asked, 1 a scene that cannot be loaded, and 2 an argument that
    // cannot be used.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"--scene", "Widgets", "--frames", "2"}, 0},
        {{"--help"}, 0},
        {{"--scene", "Nowhere"}, 1},
        {{"--size", "720"}, 2},
        {{"--step", "0"}, 2},
        {{"--frames", "-1"}, 2},
        {{"--colour"}, 2},
    };
    // Taken by value, because the common arguments are appended to each list.
    for (auto [arguments, exitCode] : cases) {
        arguments.insert(arguments.end(), {"--headless", "--data", data.Path()});
        const ProgramResult result = Program("vandrel", arguments).Wait();
        EXPECT_EQ(result.exitCode, exitCode) << arguments.front() << "\n" << result.log;
    }
}

TEST(CommandLine, ASignalQuitsCleanly)
{
    const TemporaryFolder data;
    WriteFile(data / "config/config.json", "broken, so that the boot asks no server");
    for (const int signal : {SIGINT, SIGTERM}) {
        Program client("vandrel", {"--headless", "--data", data.Path()});
        // The signal waits until start-up has reached the log, so it meets a running program.
        ASSERT_TRUE(client.WaitForLog("GameStart Awake..."));
        client.Signal(signal);
        EXPECT_EQ(client.Wait().exitCode, 0);
    }
}

} // namespace
} // namespace vandrel::test
