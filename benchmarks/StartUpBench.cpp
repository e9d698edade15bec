// The built program's start, measured from inside by a probe that is appended to the sample's Main.lua.
#include "engine/base/Strings.h"
#include "engine/crypto/Cipher.h"
#include "support/PackedContent.h"
#include "support/SampleTest.h"

#include <benchmark/benchmark.h>

namespace vandrel::test {
namespace {

// A probe replaces Main, may call the sample's, and prints its figures with Report.
constexpr const char* kProbeTools = R"lua(
    local SampleMain = Main
    local function Report(name, value) print("figure " .. name .. " " .. value) end
    local function ResidentMegabytes()
        local file = io.open("/proc/self/status")
        local kilobytes = file:read("*a"):match("VmRSS:%s*(%d+)")
        file:close()
        return kilobytes / 1024
    end
)lua";

class ProbedSample {
public:
    explicit ProbedSample(std::string_view probe)
    {
        content.AddSample();
        AppendFile(content.Content() / "Lua/core/Main.lua", kProbeTools + std::string(probe));
    }

    // Runs the client until the probe quits it, and takes its figures for counters.
    void Run(benchmark::State& state, std::vector<std::string> arguments = {})
    {
        if (!server) {
            content.PackSample();
            server.emplace(std::vector<std::string>{"--cdn", content.Cdn()});
            WriteFile(data / "config/config.json", SampleConfig(*server));
        }
        arguments.insert(arguments.end(), {"--headless", "--data", data.Path()});
        const ProgramResult result = Program("vandrel", arguments).Wait();
        if (result.exitCode != 0)
            state.SkipWithError("the client failed");
        for (const std::string& line : Split(result.log, '\n'))
            if (const std::vector<std::string> words = Split(line, ' '); words.size() == 4 && words[1] == "figure")
                state.counters[words[2]] = std::stod(words[3]);
    }

    PackedContent content;

private:
    TemporaryFolder data;
    std::optional<DevelopmentServer> server;
};

// Targets: 60 frames, 120 MB.
void WarmStart(benchmark::State& state)
{
    ProbedSample sample(R"lua(function Main()
        Report("framesToMain", Time.frameCount)
        Report("residentMB", ResidentMegabytes())
        Application.Quit()
    end)lua");
    sample.Run(state);
    for (auto _ : state)
        sample.Run(state);
}
BENCHMARK(WarmStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// The longest frame while 128 MB arrive, against the longest of an idle second. A frame that waited would stand out.
void FramesDuringADownload(benchmark::State& state)
{
    ProbedSample sample(R"lua(function Main() Routine.Start(function()
        local function LongestFrame(goesOn)
            local longest = 0
            while goesOn() do
                local start = Time.realtime
                Routine.NextFrame()
                longest = math.max(longest, Time.realtime - start)
            end
            return longest
        end
        Routine.Wait(1)
        local idleUntil = Time.realtime + 1
        local idle = LongestFrame(function() return Time.realtime < idleUntil end)
        ResourcesUpdateMgr.StartDelayUpdate(2, 0, false)
        local busy = LongestFrame(function() return ResourcesUpdateMgr.isDelayDownloading end)
        Report("downloadedMB", ResourcesUpdateMgr.curDownloadBytes / 2 ^ 20)
        Report("longestMs", busy * 1000)
        Report("ratio", busy / idle)
        Application.Quit()
    end) end)lua");
    sample.content.AddAsset("Later/large.bytes", SecureRandomBytes(128 << 20));
    for (auto _ : state)
        sample.Run(state);
}
BENCHMARK(FramesDuringADownload)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory after 200 restarts, each up to the home screen, against that after 20. Target: 1.05.
void MemoryOverRestarts(benchmark::State& state)
{
    ProbedSample sample(R"lua(function Main()
        local restarts = Prefs.GetInt("restarts")
        Prefs.SetInt("restarts", restarts + 1)
        SampleMain()
        Routine.Start(function()
            repeat Routine.NextFrame() until SceneObject.Find("LayerRoot/Home")
            if restarts == 20 then Prefs.SetString("early", tostring(ResidentMegabytes())) end
            if restarts < 200 then return LuaUtil.ResetLuaModule() end
            Report("residentMB", ResidentMegabytes())
            Report("ratio", ResidentMegabytes() / Prefs.GetString("early"))
            Application.Quit()
        end)
    end)lua");
    for (auto _ : state)
        sample.Run(state, {"--step", "0.005"});
}
BENCHMARK(MemoryOverRestarts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vandrel::test
