// A package's file systems and its active manifest: it knows where each bundle is to be had.
#pragma once

#include "content/package/storage/IFileSystem.h"

namespace vandrel {

struct HostPlayMode {
    std::vector<std::shared_ptr<IFileSystem>>
        fileSystems; // in the order in which they are asked; the last is the main one
    std::shared_ptr<IFileSystem> buildinFileSystem;
    ManifestPtr ActiveManifest;

    // Throws when no file system holds the bundle.
    BundleInfo GetBundleInfo(int bundleID) const;

    // The asset's main bundle, and then those that it depends on.
    std::vector<BundleInfo> GetBundleInfos(const PackageAsset& asset) const;
};

} // namespace vandrel
