#include "core/sdk/GameSdkAgent.h"

#include "core/display/AndroidSafeArea.h"
#include "core/sdk/SdkRecords.h"
#include "core/settings/BuildSettings.h"
#include "engine/java/Java.h"
#include "engine/platform/Screen.h"

namespace vandrel {
namespace {

JavaValue CallSdk(const char* method, const JavaArguments& arguments = {})
{
    return Java::Class("com.mirbo.sdk.MirboSdkBridge")->Call(method, arguments);
}

} // namespace

GameSdkAgent& GameSdkAgent::GetInstance()
{
    static GameSdkAgent instance;
    return instance;
}

void GameSdkAgent::init()
{
    CallSdk("init", {ToJsonText(AppInfo{BuildSettings::Get("app_id"), BuildSettings::Get("app_secret")})});
}

void GameSdkAgent::doLogin()
{
    CallSdk("login");
}

void GameSdkAgent::doLogout()
{
    CallSdk("logout");
}

void GameSdkAgent::exit()
{
    CallSdk("exit");
}

void GameSdkAgent::scan(Text ext)
{
    CallSdk("scan", {ext});
}

void GameSdkAgent::doCharge(Text orderId, Text goodName, int64_t amount, Text serverId, Text roleName, Text roleLevel,
                            Text extension, Text pcallback, Text flag)
{
    const OrderInfo order{orderId, goodName, amount, serverId, roleName, roleLevel, extension, pcallback, flag};
    CallSdk("pay", {ToJsonText(order)});
}

void GameSdkAgent::setRoleData(Text type, Text role_id, Text role_name, Text role_level, Text server_id,
                               Text server_name, Text balance, Text vip, Text role_create_time, Text sword,
                               Text channel)
{
    const std::string role = ToJsonText(GameRoleInfo{balance, role_level, role_id, role_name, server_id, server_name,
                                                     type, vip, role_create_time, sword, channel});
    Log::Info("android setRoleData:{}", role);
    CallSdk("setRoleData", {role});
}

void GameSdkAgent::getPushToken()
{
    CallSdk("getPushToken");
}

void GameSdkAgent::mirboInvokeMethod(Text methodName, Text jsonParams)
{
    CallSdk("mirboInvokeMethod", {methodName, jsonParams});
}

std::string GameSdkAgent::getUuid()
{
    return CallSdk("getUuid").AsText();
}

int GameSdkAgent::getNotchHeight()
{
    const Rect safe = AndroidSafeArea::safeArea();
    Log::Info("getNoticeHeight=====>x:{},y:{},width:{},height:{}", safe.x, safe.y, safe.width, safe.height);
    const float covered = Screen::Size().y - Screen::SafeArea().height;
    return ToInt(safe.y == 0 && covered > 0 ? covered : safe.y);
}

} // namespace vandrel
