// The running program: what it is, where its files lie, and how it ends.
#pragma once

#include "engine/base/Files.h"
#include "engine/reflect/Event.h"

namespace vandrel {

template <class T>
class TypeBuilder;

enum class Platform { Android, IPhonePlayer, WindowsPlayer, WindowsEditor, MacEditor, WebGLPlayer };

// What the host says about the application before the first frame.
struct ApplicationInfo {
    fs::path appFolder;
    fs::path dataFolder;
    Platform platform = Platform::Android;
    std::string productName = "Vandrel";
    std::string identifier = "dev.vandrel.client";
    std::string version = "1.0.0";
    std::string absoluteUrl; // the page's address, on the web
};

class Application {
public:
    static void Describe(TypeBuilder<Application>& type);

    // Makes the folders absolute and creates the data folder.
    static void Configure(ApplicationInfo info);
    static const ApplicationInfo& Info();

    static std::string PersistentDataPath();

    // "jar:file://<app>!/assets"
    static std::string PackagedContentPath();

    // The run ends when the frame is over. The first code counts.
    static void Quit(int code = 0);
    static bool IsQuitRequested();
    static int ExitCode();

    // Raises `quitting` and shuts every library down.
    static void Shutdown();
    static bool IsShuttingDown();

    static inline Event<bool> pauseChanged;
    static inline Event<bool> focusChanged;
    static inline Event<> quitting;

    // The host paces the frames to this; 0 or less asks for the default.
    static constexpr int kDefaultFrameRate = 60;
    static inline int targetFrameRate = kDefaultFrameRate;

    // The engine gathers nothing, whatever these say; a port whose platform does must honour them.
    static inline bool analyticsEnabled = true;
    static inline bool deviceStatisticsEnabled = true;
    static inline bool userTrackingLimited = false;
};

} // namespace vandrel
