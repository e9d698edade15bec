// The file system of the bundles that ship inside the application's packaged folder.
#pragma once

#include "content/package/storage/DefaultUnpackFileSystem.h"

namespace vandrel {

class DefaultBuildinFileSystem final : public IFileSystem {
public:
    static constexpr const char* kClassName = "DefaultBuildinFileSystem";

    const std::string& PackageName() const override { return packageName; }
    const fs::path& FileRoot() const override { return packageRoot; }
    int FileCount() const override { return static_cast<int>(catalogFiles.size()); }

    Ref<Operation<>> InitializeFileSystemAsync() override;
    Ref<Operation<ManifestPtr>> LoadPackageManifestAsync(std::string packageVersion, int timeout) override;
    Ref<Operation<std::string>> RequestPackageVersionAsync(bool appendTimeTicks, int timeout) override;
    Ref<Operation<>> ClearCacheFilesAsync(ManifestPtr manifest, ClearCacheFilesOptions options) override;
    Ref<Operation<>> DownloadFileAsync(BundlePtr bundle, DownloadFileOptions options) override;
    Ref<Operation<BundleResult>> LoadBundleFile(BundlePtr bundle) override;

    void SetParameter(const std::string& name, const std::any& value) override;
    void OnCreate(const std::string& name, const std::string& root) override;
    void OnDestroy() override { unpack->OnDestroy(); }

    bool Belong(const PackageBundle& bundle) const override { return disableCatalogFile || Exists(bundle); }
    bool Exists(const PackageBundle& bundle) const override { return catalogFiles.contains(bundle.FileHash); }
    bool NeedDownload(const PackageBundle&) const override { return false; }
    bool NeedUnpack(const PackageBundle& bundle) const override
    {
        return IsUnpackBundle(bundle) && !unpack->Exists(bundle);
    }
    bool NeedImport(const PackageBundle&) const override { return false; }
    int64_t DownloadedBytes(const PackageBundle& bundle) const override { return bundle.FileSize; }

    fs::path GetBundleFilePath(const PackageBundle& bundle) override;
    std::optional<std::string> ReadBundleFileData(const PackageBundle& bundle) override;
    std::optional<std::string> ReadBundleFileText(const PackageBundle& bundle) override;

private:
    bool IsUnpackBundle(const PackageBundle& bundle) const;
    Ref<Operation<std::string>> FetchShipped(std::string fileName) const;
    void RecordCatalog(std::string bytes);
    Ref<Operation<BundleResult>> OpenInPlace(BundlePtr bundle);

    std::string packageName;
    fs::path packageRoot;
    bool disableCatalogFile = false;
    std::shared_ptr<IDecryptionServices> decryptionServices;
    std::unordered_map<std::string, std::string> catalogFiles; // by bundle GUID, like the load paths
    std::unordered_map<std::string, fs::path> loadPaths;
    std::shared_ptr<DefaultUnpackFileSystem> unpack = std::make_shared<DefaultUnpackFileSystem>();
};

} // namespace vandrel
