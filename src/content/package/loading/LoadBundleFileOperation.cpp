/*
 * Opens one bundle through its file system once the shared limit leaves room, and holds the
 * result. The slot is taken when opening starts and given back in InternalEnd.
 */
#include "content/package/loading/LoadBundleFileOperation.h"

namespace vandrel {

bool LoadBundleFileOperation::IsSpoiled() const
{
    const Ref<AssetBundle>& bundle = Result().bundle;
    return Status() == EOperationStatus::Failed || bundle.IsDestroyed() || (bundle && bundle->IsDamaged());
}

void LoadBundleFileOperation::DestroyLoader()
{
    AbortOperation();
    if (const Ref<AssetBundle>& bundle = Result().bundle)
        bundle->Unload(true);
}

void LoadBundleFileOperation::InternalUpdate()
{
    if (!opening) {
        // A synchronous load goes past the limit, since its caller is waiting: with a maximum of 2
        // the counter can reach 3.
        if (limit->BundleLoadingCounter >= limit->maxConcurrency && !IsWaitForAsyncComplete())
            return;
        opening = bundleInfo.fileSystem->LoadBundleFile(bundleInfo.Bundle);
        ++limit->BundleLoadingCounter;
    }
    if (!UpdateChild(*opening))
        return SetProgress(opening->Progress());

    BundleResult result = opening->TakeResult();
    if (result.bundle)
        result.bundle->SetName(BundleName());
    else if (result.filePath.empty())
        return Fail("The bundle loader result is null ! " + BundleName());
    Return(std::move(result));
}

void LoadBundleFileOperation::InternalEnd()
{
    // A loader that never began opening took no slot, so it must not give one back.
    if (std::exchange(opening, nullptr))
        --limit->BundleLoadingCounter;
}

} // namespace vandrel
