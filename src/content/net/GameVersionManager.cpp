/*
 * Fills the three version slots and merges resource lists into dictionaries, all of it static
 * state that scripts share. LoadConfig reads the packaged version first and then the updated one,
 * which falls back to the packaged version when it is absent or older. LoadServerConfig fetches
 * the server's version separately and reports through callbacks. The texts all pass through
 * SetGameVersion, and LoadResList feeds whichever dictionary the caller names.
 */
#include "content/net/GameVersionManager.h"

#include "content/net/WebRequestManager.h"
#include "core/bases/RoutineUtils.h"
#include "core/settings/CommonPath.h"
#include "core/system/CommonUtils.h"
#include "engine/net/Url.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {
namespace {

// The dictionary is a script's own table or the view of a field, and is changed in place.
void LoadResListForScript(std::string_view text, const ScriptTable& dictionary, bool isClear)
{
    // Two copies are needed: one is merged into, while the other remembers which keys the table
    // held.
    const auto before = dictionary.As<ResDictionary>();
    ResDictionary after = before;
    GameVersionManager::LoadResList(text, after, isClear);
    // Empties the old keys first, since a path dropped by isClear is not among those written below
    // and would otherwise stay in the table.
    for (const auto& [path, item] : before)
        dictionary.Set(path, nullptr);
    for (const auto& [path, item] : after)
        dictionary.Set(path, item);
}

} // namespace

// LoadConfig is a routine, so scripts get a wrapper that starts it.
void GameVersionManager::Describe(TypeBuilder<GameVersionManager>& type)
{
    type.ForScripts()
        .New<>()
        .Field("localVersion", &localVersion)
        .Field("updateVersion", &updateVersion)
        .Field("serverVersion", &serverVersion)
        .Field("gameResDict", &gameResDict)
        .Field("localResDict", &localResDict)
        .Field("serverResDict", &serverResDict)
        .Field("isAndroidSmallApk", &isAndroidSmallApk)
        .Function("SetGameVersion", &SetGameVersion)
        .Function("SetUpdateVersionFromServer", &SetUpdateVersionFromServer)
        .Function(
            "LoadConfig", [](std::function<void(bool)> callback) { RoutineUtils::StartRoutine(LoadConfig(callback)); },
            nullptr)
        .Function("LoadServerConfig", &LoadServerConfig, nullptr, nullptr)
        .Function("LoadResList", &LoadResListForScript, false)
        .Function("GetResItem", &GetResItem);
}

void GameVersionManager::SetGameVersion(const std::string& text, int type)
{
    // The number is used as an index below, so it has to be checked first.
    if (type < kLocal || type > kServer)
        return Log::Error("SetGameVersion: there is no version slot {}", type);
    // The order here must match the Slot values. The array holds temporary references, but the
    // versions belong to the static members, so the slot stays valid after this line.
    GameVersion& slot = *std::array{localVersion, updateVersion, serverVersion}[type];
    slot.Set(text);
    Log::Info("Version({}) version={}\n versionCode={}", type, slot.version, slot.versionCode);
}

// Copies the contents, not the reference, so a later change to the server's version leaves the one
// in use alone.
void GameVersionManager::SetUpdateVersionFromServer()
{
    *updateVersion = *serverVersion;
}

Routine GameVersionManager::LoadConfig(std::function<void(bool)> callback)
{
    const std::string url = CommonPath::StreamAssetsPath() + "/" + CommonPath::VersionFileName;
    Log::Info("versionFilePathLocal:{}", url);
    const Ref<WebRequest> request = WebRequest::Get(url);
    co_await request->Send();
    if (request->Succeeded()) {
        SetGameVersion(request->Text(), kLocal);
        // Has to come after the packaged version is set, because the updated one is compared with
        // it.
        co_await LoadUpdateVersion();
    } else {
        Log::Info("加载包内版本号失败：{} path:{}", request->ErrorText(), url);
    }
    if (callback)
        callback(request->Succeeded());
}

// Leaves updateVersion equal to the packaged version when the updated file is missing, cannot be
// read or has a lower code.
Routine GameVersionManager::LoadUpdateVersion()
{
    const std::string path = ResFolder() + "/" + CommonPath::VersionFileName;
    Log::Info("versionFilePathUpdate:{}", path);
    if (!IsFile(path)) {
        Log::Info("更新版本号不存在,使用包内版本号");
        co_return SetGameVersion(localVersion->version, kUpdate);
    }

    const Ref<WebRequest> request = WebRequest::Get(FileUrl(path));
    co_await request->Send();
    if (request->Succeeded())
        SetGameVersion(request->Text(), kUpdate);
    else
        Log::Info("加载更新版本号失败：{} path:{}", request->ErrorText(), request->Address());
    // With "1.0.30" packaged and "1.0.28" in the data folder, 28 is below 30 and the version in
    // use becomes "1.0.30".
    if (!request->Succeeded() || updateVersion->versionCode < localVersion->versionCode)
        SetGameVersion(localVersion->version, kUpdate);
}

void GameVersionManager::LoadServerConfig(std::function<void()> callback,
                                          std::function<void(std::string)> errorCallback)
{
    constexpr int kRetries = 3;
    Log::Info("Start LoadServerConfig...");
    // The time in seconds goes into the query, so that a cache between here and the server does
    // not answer with an old version file.
    const auto now = std::chrono::round<std::chrono::seconds>(Time::Calendar()).time_since_epoch();
    const std::string url = fmt::format(
        "{}?{}", CommonUtils::JoinPath({CommonPath::ServerPath(), CommonPath::VersionFileName}), now.count());
    Log::Info("versionFilePathServer:{}", url);

    // Both handlers copy their callback, as the answer comes after this function has returned.
    // Either callback may be empty.
    const auto succeed = [callback](const Ref<WebRequest>& request) {
        SetGameVersion(request->Text(), kServer);
        if (callback)
            callback();
    };
    const auto fail = [errorCallback](const std::string& message) {
        Log::Error("LoadServerConfig:{}", message);
        if (errorCallback)
            errorCallback(message);
    };
    WebRequestManager::Instance()->load(url, nullptr, {succeed, fail}, true, kRetries);
}

void GameVersionManager::LoadResList(std::string_view text, ResDictionary& dictionary, bool isClear)
{
    // Returns before the clearing, so an empty text leaves the dictionary untouched even with
    // isClear.
    if (text.empty())
        return;
    if (isClear)
        dictionary.clear();
    for (const Ref<ResItem>& item : ParseResList(text)) {
        // A new path gets an empty entry here, which the next check recognises. With codes 5, 5
        // and 4 for one path, the second entry stays. Entries from earlier lists are compared in
        // the same way.
        Ref<ResItem>& stored = dictionary[item->path()];
        if (!stored || item->versionCode >= stored->versionCode)
            stored = item;
    }
}

// The game's list wins over the server's. localResDict is not searched, and an unknown path gives
// null.
Ref<ResItem> GameVersionManager::GetResItem(const std::string& path)
{
    for (const ResDictionary* dictionary : {&gameResDict, &serverResDict})
        if (const auto found = dictionary->find(path); found != dictionary->end())
            return found->second;
    return nullptr;
}

} // namespace vandrel
