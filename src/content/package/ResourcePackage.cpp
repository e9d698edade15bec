/*
 * Holds the file systems, the resource manager and the active manifest of one package, and runs
 * its requests as operations. InitializeAsync has to come first, as it creates the manager and the
 * file systems. UpdatePackageManifestAsync then puts a manifest into the play mode, and loads,
 * download lists and queries all read it from there. Most asynchronous methods only wrap a private
 * coroutine with Start, which files it under the package's name. DestroyPackage resets everything,
 * after which the package can be initialized again.
 */
#include "content/package/ResourcePackage.h"

#include "content/package/operations/CaskelLogger.h"
#include "content/package/operations/OperationSystem.h"
#include "core/ciphers/IOSAbFixUtility.h"

namespace vandrel {

template <class T>
Ref<Operation<T>> ResourcePackage::Start(Ref<Operation<T>> operation) const
{
    // The callback keeps the package alive for as long as the operation may touch it.
    operation->Completed([self = RefBase(this)](AsyncOperationBase&) {});
    return OperationSystem::StartOperation(packageName, std::move(operation));
}

// A failed attempt is cleared away first, so the call can be repeated after a failure, while one
// that is running or has succeeded makes it throw. Bad arguments throw here, before anything new
// is created; trouble with the file systems shows in the operation instead.
Ref<Operation<>> ResourcePackage::InitializeAsync(const std::optional<HostPlayModeParameters>& parameters)
{
    if (InitializeStatus() == EOperationStatus::Failed)
        DestroyPackage();
    if (initialization)
        throw Error("ResourcePackage is initialized yet.");
    if (!parameters)
        throw Error("ResourcePackage create parameters is null.");
    if (parameters->BundleLoadingMaxConcurrency < 1)
        throw Error("BundleLoadingMaxConcurrency value must be greater than zero.");

    resourceManager = std::make_unique<ResourceManager>(packageName, playMode, parameters->BundleLoadingMaxConcurrency);
    initialization = Start(InitializeFileSystems(*parameters));
    // Logs the failure even if the caller never looks at the operation.
    initialization->Completed([](AsyncOperationBase& operation) {
        if (!operation.Succeeded())
            CaskelLogger::Error(operation.Error());
    });
    return initialization;
}

// The parameters are taken by value, because the coroutine is suspended while a file system starts
// and the caller's copy may be gone by then.
Ref<Operation<>> ResourcePackage::InitializeFileSystems(HostPlayModeParameters parameters)
{
    if (!parameters.BuildinFileSystemParameters && !parameters.CacheFileSystemParameters)
        throw Error("The file system parameters is empty !");
    if (parameters.BuildinFileSystemParameters) {
        // The order matters: MainFileSystem takes the last entry, so with both kinds the cache is
        // the main one, and with a single kind that one is.
        playMode.buildinFileSystem = AddFileSystem(*parameters.BuildinFileSystemParameters);
        co_await playMode.buildinFileSystem->InitializeFileSystemAsync();
    }
    if (parameters.CacheFileSystemParameters) {
        const std::shared_ptr<IFileSystem> cache = AddFileSystem(*parameters.CacheFileSystemParameters);
        co_await cache->InitializeFileSystemAsync();
    }
}

// The file system joins the list before it is initialized, so DestroyPackage reaches it even if
// its initialization fails.
std::shared_ptr<IFileSystem> ResourcePackage::AddFileSystem(const FileSystemParameters& parameters)
{
    const std::shared_ptr<IFileSystem> fileSystem = parameters.CreateFileSystem(packageName);
    if (!fileSystem)
        throw Error("Failed to create file system instance !");
    return playMode.fileSystems.emplace_back(fileSystem);
}

// Works on a half-initialized package too. The operations are cleared first, so that they do not
// run on into the teardown. The manager is moved out of its field before it unloads, so a load
// requested meanwhile finds none and fails. The file systems end after the bundles, and the play
// mode, which holds them and the manifest, is reset last of these.
void ResourcePackage::DestroyPackage()
{
    OperationSystem::ClearPackageOperation(packageName);
    if (const std::unique_ptr<ResourceManager> manager = std::move(resourceManager))
        manager->UnloadAllBundles();
    for (const std::shared_ptr<IFileSystem>& fileSystem : playMode.fileSystems)
        fileSystem->OnDestroy();
    playMode = {};
    initialization = nullptr;
}

IFileSystem& ResourcePackage::MainFileSystem() const
{
    if (InitializeStatus() != EOperationStatus::Succeed)
        throw Error("The package {} is not initialized !", packageName);
    // The list is not empty here, since an initialization without any file system fails.
    return *playMode.fileSystems.back();
}

Ref<Operation<std::string>> ResourcePackage::RequestPackageVersionAsync(bool appendTimeTicks, int timeout)
{
    return Start(RequestVersion(appendTimeTicks, timeout));
}

// MainFileSystem is called inside the coroutine, so on a package that is not initialized the
// operation fails and the caller sees no exception.
Ref<Operation<std::string>> ResourcePackage::RequestVersion(bool appendTimeTicks, int timeout)
{
    co_return co_await MainFileSystem().RequestPackageVersionAsync(appendTimeTicks, timeout);
}

// Null, not a failed operation, when the package has no built-in file system, so the caller has to
// check before waiting.
Ref<Operation<std::string>> ResourcePackage::RequestBuildinPackageVersionAsync()
{
    if (!playMode.buildinFileSystem)
        return nullptr;
    return Start(playMode.buildinFileSystem->RequestPackageVersionAsync(false, kDefaultTimeout));
}

Ref<Operation<>> ResourcePackage::UpdatePackageManifestAsync(std::string packageVersion, int timeout)
{
    // Only a warning: the update goes ahead with the bundles still loaded.
    if (GetBundleCount() > 0)
        CaskelLogger::Warning("Found loaded bundle before update manifest ! Recommended to call the  "
                              "UnloadAllAssetsAsync method to release loaded bundle !");
    return Start(ActivateManifest(std::move(packageVersion), timeout));
}

Ref<Operation<>> ResourcePackage::ActivateManifest(std::string packageVersion, int timeout)
{
    if (packageVersion.empty())
        throw Error("Package version is null or empty.");
    // The version that is already active counts as success, and nothing is loaded.
    if (GetPackageVersion() == packageVersion)
        co_return;
    // Asked for even when the built-in file system becomes the source, so a package that is not
    // initialized fails in both cases.
    IFileSystem& main = MainFileSystem();
    IFileSystem& source =
        IOSAbFixUtility::NotUpdateRes && playMode.buildinFileSystem ? *playMode.buildinFileSystem : main;
    // The assignment comes after the wait, so the old manifest stays active while the new one
    // loads, and also if that load fails.
    playMode.ActiveManifest = co_await source.LoadPackageManifestAsync(packageVersion, timeout);
}

Ref<Operation<>> ResourcePackage::ClearCacheFilesAsync(EFileClearMode mode, std::any param)
{
    return Start(ClearCacheFiles({mode, std::move(param)}));
}

Ref<Operation<>> ResourcePackage::ClearCacheFiles(ClearCacheFilesOptions options)
{
    // The copy keeps the file systems alive and the loop valid across the waits, even if the play
    // mode is reset in between.
    const std::vector<std::shared_ptr<IFileSystem>> fileSystems = playMode.fileSystems;
    if (fileSystems.empty())
        throw Error("The file system is empty !");
    for (const std::shared_ptr<IFileSystem>& fileSystem : fileSystems)
        co_await fileSystem->ClearCacheFilesAsync(playMode.ActiveManifest, options);
}

Ref<Operation<>> ResourcePackage::UnloadUnusedAssetsAsync(int loopCount)
{
    return Start(UnloadUnusedAssets(loopCount));
}

// All rounds run in one go, without a wait between them. A count of zero or less does nothing, and
// so does a package without a manager.
Ref<Operation<>> ResourcePackage::UnloadUnusedAssets(int loopCount)
{
    for (int round = 0; round < loopCount && resourceManager; ++round)
        resourceManager->UnloadUnusedAssets();
    // Nothing is awaited above, so this statement is what makes the function a coroutine.
    co_return;
}

// Collects the bundles that are not on the device yet and whose lowest tag level is at most the
// given one: level 2 takes levels 1 and 2, but not 3. They are listed by rising index, and the
// downloader starts from the end, so the highest index comes first.
Ref<DownloaderOperation> ResourcePackage::CreateResourceDownloaderByLevel(int level, int downloadingMaxNumber,
                                                                          int failedTryAgain, int timeout)
{
    std::optional<std::vector<BundleInfo>> list;
    if (playMode.ActiveManifest) {
        // From here on the list exists, even if it stays empty, and an empty download succeeds.
        // Without a manifest it stays unset, and the download fails once it is started.
        list.emplace();
        for (int id = 0; id < std::ssize(playMode.ActiveManifest->BundleList); ++id) {
            BundleInfo info = playMode.GetBundleInfo(id);
            if (info.IsNeedDownloadFromRemote() && info.Bundle->GetMinTagLv() <= level)
                list->push_back(std::move(info));
        }
    }
    return MakeRef<DownloaderOperation>(packageName, std::move(list), downloadingMaxNumber, failedTryAgain, timeout);
}

// Before initialization and after DestroyPackage there is neither a manager nor a manifest, so the
// failed handle carries the missing manifest as its error.
Ref<AssetHandle> ResourcePackage::LoadAssetAsync(const std::string& location, const Type* type, uint32_t priority,
                                                 bool isSync)
{
    const AssetInfo info = InfoOfLocation(location, type);
    return resourceManager ? resourceManager->LoadAssetAsync(info, priority, isSync) : FailedHandle<AssetHandle>(info);
}

Ref<AssetBundleHandle> ResourcePackage::LoadAssetbundleAsync(const std::string& bundleName, uint32_t priority,
                                                             bool isSync)
{
    const AssetInfo info = InfoOfBundle(bundleName);
    return resourceManager ? resourceManager->LoadAssetbundleAsync(info, priority, isSync)
                           : FailedHandle<AssetBundleHandle>(info);
}

AssetInfo ResourcePackage::InfoOfLocation(const std::string& location, const Type* type) const
{
    return playMode.ActiveManifest ? AssetInfo::OfLocation(*playMode.ActiveManifest, location, type)
                                   : InfoWithoutManifest();
}

AssetInfo ResourcePackage::InfoOfBundle(const std::string& bundleName) const
{
    return playMode.ActiveManifest ? AssetInfo::OfBundle(*playMode.ActiveManifest, bundleName) : InfoWithoutManifest();
}

// The error travels inside the info, so the lookups need not throw: a load turns it into a failed
// handle, and NeedsDownload logs it.
AssetInfo ResourcePackage::InfoWithoutManifest() const
{
    return {.PackageName = packageName, .Error = "Can not found active package manifest !"};
}

bool ResourcePackage::CheckLocationValid(const std::string& location) const
{
    return playMode.ActiveManifest && playMode.ActiveManifest->FindAsset(location);
}

bool ResourcePackage::IsNeedDownloadFromRemote(const std::string& location) const
{
    // The type plays no part in this question, so none is given.
    return NeedsDownload(InfoOfLocation(location, nullptr));
}

bool ResourcePackage::IsBundleNeedDownloadFromRemote(const std::string& bundleName) const
{
    return NeedsDownload(InfoOfBundle(bundleName));
}

// One bundle that has to be downloaded is enough for true. An invalid info gives a warning and
// false, so false can also mean that the asset is unknown.
bool ResourcePackage::NeedsDownload(const AssetInfo& assetInfo) const
{
    if (assetInfo.IsInvalid()) {
        CaskelLogger::Warning(assetInfo.Error);
        return false;
    }
    return std::ranges::any_of(playMode.GetBundleInfos(assetInfo.Asset), &BundleInfo::IsNeedDownloadFromRemote);
}

std::string ResourcePackage::GetActiveManifestLuaVersion() const
{
    return playMode.ActiveManifest ? playMode.ActiveManifest->LuaVersion : "";
}

// Empty without a manifest. ActivateManifest refuses an empty version before it compares, so the
// first manifest never passes for one that is already active.
std::string ResourcePackage::GetPackageVersion() const
{
    return playMode.ActiveManifest ? playMode.ActiveManifest->PackageVersion : "";
}

std::string ResourcePackage::GetPackageNote() const
{
    return playMode.ActiveManifest ? playMode.ActiveManifest->PackageNote : "";
}

// Empty without a manifest, which a caller cannot tell from a manifest that lists no assets.
std::vector<AssetInfo> ResourcePackage::GetAllAssetInfos() const
{
    std::vector<AssetInfo> infos;
    if (playMode.ActiveManifest) {
        for (const PackageAsset& asset : playMode.ActiveManifest->AssetList)
            infos.push_back({packageName, asset});
    }
    return infos;
}

} // namespace vandrel
