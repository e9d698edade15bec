// Brings the asset package from nothing to an active manifest, and publishes the versions that it finds.
#pragma once

#include "content/package/ResourcePackage.h"

namespace vandrel {

class PackageSetUp {
public:
    // A failure is thrown, as the translated text that the user is to see.
    static Routine Run(int loadingMaxConcurrency);

    static HostPlayModeParameters GetCaskelFileSystemInitParams(int loadingMaxConcurrency);
    static std::string GetHostServerURL();

    // "core.launcher.config.module", and then the configuration versions of the other languages.
    static void ApplyScriptVersions(const std::string& text);

    // Whether the back-end has told the client to run on what it shipped with.
    static bool IsNotUpdateRes();
};

} // namespace vandrel
