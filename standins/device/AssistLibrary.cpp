/*
 * Answers the Java calls of the assist library with fixed results, and sends reports as JSON text
 * to one named receiver. The constructor registers the methods on this object and on its three
 * helper objects. A permission counts as granted unless it stands in the set of lacking ones, and
 * requesting it takes it out.
 */
#include "standins/device/AssistLibrary.h"

#include "engine/java/Java.h"
#include "engine/platform/SystemInfo.h"

namespace vandrel::standins {
namespace {

constexpr int kFullBattery = 100;
constexpr int kFullSignal = 31;
constexpr size_t kAndroidIdLength = 16;

void Send(std::string message)
{
    Java::PostMessage("MirboAssistSdkCallback", "onAssistSdkMessageCallback", std::move(message));
}

// It follows the activity.
std::string PermissionOf(const JavaArguments& arguments)
{
    return arguments.at(1).AsText();
}

} // namespace

AssistLibrary::AssistLibrary() : StandInObject("com.mirbo.assist.MirboAssist")
{
    Define("isLackPermission",
           [this](const JavaArguments& arguments) { return lackingPermissions.contains(PermissionOf(arguments)); });
    DefineAction("requestPermission",
                 [this](const JavaArguments& arguments) { lackingPermissions.erase(PermissionOf(arguments)); });
    DefineResult("isOnline", true);
    DefineResult("isChargeBattery", false);
    DefineResult("getBattery", kFullBattery);
    // An identifier shorter than 16 characters comes back whole.
    Define("getAndroid_ID",
           [](const JavaArguments&) { return SystemInfo::DeviceIdentifier().substr(0, kAndroidIdLength); });

    displayUtil->DefineResult("hasNotch", false);
    // The listener itself is not kept, because messages find their receiver by name.
    keyboardUtil->DefineAction("setListener", [](const JavaArguments&) { SendKeyboardHeight(0); });
    networkUtil->DefineAction("getAutoNetWork", [](const JavaArguments&) { SendSignalStrength(kFullSignal); });
}

void AssistLibrary::SendKeyboardHeight(int height)
{
    // Doubled braces are fmt's escape for single ones: height 120 ends in "height":120}.
    Send(fmt::format(R"({{"action_code":1,"result_code":0,"height":{}}})", height));
}

void AssistLibrary::SendSignalStrength(int strength)
{
    Send(fmt::format(R"({{"action_code":2,"result_code":0,"signal_strength":{}}})", strength));
}

} // namespace vandrel::standins
