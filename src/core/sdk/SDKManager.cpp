#include "core/sdk/SDKManager.h"

#include "core/keys/BuildWatermark.h"
#include "core/sdk/GameSdkAgent.h"
#include "core/sdk/SdkRecords.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/script/IgnoredArguments.h"

namespace vandrel {
namespace {

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args)
{
    Log::Info("SDKManager {}", fmt::format(format, std::forward<Args>(args)...));
}

std::optional<SdkMessage> ReadCompatPayload(const std::string& payload)
{
    try {
        return SdkMessage(payload);
    } catch (const std::exception& fault) {
        Log::Error("A compatibility payload of the SDK was dropped: {}", fault.what());
        return std::nullopt;
    }
}

} // namespace

void SDKManager::Describe(TypeBuilder<SDKManager>& type)
{
    type.ForScripts()
        .StaticProperty("Instance", &Instance)
        .Property("gameSdkCallback", &SDKManager::gameSdkCallback)
        .Method("InitCallback", &SDKManager::InitCallback)
        .Method("InitSDK", &SDKManager::InitSDK)
        .Method("LuaInitSDK", &SDKManager::LuaInitSDK)
        .Method("Login", &SDKManager::Login)
        .Method("Logout", &SDKManager::Logout)
        .Method("Exit", &SDKManager::Exit)
        .Method("GetPushToken", &SDKManager::GetPushToken)
        .Method("SetRoleData", &SDKManager::SetRoleData)
        .Method("Charge", &SDKManager::Charge)
        .Method("GameInvokeMethod", &SDKManager::GameInvokeMethod)
        .Method("GameInvokeInitReport", &SDKManager::GameInvokeInitReport)
        .Method("GameInvokeQuenrixReport", &SDKManager::GameInvokeQuenrixReport)
        .Method("ReportEvent", &SDKManager::ReportEvent)
        .Method("GetDeviceUUID", &SDKManager::GetDeviceUUID)
        .Method("GetNotchWidth", &SDKManager::GetNotchWidth)
        .Method("GetNotchHeight", &SDKManager::GetNotchHeight)
        .Method("GetSafeAreaTop", &SDKManager::GetSafeAreaTop);
    DescribeSlots(type);
    DescribeOtherPlatforms(type);
}

void SDKManager::DescribeSlots(TypeBuilder<SDKManager>& type)
{
    type.ForScripts()
        .Field("luaInitSuccHandle", &SDKManager::luaInitSuccHandle)
        .Field("luaInitFailureHandle", &SDKManager::luaInitFailureHandle)
        .Field("luaLoginSuccHandle", &SDKManager::luaLoginSuccHandle)
        .Field("luaLoginFailureHandle", &SDKManager::luaLoginFailureHandle)
        .Field("luaLogoutHandle", &SDKManager::luaLogoutHandle)
        .Field("luaPaySuccHandle", &SDKManager::luaPaySuccHandle)
        .Field("luaPayFailureHandle", &SDKManager::luaPayFailureHandle)
        .Field("luaGameInvokeMethodHandle", &SDKManager::luaGameInvokeMethodHandle)
        .Field("luaGameExitHandle", &SDKManager::luaGameExitHandle)
        .Field("luaChannelExitHandle", &SDKManager::luaChannelExitHandle)
        .Field("luaGetPushTokenHandle", &SDKManager::luaGetPushTokenHandle)
        .Field("luaCompatCallbackHandle", &SDKManager::luaCompatCallbackHandle)
        .Field("luaBackKeyHandle", &SDKManager::luaBackKeyHandle)
        .Field("luaGetDeviceUUID", &SDKManager::luaGetDeviceUUID)
        .Field("VertifyKey", &SDKManager::VertifyKey)
        .Field("AccessToken", &SDKManager::AccessToken)
        .Field("MbAccessToken", &SDKManager::MbAccessToken)
        .Field("PkgVersion", &SDKManager::PkgVersion)
        .Field("Ad", &SDKManager::Ad)
        .Field("AppId", &SDKManager::AppId)
        .Field("AppKey", &SDKManager::AppKey)
        .Field("AppleUrl", &SDKManager::AppleUrl)
        .Field("IsVertify", &SDKManager::IsVertify)
        .Field("isFoldScreen", &SDKManager::isFoldScreen)
        .Field("initSdkData", &SDKManager::initSdkData)
        .Field("loginSdkData", &SDKManager::loginSdkData);
}

// The scripts are the same on every platform, so what only the others can do is there too, and does nothing.
void SDKManager::DescribeOtherPlatforms(TypeBuilder<SDKManager>& type)
{
    const auto no = [] { return false; };
    const auto doNothing = [](SDKManager&, IgnoredArguments) {};
    type.ForScripts()
        .Function("IsVivoRuntime", no)
        .Function("IsHonorRuntime", no)
        .Function("IsXiaoMiRuntime", no)
        .Method("GetWindowSize", [](SDKManager&, IgnoredArguments) { return std::tuple(0.f, 0.f, 0.f); })
        .Method("Charge", [](SDKManager&, Value /*param*/) {})
        .Method("PlayVideo", doNothing)
        .Method("OpenWebview", doNothing)
        .Method("OpenApplePay", doNothing)
        .Method("OpenChannelPay", doNothing);
}

void SDKManager::OnCreate()
{
    Facade::OnCreate();
    BuildWatermark::Touch();
}

void SDKManager::InitCallback(GameSdkCallback& receiver)
{
    Note(" ==== InitCallback ==== ");
    m_gameSdkCallback = &receiver;

    const auto subscribe = [this](auto& event, auto handler) { event.Add(this, std::bind_front(handler, this)); };
    subscribe(receiver.InitSuccEvent, &SDKManager::initSucc);
    subscribe(receiver.InitFailureEvent, &SDKManager::initFailure);
    subscribe(receiver.LoginSuccEvent, &SDKManager::loginSucc);
    subscribe(receiver.LoginFailureEvent, &SDKManager::loginFailure);
    subscribe(receiver.LogoutEvent, &SDKManager::onLogoutSucc);
    subscribe(receiver.PaySuccEvent, &SDKManager::paySucc);
    subscribe(receiver.PayFailureEvent, &SDKManager::payFailure);
    subscribe(receiver.GameExitEvent, &SDKManager::onGameExit);
    subscribe(receiver.ChannelExitEvent, &SDKManager::onChannelExit);
    subscribe(receiver.GetPushTokenEvent, &SDKManager::onGetPushToken);
    subscribe(receiver.CompatCallbackEvent, &SDKManager::compatCallback);
    subscribe(receiver.BackKeyEvent, &SDKManager::onBackKey);
    subscribe(receiver.GetUUIDEvent, &SDKManager::onGetDeviceUUID);
}

void SDKManager::InitSDK(InitSuccessHandler successHandle, InitFailureHandler failHandle,
                         ForceUpdateHandler forceUpdateHandle)
{
    m_sdkInitSucHandle = std::move(successHandle);
    m_sdkInitFailHandle = std::move(failHandle);
    m_forceUpdateHandle = std::move(forceUpdateHandle);
}

void SDKManager::LuaInitSDK()
{
    GameSdkAgent::GetInstance().init();
}

void SDKManager::Login()
{
    GameSdkAgent::GetInstance().doLogin();
}

void SDKManager::Logout()
{
    GameSdkAgent::GetInstance().doLogout();
}

void SDKManager::Exit()
{
    Log::Info("[调用退出]GameSdkAgent.GetInstance().exit()");
    GameSdkAgent::GetInstance().exit();
}

void SDKManager::GetPushToken()
{
    GameSdkAgent::GetInstance().getPushToken();
}

void SDKManager::SetRoleData(Text type, Text role_id, Text role_name, Text role_level, Text server_id, Text server_name,
                             Text balance, Text vip, Text role_create_time, Text sword, Text channel)
{
    GameSdkAgent::GetInstance().setRoleData(type, role_id, role_name, role_level, server_id, server_name, balance, vip,
                                            role_create_time, sword, channel);
}

void SDKManager::Charge(Text orderId, Text goodName, int64_t amount, Text /*productId*/, Text serverId, Text roleName,
                        Text roleLevel, Text extension)
{
    GameSdkAgent::GetInstance().doCharge(orderId, goodName, amount, serverId, roleName, roleLevel, extension, "", "");
}

void SDKManager::GameInvokeMethod(Text methodName, Text jsonParams)
{
    Note("GameInvokeMethod,{}", methodName);
    GameSdkAgent::GetInstance().mirboInvokeMethod(methodName, jsonParams);
}

void SDKManager::ReportEvent(Text content)
{
    if (GameSetting::IsAudit)
        GameSdkAgent::GetInstance().reportEvent(content);
}

std::string SDKManager::GetDeviceUUID()
{
    return GameSdkAgent::GetInstance().getUuid();
}

int SDKManager::GetNotchWidth()
{
    return GameSdkAgent::GetInstance().getNotchWidth();
}

int SDKManager::GetNotchHeight()
{
    return GameSdkAgent::GetInstance().getNotchHeight();
}

void SDKManager::GameInvokeInitReport(Text eventName)
{
    if (GameSetting::GetInitData("NeedReportInitSDK") == "1")
        GameInvokeMethod("clientEvent", R"({"data":{"level":"0","power":"0"},"event":)" + ToJsonText(eventName) + "}");
}

void SDKManager::GameInvokeQuenrixReport(Text eventName)
{
    if (GameSetting::LanguageSign == "Roro")
        GameInvokeMethod("quenrix_trackEvent", R"({"eventName":)" + ToJsonText(eventName) + R"(,"params":{}})");
}

void SDKManager::GameInvokeRussianReport(Text eventName)
{
    if (GameSetting::LanguageSign == "Russian")
        GameInvokeMethod("reportEvent", R"({"event_name":)" + ToJsonText(eventName) + R"(,"params":{}})");
}

void SDKManager::initSucc()
{
    Note("initSucc");
    if (m_sdkInitSucHandle)
        m_sdkInitSucHandle();
    else
        luaInitSuccHandle();
}

void SDKManager::initFailure(int code, Text message)
{
    Note("==== initFailure, errorCode = {}, errorMsg = {}", code, message);
    if (m_sdkInitFailHandle)
        m_sdkInitFailHandle(code, message);
    else
        luaInitFailureHandle(code, message);
}

void SDKManager::loginSucc(Text uid, Text token, Text uname)
{
    Note("===== loginSucc, uid = {}, uname = {}", uid, uname);
    luaLoginSuccHandle(uid, token, uname);
}

void SDKManager::loginFailure(int code, Text message)
{
    Note("===== loginFailure, errorCode = {}, errorMsg = {}", code, message);
    luaLoginFailureHandle(code, message);
}

void SDKManager::onLogoutSucc()
{
    Note("======= onLogoutSucc");
    luaLogoutHandle();
}

void SDKManager::paySucc()
{
    Note("===== paySucc");
    luaPaySuccHandle();
}

void SDKManager::payFailure(int code, Text message)
{
    Note("====== payFailure, errorCode = {}, errorMsg = {}", code, message);
    luaPayFailureHandle(code, message);
}

void SDKManager::onGameExit()
{
    Note("===== onGameExit");
    luaGameExitHandle();
}

void SDKManager::compatCallback(Text payload)
{
    Note("[sdk] compatCallback: {}", payload);
    const std::optional<SdkMessage> message = ReadCompatPayload(payload);
    if (!message)
        return;

    const std::string methodName = message->Text("methodName");
    if (methodName == "checkUpdate" && m_forceUpdateHandle)
        m_forceUpdateHandle(message->DataText("is_update") == "1", message->DataText("is_force") == "1");
    if (methodName == "screensdk_is_fold") {
        const std::string isFold = message->DataText("is_fold");
        Note("[sdk] jsonData[is_fold].Value= {}", isFold);
        isFoldScreen = isFold == "true";
        Note("[sdk] isFoldScreen？ {}", BoolText(isFoldScreen));
    }
    luaCompatCallbackHandle(payload);
}

} // namespace vandrel
