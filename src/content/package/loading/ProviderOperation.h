// A provider: one load of one asset or bundle, shared by all the handles that ask for the same.
#pragma once

#include "content/package/loading/AssetInfo.h"
#include "content/package/loading/LoadBundleFileOperation.h"

namespace vandrel {

struct DownloadStatus {
    static void Describe(TypeBuilder<DownloadStatus>& type);

    bool IsDone = false;
    float Progress = 0;
    int64_t TotalBytes = 0;
    int64_t DownloadedBytes = 0;
};

// As it stands it serves a bundle-level load.
class ProviderOperation : public AsyncOperationBase {
public:
    using Loaders = std::vector<Ref<LoadBundleFileOperation>>; // the main bundle's first

    int RefCount = 0; // handles

    // A provider that only carries an error.
    static Ref<ProviderOperation> Failed(AssetInfo assetInfo, std::string error);

    ProviderOperation(AssetInfo assetInfo, Loaders loaders);

    const AssetInfo& MainAssetInfo() const { return assetInfo; }
    const Ref<Object>& LoadedObject() const { return loadedObject; }
    bool IsDestroyed() const { return isDestroyed; }
    DownloadStatus GetDownloadStatus() const;
    size_t MemorySize() const;

    // Whether the next load had better try afresh.
    bool IsSpoiled() const;

    virtual bool CanDestroyProvider() const { return RefCount == 0; }
    void DestroyProvider();

protected:
    // Runs on every update from the one in which all bundles are open.
    virtual void ProcessBundleResult(const Ref<AssetBundle>& bundle) { Provide(bundle); }

    void Provide(Ref<Object> object);
    const std::string& MainBundleName() const { return loaders.front()->BundleName(); }

private:
    void InternalStart() override;
    void InternalUpdate() override;

    AssetInfo assetInfo;
    Loaders loaders;
    Ref<Object> loadedObject;
    bool isDestroyed = false;
};

} // namespace vandrel
