/*
 * Takes one asset out of its opened main bundle, if wanted with the file read on a worker first.
 * ProcessBundleResult may run on many updates: it starts the read once, returns until that is
 * done, and then provides the object or fails.
 */
#include "content/package/loading/AssetProvider.h"

#include "content/package/operations/Waits.h"

namespace vandrel {

void AssetProvider::ProcessBundleResult(const Ref<AssetBundle>& bundle)
{
    if (!reading && isSecondLoadingAsync && !IsWaitForAsyncComplete()) {
        // The job captures the archive and a copy of the path, so it needs nothing of this
        // provider while it runs. A synchronous load skips it and reads in Take.
        reading = MakeRef<WorkerOperation<std::string>>(
            [archive = bundle->Archive(), path = MainAssetInfo().AssetPath()] { return archive->Read(path); });
    }
    if (reading && !UpdateChild(*reading))
        return;

    try {
        // Both a null object and an exception end in Fail, so the provider finishes either way.
        const Ref<Object> asset = Take(*bundle);
        asset ? Provide(asset) : Fail(FailureText());
    } catch (const std::exception& fault) {
        Fail(fmt::format("{} ({})", FailureText(), fault.what()));
    }
}

Ref<Object> AssetProvider::Take(AssetBundle& bundle) const
{
    const AssetInfo& info = MainAssetInfo();
    // With no type asked for, Object is used.
    const Type& type = info.AssetType ? *info.AssetType : TypeOf<Object>();
    // After a failed read the bundle tries for itself, and so learns of the damage.
    if (reading && reading->Succeeded())
        return bundle.LoadRead(info.AssetPath(), type, reading->TakeResult());
    return bundle.Load(info.AssetPath(), type);
}

std::string AssetProvider::FailureText() const
{
    return fmt::format("Failed to load asset : {0} AssetType : {1} AssetBundle : {2}", MainAssetInfo().AssetPath(),
                       MainAssetInfo().TypeName(), MainBundleName());
}

} // namespace vandrel
