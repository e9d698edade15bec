// The road of docs/content.md, from a content folder of one's own to the running game, taken with the built programs.
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "support/PackedContent.h"
#include "support/SampleTest.h"

namespace vandrel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(OwnGame, ACopyOfTheSamplePackedAndServedRunsToItsHomeScreen)
{
    const TemporaryFolder folder;
    const fs::path game = folder / "game";
    const fs::path app = folder / "out/app";
    const fs::path cdn = folder / "out/cdn";
    fs::copy(SourceFolder() / "sample/content", game, fs::copy_options::recursive);
    fs::create_directories(cdn);

    // The server starts first only to learn the port that the system gives it, which the game's config.json names.
    const DevelopmentServer server({"--cdn", cdn.string(), "--settings", BuildSettingsFile().string()});
    WriteFile(game / "config.json", ReplaceAll(ReadFile(game / "config.json"), "http://127.0.0.1:8787", server.Url()));

    fs::create_directories(app);
    for (const char* const part : {"resources", "lib"})
        fs::copy(BuildFolder() / "app" / part, app / part, fs::copy_options::recursive);
    const ProgramResult packed =
        Program("vandrel-pack", {"--content", game.string(), "--settings", BuildSettingsFile().string(), "--app",
                                 app.string(), "--cdn", cdn.string()})
            .Wait();
    ASSERT_EQ(packed.exitCode, 0) << packed.log;

    const ProgramResult run = RunReplay(folder / "data", "wait-for LayerRoot/Home\nquit\n", {"--app", app.string()});
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("欢迎回来，guest"));
    EXPECT_THAT(server.Log(), AllOf(HasSubstr("POST /init/v2 200"), HasSubstr("GET /Android/F3_Lpn.version 200")));
}

} // namespace
} // namespace vandrel::test
