// The asset package's registry: it owns the packages, drives their operations, and loads from the default package.
#pragma once

#include "content/package/ResourcePackage.h"
#include "content/package/loading/AssetProvider.h"

namespace vandrel {

class Caskels {
public:
    // Whether an asynchronous load also takes its asset out of the open bundle asynchronously.
    static inline bool& AsynSecondLoading = AssetProvider::isSecondLoadingAsync;

    static void Initialize(Log::Hook logger = nullptr);
    static bool Initialized();

    // Aborts every operation, and unloads every bundle with the assets loaded from it.
    static void Destroy();

    // Throws before Initialize, and for a name that is empty or taken.
    static Ref<ResourcePackage> CreatePackage(const std::string& name);
    static Ref<ResourcePackage> GetPackage(const std::string& name);
    static std::vector<Ref<ResourcePackage>> GetAllPackages();
    static void SetDefaultPackage(Ref<ResourcePackage> package);

    // Whatever goes wrong gives a failed handle, which must be released like any other. The type may be null.
    static Ref<AssetHandle> LoadAssetAsync(const std::string& location, const Type* type, uint32_t priority = 0);
    static Ref<AssetHandle> LoadAssetSync(const std::string& location, const Type* type);
    static Ref<AssetBundleHandle> LoadAssetbundleAsync(const std::string& bundleName, uint32_t priority = 0);
    static Ref<AssetBundleHandle> LoadAssetbundleSync(const std::string& bundleName);

    static bool IsNeedDownloadFromRemote(const std::string& location);
    static bool IsBundleNeedDownloadFromRemote(const std::string& bundleName);
    static bool CheckLocationValid(const std::string& location);

    // The first package's live providers, and its live bundle loaders.
    static int GetAssetCount();
    static int GetBundleCount();

    // Those of all packages, as texts of up to 50 lines for the log.
    static std::vector<std::string> GetAllAssetInfos();
    static std::vector<std::string> GetAllBundleInfos();
};

} // namespace vandrel
