// The file system that downloads bundles and manifests, and keeps them in the data folder between runs.
#pragma once

#include "content/package/storage/DownloadCenter.h"

namespace vandrel {

class DefaultCacheFileSystem : public IFileSystem, public std::enable_shared_from_this<DefaultCacheFileSystem> {
public:
    static constexpr const char* kClassName = "DefaultCacheFileSystem";

    const std::string& PackageName() const override { return packageName; }
    const fs::path& FileRoot() const override { return packageRoot; }
    int FileCount() const override { return cache.Count(); }

    Ref<Operation<>> InitializeFileSystemAsync() override;
    Ref<Operation<ManifestPtr>> LoadPackageManifestAsync(std::string packageVersion, int timeout) override;
    Ref<Operation<std::string>> RequestPackageVersionAsync(bool appendTimeTicks, int timeout) override;
    Ref<Operation<>> ClearCacheFilesAsync(ManifestPtr manifest, ClearCacheFilesOptions options) override;
    Ref<Operation<>> DownloadFileAsync(BundlePtr bundle, DownloadFileOptions options) override;
    Ref<Operation<BundleResult>> LoadBundleFile(BundlePtr bundle) override;

    void SetParameter(const std::string& name, const std::any& value) override;
    void OnCreate(const std::string& name, const std::string& root) override;
    void OnDestroy() override { downloadCenter.Abort(); }

    bool Belong(const PackageBundle&) const override { return true; }
    bool Exists(const PackageBundle& bundle) const override { return cache.Has(bundle.FileHash); }
    bool NeedDownload(const PackageBundle& bundle) const override { return !Exists(bundle); }
    bool NeedUnpack(const PackageBundle&) const override { return false; }
    bool NeedImport(const PackageBundle& bundle) const override { return !Exists(bundle); }
    int64_t DownloadedBytes(const PackageBundle& bundle) const override;

    fs::path GetBundleFilePath(const PackageBundle& bundle) override { return cache.DataFileOf(bundle); }
    std::optional<std::string> ReadBundleFileData(const PackageBundle& bundle) override;
    std::optional<std::string> ReadBundleFileText(const PackageBundle& bundle) override;

protected:
    void NameFolders(const std::string& prefix);

    BundleCache cache;
    DownloadCenter downloadCenter{cache};
    std::shared_ptr<IRemoteServices> remoteServices;

private:
    virtual void AnnounceWait(const PackageBundle& bundle) const;

    void CheckFootPrint() const;
    void ClearAfterInstall() const;
    std::string RemoteUrl(const std::string& fileName, int failures) const;
    fs::path ManifestFile(const std::string& packageVersion) const;
    void ClearUnusedManifests(const PackageManifest& active) const;

    DecryptFileInfo FileInfoOf(const PackageBundle& bundle) const;
    Ref<Operation<BundleResult>> OpenEncrypted(BundlePtr bundle);
    Ref<Operation<BundleResult>> OpenPlain(BundlePtr bundle);
    void WatchForDamage(AssetBundle& opened, const PackageBundle& bundle);
    std::optional<std::string> Read(const PackageBundle& bundle, decltype(&IDecryptionServices::ReadFileData) decrypt);

    std::string packageName;
    fs::path packageRoot;
    fs::path manifestFolder;
    std::shared_ptr<IDecryptionServices> decryptionServices;
    EOverwriteInstallClearMode installClearMode = EOverwriteInstallClearMode::ClearAllManifestFiles;
    int versionFailures = 0;
    int manifestFailures = 0;
};

} // namespace vandrel
