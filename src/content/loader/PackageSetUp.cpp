/*
 * Sets up the asset package in a fixed order: create and initialise it, settle the versions,
 * activate the manifest, then publish what was found. Run awaits each step, and a failed required
 * step leaves it as a thrown Error with translated text. Its results land in static settings,
 * above all GameSetting, GameVersionManager and IOSAbFixUtility. The NotUpdateRes switch decides
 * whether the version comes from the server or from the application's own content.
 */
#include "content/loader/PackageSetUp.h"

#include "content/loader/ExportList.h"
#include "content/loader/RemoteServices.h"
#include "content/net/GameVersionManager.h"
#include "content/package/Caskels.h"
#include "content/package/decryption/CustomAppDecryptServices.h"
#include "content/package/decryption/CustomIOSDecryptServices.h"
#include "core/ciphers/IOSAbFixUtility.h"
#include "core/localisation/LangUtilText.h"
#include "core/settings/CommonPath.h"
#include "core/settings/GameSetting.h"
#include "core/system/CommonUtils.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"

namespace vandrel {
namespace {

constexpr int kTimeoutSeconds = 60;
constexpr const char* kInitFailure = "资源包初始化失败：{0}";

// The text is the key for the translation, and {0} in the translated form takes the cause.
Error Failure(const char* text, const std::string& cause)
{
    return Error(FormatText(LangUtilText::Get(text), {cause}));
}

// Turns an operation that ended without success into an exception, so that the steps after it in
// Run are skipped. The operation is taken by value, which keeps it alive during the wait.
Routine Require(Ref<AsyncOperationBase> operation, const char* failureText)
{
    co_await operation->Task();
    if (!operation->Succeeded())
        throw Failure(failureText, operation->Error());
}

// Must run before the file system parameters are built, because they read AbFixed to choose the
// decryption. InitMessedResList comes last, when the other values are in place.
void ApplyReviewSwitches()
{
    IOSAbFixUtility::AbFixed = GameSetting::AbFixed;
    IOSAbFixUtility::ResVersionName = GameSetting::CaskelResPackageName + ".version";
    IOSAbFixUtility::AbFileListName = CommonPath::AbFileListName;
    IOSAbFixUtility::VersionPathName = CommonPath::VersionPathName;
    IOSAbFixUtility::NotUpdateRes = PackageSetUp::IsNotUpdateRes();
    if (IOSAbFixUtility::AbFixed)
        IOSAbFixUtility::InitMessedResList();
}

// The package is handed back through a reference to Run's local, which stays valid because Run
// awaits this routine.
Routine CreatePackage(Ref<ResourcePackage>& package, int loadingMaxConcurrency)
{
    Ref<Operation<>> initialization;
    try {
        Caskels::Initialize();
        ApplyReviewSwitches();
        ExportList::Reload();
        package = Caskels::CreatePackage(GameSetting::CaskelResPackageName);
        Caskels::SetDefaultPackage(package);
        initialization = package->InitializeAsync(PackageSetUp::GetCaskelFileSystemInitParams(loadingMaxConcurrency));
    } catch (const std::exception& cause) {
        throw Failure(kInitFailure, cause.what());
    }
    // Awaited outside the try block: Require already throws the translated text, and the handler
    // above would wrap it a second time.
    co_await Require(initialization, kInitFailure);
    Log::Info("资源包初始化成功：{}!", package->PackageName());
}

Routine RequestRemoteVersion(Ref<ResourcePackage> package, std::string& version)
{
    const Ref<Operation<std::string>> request = package->RequestPackageVersionAsync(true, kTimeoutSeconds);
    co_await Require(request, "获取资源包版本失败：{0}");
    version = request->Result();
    Log::Info("成功获取资源包最新资源版本：{}", version);
}

// Leaves the version as it is when the application ships none.
Routine RequestBuildinVersion(Ref<ResourcePackage> package, std::string& version)
{
    // Shipped content is optional, so neither a missing request nor a failed read is thrown. The
    // caller's version then stays in force.
    const Ref<Operation<std::string>> request = package->RequestBuildinPackageVersionAsync();
    if (!request)
        co_return;
    co_await request->Task();
    Log::Info("==Success Read Buildin Package Version=={}", request->Result());
    if (request->Succeeded())
        version = request->Result();
}

// The local version is what the application shipped with, if that could be read. The update and
// server entries both get the version of the activated manifest.
void PublishVersions(const std::string& localVersion, const std::string& packageVersion)
{
    Log::Info("Caskel LocalVersion:{}", localVersion);
    Log::Info("Caskel ServerVersion:{}", packageVersion);
    GameSetting::Version = packageVersion;
    GameVersionManager::SetGameVersion(localVersion, GameVersionManager::kLocal);
    GameVersionManager::SetGameVersion(packageVersion, GameVersionManager::kUpdate);
    GameVersionManager::SetGameVersion(packageVersion, GameVersionManager::kServer);
}

} // namespace

// If the server reports 105 and the application ships 100, the local version starts as 105, is
// replaced by 100, and 105 is activated. With NotUpdateRes set, the server is not asked and 100
// serves as both.
Routine PackageSetUp::Run(int loadingMaxConcurrency)
{
    Ref<ResourcePackage> package;
    co_await CreatePackage(package, loadingMaxConcurrency);

    std::string packageVersion;
    if (!IsNotUpdateRes())
        co_await RequestRemoteVersion(package, packageVersion);
    std::string localVersion = packageVersion;
    co_await RequestBuildinVersion(package, localVersion);
    if (IsNotUpdateRes())
        packageVersion = localVersion;

    const Ref<Operation<>> activation = package->UpdatePackageManifestAsync(packageVersion, kTimeoutSeconds);
    co_await Require(activation, "更新资源包manifest信息失败：{0}");
    Log::Info("成功更新资源包manifest信息!");
    // Versions are stored only after the activation has succeeded, so a failed one leaves the
    // previous settings untouched.
    ApplyScriptVersions(package->GetActiveManifestLuaVersion());
    PublishVersions(localVersion, packageVersion);
}

HostPlayModeParameters PackageSetUp::GetCaskelFileSystemInitParams(int loadingMaxConcurrency)
{
    const std::string host = GetHostServerURL();
    Log::Info("defaultHostServer:{0} fallbackHostServer:{0}", host);

    // Cached files use the application decryption in either case. Only the built-in files switch
    // to the iOS variant, when AbFixed is set.
    const std::shared_ptr<IDecryptionServices> decryption = std::make_shared<CustomAppDecryptServices>();
    return {.BuildinFileSystemParameters = FileSystemParameters::CreateDefaultBuildinFileSystemParameters(
                IOSAbFixUtility::AbFixed ? std::make_shared<CustomIOSDecryptServices>() : decryption,
                Application::PackagedContentPath()),
            .CacheFileSystemParameters = FileSystemParameters::CreateDefaultCacheFileSystemParameters(
                std::make_shared<RemoteServices>(host, host), decryption),
            .BundleLoadingMaxConcurrency = loadingMaxConcurrency > 0 ? loadingMaxConcurrency : INT_MAX};
}

// Returns the address without a trailing slash, since RemoteServices adds its own. A base of
// "host/" and one of "host" both give "host/Android".
std::string PackageSetUp::GetHostServerURL()
{
    std::string base = GameSetting::UseInit ? GameSetting::CDNUrl : CommonUtils::GetHostUrl();
    if (base.ends_with('/'))
        base.pop_back();
    const std::string url = base + "/Android";
    Log::Info("GetHostServerURL:{}", url);
    return url;
}

// The order of the array is the order of the parts in the text. "12.5.7" sets core to 12, launcher
// to 5, config to 7 and module to "0", and leaves the four language versions alone.
void PackageSetUp::ApplyScriptVersions(const std::string& text)
{
    constexpr size_t kRequired = 4;
    const std::array versions = {&GameSetting::LuaCoreVersion,
                                 &GameSetting::LuaLauncherVersion,
                                 &GameSetting::LuaConfigVersion,
                                 &GameSetting::LuaModuleVersion,
                                 &GameSetting::LuaConfigRoroVersion,
                                 &GameSetting::LuaConfigRussianVersion,
                                 &GameSetting::LuaConfigVietnameseVersion,
                                 &GameSetting::LuaConfigEnglishVersion};

    Log::Info("LuaVer:{}", text);
    std::vector<std::string> parts = Split(text, '.');
    std::erase(parts, "");
    // An empty text resets all eight versions to "0". Otherwise at least four are written, and
    // parts beyond the eighth are dropped, which keeps the loop within the array.
    parts.resize(text.empty() ? versions.size() : std::clamp(parts.size(), kRequired, versions.size()), "0");
    for (size_t i = 0; i < parts.size(); ++i)
        *versions[i] = parts[i];
}

bool PackageSetUp::IsNotUpdateRes()
{
    return GameSetting::GetInitData("NotUpdateRes") == "1";
}

} // namespace vandrel
