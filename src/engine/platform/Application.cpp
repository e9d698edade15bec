/*
 * Holds the process-wide facts about the program and the state of its ending. Configure stores
 * what the paths and the script properties read later, so it has to run before them. Quit merely
 * records a code, which IsQuitRequested and ExitCode show, while Shutdown does the actual closing.
 */
#include "engine/platform/Application.h"

#include "engine/base/FrameLoop.h"
#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Empty until Quit is called, which keeps a requested exit with code 0 apart from no request.
std::optional<int> exitCode;
bool isShuttingDown = false;

// Absolute, and without a closing slash.
fs::path Settled(const fs::path& folder)
{
    // The empty part adds a closing slash where there is none, and parent_path takes it off:
    // "/data/app" and "/data/app/" both give "/data/app".
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

} // namespace

void Application::Describe(TypeBuilder<Application>& type)
{
    type.ForScripts()
        .Enum<Platform>({{"Android", Platform::Android},
                         {"IPhonePlayer", Platform::IPhonePlayer},
                         {"WindowsPlayer", Platform::WindowsPlayer},
                         {"WindowsEditor", Platform::WindowsEditor},
                         {"MacEditor", Platform::MacEditor},
                         {"WebGLPlayer", Platform::WebGLPlayer}})
        .Function("Quit", &Quit, 0)
        .Field("targetFrameRate", &targetFrameRate)
        .StaticProperty("platform", [] { return Info().platform; })
        .StaticProperty("productName", [] { return Info().productName; })
        .StaticProperty("version", [] { return Info().version; })
        .StaticProperty("persistentDataPath", &PersistentDataPath)
        .StaticProperty("packagedContentPath", &PackagedContentPath);
}

void Application::Configure(ApplicationInfo info)
{
    info.appFolder = Settled(info.appFolder);
    info.dataFolder = Settled(info.dataFolder);
    // Throws on failure, before any of the info is stored.
    fs::create_directories(info.dataFolder);
    Immortal<ApplicationInfo>() = std::move(info);
}

const ApplicationInfo& Application::Info()
{
    return Immortal<ApplicationInfo>();
}
std::string Application::PersistentDataPath()
{
    return Info().dataFolder;
}
std::string Application::PackagedContentPath()
{
    return fmt::format("jar:file://{}!/assets", Info().appFolder.string());
}

void Application::Quit(int code)
{
    // Quit(3) followed by Quit(0) leaves 3.
    exitCode = exitCode.value_or(code);
}
bool Application::IsQuitRequested()
{
    return exitCode.has_value();
}
int Application::ExitCode()
{
    return exitCode.value_or(0);
}

void Application::Shutdown()
{
    // The flag is set before the event is raised, so a `quitting` handler that calls Shutdown
    // again returns at once and already sees IsShuttingDown as true.
    if (std::exchange(isShuttingDown, true))
        return;
    quitting();
    FrameLoop::Shutdown();
}

bool Application::IsShuttingDown()
{
    return isShuttingDown;
}

} // namespace vandrel
