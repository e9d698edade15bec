#include "core/sdk/GameAssistSdkAgent.h"

#include "engine/base/Log.h"
#include "engine/java/Java.h"

namespace vandrel {
namespace {

constexpr const char* kPackage = "com.mirbo.assist";
constexpr const char* kBaseClass = "MirboAssist";

JavaRef AssistClass(const char* name)
{
    return Java::Class(fmt::format("{}.{}", kPackage, name));
}

// Every method of the library takes the activity first.
JavaValue CallAssist(const char* className, const char* method, JavaArguments arguments = {})
{
    arguments.insert(arguments.begin(), Java::Activity());
    return AssistClass(className)->Call(method, arguments);
}

} // namespace

GameAssistSdkAgent& GameAssistSdkAgent::GetInstance()
{
    static GameAssistSdkAgent instance;
    return instance;
}

bool GameAssistSdkAgent::IsAssistLibAvailable()
{
    if (_availableState == Availability::Unknown) {
        try {
            AssistClass(kBaseClass);
            _availableState = Availability::Present;
        } catch (const std::exception& failure) {
            _availableState = Availability::Absent;
            Log::Warning("[GameAssistSdkAgent] {} 不可用（海外包已移除 Mirbo_Assist.jar），相关能力降级: {}", kPackage,
                         failure.what());
        }
    }
    return _availableState == Availability::Present;
}

JavaRef GameAssistSdkAgent::javaArrayFromNative(const std::vector<std::string>& values)
{
    const JavaRef arrays = Java::Class("java.lang.reflect.Array");
    const int length = static_cast<int>(values.size());
    const JavaRef array = arrays->Call("newInstance", {Java::Class("java.lang.String"), length}).AsObject();
    for (int index = 0; index < length; ++index)
        arrays->Call("set", {array, index, values[index]});
    return array;
}

bool GameAssistSdkAgent::isLackPermission(const std::string& permission)
{
    return IsAssistLibAvailable() && CallAssist(kBaseClass, "isLackPermission", {permission}).AsBool();
}

void GameAssistSdkAgent::requestPermission(const std::string& permission)
{
    if (IsAssistLibAvailable())
        CallAssist(kBaseClass, "requestPermission", {permission});
}

bool GameAssistSdkAgent::isOnline()
{
    return CallAssist(kBaseClass, "isOnline").AsBool();
}

bool GameAssistSdkAgent::isChargingBattery()
{
    return CallAssist(kBaseClass, "isChargeBattery").AsBool();
}

int GameAssistSdkAgent::getBattery()
{
    return CallAssist(kBaseClass, "getBattery").AsInt();
}

std::string GameAssistSdkAgent::getAndroidId()
{
    return CallAssist(kBaseClass, "getAndroid_ID").AsText();
}

bool GameAssistSdkAgent::hasNotch()
{
    return CallAssist("DisplayUtil", "hasNotch").AsBool();
}

void GameAssistSdkAgent::setSoftKeyBoardHeightListener()
{
    CallAssist("SoftKeyboardUtil", "setListener");
}

void GameAssistSdkAgent::setNetworkStrenListener()
{
    CallAssist("NetworkUtil", "getAutoNetWork");
}

} // namespace vandrel
