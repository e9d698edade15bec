/*
 * Answers each request of the publisher's SDK with a canned JSON message to one named receiver,
 * apart from the device identifier, which is returned directly. The constructor fills the method
 * table from the list of successes, and SetAnswer later replaces single entries in it. Call logs a
 * notice once and leaves the rest to the base class.
 */
#include "standins/device/PublisherSdk.h"

#include "engine/base/Log.h"
#include "engine/java/Java.h"
#include "engine/platform/SystemInfo.h"

#include <utility>

namespace vandrel::standins {
namespace {

constexpr std::pair<const char*, const char*> kSuccesses[] = {
    {"init", R"({"action_code":1,"result_code":0})"},
    {"login", R"({"action_code":2,"result_code":0,"union_id":"10001","token":"stand-in-token","account":"guest"})"},
    {"logout", R"({"action_code":3,"result_code":0})"},
    {"pay", R"({"action_code":4,"result_code":0})"},
    {"exit", R"({"action_code":5,"result_code":0,"exit_type":1})"},
    {"getPushToken", R"({"action_code":6,"result_code":0,"push_token":"stand-in-push"})"},
};

} // namespace

PublisherSdk::PublisherSdk() : StandInObject("com.mirbo.sdk.MirboSdkBridge")
{
    for (const auto& [method, message] : kSuccesses)
        SetAnswer(method, message);
    // These calls are recorded and return an empty value, but no message follows them.
    for (const char* unanswered : {"scan", "setRoleData", "mirboInvokeMethod"})
        DefineResult(unanswered);
    Define("getUuid", [](const JavaArguments&) { return SystemInfo::DeviceIdentifier(); });
}

void PublisherSdk::SetAnswer(const std::string& method, std::string message)
{
    // The message is captured by value and copied on each call, so one answer serves any number of
    // calls.
    DefineAction(method, [message = std::move(message)](const JavaArguments&) { Send(message); });
}

void PublisherSdk::Send(std::string message)
{
    Java::PostMessage("MirboSdkCallback", "onMirboMessageCallback", std::move(message));
}

JavaValue PublisherSdk::Call(const std::string& method, const JavaArguments& arguments)
{
    // The exchange returns the old flag while setting it, so the line is logged once per object.
    if (!std::exchange(hasIntroducedItself, true))
        Log::Info("The publisher's SDK is a stand-in: logins and payments are pretended, and no money moves");
    return StandInObject::Call(method, arguments);
}

} // namespace vandrel::standins
