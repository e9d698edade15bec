// The name of the running platform, and tests for it.
#pragma once

#include "engine/platform/Application.h"

namespace vandrel {

class PlatformUtility {
public:
    static std::string PlatformStr() { return IsAndroid() ? "Android" : IsIPhone() ? "IOS" : "PC"; }
    static bool IsAndroid() { return Is(Platform::Android); }
    static bool IsIPhone() { return Is(Platform::IPhonePlayer); }
    static bool IsEditor() { return Is(Platform::WindowsEditor) || Is(Platform::MacEditor); }
    static bool IsWebGL() { return Is(Platform::WebGLPlayer); }
    static bool Is64Bit() { return sizeof(void*) == 8; }

    // True for the editor on macOS, and false for the one on Windows.
    static bool IsWindows() { return Is(Platform::WindowsPlayer) || Is(Platform::MacEditor); }

private:
    static bool Is(Platform platform) { return Application::Info().platform == platform; }
};

} // namespace vandrel
