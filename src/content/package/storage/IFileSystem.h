// A place from which a package gets its versions, manifests and bundles. Its operations come back not yet started.
#pragma once

#include "content/package/format/PackageManifest.h"
#include "content/package/operations/Operation.h"
#include "content/package/storage/Services.h"
#include "engine/base/Files.h"

#include <any>
#include <climits>

namespace vandrel {

using ManifestPtr = std::shared_ptr<const PackageManifest>;
using BundlePtr = std::shared_ptr<const PackageBundle>; // keeps its manifest alive

inline constexpr int kDefaultTimeout = 60; // seconds without a new byte

enum class EFileClearMode {
    ClearAllBundleFiles,
    ClearUnusedBundleFiles,
    ClearBundleFilesByTags,
    ClearAllManifestFiles,
    ClearUnusedManifestFiles,
};

struct ClearCacheFilesOptions {
    EFileClearMode ClearMode{};
    std::any ClearParam; // for tags: a std::string or a vector of them
};

struct DownloadFileOptions {
    int FailedTryAgain = INT_MAX;
    int Timeout = kDefaultTimeout;
    std::string MainURL; // empty for the remote services' address
    std::string FallbackURL;
};

// An opened bundle, or the file of a raw one.
struct BundleResult {
    Ref<AssetBundle> bundle;
    fs::path filePath;
    std::shared_ptr<std::istream> managedStream;
};

class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual const std::string& PackageName() const = 0;
    virtual const fs::path& FileRoot() const = 0;
    virtual int FileCount() const = 0;

    virtual Ref<Operation<>> InitializeFileSystemAsync() = 0;
    virtual Ref<Operation<ManifestPtr>> LoadPackageManifestAsync(std::string packageVersion, int timeout) = 0;
    virtual Ref<Operation<std::string>> RequestPackageVersionAsync(bool appendTimeTicks, int timeout) = 0;
    virtual Ref<Operation<>> ClearCacheFilesAsync(ManifestPtr manifest, ClearCacheFilesOptions options) = 0;
    virtual Ref<Operation<>> DownloadFileAsync(BundlePtr bundle, DownloadFileOptions options) = 0;
    virtual Ref<Operation<BundleResult>> LoadBundleFile(BundlePtr bundle) = 0;

    virtual void SetParameter(const std::string& name, const std::any& value) = 0;
    virtual void OnCreate(const std::string& packageName, const std::string& packageRoot) = 0;
    virtual void OnDestroy() = 0;

    virtual bool Belong(const PackageBundle& bundle) const = 0;
    virtual bool Exists(const PackageBundle& bundle) const = 0;
    virtual bool NeedDownload(const PackageBundle& bundle) const = 0;
    virtual bool NeedUnpack(const PackageBundle& bundle) const = 0;
    virtual bool NeedImport(const PackageBundle& bundle) const = 0;

    // All of its bytes when it needs no download, else those of the download under way.
    virtual int64_t DownloadedBytes(const PackageBundle& bundle) const = 0;

    virtual fs::path GetBundleFilePath(const PackageBundle& bundle) = 0;
    virtual std::optional<std::string> ReadBundleFileData(const PackageBundle& bundle) = 0;
    virtual std::optional<std::string> ReadBundleFileText(const PackageBundle& bundle) = 0;
};

// A bundle and the file system that holds it.
struct BundleInfo {
    std::shared_ptr<IFileSystem> fileSystem;
    BundlePtr Bundle;

    bool IsNeedDownloadFromRemote() const { return fileSystem->NeedDownload(*Bundle); }
    int64_t DownloadedBytes() const { return fileSystem->DownloadedBytes(*Bundle); }
};

} // namespace vandrel
