#include "content/package/storage/DefaultBuildinFileSystem.h"

#include "content/package/format/BuildinCatalog.h"
#include "content/package/format/ManifestCodec.h"
#include "content/package/format/PackageFiles.h"
#include "content/package/operations/CaskelLogger.h"
#include "content/package/operations/Waits.h"
#include "content/package/storage/BundleOpening.h"
#include "content/package/storage/CaskelSettings.h"
#include "core/ciphers/AssetTools.h"
#include "core/ciphers/IOSAbFixUtility.h"
#include "core/settings/CommonPath.h"
#include "engine/base/Strings.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"

namespace vandrel {
namespace {

// A review build ships its files under other names.
fs::path ShippedPath(const fs::path& root, const std::string& fileName)
{
    return root / (IOSAbFixUtility::AbFixed ? IOSAbFixUtility::GetFixedPath(fileName) : fileName);
}

std::string ShippedUrl(const fs::path& root, const std::string& fileName)
{
    return CommonPath::ConvertToWWWBuildInPath(ShippedPath(root, fileName));
}

class PackagedAddresses final : public IRemoteServices {
public:
    explicit PackagedAddresses(fs::path root) : root(std::move(root)) {}

    std::string GetRemoteMainURL(const std::string& fileName) const override { return ShippedUrl(root, fileName); }
    std::string GetRemoteFallbackURL(const std::string& fileName) const override { return ShippedUrl(root, fileName); }

private:
    fs::path root;
};

std::string ReviewVersionUrl(const std::string& url)
{
    const std::string newUrl = ReplaceAll(url, IOSAbFixUtility::ResVersionName, IOSAbFixUtility::VersionPathName);
    Log::Info("RequestBuildinPackageVersionOperation, url={}", url);
    Log::Info("RequestBuildinPackageVersionOperation, NewUrl={}, ResVersionName={}, VersionPathName={}", newUrl,
              IOSAbFixUtility::ResVersionName, IOSAbFixUtility::VersionPathName);
    return newUrl;
}

} // namespace

void DefaultBuildinFileSystem::SetParameter(const std::string& name, const std::any& value)
{
    if (name == "DECRYPTION_SERVICES") {
        decryptionServices = std::any_cast<std::shared_ptr<IDecryptionServices>>(value);
        unpack->SetParameter(name, value);
    } else if (name == "FILE_VERIFY_LEVEL" || name == "INSTALL_CLEAR_MODE" || name == "APPEND_FILE_EXTENSION") {
        unpack->SetParameter(name, value);
    } else if (name == "DISABLE_CATALOG_FILE") {
        disableCatalogFile = std::any_cast<bool>(value);
    } else if (name == "COPY_BUILDIN_PACKAGE_MANIFEST" || name == "COPY_BUILDIN_PACKAGE_MANIFEST_DEST_ROOT") {
        CaskelLogger::Warning(name + " has no effect: the built-in manifest is read in place");
    } else {
        CaskelLogger::Warning("Invalid parameter : " + name);
    }
}

void DefaultBuildinFileSystem::OnCreate(const std::string& name, const std::string& root)
{
    packageName = name;
    // The packaged folder may be given as an address.
    packageRoot = root.empty() ? CaskelSettings::Get().Below(Application::Info().appFolder / "assets")
                               : LocalFileOf(root).value_or(root);
    unpack->SetParameter("REMOTE_SERVICES",
                         std::shared_ptr<IRemoteServices>(std::make_shared<PackagedAddresses>(packageRoot)));
    unpack->OnCreate(name, "");
}

Ref<Operation<std::string>> DefaultBuildinFileSystem::FetchShipped(std::string fileName) const
{
    const std::string url = ShippedUrl(packageRoot, fileName);
    std::string bytes = co_await FetchBytes(url, kDefaultTimeout);
    if (IOSAbFixUtility::AbFixed)
        AssetTools::Instance().EorBytes(bytes);
    co_return bytes;
}

Ref<Operation<>> DefaultBuildinFileSystem::InitializeFileSystemAsync()
{
    if (!disableCatalogFile) {
        const auto fetch = FetchShipped(BuildinCatalog::kFileName);
        RecordCatalog(co_await fetch);
    }
    co_await unpack->InitializeFileSystemAsync();
}

void DefaultBuildinFileSystem::RecordCatalog(std::string bytes)
{
    BuildinCatalog catalog;
    try {
        catalog = BuildinCatalog::ReadBundle(std::move(bytes));
    } catch (const Error& failure) {
        throw Error("Failed to load catalog file : {}", failure.what());
    }
    if (catalog.PackageName != packageName)
        throw Error("Catalog file package name {} cannot match the file system package name {}", catalog.PackageName,
                    packageName);
    for (const BuildinCatalog::File& file : catalog.Files) {
        if (!catalogFiles.emplace(file.BundleGUID, file.FileName()).second)
            CaskelLogger::Error("DefaultBuildinFileSystem has element : " + file.BundleGUID);
    }
}

Ref<Operation<ManifestPtr>> DefaultBuildinFileSystem::LoadPackageManifestAsync(std::string packageVersion, int)
{
    const auto fetch =
        FetchShipped(ManifestFileName(CaskelSettings::Get().PackageManifestPrefix, packageName, packageVersion));
    std::string bytes = co_await fetch;
    if (bytes.empty())
        throw Error("Failed to verify buildin package manifest file !");
    co_return std::make_shared<PackageManifest>(ManifestCodec::ReadBundle(std::move(bytes)));
}

Ref<Operation<std::string>> DefaultBuildinFileSystem::RequestPackageVersionAsync(bool, int timeout)
{
    std::string url = CommonPath::ConvertToWWWBuildInPath(
        packageRoot / VersionFileName(CaskelSettings::Get().PackageManifestPrefix, packageName));
    if (IOSAbFixUtility::AbFixed)
        url = ReviewVersionUrl(url);
    const std::string version = co_await FetchText(url, timeout);
    if (version.empty())
        throw Error("Buildin package version file content is empty !");
    co_return version;
}

Ref<Operation<>> DefaultBuildinFileSystem::ClearCacheFilesAsync(ManifestPtr manifest, ClearCacheFilesOptions options)
{
    return unpack->ClearCacheFilesAsync(std::move(manifest), std::move(options));
}

Ref<Operation<>> DefaultBuildinFileSystem::DownloadFileAsync(BundlePtr bundle, DownloadFileOptions options)
{
    return unpack->DownloadFileAsync(std::move(bundle), std::move(options));
}

bool DefaultBuildinFileSystem::IsUnpackBundle(const PackageBundle& bundle) const
{
    return Belong(bundle) && (bundle.Encrypted || bundle.BundleType == PackageManifest::kRawBundle);
}

Ref<Operation<BundleResult>> DefaultBuildinFileSystem::LoadBundleFile(BundlePtr bundle)
{
    return IsUnpackBundle(*bundle) ? unpack->LoadBundleFile(bundle) : OpenInPlace(bundle);
}

Ref<Operation<BundleResult>> DefaultBuildinFileSystem::OpenInPlace(BundlePtr bundle)
{
    CheckBundleType(*bundle, kClassName);
    const fs::path file = GetBundleFilePath(*bundle);
    const bool isEncrypted = IOSAbFixUtility::AbFixed || bundle->Encrypted;
    const auto opening = isEncrypted ? OpenEncryptedBundle(decryptionServices, {true, bundle->BundleName, file})
                                     : OpenPlainBundle(bundle->BundleName, file);
    BundleResult result = co_await opening;
    if (result.bundle)
        co_return result;
    if (isEncrypted)
        throw Error("Failed to load encrypted buildin asset bundle file : {}", bundle->BundleName);
    throw Error("Failed to load buildin asset bundle file : {}", bundle->BundleName);
}

fs::path DefaultBuildinFileSystem::GetBundleFilePath(const PackageBundle& bundle)
{
    if (IsUnpackBundle(bundle))
        return unpack->GetBundleFilePath(bundle);
    fs::path& path = loadPaths[bundle.FileHash];
    if (path.empty())
        path = ShippedPath(packageRoot, bundle.FileName);
    return path;
}

std::optional<std::string> DefaultBuildinFileSystem::ReadBundleFileData(const PackageBundle& bundle)
{
    if (IsUnpackBundle(bundle))
        return unpack->ReadBundleFileData(bundle);
    CaskelLogger::Error("Android platform not support read buildin bundle file data !");
    return std::nullopt;
}

std::optional<std::string> DefaultBuildinFileSystem::ReadBundleFileText(const PackageBundle& bundle)
{
    if (IsUnpackBundle(bundle))
        return unpack->ReadBundleFileText(bundle);
    CaskelLogger::Error("Android platform not support read buildin bundle file text !");
    return std::nullopt;
}

} // namespace vandrel
