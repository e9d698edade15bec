#include "content/package/loading/ProviderOperation.h"

#include "content/package/operations/OperationSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void DownloadStatus::Describe(TypeBuilder<DownloadStatus>& type)
{
    type.ForScripts()
        .Field("IsDone", &DownloadStatus::IsDone)
        .Field("Progress", &DownloadStatus::Progress)
        .Field("TotalBytes", &DownloadStatus::TotalBytes)
        .Field("DownloadedBytes", &DownloadStatus::DownloadedBytes);
}

Ref<ProviderOperation> ProviderOperation::Failed(AssetInfo assetInfo, std::string error)
{
    const auto provider = MakeRef<ProviderOperation>(std::move(assetInfo), Loaders());
    provider->Fail(std::move(error));
    return provider;
}

ProviderOperation::ProviderOperation(AssetInfo assetInfo, Loaders loaders)
    : assetInfo(std::move(assetInfo)), loaders(std::move(loaders))
{
    for (const auto& loader : this->loaders)
        ++loader->RefCount;
}

DownloadStatus ProviderOperation::GetDownloadStatus() const
{
    DownloadStatus status;
    for (const auto& loader : loaders) {
        status.TotalBytes += loader->LoadBundleInfo().Bundle->FileSize;
        status.DownloadedBytes += loader->DownloadedBytes();
    }
    status.IsDone = status.DownloadedBytes == status.TotalBytes;
    status.Progress =
        status.IsDone ? 1 : static_cast<float>(status.DownloadedBytes) / static_cast<float>(status.TotalBytes);
    return status;
}

// Taken to be the size of the asset's file.
size_t ProviderOperation::MemorySize() const
{
    const Ref<AssetBundle> bundle = loadedObject ? loaders.front()->Result().bundle : nullptr;
    return bundle ? bundle->Archive()->SizeOf(assetInfo.AssetPath()) : 0;
}

bool ProviderOperation::IsSpoiled() const
{
    const bool providesSpoiledBundle = Cast<AssetBundle>(loadedObject) && loaders.front()->IsSpoiled();
    return Status() == EOperationStatus::Failed || loadedObject.IsDestroyed() || providesSpoiledBundle;
}

void ProviderOperation::DestroyProvider()
{
    isDestroyed = true;
    AbortOperation();
    loadedObject = nullptr;
    for (const auto& loader : std::exchange(loaders, {}))
        --loader->RefCount;
}

// Only the bundles begin to open: a new provider delivers no sooner than the list's update, so that whoever asked has
// its handle, and its request index, before any completion runs. A synchronous load opens them at once and then waits.
void ProviderOperation::InternalStart()
{
    for (const auto& loader : loaders)
        OperationSystem::StartOperation(PackageName(), loader, IsWaitForAsyncComplete());
}

void ProviderOperation::InternalUpdate()
{
    // The loaders are in the list too, but maybe after this provider: advanced here, what they have opened is taken in
    // the same update.
    for (const auto& loader : loaders)
        UpdateChild(*loader);
    if (!std::ranges::all_of(loaders, [](const auto& loader) { return loader->IsDone(); }))
        return SetProgress(loaders.front()->Progress());

    for (const auto& loader : loaders) {
        if (!loader->Succeeded())
            return Fail(loader->Error());
    }
    const Ref<AssetBundle>& bundle = loaders.front()->Result().bundle;
    if (bundle.IsDestroyed())
        return Fail(fmt::format("The bundle {} has been destroyed !", MainBundleName()));
    if (!bundle)
        return Fail("Loaded bundle result is null !");
    ProcessBundleResult(bundle);
}

void ProviderOperation::Provide(Ref<Object> object)
{
    loadedObject = std::move(object);
    Succeed();
}

} // namespace vandrel
