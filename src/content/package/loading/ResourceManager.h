// A package's providers and bundle loaders: it shares them between loads, and destroys those that nobody needs.
#pragma once

#include "content/package/loading/HandleBase.h"
#include "content/package/loading/HostPlayMode.h"

#include <unordered_map>

namespace vandrel {

class ResourceManager {
public:
    bool LockLoadOperation = false;

    ResourceManager(std::string packageName, const HostPlayMode& playMode, int bundleLoadingMaxConcurrency);

    // A load that is about to be waited for starts as a synchronous one: its first step blocks rather than hand work to
    // a worker that the wait would then block on.
    Ref<AssetHandle> LoadAssetAsync(const AssetInfo& assetInfo, uint32_t priority, bool isSync = false);
    Ref<AssetBundleHandle> LoadAssetbundleAsync(const AssetInfo& assetInfo, uint32_t priority, bool isSync = false);

    // One round. A chain of dependencies loses one link in each.
    void UnloadUnusedAssets();
    void UnloadAllBundles();

    int GetAssetCount() const { return static_cast<int>(providers.size()); }
    int GetBundleCount() const { return static_cast<int>(loaders.size()); }

    // One line for each provider, and for each loader.
    std::vector<std::string> DescribeProviders() const;
    std::vector<std::string> DescribeLoaders() const;

private:
    template <class Provider>
    Ref<ProviderOperation> ProviderFor(const AssetInfo& assetInfo, uint32_t priority, bool isSync,
                                       const std::string& loadKind, const std::string& failureText);
    Ref<LoadBundleFileOperation> LoaderFor(const BundleInfo& bundleInfo);
    void DestroyUnusedProviders();
    void DestroyUnusedLoaders();
    bool HasDependant(const LoadBundleFileOperation& loader, const std::set<std::string>& liveBundles) const;

    std::string packageName;
    const HostPlayMode& playMode;
    std::shared_ptr<BundleLoadingLimit> limit;

    // All that live. One that is spoiled loses its place in the dictionary, but lives on while it is in use.
    std::vector<Ref<ProviderOperation>> providers;
    std::vector<Ref<LoadBundleFileOperation>> loaders;
    std::unordered_map<std::string, Ref<ProviderOperation>> ProviderDic;
    std::unordered_map<std::string, Ref<LoadBundleFileOperation>> LoaderDic;
};

} // namespace vandrel
