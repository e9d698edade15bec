// The fixture that boots the built program into the sample, against vandrel-serve on a port that the system picks.
// Each run of a case uses the same data folder. sample/README.md has an example.
#pragma once

#include "support/Pixels.h"
#include "support/Program.h"

#include <map>
#include <optional>

namespace vandrel::test {

// A running vandrel-serve.
class DevelopmentServer {
public:
    explicit DevelopmentServer(std::vector<std::string> arguments = {});

    std::string Url(const std::string& path = "") const { return root + path; }

    // A line for each request: "GET /Android/VERSION 200".
    std::string Log() const { return program.Log(); }

private:
    Program program;
    std::string root;
};

// The sample's config.json, pointed at that server. `changes` are members as JSON: R"("LuaType": 1, "UseSDK": false)".
std::string SampleConfig(const DevelopmentServer& server, std::string_view changes = "");

class SampleTest : public testing::Test {
protected:
    static constexpr const char* kWaitForHome = "wait-for LayerRoot/Home\n";

    SampleTest() { Serve(); }

    // Boots, waits for the home screen, plays the replay and quits; gives the log. The case fails unless the run ends
    // well and logs no error.
    std::string Play(const std::string& replay = "", std::vector<std::string> moreArguments = {});

    // The same, with the replay played on that page, which is closed again afterwards.
    std::string PlayPage(const std::string& name, const std::string& replay = "");

    // Boots and plays exactly this replay, and checks nothing.
    ProgramResult Run(std::string_view replay, std::vector<std::string> moreArguments = {});

    // A replay's line that takes a screenshot, and the picture after the run.
    // With VANDREL_SHOTS naming a folder, they are left there to be looked at.
    std::string Screenshot(const std::string& name) const;
    Picture Shot(const std::string& name) const;

    // Replaces the server by one with these arguments, and points the configuration at it.
    void Serve(std::vector<std::string> arguments = {});
    void Configure(std::string_view changes) const { WriteConfig(SampleConfig(*server, changes)); }
    void WriteConfig(std::string_view text) const;

    std::filesystem::path Data() const { return folder / "data"; }

    const TemporaryFolder folder;
    std::optional<DevelopmentServer> server;

private:
    std::filesystem::path ShotFile(const std::string& name) const;
};

} // namespace vandrel::test
