/*
 * Hands out handles to loads, and shares providers between equal requests and loaders between
 * providers that need the same bundle. The dictionaries find what can be reused, while the lists
 * also keep spoiled entries that a fresh one has replaced, until those can be destroyed. A request
 * passes from handle to provider to loaders. Unloading follows the counts the same way: handles
 * hold providers, and providers hold loaders.
 */
#include "content/package/loading/ResourceManager.h"

#include "content/package/loading/AssetProvider.h"
#include "content/package/operations/CaskelLogger.h"
#include "content/package/operations/OperationSystem.h"

namespace vandrel {

ResourceManager::ResourceManager(std::string packageName, const HostPlayMode& playMode, int bundleLoadingMaxConcurrency)
    : packageName(std::move(packageName)), playMode(playMode),
      limit(std::make_shared<BundleLoadingLimit>(bundleLoadingMaxConcurrency))
{
}

Ref<AssetHandle> ResourceManager::LoadAssetAsync(const AssetInfo& assetInfo, uint32_t priority, bool isSync)
{
    return MakeRef<AssetHandle>(
        ProviderFor<AssetProvider>(assetInfo, priority, isSync, "LoadAssetAsync", "Failed to load asset ! "));
}

Ref<AssetBundleHandle> ResourceManager::LoadAssetbundleAsync(const AssetInfo& assetInfo, uint32_t priority, bool isSync)
{
    return MakeRef<AssetBundleHandle>(ProviderFor<ProviderOperation>(assetInfo, priority, isSync, "AssetBundleHandle",
                                                                     "Failed to load assetbundle ! "));
}

template <class Provider>
Ref<ProviderOperation> ResourceManager::ProviderFor(const AssetInfo& assetInfo, uint32_t priority, bool isSync,
                                                    const std::string& loadKind, const std::string& failureText)
{
    // Refused loads still return a provider, one that has failed, so the caller gets a handle with
    // an error instead of null. It is not entered in the dictionary, and the next request tries
    // again.
    if (LockLoadOperation) {
        constexpr const char* kLocked = "The load operation locked !";
        CaskelLogger::Error(kLocked);
        return ProviderOperation::Failed(assetInfo, kLocked);
    }
    if (assetInfo.IsInvalid()) {
        CaskelLogger::Error(failureText + assetInfo.Error);
        return ProviderOperation::Failed(assetInfo, assetInfo.Error);
    }

    // The load kind keeps an asset load and a bundle load of the same name apart, as in
    // "LoadAssetAsync[a/b.png][null]".
    const std::string providerGUID = loadKind + assetInfo.GUID();
    auto found = ProviderDic.find(providerGUID);
    if (found == ProviderDic.end() || found->second->IsSpoiled()) {
        ProviderOperation::Loaders needed;
        try {
            // GetBundleInfos returns the whole list before the first loader is made, so a bundle
            // without a file system leaves no loaders behind. Its order puts the main bundle
            // first, which the provider relies on.
            for (const BundleInfo& bundleInfo : playMode.GetBundleInfos(assetInfo.Asset))
                needed.push_back(LoaderFor(bundleInfo));
        } catch (const Error& failure) {
            return ProviderOperation::Failed(assetInfo, failure.what());
        }
        providers.push_back(
            OperationSystem::StartOperation(packageName, MakeRef<Provider>(assetInfo, std::move(needed)), isSync));
        // Replaces a spoiled provider under the same key. The old one stays in the list for the
        // handles that still use it.
        found = ProviderDic.insert_or_assign(providerGUID, providers.back()).first;
    }
    // The provider is shared, so the latest request sets the priority for all its handles.
    found->second->Priority = priority;
    return found->second;
}

Ref<LoadBundleFileOperation> ResourceManager::LoaderFor(const BundleInfo& bundleInfo)
{
    // A reference into the dictionary, so that the assignment below also updates the entry; a new
    // name starts as null.
    Ref<LoadBundleFileOperation>& loader = LoaderDic[bundleInfo.Bundle->BundleName];
    if (!loader || loader->IsSpoiled())
        loader = loaders.emplace_back(MakeRef<LoadBundleFileOperation>(bundleInfo, limit));
    return loader;
}

void ResourceManager::UnloadUnusedAssets()
{
    // Providers go first: destroying them lowers the loaders' counts, which can free those loaders
    // in the same call.
    DestroyUnusedProviders();
    DestroyUnusedLoaders();
}

void ResourceManager::DestroyUnusedProviders()
{
    for (const auto& provider : providers) {
        if (provider->CanDestroyProvider())
            provider->DestroyProvider();
    }
    // Destroyed providers must leave both containers, or a later request would find one that has
    // given up its loaders.
    std::erase_if(providers, [](const auto& provider) { return provider->IsDestroyed(); });
    std::erase_if(ProviderDic, [](const auto& entry) { return entry.second->IsDestroyed(); });
}

void ResourceManager::DestroyUnusedLoaders()
{
    // Holds every bundle that has a loader now, including those about to go. If A depends on B and
    // neither is in use, this call drops A but keeps B, and the next call drops B.
    std::set<std::string> liveBundles;
    for (const auto& loader : loaders)
        liveBundles.insert(loader->BundleName());

    const auto isNeeded = [&](const Ref<LoadBundleFileOperation>& loader) {
        // A loader that is still opening is left to finish, even with no provider.
        return loader->RefCount > 0 || loader->Status() == EOperationStatus::Processing ||
               HasDependant(*loader, liveBundles);
    };
    // Both containers are filtered by the same test before any loader is destroyed, so they agree
    // on what stays.
    std::erase_if(LoaderDic, [&](const auto& entry) { return !isNeeded(entry.second); });
    const auto firstUnused = std::stable_partition(loaders.begin(), loaders.end(), isNeeded);
    // These copies keep the loaders alive after the list lets go of them, so that they can be
    // destroyed once the containers are in order.
    const std::vector unused(firstUnused, loaders.end());
    loaders.erase(firstUnused, loaders.end());
    for (const auto& loader : unused)
        loader->DestroyLoader();
}

bool ResourceManager::HasDependant(const LoadBundleFileOperation& loader,
                                   const std::set<std::string>& liveBundles) const
{
    const PackageManifest& manifest = *playMode.ActiveManifest;
    const PackageBundle* const bundle = manifest.FindBundle(loader.BundleName());
    // A bundle that the active manifest does not know has no dependants, so it does not hold its
    // loader.
    return bundle && std::ranges::any_of(bundle->ReferenceBundleIDs, [&](int id) {
               return liveBundles.contains(manifest.BundleList[id].BundleName);
           });
}

// Unloads without regard to the counts, so assets still in use go too.
void ResourceManager::UnloadAllBundles()
{
    providers.clear();
    ProviderDic.clear();
    LoaderDic.clear();
    // The list is emptied before the first loader is destroyed.
    for (const auto& loader : std::exchange(loaders, {}))
        loader->DestroyLoader();
}

std::vector<std::string> ResourceManager::DescribeProviders() const
{
    std::vector<std::string> lines;
    // Goes through the list, not the dictionary, so a replaced provider shows as well and an asset
    // can appear twice.
    for (const auto& provider : providers) {
        lines.push_back(fmt::format("  Asset Name: {0}, RefCount: {1}, Memory Size: {2}\n",
                                    provider->MainAssetInfo().AssetPath(), provider->RefCount, provider->MemorySize()));
    }
    return lines;
}

std::vector<std::string> ResourceManager::DescribeLoaders() const
{
    std::vector<std::string> lines;
    for (const auto& loader : loaders)
        lines.push_back(fmt::format("  Bundle Name: {0}, RefCount: {1}\n", loader->BundleName(), loader->RefCount));
    return lines;
}

} // namespace vandrel
