/*
 * Builds a LoadAssetRequest from each call and takes it along one of three routes: a completion
 * callback, a routine that waits, or a synchronous load. The first two file the request in a table
 * under its index, and Complete takes it out again to deliver it. A request missing from the table
 * has been withdrawn, so its handle is just released. StartInit must have succeeded before the
 * package can serve loads, and RestartLuaDestroyCaskel empties the tables before it destroys the
 * package.
 */
#include "content/loader/ResourcesMgr.h"

#include "content/loader/ExportList.h"
#include "content/loader/PackageSetUp.h"
#include "content/loader/ResourcesUpdateMgr.h"
#include "content/package/Caskels.h"
#include "core/keys/BuildWatermark.h"
#include "core/loading/MainProcess.h"
#include "core/localisation/LangUtilText.h"
#include "core/scripting/LuaClient.h"
#include "core/settings/GameSetting.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

LoadAssetRequest AssetRequest(const std::string& name, const Type* type, uint32_t priority, LoadCallback callback,
                              ScriptFunction function)
{
    return {.assetName = LoadAssetRequest::AssetLocation(name),
            .assetType = type ? type : &TypeOf<Object>(),
            .isBundle = false,
            .priority = priority,
            .nativeFunc = std::move(callback),
            .luaFunc = std::move(function)};
}

// For an asset or, by the type, for a whole bundle.
LoadAssetRequest Request(const std::string& name, const Type* type, uint32_t priority, LoadCallback callback,
                         ScriptFunction function)
{
    // The name is passed on by reference, not moved, because a bundle's location is built afresh
    // from the original name below. A bundle must not keep the "Assets/" prefix that AssetRequest
    // adds.
    LoadAssetRequest request = AssetRequest(name, type, priority, std::move(callback), std::move(function));
    request.isBundle = type == &TypeOf<AssetBundle>();
    if (request.isBundle)
        request.assetName = LoadAssetRequest::BundleLocation(name);
    return request;
}

// Never enters the request table: the receiver is called before this returns, so there is no index
// and nothing to withdraw.
void LoadSync(const LoadAssetRequest& request)
{
    const Ref<HandleBase> handle = request.Wait();
    request.Deliver(handle, request.isBundle ? "AssetBundleSync" : "AssetSync");
}

} // namespace

// Scripts get the Lua variants of the loads. The native ones and the sprite and texture loads are
// left out, as they take C++ callbacks.
void ResourcesMgr::Describe(TypeBuilder<ResourcesMgr>& type)
{
    type.ForScripts()
        .ReadOnlyField("Instance", &Instance)
        .Field("requestSequences", &ResourcesMgr::requestSequences)
        .Field("bUseTaskAsync", &ResourcesMgr::bUseTaskAsync)
        .Field("LoadingMaxConcurrency", &ResourcesMgr::LoadingMaxConcurrency)
        .Field("printLog", &ResourcesMgr::printLog)
        .Method("LoadAssetLua", &ResourcesMgr::LoadAssetLua, nullptr, 0)
        .Method("LoadAssetTaskAsyncLua", &ResourcesMgr::LoadAssetTaskAsyncLua, nullptr, 0)
        .Method("LoadRawAssetLua", &ResourcesMgr::LoadRawAssetLua, nullptr, 0)
        .Method("LoadAssetSyncLua", &ResourcesMgr::LoadAssetSyncLua, nullptr)
        .Method("UnloadRequest", &ResourcesMgr::UnloadRequest)
        .Method("IsAssetNeedDownload", &ResourcesMgr::IsAssetNeedDownload)
        .Method("IsBundleNeedDownload", &ResourcesMgr::IsBundleNeedDownload)
        .Method("LoadResources", &ResourcesMgr::LoadResources, nullptr)
        .Method("LoadLuaBrach", &ResourcesMgr::LoadLuaBrach)
        .Method("EnableAsynSecondLoading", &ResourcesMgr::EnableAsynSecondLoading)
        .Method("StartInit", &ResourcesMgr::StartInit)
        .Method("RestartLuaDestroyCaskel", &ResourcesMgr::RestartLuaDestroyCaskel)
        .Method("ClearCacheFiles", &ResourcesMgr::ClearCacheFiles);

    // The cleaner's members appear to scripts as members of ResourcesMgr, so moving or renaming
    // them in MemoryCleaner need not change any script.
    type.Field("UNLOAD_TIME", &MemoryCleaner::UNLOAD_TIME)
        .Field("UNLOAD_MAXTIME", &MemoryCleaner::UNLOAD_MAXTIME)
        .Property(
            "UnloadDeltaTime", [](ResourcesMgr& self) { return self.cleaner._unloadDeltaTime; },
            [](ResourcesMgr& self, float seconds) { self.cleaner._unloadDeltaTime = seconds; })
        .Property(
            "customUnloadState", [](ResourcesMgr& self) { return self.cleaner.customUnloadState; },
            [](ResourcesMgr& self, bool state) { self.cleaner.customUnloadState = state; })
        .Method("RegisterGCCallback", [](ResourcesMgr& self, ScriptFunction onGC) { self.cleaner._onGC = onGC; })
        .Method("UnloadRes", [](ResourcesMgr& self) { self.cleaner.UnloadRes(); })
        .Method("DeepUnloadRes", [](ResourcesMgr& self) { self.cleaner.DeepUnloadRes(); })
        .Method("PrintBundle", [](ResourcesMgr& self) { self.cleaner.PrintBundle(); });
}

void ResourcesMgr::OnCreate()
{
    Instance = this;
    BuildWatermark::Touch();
}

uint32_t ResourcesMgr::LoadAssetNative(const std::string& name, LoadCallback callback, const Type* type,
                                       uint32_t priority)
{
    return Load(Request(name, type, priority, std::move(callback), {}));
}

uint32_t ResourcesMgr::LoadAssetLua(const std::string& name, ScriptFunction function, const Type* type,
                                    uint32_t priority)
{
    return Load(Request(name, type, priority, nullptr, std::move(function)));
}

uint32_t ResourcesMgr::LoadAssetTaskAsyncNative(const std::string& name, LoadCallback callback, const Type* type,
                                                uint32_t priority)
{
    return LoadAsTask(Request(name, type, priority, std::move(callback), {}));
}

uint32_t ResourcesMgr::LoadAssetTaskAsyncLua(const std::string& name, ScriptFunction function, const Type* type,
                                             uint32_t priority)
{
    return LoadAsTask(Request(name, type, priority, nullptr, std::move(function)));
}

// Uses AssetRequest directly, so even the type AssetBundle is loaded as an asset under "Assets/".
// It takes the waiting route whatever bUseTaskAsync says.
uint32_t ResourcesMgr::LoadRawAssetLua(const std::string& name, ScriptFunction function, const Type* type,
                                       uint32_t priority)
{
    return LoadAsTask(AssetRequest(name, type, priority, nullptr, std::move(function)), "RawAssetTaskAsync");
}

void ResourcesMgr::LoadAssetSyncNative(const std::string& name, LoadCallback callback, const Type* type)
{
    LoadSync(Request(name, type, 0, std::move(callback), {}));
}

void ResourcesMgr::LoadAssetSyncLua(const std::string& name, ScriptFunction function, const Type* type)
{
    LoadSync(Request(name, type, 0, nullptr, std::move(function)));
}

uint32_t ResourcesMgr::Load(LoadAssetRequest request)
{
    if (bUseTaskAsync)
        return LoadAsTask(std::move(request));
    if (!request.isBundle)
        ExportList::Check(request.assetName);

    // The request must be in the table before the load begins. A handle that is already finished
    // calls back inside Completed, and Complete would take a missing entry for a withdrawn
    // request.
    const uint32_t index = Enter(request);
    const char* const stage = request.isBundle ? "AssetBundleAsync" : "AssetAsync";
    // The callback may outlive this component. In that case nobody is left to receive the asset,
    // and the handle is released on the spot.
    request.Begin()->Completed([self = Ref(this), index, stage](const Ref<HandleBase>& handle) {
        self ? self->Complete(index, handle, stage) : handle->Release();
    });
    return index;
}

// The load begins here, before the routine first waits. The stage must be a string literal or live
// as long, since the routine keeps only the pointer.
uint32_t ResourcesMgr::LoadAsTask(LoadAssetRequest request, const char* assetStage)
{
    const uint32_t index = Enter(request);
    StartRoutine(AwaitLoad(index, request.Begin(), request.isBundle ? "AssetBundleTaskAsync" : assetStage));
    return index;
}

// Counts up before storing, so with the initial value of 100 the first index is 101. The table
// holds a copy, which leaves the caller's request usable for Begin.
uint32_t ResourcesMgr::Enter(const LoadAssetRequest& request)
{
    _loadingRequestIndexDic[++requestSequences] = request;
    return requestSequences;
}

Routine ResourcesMgr::AwaitLoad(uint32_t index, Ref<HandleBase> handle, const char* stage)
{
    // The shutdown of the package empties the table, and ends the wait with it.
    const std::function<bool()> isOver = [&] { return handle->IsCompleted() || !Caskels::Initialized(); };
    co_await WaitUntil(isOver);
    Complete(index, handle, stage);
}

void ResourcesMgr::Complete(uint32_t index, const Ref<HandleBase>& handle, const char* stage)
{
    // Extracting takes the entry out before any receiver runs. A receiver may therefore start
    // loads, withdraw some or clear the table without destroying the request that is being
    // delivered.
    if (const auto entry = _loadingRequestIndexDic.extract(index))
        return entry.mapped().Deliver(handle, stage);
    Log::Info("资源已撤销加载:{}", handle->GetAssetInfo().AssetPath());
    handle->Release();
}

// Remembers the newest path for each target and compares it when a load ends, since loads may
// finish in another order than they were started. The target is known by its instance id, which
// stays usable as a key after the target is gone.
template <class Picture, class Target>
uint32_t ResourcesMgr::LoadInto(const Ref<Target>& target, void (Target::*show)(Ref<Picture>),
                                const std::string& assetPath, uint32_t priority,
                                std::function<void(Ref<Picture>, Ref<HandleBase>)> callback)
{
    const int id = target->InstanceId();
    // Recorded before the load starts, because the result may be delivered within the call.
    _iconRequestDic[id] = assetPath;
    const auto onLoaded = [=, this](const Ref<Object>& asset, const Ref<HandleBase>& handle) {
        const auto latest = _iconRequestDic.find(id);
        // If an image is given a and then b, the entry reads b. When a arrives it is not the
        // latest, so its handle is released and the entry stays for b.
        const bool isLatest = latest != _iconRequestDic.end() && latest->second == assetPath;
        // A destroyed target needs no entry, whichever path finished. Two loads of the same path
        // for one image share an entry: the first to finish shows the picture and removes it, and
        // the second is released.
        if (isLatest || !target)
            _iconRequestDic.erase(id);
        if (!isLatest || !target) {
            // A failed load arrives without a handle.
            if (handle)
                handle->Release();
            return;
        }
        // After a failure the asset is empty: the target keeps the picture it has, but the
        // callback still runs and can tell by the empty picture.
        const Ref<Picture> picture = Cast<Picture>(asset);
        if (picture)
            std::invoke(show, *target, picture);
        if (callback)
            callback(picture, handle);
    };
    return LoadAssetNative(assetPath, onLoaded, &TypeOf<Picture>(), priority);
}

uint32_t ResourcesMgr::LoadSpriteAsync(const Ref<Image>& image, const std::string& assetPath, uint32_t priority,
                                       SpriteCallback callback)
{
    return LoadInto(image, &Image::SetSprite, assetPath, priority, std::move(callback));
}

uint32_t ResourcesMgr::LoadTextureAsync(const Ref<RawImage>& rawImage, const std::string& assetPath, uint32_t priority,
                                        TextureCallback callback)
{
    return LoadInto(rawImage, &RawImage::SetTexture, assetPath, priority, std::move(callback));
}

// Maps the name just as a load does, so the answer concerns the same asset that the load would
// fetch.
bool ResourcesMgr::IsAssetNeedDownload(const std::string& name) const
{
    return Caskels::IsNeedDownloadFromRemote(LoadAssetRequest::AssetLocation(name));
}

bool ResourcesMgr::IsBundleNeedDownload(const std::string& name) const
{
    return Caskels::IsBundleNeedDownloadFromRemote(LoadAssetRequest::BundleLocation(name));
}

Ref<Object> ResourcesMgr::LoadResources(const std::string& resName, const Type* type) const
{
    return Resources::Load(resName, type ? *type : TypeOf<Object>());
}

void ResourcesMgr::LoadLuaBrach(ScriptFunction function) const
{
    LuaClient::Instance->LoadLuaBranchFiles(std::move(function));
}

void ResourcesMgr::EnableAsynSecondLoading() const
{
    Caskels::AsynSecondLoading = true;
}

void ResourcesMgr::DebugLog(std::string_view text) const
{
    if (printLog)
        Log::Info("{}", text);
}

// Lowering the flag first keeps the cleaner from unloading packages while the set-up runs.
void ResourcesMgr::StartInit(std::function<void()> callback)
{
    bCaskelInitSuccess = false;
    StartRoutine(InitCaskel(std::move(callback)));
}

Routine ResourcesMgr::InitCaskel(std::function<void()> callback)
{
    // Covers only the set-up. An exception from the callback below is not reported as a failed
    // set-up.
    try {
        co_await PackageSetUp::Run(LoadingMaxConcurrency);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        ShowFailedTips(failure.what(), nullptr);
        co_return;
    }
    // Raised before the callback, so that code started from there already sees the package as
    // ready.
    bCaskelInitSuccess = true;
    if (callback)
        callback();
}

// Acts only after a completed set-up. The exchange lowers the flag at once, so a second call does
// nothing, and a clean-up under way stops before its next package.
void ResourcesMgr::RestartLuaDestroyCaskel()
{
    if (!std::exchange(bCaskelInitSuccess, false))
        return;
    // What was under way in the package ends with it, and calls nobody.
    ResourcesUpdateMgr::CancelDelayDownload();
    // Emptied before Destroy, so that loads ended by it find no receiver.
    _loadingRequestIndexDic.clear();
    _iconRequestDic.clear();
    Caskels::Destroy();
}

// Empty tips fall back to a general network message. The quit handler holds its own copy of the
// callback, because the notice is answered after this method has returned.
void ResourcesMgr::ShowFailedTips(const std::string& tips, std::function<void()> callback)
{
    const auto quit = [callback] {
        if (callback)
            Guarded(callback);
        Application::Quit();
    };
    MainProcess::ShowNotice(tips.empty() ? LangUtilText::Get("您的网络连接不稳定，请重启游戏重新加载") : tips,
                            LangUtilText::Get("确定"), quit);
}

// A missing package or a failed clearing leaves the application running and the update marks as
// they were.
Routine ResourcesMgr::ClearCacheAndQuit()
{
    const Ref<ResourcePackage> package = Caskels::GetPackage(GameSetting::CaskelResPackageName);
    if (!package)
        co_return;
    const Ref<Operation<>> clearing = package->ClearCacheFilesAsync(EFileClearMode::ClearAllBundleFiles);
    co_await clearing->Task();
    if (!clearing->Succeeded()) {
        Log::Error("清理失败: {}", clearing->Error());
        co_return;
    }
    // The marks are withdrawn only once the bundles are gone, and before quitting, so that the
    // next start does not take the deleted content for complete.
    ResourcesUpdateMgr::MarkAllUpdateFinish(false);
    Application::Quit();
}

} // namespace vandrel
