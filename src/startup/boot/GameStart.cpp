/*
 * Drives the boot as a chain of continuations on one object that outlives scene loads. MainStep
 * waits for the configuration and then starts the init request; from there each step hands the
 * next one on, as a direct call or wrapped by Then. Progress and failures are shown through
 * MainProcess. A restart of the scripts destroys their host and joins the chain again at
 * ResourcesMgr::StartInit, so the steps from CheckUpdate on have to bear being run more than once.
 */
#include "startup/boot/GameStart.h"

#include "content/loader/ResourcesMgr.h"
#include "content/loader/ResourcesUpdateMgr.h"
#include "core/bases/RoutineUtils.h"
#include "core/ciphers/AssetTools.h"
#include "core/ciphers/ConfigCrypto.h"
#include "core/keys/BuildWatermark.h"
#include "core/keys/RuntimeKeyProvider.h"
#include "core/loading/MainProcess.h"
#include "core/localisation/LangUtilText.h"
#include "core/sdk/PlatformManager.h"
#include "core/sdk/SDKManager.h"
#include "core/settings/BuildLanguageSign.h"
#include "core/settings/CommonPath.h"
#include "core/settings/ConfigFile.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "presentation/ui/emoji/EmojiText.h"
#include "startup/backend/PhpManager.h"
#include "startup/boot/Diagnostics.h"
#include "startup/boot/LuaMgr.h"
#include "startup/boot/SideMasks.h"

namespace vandrel {
namespace {

// Where each step sends the loading bar, and over how many frames.
struct BarTarget {
    float value;
    int frames;
};

constexpr BarTarget kConfigBar{0.16f, 60};
constexpr BarTarget kInitBar{0.4f, 300};
constexpr BarTarget kGameBar{0.4f, 200};

// Counts the repeats after the first attempt, so an address is tried five times before the player
// is asked.
constexpr int kAutomaticInitRetries = 4;
constexpr double kInitRetrySeconds = 2;
constexpr double kRestartPauseSeconds = 0.1;

void ShowStep(const char* text)
{
    MainProcess::SetText(LangUtilText::Get(text));
}

void ShowStep(const char* text, BarTarget bar)
{
    ShowStep(text);
    MainProcess::SetProgress(bar.value, bar.frames);
}

// Not translated: without a configuration nothing can be relied on.
void ShowConfigFailure(const std::string& message)
{
    Log::Error("{}", message);
    MainProcess::ShowNotice(message, "退出游戏", [] { Application::Quit(); });
}

SDKManager& Sdk()
{
    return *SDKManager::Instance();
}

} // namespace

void GameStart::OnCreate()
{
    Log::Info("GameStart Awake...");
    Init();
    StartRoutine(MainStep());
}

// Runs in full before MainStep is started, so the shared instances and the native language are in
// place when the first step shows its text.
void GameStart::Init()
{
    GetSceneObject()->KeepAcrossScenes();
    Instance = this;
    RoutineUtils::Instance = this;
    BuildWatermark::Touch();
    BuildLanguageSign::ApplyFromResources();
    Application::analyticsEnabled = false;
    Application::deviceStatisticsEnabled = false;
    Application::userTrackingLimited = false;
    Screen::staysAwake = true;
    SideMasks::UpdateMask();
    WatchScreenSize();
    Lang::InitNativeLanguage();
}

void GameStart::WatchScreenSize()
{
    StartRoutine(SideMasks::WatchScreenSize());
}

Routine GameStart::MainStep()
{
    bool isConfigured = false;
    // Config writes its result through a reference to this local, which stays alive because this
    // routine is suspended until Config ends.
    co_await Config(isConfigured);
    if (isConfigured)
        InitPHP();
}

Routine GameStart::Config(bool& succeeded)
{
    co_await NextFrame();
    MainProcess::Show();
    MainProcess::SetTips(false);
    ShowStep("加载本地配置", kConfigBar);

    // The ticks give each request an address of its own, so that a cache does not answer with an
    // older configuration.
    const std::string url = fmt::format("{}?{}", CommonPath::GetConfigUrl(), LocalTime::Now().ticks);
    Log::Info("加载本地配置:{}", url);
    Sdk().GameInvokeQuenrixReport("loadingLocalAssets");
    const Ref<WebRequest> request = WebRequest::Get(url);
    co_await request->Send();
    if (request->Succeeded())
        succeeded = ApplyConfig(request->Text(), url);
    else
        ShowConfigFailure("读取游戏配置失败：" + request->ErrorText());
}

bool GameStart::ApplyConfig(const std::string& text, const std::string& url)
{
    // Handed over as a function, so the key is fetched only when ApplyConfigFile asks for it.
    const auto apiKey = [] { return RuntimeKeyProvider::GetKeyString(RuntimeKeyProfile::ApiAes); };
    const bool isApplied = Guarded([&] {
        const std::string json = GetConfigJsonData(text);
        Log::Info("Config:{}", url);
        ApplyConfigFile(JsonDocument::Parse(json), {GetConfigString, apiKey});
    });
    if (!isApplied)
        ShowConfigFailure("解析游戏配置失败");
    return isApplied;
}

std::string GameStart::GetConfigJsonData(const std::string& text)
{
    const std::string& name = CommonPath::ConfigPathName;
    // The two layers come off in order: a build with AbFixed first has its Base64 layer removed by
    // AssetTools, then ConfigCrypto decrypts the result. Both steps are given the file's name, so
    // ConfigPathName has to be settled before the configuration is read.
    return ConfigCrypto::DecryptConfigText(
        GameSetting::AbFixed ? AssetTools::Instance().StrFromBase64(text, name) : text, name);
}

std::string GameStart::GetConfigString(JsonDocument& document, const std::string& key)
{
    // A key that is missing from the document is handled as empty text, and the result is still
    // written back under that key.
    const std::string value = ConfigCrypto::DecryptValue(document.GetText(key).value_or(""));
    document.SetText(key, value);
    return value;
}

void GameStart::ShowInitStep()
{
    ShowStep("检查网络", kInitBar);
}

void GameStart::InitPHP()
{
    ShowInitStep();
    Log::Info("GameStart RequestInitPHP...");
    // Without the init request the boot goes straight to the SDK step, and neither CheckInit nor
    // its retries take part.
    if (!GameSetting::UseInit)
        return InitGameSDK();
    ShowStep("初始化接口");
    Log::Info("Start RequestInitPHP PostInit...");
    CheckInit(GameSetting::InitDomain, Then(&GameStart::EnterChannel));
}

// Sends one init request. A timeout and an error both end in OnInitFailed with the same address
// and callback; an error is only logged first. The lambdas hold copies, since the answer comes
// after the arguments may be gone.
void GameStart::CheckInit(const std::string& url, const Callback& callback)
{
    const auto onTimeout = [self = Ref(this), url, callback] { self->OnInitFailed(url, callback); };
    const auto onError = [onTimeout](const std::string& error) {
        Log::Error("[异常]初始化PostInit异常：{}", error);
        onTimeout();
    };
    PhpManager::Instance()->PostInit(url, callback, onTimeout, onError);
}

// Takes its arguments by value, because the routine goes on after OnInitFailed has returned and
// references could dangle by then.
Routine GameStart::WaitForCheckInit(std::string url, Callback callback)
{
    co_await WaitSeconds(kInitRetrySeconds);
    CheckInit(url, callback);
}

void GameStart::OnInitFailed(const std::string& url, const Callback& callback)
{
    // Failures 1 to 4 each start another attempt after two seconds. The fifth makes the count 5,
    // which is above 4, and shows the notice, whose button leads to RetryAtOtherAddress.
    if (++tryInitTimes > kAutomaticInitRetries)
        return MainProcess::ShowRetryNotice(
            [self = Ref(this), url, callback] { self->RetryAtOtherAddress(url, callback); });
    Log::Info("网络不稳定自动重连: {}", tryInitTimes);
    StartRoutine(WaitForCheckInit(url, callback));
}

void GameStart::RetryAtOtherAddress(const std::string& failedUrl, const Callback& callback)
{
    // With no second address configured the domain stands in for it, so the switch below then
    // repeats the same address.
    if (GameSetting::InitIP.empty())
        GameSetting::InitIP = GameSetting::InitDomain;
    // The new address gets its own four automatic retries; without the reset its first failure
    // would bring the notice back at once.
    tryInitTimes = 0;
    // Alternates between the two: after the domain failed the IP is tried, and after the IP failed
    // the domain.
    CheckInit(failedUrl == GameSetting::InitDomain ? GameSetting::InitIP : GameSetting::InitDomain, callback);
}

// The SDK's own initialisation is left to the scripts.
void GameStart::InitGameSDK()
{
    Diagnostics::UpdateSetting();
    Log::Info("GameStart InitGameSDK...{}", BoolText(GameSetting::UseSDK));
    if (GameSetting::UseSDK) {
        ShowStep("开始初始化SDK");
        const Ref<GameSdkCallback> receiver = FindOrCreateReceiver<GameSdkCallback>("MirboSdkCallback");
        // A callback that is already wired is kept, and the receiver is then not passed on again.
        if (!Sdk().gameSdkCallback())
            Sdk().InitCallback(*receiver);
        ShowStep("初始化SDK成功");
        MainProcess::SetDeviceId(Sdk().GetDeviceUUID());
    }
    StartLoadGame();
}

// Sets up the back-end, the platform receiver and the asset loader, once per boot: a restart of
// the scripts calls StartInit itself and skips all of this.
void GameStart::StartLoadGame()
{
    Sdk().GameInvokeInitReport("start_init_game");
    Sdk().GameInvokeQuenrixReport("openGame");
    MainProcess::Show();
    Sdk().GameInvokeQuenrixReport("showLoadingWindow");
    MainProcess::SetTips(true);
    ShowStep("初始化游戏", kGameBar);

    PhpManager::Instance()->Init();
    PlatformManager::Instance()->Init(*FindOrCreateReceiver<GameAssistSdkCallback>("MirboAssistSdkCallback"));
    const Ref<ResourcesMgr> loader = GetSceneObject()->GetOrAddComponent<ResourcesMgr>();
    loader->printLog = GameSetting::GetInitData("PrintResLog") == "1";
    loader->StartInit(Then(&GameStart::CheckUpdate));
}

// Reached from the first boot and from each restart, so the content update is looked for again
// before the scripts run anew.
void GameStart::CheckUpdate()
{
    Sdk().GameInvokeQuenrixReport("checkUpdateCdn");
    Sdk().GameInvokeRussianReport("Huoqugengxin");
    if (GameSetting::UpdateRes)
        ResourcesUpdateMgr::StartLoginUpdate(Then(&GameStart::StartLoadLanguage));
    else
        StartLoadLanguage();
}

void GameStart::StartLoadLanguage()
{
    // The default language needs no package of its own, and the comparison ignores case.
    if (EqualsIgnoreCase(GameSetting::Language, Lang::DefaultLang))
        StartLoadLua();
    else
        StartRoutine(Lang::LoadLangPackage(Then(&GameStart::StartLoadLua)));
}

void GameStart::StartLoadLua()
{
    // The end of a restart: from here on ResetLuaMoudle accepts a new request. In the first boot
    // the flag is false already.
    isRestarting = false;
    Sdk().GameInvokeInitReport("start_init_lua");
    LuaMgr::StartLua();
    EmojiText::Init();
}

void GameStart::ResetLuaMoudle()
{
    if (isRestarting)
        return;
    if (!LuaClient::Instance)
        throw Error("there is no script host to restart");
    // Set before the routine starts, so a second call during its pauses returns early instead of
    // destroying the new host.
    isRestarting = true;
    StartRoutine(DestroyAndRestartLuaModule());
}

Routine GameStart::DestroyAndRestartLuaModule()
{
    // The pause lets the caller of ResetLuaMoudle return first, which matters when the call comes
    // from a script inside the VM that is about to close. The routine runs on this object, not on
    // the script host, and so survives its destruction.
    co_await WaitSeconds(kRestartPauseSeconds);
    // Looked up again after the pause, since the host may have gone in the meantime. Its loop is
    // destroyed before the object that carries it.
    if (const Ref<LuaClient> host = LuaClient::Instance) {
        DestroyNow(host->loop);
        DestroyNow(host->GetSceneObject());
    }
    co_await NextFrame();
    ResourcesMgr::Instance->RestartLuaDestroyCaskel();
    co_await WaitSeconds(kRestartPauseSeconds);
    ResourcesMgr::Instance->StartInit(Then(&GameStart::CheckUpdate));
}

GameStart::Callback GameStart::Then(void (GameStart::*step)())
{
    // Binds the step to a reference to this object, so it can be stored and called later without
    // arguments.
    return [self = Ref(this), step] { std::invoke(step, *self); };
}

// Takes the child of that name if there is one and otherwise makes a new object, then adds the
// component only where it is lacking.
template <class Receiver>
Ref<Receiver> GameStart::FindOrCreateReceiver(const char* objectName) const
{
    const Ref<Transform> child = GetTransform()->Find(objectName);
    const Ref<SceneObject> object = child ? child->GetSceneObject() : SceneObject::New(objectName);
    object->KeepAcrossScenes();
    return object->GetOrAddComponent<Receiver>();
}

} // namespace vandrel
