/*
 * Hosts the scripts and feeds them from asset bundles, or straight from files when LuaType is not
 * AB. A stage is a set of bundles with a completion: BeginStage requests them, HandleBundleLoad
 * records each answer, and the last success runs the completion. The member `stage` names the
 * current one, and answers for any other are dropped. Failed bundles stay in their stage until
 * Retry requests them again.
 */
#include "startup/boot/LuaMgr.h"

#include "content/loader/ResourcesMgr.h"
#include "core/keys/BuildWatermark.h"
#include "core/loading/MainProcess.h"
#include "core/localisation/LangUtilText.h"
#include "core/scripting/LuaConst.h"
#include "core/settings/GameSetting.h"
#include "core/system/PlatformUtility.h"
#include "engine/base/Strings.h"
#include "startup/boot/PersistentObject.h"

namespace vandrel {
namespace {

constexpr uint32_t kScriptPriority = INT32_MAX;

bool UsesBundles()
{
    return GameSetting::LuaType == GameSetting::LoadLuaEnum::AB;
}

// Only 32-bit Android has its own set of bundles; other platforms share the second name.
std::string_view BaseName()
{
    return PlatformUtility::IsAndroid() && !PlatformUtility::Is64Bit() ? LuaConst::abName32 : LuaConst::abName;
}

// Joins base, part and version with underscores: base "lua", part "core" and version "7" would
// give "lua_core_7".
std::string BundleName(std::string_view part, std::string_view version)
{
    return fmt::format("{}_{}_{}", BaseName(), part, version);
}

} // namespace

// Finds "LuaRoot" or makes it, and adds only missing components, so calling it with a live host
// does not create a second one. After a restart has destroyed the host's object, a new one is made
// here.
void LuaMgr::StartLua()
{
    BuildWatermark::Touch();
    const Ref<SceneObject> found = SceneObject::Find("LuaRoot");
    Log::Info("**LuaMgr StartLua:{}", found ? found->ToString() : "");
    const Ref<SceneObject> root = found ? found : SceneObject::New("LuaRoot");
    root->GetOrAddComponent<PersistentObject>(); // first, since Main may load a scene at once
    root->GetOrAddComponent<LuaMgr>();
}

std::string LuaMgr::GetConfigVersion()
{
    const std::map<std::string, std::string> versions = {{"roro", GameSetting::LuaConfigRoroVersion},
                                                         {"russian", GameSetting::LuaConfigRussianVersion},
                                                         {"vietnamese", GameSetting::LuaConfigVietnameseVersion},
                                                         {"english", GameSetting::LuaConfigEnglishVersion}};
    // The keys are in lower case, so the language is lowered too: "Russian" finds the entry
    // "russian".
    const auto found = versions.find(ToLower(GameSetting::Language));
    return found == versions.end() ? "" : found->second;
}

std::shared_ptr<ScriptLoader> LuaMgr::InitLoader()
{
    const std::shared_ptr<ScriptLoader> files = LuaClient::InitLoader();
    files->SetBundleMode(UsesBundles());
    return files;
}

void LuaMgr::OpenLibs()
{
    LuaClient::OpenLibs();
    luaState->Open(ScriptVm::Library::Cjson);
}

// Besides starting the first stage it works out the names that LoadLuaBranchFiles uses later, so
// with bundles it has to run first.
void LuaMgr::LoadLuaFiles()
{
    if (!UsesBundles())
        return OnLoadFinished();
    Log::Info("LuaMgr LoadLuaFiles：AB x64:{}", BoolText(PlatformUtility::Is64Bit()));
    const std::string core = BundleName(LuaConst::LuaCoreResName, GameSetting::LuaCoreVersion);
    const std::string launcher = BundleName(LuaConst::LuaLauncherResName, GameSetting::LuaLauncherVersion);
    luaConfigResName = BundleName(LuaConst::LuaConfigResName, GameSetting::LuaConfigVersion);
    luaModuleResName = BundleName(LuaConst::LuaModuleResName, GameSetting::LuaModuleVersion);
    luaLangConfigResName = BundleName(fmt::format("{}_{}", ToLower(GameSetting::Language), LuaConst::LuaConfigResName),
                                      GetConfigVersion());
    Log::Info("LuaMgr Begin Load Lua：{},{},{},{},{},{}", BaseName(), core, launcher, luaConfigResName,
              luaModuleResName, luaLangConfigResName);
    BeginStage({{{"LuaCore", core}, {"LuaLauncher", launcher}}, [this] { OnLoadFinished(); }});
}

void LuaMgr::LoadLuaBranchFiles(ScriptFunction func)
{
    if (!UsesBundles()) {
        func();
        return;
    }
    // Other languages take a configuration bundle of their own in place of the default one; the
    // module bundle is the same for all.
    const bool isDefaultLanguage = EqualsIgnoreCase(GameSetting::Language, Lang::DefaultLang);
    const std::string& config = isDefaultLanguage ? luaConfigResName : luaLangConfigResName;
    BeginStage({{{"LuaConfig", config}, {"LuaModule", luaModuleResName}}, func});
}

void LuaMgr::BeginStage(Stage next)
{
    // The local pointer keeps the stage alive through the loop, even if a load answers at once and
    // `stage` is cleared or replaced. Bundles not yet requested already count as Loading, so an
    // early answer cannot complete the stage too soon.
    const std::shared_ptr<Stage> begun = stage = std::make_shared<Stage>(std::move(next));
    for (ScriptBundle& bundle : begun->bundles)
        Request(begun, bundle);
}

void LuaMgr::Request(const std::shared_ptr<Stage>& of, ScriptBundle& bundle)
{
    bundle.state = ScriptBundle::State::Loading;
    // `bundle` is a reference into the stage's vector, and capturing `of` keeps that vector alive
    // until the answer comes.
    const auto onLoaded = [self = Ref(this), of, &bundle](const Ref<Object>& asset, const Ref<HandleBase>& handle) {
        // An answer for a replaced stage must not change the current one; its handle is released
        // at once, as nobody else would do it. Handles of the current stage are kept until
        // Destroy.
        if (self && self->stage == of) {
            if (handle)
                self->listLuaBundleHandle.push_back(handle);
            self->HandleBundleLoad(asset, bundle);
        } else if (handle) {
            handle->Release();
        }
    };
    ResourcesMgr::Instance->LoadAssetNative(bundle.name, onLoaded, &TypeOf<AssetBundle>(), kScriptPriority);
}

void LuaMgr::HandleBundleLoad(const Ref<Object>& asset, ScriptBundle& bundle)
{
    using enum ScriptBundle::State;
    bundle.state = asset ? Loaded : Failed;
    if (!asset) {
        Log::Error("读取{}资源失败!", bundle.tag);
        // Two bundles that fail together bring up one notice: the first failure sets the flag and
        // the second finds it set.
        if (!std::exchange(isRetryTriggered, true))
            StartRoutine(OfferRetry());
        return;
    }
    Log::Info("{} bundle 初始化完毕：{} type:{}", bundle.tag, asset->Name(), asset->GetType().name);
    // The loader gets the bundle under its tag in lower case, "LuaCore" as "luacore".
    loader->AddBundle(ToLower(bundle.tag), asset);
    // The member is cleared before the completion runs, so the completion can begin another stage
    // without having it wiped afterwards. The temporary keeps the finished stage alive during the
    // call.
    if (std::ranges::all_of(stage->bundles, [](const ScriptBundle& one) { return one.state == Loaded; }))
        std::exchange(stage, nullptr)->completion();
}

// A load can fail within the press of "重试", and a notice that is opened there would close with that press.
Routine LuaMgr::OfferRetry()
{
    co_await NextFrame();
    MainProcess::ShowRetryNotice([self = Ref(this)] {
        if (self)
            self->Retry();
    });
}

void LuaMgr::Retry()
{
    // Cleared before the requests, so that a bundle which fails again can offer another notice.
    // Bundles that are loaded or still loading are left alone.
    isRetryTriggered = false;
    if (const std::shared_ptr<Stage> current = stage)
        for (ScriptBundle& bundle : current->bundles)
            if (bundle.state == ScriptBundle::State::Failed)
                Request(current, bundle);
}

// Only the scripts close the loading screen, so without their entry point the bar would wait for ever.
void LuaMgr::CallMain()
{
    if (!luaState->FindFunction("Main"))
        MainProcess::ShowNotice(LangUtilText::Get("游戏脚本启动失败"), LangUtilText::Get("退出游戏"),
                                [] { Application::Quit(); });
    LuaClient::CallMain();
}

void LuaMgr::Destroy()
{
    // The list is emptied by the exchange, so a handle cannot be released twice.
    for (const Ref<HandleBase>& handle : std::exchange(listLuaBundleHandle, {}))
        if (handle->IsValid())
            handle->Release();
    LuaClient::Destroy();
    // With no current stage, an answer that arrives late no longer matches and releases its own
    // handle.
    stage = nullptr;
}

} // namespace vandrel
