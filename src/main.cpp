/*
 * Runs the program from its options to its exit code. Start sets up the application, screen,
 * resources and modules, opens a window unless headless, and loads the scene; RunFrames then loops
 * until a quit request, a signal or the wanted number of frames. Shutdown follows in either case,
 * also when the start failed.
 */
#include "Modules.h"
#include "Options.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/replay/Replay.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Window.h"
#include "standins/device/StandInDevice.h"

#include <atomic>
#include <csignal>
#include <thread>

namespace vandrel {
namespace {

constexpr int kFailure = 1;
constexpr uint32_t kSteppedSeed = 1; // so that a replay on stepped frames plays the same game every time

std::atomic<bool> wasSignalled = false;

void WatchSignals()
{
    // The handler just sets a flag, as little else is allowed inside one; RunFrames looks at it
    // between frames. With SIGPIPE ignored, writing to a closed pipe returns an error instead of
    // ending the process.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { wasSignalled = true; });
    std::signal(SIGPIPE, SIG_IGN);
}

void Start(const Options& options)
{
    Application::Configure({.appFolder = options.app, .dataFolder = options.data});
    Screen::Resize(options.width, options.height);
    Resources::Mount(options.app / "resources");
    AudioDevice::usesSoundCard = !options.headless;
    // Comes before the modules and the scene, so that numbers drawn while they load repeat too.
    if (options.step)
        Random::Seed(kSteppedSeed);
    RegisterModules();
    standins::StandInDevice::Install();
    if (!options.headless)
        Window::Open(Application::Info().productName, options.width, options.height);
    if (!options.replay.empty())
        Replay::Play(options.replay);
    Scenes::Load(options.scene);
}

double FrameSeconds()
{
    const int wanted = Application::targetFrameRate;
    return 1.0 / (wanted > 0 ? wanted : Application::kDefaultFrameRate);
}

void RunFrames(const Options& options)
{
    using Clock = std::chrono::steady_clock;

    Clock::time_point due = Clock::now();
    for (int frame = 0; frame != options.frames && !Application::IsQuitRequested() && !wasSignalled; ++frame) {
        options.step ? FrameLoop::Step(*options.step) : FrameLoop::RunFrame();

        const auto length = std::chrono::duration<double>(options.step.value_or(FrameSeconds()));
        const bool keepsToWallClock = !options.step || FrameLoop::IsWaitingForOutside();
        // At 50 frames a second, a frame that took 5 ms is followed by 15 ms of sleep. After one
        // of 50 ms, due moves up to now, so lost time is not made up by a burst of short frames.
        // Stepped frames add a length of zero and do not wait, unless something outside is
        // awaited.
        due = std::max(Clock::now(), due + std::chrono::round<Clock::duration>(length * keepsToWallClock));
        std::this_thread::sleep_until(due);
    }
}

int Run(const Options& options)
{
    WatchSignals();
    if (Guarded([&] { Start(options); }))
        RunFrames(options);
    else
        Application::Quit(kFailure);
    Application::Shutdown();
    return Application::ExitCode();
}

} // namespace
} // namespace vandrel

int main(int argc, char** argv)
{
    const auto parsed = vandrel::ParseOptions(argc, argv);
    // The result holds either an exit code, when there is nothing to run, or the options.
    const int* exitCode = std::get_if<int>(&parsed);
    return exitCode ? *exitCode : vandrel::Run(std::get<vandrel::Options>(parsed));
}
