// Decides which file goes into which bundle, and which bundles each asset needs.
#pragma once

#include "content/package/format/PackageManifest.h"
#include "tools/pack/PackDescription.h"

#include <set>

namespace vandrel::pack {

class BundlePlan {
public:
    struct Bundle {
        Delivery delivery;
        std::map<std::string, fs::path> entries;
        std::set<std::string> dependencies;
    };

    BundlePlan(const fs::path& content, const PackDescription& description);

    const std::map<std::string, Bundle>& Bundles() const { return bundles; }

    // Lacks the package's names and what only the written bundles can tell: their hashes and sizes.
    PackageManifest DraftManifest() const;

private:
    struct Asset {
        std::string bundle;
        std::set<std::string> references;
        std::set<std::string> dependencies; // bundles
    };

    void AddAssets(const std::vector<BundleRule>& rules);
    void AddAsset(const std::string& name, const std::vector<BundleRule>& rules);
    void AddEntry(const std::string& assetPath, const std::string& entry, const fs::path& file);
    void FindDependencies(const std::string& assetPath);
    std::string WhyNoAsset(const std::string& path) const;
    void AddScripts(const std::map<std::string, ScriptRule>& rules);
    Bundle& BundleNamed(const std::string& name, const Delivery& delivery);

    fs::path content;
    std::map<std::string, Bundle> bundles;
    std::map<std::string, Asset> assets;
    std::map<std::string, std::string> sidecars; // to their assets
    std::string scriptVersions;
};

} // namespace vandrel::pack
