/*
 * Runs the clean-ups as routines on the owning ResourcesMgr. Tick advances one clock, and either
 * Tick or UnloadRes lets Unload reset it and choose the routine by GCType. DeepUnloadRes goes
 * straight to StartCleanUp, without reading or resetting the clock. Both routines unload the
 * packages through UnloadPackages, which depends on the owner's set-up flag.
 */
#include "content/loader/MemoryCleaner.h"

#include "content/loader/ResourcesMgr.h"
#include "content/package/Caskels.h"
#include "core/scripting/LuaClient.h"
#include "core/settings/GameSetting.h"

#include <malloc.h>

namespace vandrel {
namespace {

// The values of GameSetting::GCType.
constexpr int kFullUnload = 1;
constexpr int kLightCleanUp = 2;

void LogStep(std::string_view text)
{
    if (GameSetting::ShowLog)
        Log::Info("****[MinigameCleaner]{}", text);
}

void LogSection(std::string_view title, const std::vector<std::string>& texts)
{
    constexpr size_t kRuleLength = 50;
    Log::Info("{}{}", title, std::string(kRuleLength, '='));
    for (const std::string& text : texts)
        Log::Info("{}", text);
}

} // namespace

// The trim runs even without a script VM. It comes second so that memory freed by the collection
// can go back to the system too.
void MemoryCleaner::CollectGarbage()
{
    if (ScriptVm* const vm = LuaClient::GetMainState())
        vm->CollectGarbage();
    malloc_trim(0);
}

// With limits of 180 and 360 seconds, the clean-up starts here after 180 if customUnloadState is
// off. If it is on, seconds 180 to 360 are left to UnloadRes, and this method steps in only after
// 360.
void MemoryCleaner::Tick()
{
    _unloadDeltaTime += Time::Delta();
    if (_unloadDeltaTime > UNLOAD_MAXTIME || (!customUnloadState && _unloadDeltaTime > UNLOAD_TIME))
        Unload();
}

void MemoryCleaner::UnloadRes()
{
    if (customUnloadState && _unloadDeltaTime > UNLOAD_TIME)
        Unload();
}

void MemoryCleaner::PrintBundle() const
{
    // Time left turns negative once a limit has passed: at 200 seconds the defaults give -20 and
    // 160.
    Log::Info("资源清理GC > 已过时间: {:.2f} 秒，剩余时间: {:.2f} 秒，剩余时间: {:.2f} 秒", _unloadDeltaTime,
              UNLOAD_TIME - _unloadDeltaTime, UNLOAD_MAXTIME - _unloadDeltaTime);
    LogSection("All Asset Infos:", Caskels::GetAllAssetInfos());
    LogSection("All Bundle Infos:", Caskels::GetAllBundleInfos());
}

void MemoryCleaner::Unload()
{
    // The clock restarts whatever GCType says, so a value that selects no routine does not bring
    // Tick back here every frame.
    _unloadDeltaTime = 0;
    if (GameSetting::GCType == kFullUnload)
        owner.StartRoutine(FullUnload());
    else if (GameSetting::GCType == kLightCleanUp)
        StartCleanUp(false);
}

// Light and deep clean-ups share one handle, so a request made while either runs is dropped, not
// queued.
void MemoryCleaner::StartCleanUp(bool isDeep)
{
    if (!cleanUp.IsRunning())
        cleanUp = owner.StartRoutine(CleanUp(isDeep));
}

Routine MemoryCleaner::FullUnload()
{
    co_await NextFrame();
    Log::Info("****ResourcesMgr Unload Start...");
    co_await UnloadPackages();
    Log::Info("****ResourcesMgr Unload Over...");
    Log::Info("执行内存清理操作...");
    AssetBundle::UnloadUnusedAssets();
    CollectGarbage();
    Log::Info("内存清理完成");
    Log::Info("****ResourcesMgr GC.Collect End....");
    _onGC();
}

// One step a frame, so that none of them is felt.
Routine MemoryCleaner::CleanUp(bool isDeep)
{
    const double start = Time::Realtime();
    LogStep(isDeep ? "======开始深度清理======" : "======开始轻度释放======");
    co_await NextFrame();

    LogStep(" collecting garbage");
    // Garbage goes before the packages, because bundles held only by dead script values would
    // otherwise still count as used.
    CollectGarbage();
    co_await NextFrame();

    _onGC();
    LogStep(" unloading unused bundles");
    co_await UnloadPackages();
    if (isDeep) {
        co_await NextFrame();
        LogStep(" unloading unused assets");
        AssetBundle::UnloadUnusedAssets();
        CollectGarbage();
    }
    const int elapsed = ToInt((Time::Realtime() - start) * 1000);
    LogStep(isDeep ? fmt::format(" =========深度清理完成，总耗时：{}ms", elapsed)
                   : fmt::format(" =========轻度释放完成，总耗时：{}ms", elapsed));
}

Routine MemoryCleaner::UnloadPackages()
{
    for (const Ref<ResourcePackage>& package : Caskels::GetAllPackages()) {
        // Checked before each package, since a restart may shut the packages down while the
        // previous unload is awaited.
        if (!owner.bCaskelInitSuccess)
            co_return;
        const Ref<Operation<>> unloading = package->UnloadUnusedAssetsAsync();
        co_await unloading->Task();
    }
}

} // namespace vandrel
