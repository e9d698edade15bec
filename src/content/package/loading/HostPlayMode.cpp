/*
 * Finds the file system for a bundle and lists all bundles that an asset needs.
 */
#include "content/package/loading/HostPlayMode.h"

#include "content/package/operations/CaskelLogger.h"

namespace vandrel {

BundleInfo HostPlayMode::GetBundleInfo(int bundleID) const
{
    const PackageBundle& bundle = ActiveManifest->BundleList.at(bundleID);
    // The first file system to claim the bundle wins, so their order decides.
    for (const std::shared_ptr<IFileSystem>& fileSystem : fileSystems) {
        if (fileSystem->Belong(bundle))
            return {fileSystem, BundlePtr(ActiveManifest, &bundle)};
    }
    const std::string message = "Can not found belong file system : " + bundle.BundleName;
    CaskelLogger::Error(message);
    throw Error(message);
}

std::vector<BundleInfo> HostPlayMode::GetBundleInfos(const PackageAsset& asset) const
{
    std::vector<BundleInfo> infos{GetBundleInfo(asset.BundleID)};
    // Keeps each bundle to one entry, with the main one first: bundle 3 with dependencies 5, 3, 5
    // gives 3, 5.
    std::set<int> seen{asset.BundleID};
    for (const int id : asset.DependBundleIDs) {
        if (seen.insert(id).second)
            infos.push_back(GetBundleInfo(id));
    }
    return infos;
}

} // namespace vandrel
