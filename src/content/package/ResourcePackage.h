// One named body of content. Its operations come back started:
//
//     const auto version = package->RequestPackageVersionAsync(true, 60);
//     co_await version->Task();
//     if (version->Succeeded())
//         package->UpdatePackageManifestAsync(version->Result(), 60);
#pragma once

#include "content/package/DownloaderOperation.h"
#include "content/package/loading/ResourceManager.h"
#include "content/package/storage/FileSystemParameters.h"

namespace vandrel {

struct HostPlayModeParameters {
    std::optional<FileSystemParameters> BuildinFileSystemParameters;
    std::optional<FileSystemParameters> CacheFileSystemParameters;
    int BundleLoadingMaxConcurrency = INT_MAX;
};

class ResourcePackage : public RefCounted {
public:
    explicit ResourcePackage(std::string packageName) : packageName(std::move(packageName)) {}

    const std::string& PackageName() const { return packageName; }
    EOperationStatus InitializeStatus() const
    {
        return initialization ? initialization->Status() : EOperationStatus::None;
    }

    // Throws when the package is initialised already or the parameters make no sense.
    Ref<Operation<>> InitializeAsync(const std::optional<HostPlayModeParameters>& parameters);

    // The results are the PackageVersion. The second is empty for a package without a built-in file system.
    Ref<Operation<std::string>> RequestPackageVersionAsync(bool appendTimeTicks = true, int timeout = kDefaultTimeout);
    Ref<Operation<std::string>> RequestBuildinPackageVersionAsync();

    Ref<Operation<>> UpdatePackageManifestAsync(std::string packageVersion, int timeout = kDefaultTimeout);
    Ref<Operation<>> ClearCacheFilesAsync(EFileClearMode mode, std::any param = {});
    Ref<Operation<>> UnloadUnusedAssetsAsync(int loopCount = 10);

    // Not started. It takes every missing bundle whose level is at most `level`.
    Ref<DownloaderOperation> CreateResourceDownloaderByLevel(int level, int downloadingMaxNumber, int failedTryAgain,
                                                             int timeout = kDefaultTimeout);

    // Whatever goes wrong gives a failed handle, which must be released like any other. The type may be null. A load
    // that is about to be waited for starts as a synchronous one.
    Ref<AssetHandle> LoadAssetAsync(const std::string& location, const Type* type, uint32_t priority = 0,
                                    bool isSync = false);
    Ref<AssetBundleHandle> LoadAssetbundleAsync(const std::string& bundleName, uint32_t priority = 0,
                                                bool isSync = false);

    bool CheckLocationValid(const std::string& location) const;
    bool IsNeedDownloadFromRemote(const std::string& location) const;
    bool IsBundleNeedDownloadFromRemote(const std::string& bundleName) const;

    // Empty without an active manifest.
    std::string GetActiveManifestLuaVersion() const;
    std::string GetPackageVersion() const;
    std::string GetPackageNote() const;
    std::vector<AssetInfo> GetAllAssetInfos() const;

    // Null before the initialisation has begun.
    const ResourceManager* Manager() const { return resourceManager.get(); }
    int GetAssetCount() const { return resourceManager ? resourceManager->GetAssetCount() : 0; }
    int GetBundleCount() const { return resourceManager ? resourceManager->GetBundleCount() : 0; }

    // Aborts its operations, unloads its bundles and forgets its file systems.
    void DestroyPackage();

private:
    template <class T>
    Ref<Operation<T>> Start(Ref<Operation<T>> operation) const;

    Ref<Operation<>> InitializeFileSystems(HostPlayModeParameters parameters);
    std::shared_ptr<IFileSystem> AddFileSystem(const FileSystemParameters& parameters);
    IFileSystem& MainFileSystem() const;
    Ref<Operation<std::string>> RequestVersion(bool appendTimeTicks, int timeout);
    Ref<Operation<>> ActivateManifest(std::string packageVersion, int timeout);
    Ref<Operation<>> ClearCacheFiles(ClearCacheFilesOptions options);
    Ref<Operation<>> UnloadUnusedAssets(int loopCount);

    AssetInfo InfoOfLocation(const std::string& location, const Type* type) const;
    AssetInfo InfoOfBundle(const std::string& bundleName) const;
    AssetInfo InfoWithoutManifest() const;
    bool NeedsDownload(const AssetInfo& assetInfo) const;

    std::string packageName;
    Ref<Operation<>> initialization;
    HostPlayMode playMode;
    std::unique_ptr<ResourceManager> resourceManager;
};

} // namespace vandrel
