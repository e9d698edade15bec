// The publisher's SDK as the scripts see it: their calls go to GameSdkAgent, and its events to their functions.
#pragma once

#include "core/json/JsonDocument.h"
#include "core/sdk/Facade.h"
#include "core/sdk/GameSdkCallback.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class SDKManager : public Facade<SDKManager> {
public:
    using Text = const std::string&;
    using InitSuccessHandler = Delegate<void()>;
    using InitFailureHandler = Delegate<void(int code, std::string message)>;
    using ForceUpdateHandler = Delegate<void(bool isAvailable, bool isForced)>;

    static constexpr const char* kObjectName = "SDKManager";

    static void Describe(TypeBuilder<SDKManager>& type);

    // Each call subscribes to the receiver's events anew.
    void InitCallback(GameSdkCallback& receiver);
    Ref<GameSdkCallback> gameSdkCallback() const { return m_gameSdkCallback; }

    // Only stores the handlers. The first two are called in place of the scripts' functions.
    void InitSDK(InitSuccessHandler successHandle, InitFailureHandler failHandle, ForceUpdateHandler forceUpdateHandle);

    void LuaInitSDK();
    void Login();
    void Logout();
    void Exit();
    void GetPushToken();
    void SetRoleData(Text type, Text role_id, Text role_name, Text role_level, Text server_id, Text server_name,
                     Text balance, Text vip, Text role_create_time, Text sword, Text channel);
    void Charge(Text orderId, Text goodName, int64_t amount, Text productId, Text serverId, Text roleName,
                Text roleLevel, Text extension);
    void GameInvokeMethod(Text methodName, Text jsonParams);
    void ReportEvent(Text content);
    std::string GetDeviceUUID();
    int GetNotchWidth();
    int GetNotchHeight();
    double GetSafeAreaTop() { return GetNotchHeight(); }

    // Each is sent only where the init reply, or the build's language sign, asks for that kind of report.
    void GameInvokeInitReport(Text eventName);
    void GameInvokeQuenrixReport(Text eventName);
    void GameInvokeRussianReport(Text eventName);

private:
    static void DescribeSlots(TypeBuilder<SDKManager>& type);
    static void DescribeOtherPlatforms(TypeBuilder<SDKManager>& type);

    void OnCreate() override;

    void initSucc();
    void initFailure(int code, Text message);
    void loginSucc(Text uid, Text token, Text uname);
    void loginFailure(int code, Text message);
    void onLogoutSucc();
    void paySucc();
    void payFailure(int code, Text message);
    void onGameExit();
    void onChannelExit() { luaChannelExitHandle(); }
    void onGetPushToken(Text token) { luaGetPushTokenHandle(token); }
    void compatCallback(Text payload);
    void onBackKey() { luaBackKeyHandle(); }
    void onGetDeviceUUID(Text uuid) { luaGetDeviceUUID(uuid); }

    Ref<GameSdkCallback> m_gameSdkCallback;
    InitSuccessHandler m_sdkInitSucHandle;
    InitFailureHandler m_sdkInitFailHandle;
    ForceUpdateHandler m_forceUpdateHandle;

    ScriptFunction luaInitSuccHandle, luaInitFailureHandle;
    ScriptFunction luaLoginSuccHandle, luaLoginFailureHandle, luaLogoutHandle;
    ScriptFunction luaPaySuccHandle, luaPayFailureHandle;
    ScriptFunction luaGameExitHandle, luaChannelExitHandle;
    ScriptFunction luaGetPushTokenHandle, luaCompatCallbackHandle, luaBackKeyHandle, luaGetDeviceUUID;
    ScriptFunction luaGameInvokeMethodHandle; // the Android SDK never answers these calls

    // Kept for the scripts.
    std::string VertifyKey, AccessToken, MbAccessToken, PkgVersion, Ad, AppId, AppKey, AppleUrl;
    bool IsVertify = false;
    bool isFoldScreen = false;
    Ref<JsonDocument> initSdkData, loginSdkData;
};

} // namespace vandrel
