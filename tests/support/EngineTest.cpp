/*
 * Brings the engine up on the build's app folder with a temporary data folder, and lets tests
 * drive it frame by frame. The base class starts the engine before the fixture hooks into the log,
 * and from then on messages gather in two lists until a test takes them. TearDown shuts the engine
 * down and fails the case if errors are left.
 */
#include "support/EngineTest.h"

#include "Modules.h"
#include "engine/assets/Resources.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/platform/Application.h"
#include "standins/device/StandInDevice.h"

#include <thread>

namespace vandrel::test {

RunningEngine::RunningEngine()
{
    // Still set after an earlier case's shutdown, so a second engine in the process stops here.
    if (Application::IsShuttingDown())
        throw Error("one process runs one engine: run the cases with ctest, or pick one with --gtest_filter");
    Application::Configure({.appFolder = BuildFolder() / "app", .dataFolder = folder / "data"});
    Resources::Mount(BuildFolder() / "app/resources");
    Random::Seed(1);
    RegisterModules();
    standins::StandInDevice::Install();
    FrameLoop::Step(0); // from here on the clocks stand still between frames
}

RunningEngine::~RunningEngine()
{
    Application::Shutdown();
}

EngineTest::EngineTest()
{
    logHook = Log::AddHook([this](const LogEntry& entry) {
        // The lock is there because workers may log from their own threads.
        const std::scoped_lock lock(logMutex);
        (entry.kind >= LogKind::Error ? errors : others).push_back(entry.message);
    });
}

// The scene goes down here, while whatever a derived fixture lent to its components is still there.
void EngineTest::TearDown()
{
    // The hook outlasts the shutdown, so errors logged while the scene goes down count as well.
    Application::Shutdown();
    Log::RemoveHook(logHook);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged that the test did not expect";
}

void EngineTest::RunFrames(int count, double secondsEach)
{
    for (int frame = 0; frame < count; ++frame)
        FrameLoop::Step(secondsEach);
}

void EngineTest::RunSeconds(double seconds)
{
    // Rounded to whole frames: 0.5 seconds are 30.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (const double end = Time::UnscaledNow() + seconds; !condition(); RunFrames()) {
        if (Time::UnscaledNow() > end)
            return false;
        // Outside work takes real time; without the sleep the engine's clock would race to the
        // limit before it is done.
        if (FrameLoop::IsWaitingForOutside())
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    }
    return true;
}

void EngineTest::AddResource(const std::string& path, std::string_view bytes)
{
    WriteFile(folder / "resources" / path, bytes);
    Resources::Mount(folder / "resources");
}

Ref<SceneObject> EngineTest::Build(std::string_view json, const Ref<Transform>& parent)
{
    // The counter gives a new name per template, so a later one does not overwrite an earlier
    // file.
    const std::string path = fmt::format("Built{}.template", ++builtCount);
    AddResource(path, json);
    return Instantiate(Resources::Load<SceneObject>(path), parent);
}

std::vector<std::string> EngineTest::TakeErrors()
{
    const std::scoped_lock lock(logMutex);
    return std::exchange(errors, {});
}

std::vector<std::string> EngineTest::TakeLog()
{
    const std::scoped_lock lock(logMutex);
    return std::exchange(others, {});
}

} // namespace vandrel::test
