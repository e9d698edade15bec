#include "content/package/storage/DefaultCacheFileSystem.h"

#include "content/package/format/ManifestCodec.h"
#include "content/package/format/PackageFiles.h"
#include "content/package/operations/CaskelLogger.h"
#include "content/package/operations/Waits.h"
#include "content/package/storage/BundleOpening.h"
#include "content/package/storage/CaskelSettings.h"
#include "core/system/LocalTime.h"
#include "engine/base/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildIdentifier.h"

namespace vandrel {
namespace {

constexpr const char* kFootPrintFileName = "ApplicationFootPrint.bytes";

// Waits for a bundle's download, and speaks up when that holds up the main thread.
class AwaitDownload final : public Operation<> {
public:
    AwaitDownload(Ref<Operation<>> download, std::function<void()> announce)
        : download(std::move(download)), announce(std::move(announce))
    {
    }

private:
    void InternalUpdate() override
    {
        if (IsWaitForAsyncComplete() && announce)
            std::exchange(announce, nullptr)();
        if (UpdateChild(*download))
            Return(download->TakeResult());
    }

    Ref<Operation<>> download;
    std::function<void()> announce;
};

int64_t UtcTicks()
{
    const auto sinceEpoch = std::chrono::duration_cast<LocalTime::Ticks>(Time::Calendar().time_since_epoch());
    return LocalTime::OfDate(1970, 1, 1).ticks + sinceEpoch.count();
}

ManifestPtr ReadManifestFile(const fs::path& file)
{
    if (!IsFile(file))
        throw Error("Can not found cache manifest file : {}", file.string());
    std::string bytes = ReadFile(file);
    if (bytes.empty())
        throw Error("Failed to verify cache package manifest file!");
    return std::make_shared<PackageManifest>(ManifestCodec::ReadBundle(std::move(bytes)));
}

const PackageManifest& Active(const ManifestPtr& manifest)
{
    return manifest ? *manifest : throw Error("Can not found active package manifest !");
}

std::vector<std::string> TagsOf(const std::any& parameter)
{
    if (!parameter.has_value())
        throw Error("Clear param is null !");
    if (const auto* tags = std::any_cast<std::vector<std::string>>(&parameter))
        return *tags;
    if (const auto* tag = std::any_cast<std::string>(&parameter))
        return {*tag};
    throw Error("Invalid clear param : {}", parameter.type().name());
}

} // namespace

void DefaultCacheFileSystem::SetParameter(const std::string& name, const std::any& value)
{
    const auto take = [&]<class T>(T& setting) { setting = std::any_cast<T>(value); };
    if (name == "REMOTE_SERVICES")
        take(remoteServices);
    else if (name == "DECRYPTION_SERVICES")
        take(decryptionServices);
    else if (name == "FILE_VERIFY_LEVEL")
        take(cache.verifyLevel);
    else if (name == "INSTALL_CLEAR_MODE")
        take(installClearMode);
    else if (name == "APPEND_FILE_EXTENSION")
        take(cache.appendFileExtension);
    else if (name == "DOWNLOAD_MAX_CONCURRENCY")
        downloadCenter.maxConcurrency = std::max(std::any_cast<int>(value), 1);
    else if (name == "DOWNLOAD_MAX_REQUEST_PER_FRAME")
        downloadCenter.maxRequestPerFrame = std::max(std::any_cast<int>(value), 1);
    else if (name == "RESUME_DOWNLOAD_MINMUM_SIZE" || name == "RESUME_DOWNLOAD_RESPONSE_CODES")
        CaskelLogger::Warning(name + " has no effect: downloads are not resumed");
    else
        CaskelLogger::Warning("Invalid parameter : " + name);
}

void DefaultCacheFileSystem::OnCreate(const std::string& name, const std::string& root)
{
    packageName = name;
    packageRoot = root.empty() ? CaskelSettings::Get().Below(Application::Info().dataFolder) / name : fs::path(root);
    NameFolders("");
}

void DefaultCacheFileSystem::NameFolders(const std::string& prefix)
{
    cache.root = packageRoot / (prefix + "BundleFiles");
    downloadCenter.tempFolder = packageRoot / (prefix + "TempFiles");
    manifestFolder = packageRoot / (prefix + "ManifestFiles");
}

Ref<Operation<>> DefaultCacheFileSystem::InitializeFileSystemAsync()
{
    CheckFootPrint();
    co_await cache.Scan();
}

void DefaultCacheFileSystem::CheckFootPrint() const
{
    const fs::path file = packageRoot / kFootPrintFileName;
    const std::string build = BuildIdentifier();
    if (IsFile(file)) {
        if (ReadFile(file) == build)
            return;
        ClearAfterInstall();
    }
    WriteFile(file, build);
}

void DefaultCacheFileSystem::ClearAfterInstall() const
{
    switch (installClearMode) {
    case EOverwriteInstallClearMode::None:
        return CaskelLogger::Warning("Do nothing when overwrite install application !");
    case EOverwriteInstallClearMode::ClearAllCacheFiles:
        fs::remove_all(cache.root);
        fs::remove_all(manifestFolder);
        return CaskelLogger::Warning("Delete all cache files when overwrite install application !");
    case EOverwriteInstallClearMode::ClearAllBundleFiles:
        fs::remove_all(cache.root);
        return CaskelLogger::Warning("Delete all bundle files when overwrite install application !");
    case EOverwriteInstallClearMode::ClearAllManifestFiles:
        fs::remove_all(manifestFolder);
        return CaskelLogger::Warning("Delete all manifest files when overwrite install application !");
    }
}

std::string DefaultCacheFileSystem::RemoteUrl(const std::string& fileName, int failures) const
{
    if (!remoteServices)
        throw Error("The IRemoteServices is null !");
    return failures % 2 == 0 ? remoteServices->GetRemoteMainURL(fileName)
                             : remoteServices->GetRemoteFallbackURL(fileName);
}

Ref<Operation<std::string>> DefaultCacheFileSystem::RequestPackageVersionAsync(bool appendTimeTicks, int timeout)
{
    std::string url =
        RemoteUrl(VersionFileName(CaskelSettings::Get().PackageManifestPrefix, packageName), versionFailures);
    if (appendTimeTicks)
        url = fmt::format("{0}?{1}", url, UtcTicks());
    try {
        const std::string version = co_await FetchText(url, timeout);
        if (version.empty())
            throw Error("Remote package version file content is empty !");
        if (!IsPlainFileName(version))
            throw Error("Invalid package version at {}", url);
        co_return version;
    } catch (const Error&) {
        ++versionFailures;
        throw;
    }
}

fs::path DefaultCacheFileSystem::ManifestFile(const std::string& packageVersion) const
{
    return manifestFolder / ManifestFileName(CaskelSettings::Get().PackageManifestPrefix, packageName, packageVersion);
}

Ref<Operation<ManifestPtr>> DefaultCacheFileSystem::LoadPackageManifestAsync(std::string packageVersion, int timeout)
{
    const fs::path file = ManifestFile(packageVersion);
    try {
        if (!IsFile(file)) {
            const std::string url = RemoteUrl(file.filename(), manifestFailures);
            const std::string bytes = co_await FetchBytes(url, timeout);
            WriteFile(file, bytes);
        }
        co_return ReadManifestFile(file);
    } catch (const std::exception&) {
        ++manifestFailures;
        if (std::error_code ignored; fs::remove(file, ignored))
            CaskelLogger::Warning("Invalid cache manifest file have been removed : " + file.string());
        throw;
    }
}

Ref<Operation<>> DefaultCacheFileSystem::ClearCacheFilesAsync(ManifestPtr manifest, ClearCacheFilesOptions options)
{
    switch (options.ClearMode) {
    case EFileClearMode::ClearAllBundleFiles: co_return cache.DeleteIf([](const std::string&) { return true; });
    case EFileClearMode::ClearUnusedBundleFiles: {
        const PackageManifest& active = Active(manifest);
        co_return cache.DeleteIf([&](const std::string& guid) { return !active.FindBundleByGUID(guid); });
    }
    case EFileClearMode::ClearBundleFilesByTags: {
        const PackageManifest& active = Active(manifest);
        const std::vector<std::string> tags = TagsOf(options.ClearParam);
        co_return cache.DeleteIf([&](const std::string& guid) {
            const PackageBundle* const bundle = active.FindBundleByGUID(guid);
            return bundle && std::ranges::any_of(tags, [&](const std::string& tag) { return bundle->HasTag(tag); });
        });
    }
    case EFileClearMode::ClearAllManifestFiles: fs::remove_all(manifestFolder); co_return;
    case EFileClearMode::ClearUnusedManifestFiles: co_return ClearUnusedManifests(Active(manifest));
    }
    throw Error("Invalid clear mode : {}", static_cast<int>(options.ClearMode));
}

void DefaultCacheFileSystem::ClearUnusedManifests(const PackageManifest& active) const
{
    if (!IsFolder(manifestFolder))
        return;
    const fs::path kept = ManifestFile(active.PackageVersion);
    for (const fs::path& file : fs::directory_iterator(manifestFolder)) {
        if (IsFile(file) && file != kept && file.filename() != kFootPrintFileName)
            fs::remove(file);
    }
}

Ref<Operation<>> DefaultCacheFileSystem::DownloadFileAsync(BundlePtr bundle, DownloadFileOptions options)
{
    if (options.MainURL.empty())
        options.MainURL = RemoteUrl(bundle->FileName, 0);
    if (options.FallbackURL.empty())
        options.FallbackURL = RemoteUrl(bundle->FileName, 1);
    co_await downloadCenter.DownloadFileAsync(bundle, options);
}

int64_t DefaultCacheFileSystem::DownloadedBytes(const PackageBundle& bundle) const
{
    return Exists(bundle) ? bundle.FileSize : downloadCenter.ReceivedBytes(bundle.FileHash);
}

void DefaultCacheFileSystem::AnnounceWait(const PackageBundle& bundle) const
{
    CaskelLogger::Error(fmt::format("Try load bundle {} from remote !", bundle.BundleName));
}

Ref<Operation<BundleResult>> DefaultCacheFileSystem::LoadBundleFile(BundlePtr bundle)
{
    CheckBundleType(*bundle, kClassName);
    if (!Exists(*bundle)) {
        const auto download =
            MakeRef<AwaitDownload>(DownloadFileAsync(bundle, {}), [this, bundle] { AnnounceWait(*bundle); });
        co_await download;
    }

    BundleResult result;
    if (bundle->BundleType == PackageManifest::kRawBundle) {
        result.filePath = cache.DataFileOf(*bundle);
        if (!IsFile(result.filePath))
            throw Error("Can not found cache raw bundle file : {}", result.filePath.string());
    } else {
        const auto opening = bundle->Encrypted ? OpenEncrypted(bundle) : OpenPlain(bundle);
        result = co_await opening;
        WatchForDamage(*result.bundle, *bundle);
    }
    co_return result;
}

DecryptFileInfo DefaultCacheFileSystem::FileInfoOf(const PackageBundle& bundle) const
{
    return {.BundleName = bundle.BundleName, .FileLoadPath = cache.DataFileOf(bundle)};
}

Ref<Operation<BundleResult>> DefaultCacheFileSystem::OpenEncrypted(BundlePtr bundle)
{
    const auto opening = OpenEncryptedBundle(decryptionServices, FileInfoOf(*bundle));
    BundleResult result = co_await opening;
    if (result.bundle)
        co_return result;
    cache.DeleteIfCorrupt(bundle->FileHash);
    throw Error("Failed to load encrypted asset bundle file : {}", bundle->BundleName);
}

Ref<Operation<BundleResult>> DefaultCacheFileSystem::OpenPlain(BundlePtr bundle)
{
    const fs::path file = cache.DataFileOf(*bundle);
    const auto opening = OpenPlainBundle(bundle->BundleName, file);
    BundleResult result = co_await opening;
    if (result.bundle)
        co_return result;
    if (cache.DeleteIfCorrupt(bundle->FileHash))
        throw Error("Find corrupted asset bundle file and delete : {}", bundle->BundleName);

    // The file is sound, so the fault may lie in keeping it open.
    std::string bytes;
    if (!Guarded([&] { bytes = ReadFile(file); }) || bytes.empty())
        throw Error("Failed to read asset bundle file bytes : {}", bundle->BundleName);
    result.bundle = AssetBundle::LoadFromMemory(std::move(bytes));
    if (!result.bundle)
        throw Error("Failed to load asset bundle from memory : {}", bundle->BundleName);
    co_return result;
}

void DefaultCacheFileSystem::WatchForDamage(AssetBundle& opened, const PackageBundle& bundle)
{
    opened.onDamaged.Add([weak = weak_from_this(), guid = bundle.FileHash, name = bundle.BundleName] {
        if (const auto self = weak.lock(); self && self->cache.DeleteIfCorrupt(guid))
            CaskelLogger::Error("Find corrupted asset bundle file and delete : " + name);
    });
}

std::optional<std::string> DefaultCacheFileSystem::ReadBundleFileData(const PackageBundle& bundle)
{
    return Read(bundle, &IDecryptionServices::ReadFileData);
}

std::optional<std::string> DefaultCacheFileSystem::ReadBundleFileText(const PackageBundle& bundle)
{
    return Read(bundle, &IDecryptionServices::ReadFileText);
}

std::optional<std::string> DefaultCacheFileSystem::Read(const PackageBundle& bundle,
                                                        decltype(&IDecryptionServices::ReadFileData) decrypt)
{
    if (!Exists(bundle))
        return std::nullopt;
    if (!bundle.Encrypted)
        return ReadFile(cache.DataFileOf(bundle));
    if (!decryptionServices)
        throw Error("The IDecryptionServices is null !");
    return std::invoke(decrypt, *decryptionServices, FileInfoOf(bundle));
}

} // namespace vandrel
