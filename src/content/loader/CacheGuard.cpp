#include "content/loader/CacheGuard.h"

#include "content/package/decryption/CustomAppDecryptServices.h"
#include "content/package/storage/CaskelSettings.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

namespace vandrel {
namespace {

bool HoldsFiles(const fs::path& folder)
{
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (IsFile(*entry))
            return true;
    return false;
}

// The longer form of a marker has the package version in the middle, which is no part of the cache's identity.
std::string IdentityOf(const std::string& marker)
{
    const std::vector<std::string> parts = Split(marker, '|');
    return parts.size() == 3 ? parts[0] + "|" + parts[2] : marker;
}

void DeleteFolder(const fs::path& folder)
{
    std::error_code error;
    fs::remove_all(folder, error);
    if (error)
        Log::Error("Caskel cache directory clear failed:{} error:{}", folder.string(), error.message());
    else
        Log::Info("Caskel cache directory cleared:{}", folder.string());
}

Routine Clear(Ref<ResourcePackage> package, fs::path folder)
{
    const Ref<Operation<>> clearing = package->ClearCacheFilesAsync(EFileClearMode::ClearAllBundleFiles);
    co_await clearing->Task();
    if (clearing->Succeeded()) {
        Log::Info("Caskel cache files cleared before update manifest.");
        co_return;
    }
    Log::Error("Caskel cache files clear failed before update manifest: {}", clearing->Error());
    DeleteFolder(folder);
    CacheGuard::_caskelCacheGuardFailed = HoldsFiles(folder);
}

} // namespace

Routine CacheGuard::GuardCaskelCacheVersion(Ref<ResourcePackage> package, std::string localVersion,
                                            std::string packageVersion)
{
    _caskelCacheGuardFailed = false;
    const std::string key = "Caskel.CacheMarker." + package->PackageName();
    const std::string current = localVersion + "|" + CustomAppDecryptServices::GetCaskelKeyHash();
    const std::string saved = Prefs::GetString(key);
    const fs::path folder = CaskelSettings::Get().Below(Application::PersistentDataPath()) / package->PackageName();
    const bool hasCache = HoldsFiles(folder);

    if (saved.empty() ? hasCache || localVersion != packageVersion : IdentityOf(saved) != current) {
        Log::Warning("Caskel cache marker changed, clear cache. saved:{} current:{} hasCache:{}", saved, current,
                     BoolText(hasCache));
        co_await Clear(package, folder);
    }
    if (_caskelCacheGuardFailed)
        co_return;
    Prefs::SetString(key, current);
    Prefs::Save();
}

} // namespace vandrel
