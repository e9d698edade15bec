// The package's settings, from the built-in text resource "CaskelSettings" (JSON) where there is one.
#pragma once

#include "engine/base/Files.h"

namespace vandrel {

struct CaskelSettings {
    std::string DefaultFolderName;     // one more folder below the data folder and the packaged folder
    std::string PackageManifestPrefix; // in front of the names of the version file and the manifest

    static const CaskelSettings& Get();

    // The default folder below a root.
    fs::path Below(const fs::path& root) const { return DefaultFolderName.empty() ? root : root / DefaultFolderName; }
};

} // namespace vandrel
