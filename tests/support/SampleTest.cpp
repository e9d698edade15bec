/*
 * Runs the client against a freshly started vandrel-serve, with a configuration derived from the
 * sample's. Serve starts the server, learns its address from the log and writes the configuration;
 * Play and PlayPage then build replay text around the test's own lines and hand it to Run. Play
 * checks the outcome, Run does not.
 */
#include "support/SampleTest.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Json.h"

#include <nlohmann/json.hpp>

namespace vandrel::test {
namespace {

std::vector<std::string> OnAnyPort(std::vector<std::string> arguments)
{
    // Port 0 lets the system pick a free one, so servers running side by side do not collide.
    arguments.insert(arguments.end(), {"--port", "0"});
    return arguments;
}

} // namespace

DevelopmentServer::DevelopmentServer(std::vector<std::string> arguments)
    : program("vandrel-serve", OnAnyPort(std::move(arguments)))
{
    constexpr std::string_view kReady = "listening on ";
    // Waiting for the line break ensures that the address is complete before it is cut out of the
    // first line.
    if (!program.WaitForLog("\n") || !Log().starts_with(kReady))
        throw Error("vandrel-serve did not start: {}", Log());
    root = Split(Log(), '\n').front().substr(kReady.size());
}

std::string SampleConfig(const DevelopmentServer& server, std::string_view changes)
{
    Json config = ParseJson(ReadFile(SourceFolder() / "sample/content/config.json"));
    config["InitDomain"] = server.Url("/init/v2");
    config["InitIP"] = server.Url("/init");
    config["CDNUrl"] = server.Url();
    // Merged last, so changes can override even the addresses above. As a merge patch, a null
    // removes a member; empty changes become {} and alter nothing.
    config.merge_patch(ParseJson(fmt::format("{{{}}}", changes)));
    return PrintJson(config);
}

std::string SampleTest::Play(const std::string& replay, std::vector<std::string> moreArguments)
{
    const ProgramResult result = Run(kWaitForHome + replay + "\nquit\n", std::move(moreArguments));
    // A failed expectation does not stop the test, so the log is returned in either case.
    EXPECT_TRUE(result.exitCode == 0 && !Contains(result.log, "[error]") && !Contains(result.log, "[exception]"))
        << "exit code " << result.exitCode << "\n"
        << result.log;
    return result.log;
}

std::string SampleTest::PlayPage(const std::string& name, const std::string& replay)
{
    return Play(
        fmt::format("tap Home/Pages/{}\nwait-for Page/Back\n{}\ntap Page/Back\n{}", name, replay, kWaitForHome));
}

ProgramResult SampleTest::Run(std::string_view replay, std::vector<std::string> moreArguments)
{
    return RunReplay(Data(), replay, std::move(moreArguments));
}

std::string SampleTest::Screenshot(const std::string& name) const
{
    return fmt::format("screenshot {}\n", ShotFile(name).string());
}

Picture SampleTest::Shot(const std::string& name) const
{
    return ReadPicture(ShotFile(name));
}

void SampleTest::Serve(std::vector<std::string> arguments)
{
    // The old server is destroyed, and its process killed, before the new one starts. The new one
    // may get another port, so the configuration is written again, which drops earlier changes.
    server.emplace(std::move(arguments));
    Configure("");
}

void SampleTest::WriteConfig(std::string_view text) const
{
    WriteFile(Data() / "config/config.json", text);
}

fs::path SampleTest::ShotFile(const std::string& name) const
{
    const char* const kept = std::getenv("VANDREL_SHOTS");
    return (kept ? fs::absolute(kept) : folder.Path()) / (name + ".png");
}

} // namespace vandrel::test
