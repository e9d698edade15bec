// A bundle loader: opens one bundle, and keeps it open for the providers that use it.
#pragma once

#include "content/package/storage/IFileSystem.h"

namespace vandrel {

// How many bundles may be opening at a time. The loaders of a package share one.
struct BundleLoadingLimit {
    int maxConcurrency = INT_MAX;
    int BundleLoadingCounter = 0;
};

class LoadBundleFileOperation final : public Operation<BundleResult> {
public:
    int RefCount = 0; // providers

    LoadBundleFileOperation(BundleInfo bundleInfo, std::shared_ptr<BundleLoadingLimit> limit)
        : bundleInfo(std::move(bundleInfo)), limit(std::move(limit))
    {
    }

    const BundleInfo& LoadBundleInfo() const { return bundleInfo; }
    const std::string& BundleName() const { return bundleInfo.Bundle->BundleName; }
    int64_t DownloadedBytes() const { return Succeeded() ? bundleInfo.Bundle->FileSize : bundleInfo.DownloadedBytes(); }

    // Whether the next load had better open the bundle afresh.
    bool IsSpoiled() const;

    // Unloads the bundle and every asset that was loaded from it.
    void DestroyLoader();

private:
    void InternalUpdate() override;
    void InternalEnd() override;

    BundleInfo bundleInfo;
    std::shared_ptr<BundleLoadingLimit> limit;
    Ref<Operation<BundleResult>> opening;
};

} // namespace vandrel
