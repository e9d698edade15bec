#include "core/sdk/GameAssistSdkAgent.h"
#include "core/sdk/PlatformManager.h"
#include "core/sdk/SDKManager.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/GameSetting.h"
#include "engine/java/Java.h"
#include "standins/device/StandInDevice.h"
#include "support/Pixels.h"
#include "support/Releases.h"
#include "support/ScriptTest.h"

#include <thread>

namespace vandrel::test {
namespace {

using namespace standins;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SdkTest : public ScriptTest {
protected:
    SdkTest()
    {
        SDKManager::Instance()->InitCallback(*SceneObject::New("MirboSdkCallback")->AddComponent<GameSdkCallback>());
        PlatformManager::Instance()->Init(*assistReceiver);
        Lua(R"lua(
            sdk, heard = SDKManager.Instance, {}
            function listener(name)
                return function(...) heard[#heard + 1] = name .. "(" .. table.concat({...}, ",") .. ")" end
            end
            for name in ([[InitSucc InitFailure LoginSucc LoginFailure Logout PaySucc PayFailure GameExit ChannelExit
                           GetPushToken CompatCallback BackKey GameInvokeMethod]]):gmatch("%a+") do
                sdk["lua" .. name .. "Handle"] = listener(name)
            end
            sdk.luaGetDeviceUUID = listener("UUID")
        )lua");
    }

    // What the scripts' functions get in the next frame.
    std::string Heard()
    {
        RunFrames();
        const auto heard = Eval<std::string>("table.concat(heard, ' ')");
        Lua("heard = {}");
        return heard;
    }

    std::string HeardOf(const std::string& message)
    {
        PublisherSdk::Send(message);
        return Heard();
    }

    std::string HeardOfCompat(const std::string& payload)
    {
        return HeardOf(R"({"action_code":7,"campat_callback_key":)" + ToJsonText(payload) + "}");
    }

    StandInDevice& device = StandInDevice::Get();
    const Ref<GameAssistSdkCallback> assistReceiver =
        SceneObject::New("MirboAssistSdkCallback")->AddComponent<GameAssistSdkCallback>();
};

TEST_F(SdkTest, ASessionIsAnsweredInALaterFrameAndLogsNoSecret)
{
    Lua(R"lua(
        sdk:LuaInitSDK()
        sdk:Login()
        sdk:SetRoleData("3", "id", "名", "lv", "sid", "sname", "bal", "vip", "time", "sword", nil)
        sdk:Charge("o1", "gems", 6000000000, "product", "s1", "role", "9", 'say "hi"')
        sdk:GetPushToken()
        sdk:Logout()
        sdk:Exit()
        equal(heard, {})
        equal(sdk:GetDeviceUUID(), SystemInfo.deviceIdentifier)
    )lua");
    EXPECT_EQ(
        Heard(),
        "InitSucc() LoginSucc(10001,stand-in-token,guest) PaySucc() GetPushToken(stand-in-push) Logout() GameExit()");

    const std::string secret = BuildSettings::Get("app_secret");
    EXPECT_THAT(
        device.sdk->TakeCalls(),
        ElementsAre(
            fmt::format(R"(init({{"appId":"{}","appSecret":"{}"}}))", BuildSettings::Get("app_id"), secret), "login()",
            R"(setRoleData({"balance":"bal","role_level":"lv","role_id":"id","role_name":"名","server_id":"sid",)"
            R"("server_name":"sname","type":"3","vip":"vip","role_create_time":"time","sword":"sword","channel":""}))",
            R"(pay({"order_id":"o1","good_name":"gems","amount":6000000000,"server_id":"s1","role_name":"role",)"
            R"("role_level":"9","extension":"say \"hi\"","p_callback":"","flag":""}))",
            "getPushToken()", "logout()", "exit()", "getUuid()"));

    const std::vector<std::string> log = TakeLog();
    EXPECT_THAT(log, Contains(HasSubstr("no money moves")).Times(1));
    EXPECT_THAT(log, Contains("uid = 10001, account = guest"));
    EXPECT_THAT(log, Each(Not(testing::AnyOf(HasSubstr("stand-in-token"), HasSubstr(secret)))));
}

TEST_F(SdkTest, EachMessageReachesItsScriptFunctionOrNone)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"action_code":1})", "InitSucc()"},
        {R"({"action_code":1,"result_code":1,"error_code":7,"error_msg":"no"})", "InitFailure(7,no)"},
        {R"({"action_code":2,"result_code":-1})", "LoginFailure(0,)"},
        {R"({"action_code":3,"result_code":1})", ""},
        {R"({"action_code":4,"result_code":1,"error_code":9,"error_msg":"poor"})", "PayFailure(9,poor)"},
        {R"({"action_code":5,"exit_type":2})", "ChannelExit()"},
        {R"({"action_code":5,"exit_type":3})", ""},
        {R"({"action_code":8})", "BackKey()"},
        {R"({"action_code":16,"uuid":"u"})", "UUID(u)"},
        {R"({"action_code":9})", ""},
        {R"({"action_code":17})", ""},
        {"{}", ""},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(HeardOf(message), expected) << message;

    Java::PostMessage("MirboSdkCallback", "onRededeMessageCallback", R"({"action_code":8})");
    EXPECT_EQ(Heard(), "BackKey()");
}

TEST_F(SdkTest, ABadMessageGivesOneErrorThatDoesNotQuoteIt)
{
    const std::array<const char*, 3> cases[] = {
        {"MirboSdkCallback", "onMirboMessageCallback", R"({"action_code":2,"token":"SECRET)"},
        {"MirboSdkCallback", "onMirboMessageCallback", R"({"action_code":2,"token":"SECRET","account":5})"},
        {"MirboSdkCallback", "onMirboMessageCallback", R"({"action_code":"SECRET"})"},
        {"MirboSdkCallback", "onMirboMessageCallback", "[1, 0]"},
        {"MirboSdkCallback", "onMirboMessageCallback", ""},
        {"MirboAssistSdkCallback", "onAssistSdkMessageCallback", R"({"action_code":2,"signal_strength":"x"})"},
        {"MirboSdkCallback", "nothing", "SECRET"},
        {"Nobody", "onMirboMessageCallback", "SECRET"},
        {"SDKManager", "ReportEvent", "SECRET"}, // for scripts, not for messages
    };
    for (const auto& [object, method, text] : cases) {
        Java::PostMessage(object, method, text);
        EXPECT_EQ(Heard(), "") << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(Not(HasSubstr("SECRET")))) << text;
    }
    EXPECT_EQ(PlatformManager::Instance()->currentSignal, 21);
}

TEST_F(SdkTest, NativeInitHandlersComeBeforeTheScriptsSlots)
{
    device.sdk->SetAnswer("init", R"({"action_code":1,"result_code":1,"error_code":3,"error_msg":"down"})");
    Lua("sdk:InitSDK(listener('Up'), listener('Down'), nil); sdk:LuaInitSDK()");
    EXPECT_EQ(Heard(), "Down(3,down)");
    EXPECT_EQ(HeardOf(R"({"action_code":1})"), "Up()");
}

TEST_F(SdkTest, CompatibilityPayloadsAreReadAndPassedOn)
{
    std::vector<std::pair<bool, bool>> updates;
    SDKManager::Instance()->InitSDK({}, {},
                                    [&](bool available, bool forced) { updates.emplace_back(available, forced); });
    const std::string update = R"({"methodName":"checkUpdate","data":{"is_update":"1","is_force":"0"}})";
    EXPECT_EQ(HeardOfCompat(update), "CompatCallback(" + update + ")");
    HeardOfCompat(R"({"methodName":"checkUpdate"})");
    EXPECT_THAT(updates, ElementsAre(std::pair(true, false), std::pair(false, false)));

    HeardOfCompat(R"({"methodName":"screensdk_is_fold","data":{"is_fold":"True"}})");
    Lua("assert(not sdk.isFoldScreen)");
    HeardOfCompat(R"({"methodName":"screensdk_is_fold","data":{"is_fold":"true"}})");
    EXPECT_EQ(HeardOfCompat("[]"), "");
    EXPECT_EQ(TakeErrors().size(), 1u);
    Lua("assert(sdk.isFoldScreen)");
}

TEST_F(SdkTest, ReportsAreSentOnlyWhereAskedForAndEscapeTheirName)
{
    const auto reportsWith = [&](const char* sign, const char* initData) {
        GameSetting::LanguageSign = sign;
        GameSetting::RequestedInitData = initData ? JsonDocument::Parse(initData) : nullptr;
        Lua(R"lua(sdk:GameInvokeInitReport('a"b'); sdk:GameInvokeQuenrixReport("openGame"))lua");
        SDKManager::Instance()->GameInvokeRussianReport("Gengxin_5%");
        return device.sdk->TakeCalls();
    };
    EXPECT_THAT(reportsWith("roro", R"({"NeedReportInitSDK":"1 "})"), IsEmpty());
    EXPECT_THAT(reportsWith("Roro", R"({"NeedReportInitSDK":"1"})"),
                ElementsAre(R"(mirboInvokeMethod(clientEvent, {"data":{"level":"0","power":"0"},"event":"a\"b"}))",
                            R"(mirboInvokeMethod(quenrix_trackEvent, {"eventName":"openGame","params":{}}))"));
    EXPECT_THAT(reportsWith("Russian", nullptr),
                ElementsAre(R"(mirboInvokeMethod(reportEvent, {"event_name":"Gengxin_5%","params":{}}))"));
}

TEST_F(SdkTest, WhatOnlyOtherPlatformsCanDoIsAcceptedAndSendsNothing)
{
    Lua(R"lua(
        sdk:OpenChannelPay("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13")
        sdk:Charge("{}")
        sdk:PlayVideo("intro", "mp4")
        equal({sdk:GetWindowSize(nil, nil, nil)}, {0, 0, 0})
        equal({sdk:GetNotchWidth(), sdk:GetNotchHeight(), SDKManager.IsVivoRuntime()}, {-1, 0, false})
    )lua");
    EXPECT_THAT(device.sdk->TakeCalls(), IsEmpty());
}

TEST_F(SdkTest, TheFunctionsOfAClosedVmAreSkipped)
{
    Lua("sdk:InitSDK(listener('Up'), nil, nil); sdk:LuaInitSDK(); sdk:Login()");
    RestartScripts();
    RunFrames();
    EXPECT_THAT(TakeLog(), Contains("SDKManager ===== loginSucc, uid = 10001, uname = guest"));
}

TEST_F(SdkTest, TheAssistLibraryReportsAndGrants)
{
    int keyboard = 0;
    assistReceiver->GetKeyBoardHeightEvent.Add([&](int height) { keyboard = height; });
    AssistLibrary::SendKeyboardHeight(300);
    GameAssistSdkAgent::GetInstance().setNetworkStrenListener();
    device.assist->lackingPermissions = {GameAssistSdkAgent::CAMERA};
    RunFrames();
    EXPECT_EQ(keyboard, 300);
    Lua(R"lua(
        local platform, camera = PlatformManager.Instance, "android.permission.CAMERA"
        equal(platform.currentSignal, 31)
        assert(platform:IsLackPermission(camera))
        platform:RequestPermission(camera)
        assert(not platform:IsLackPermission(camera))
    )lua");
    EXPECT_EQ(GameAssistSdkAgent::javaArrayFromNative({"a", "b"})->GetField("1").AsText(), "b");
}

// Two threads subscribe to the signal strength and leave again while script functions hear it, each through a listener
// that the main thread adds with an owner and removes a frame later. Whoever changed the list last, the script
// functions go on the main thread, with their listeners and owners.
TEST_F(SdkTest, ScriptFunctionsThatHearTheReceiversGoOnTheMainThread)
{
    constexpr int kThreads = 2, kRounds = 100, kMostChanges = 100'000;
    Lua("signals = 0; function onSignal(strength) signals = signals + strength end");
    Event<int>& event = assistReceiver->GetSignalStrengthEvent;
    Releases releases;
    std::atomic<bool> isDone = false;
    std::vector<std::thread> others;
    for (int t = 0; t < kThreads; ++t)
        others.emplace_back([&] {
            for (int i = 0; i < kMostChanges && !isDone; ++i) {
                auto witness = std::make_shared<Witness>(releases);
                const void* const identity = witness.get();
                event.Add({[witness = std::move(witness)](int) {}, identity});
                event.RemoveIdentity(identity);
            }
        });
    for (int round = 0; round < kRounds; ++round) {
        const auto owner = MakeRef<WitnessOwner>(releases);
        event.Add(owner.Get(), [onSignal = Eval<ScriptFunction>("onSignal"),
                                witness = std::make_shared<Witness>(releases)](int strength) { onSignal(strength); });
        AssistLibrary::SendSignalStrength(1);
        RunFrames();
        event.RemoveOwner(owner.Get());
    }
    isDone = true;
    for (std::thread& other : others)
        other.join();

    RunFrames();
    EXPECT_EQ(Eval<int>("signals"), kRounds);
    EXPECT_EQ(releases.atHome, releases.made);
    EXPECT_EQ(releases.elsewhere, 0);
}

TEST_F(SdkTest, OnlyThePermissionCallsForgiveAMissingLibrary)
{
    device.RemoveClass(*device.assist);
    device.RemoveClass(*device.sdk);
    TakeLog();
    Lua(R"lua(
        assert(not PlatformManager.Instance:IsLackPermission("x"))
        PlatformManager.Instance:RequestPermission("x")
        fails("MirboSdkBridge", sdk.Login, sdk)
    )lua");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Mirbo_Assist.jar")));
    EXPECT_THAT([] { GameAssistSdkAgent::GetInstance().isOnline(); }, FailsWith("MirboAssist"));
}

TEST_F(SdkTest, APickedImageReachesTheEventEachTimeAndTheScriptFunctionOnce)
{
    Lua(R"lua(
        picker = ImagePickerManager.Instance
        picker.Completed:Add(ImagePickerManager.ImageDelegate(function(file) path = file; listener("Event")() end))
        picker.luaImageSuccHandle = function() listener("Once")() end
        picker.luaErrorHandle = listener("Error")
        picker:ImagePicker("Portrait", "me.png", 64)
        picker:ImagePicker("Portrait", "me.png", 64)
    )lua");
    EXPECT_EQ(Heard(), "Event() Once() Event()");
    EXPECT_EQ(ReadPicture(Eval<std::string>("path")).Width(), 64);

    device.picker->failure = "cancelled";
    Lua("for _ = 1, 2 do picker:ImagePicker('Portrait', 'me.png', 64) end");
    EXPECT_EQ(Heard(), "Error(cancelled)");
}

TEST_F(SdkTest, TheWebRelayPassesTextsOnceItHasACallback)
{
    Lua(R"lua(
        local relay = GameH5.MbWeSdkManagerHandler.Instance
        relay:InvokeExtMethod("lost", "0")
        relay:setExtMethodCallback(listener("Ext"))
        relay:InvokeExtMethod("share", "1")
    )lua");
    Java::PostMessage("MbWeSdkManagerHandler", "ExtMethodCallback", "done");
    EXPECT_EQ(Heard(), "Ext({'method':share, 'param':1}) Ext(done)");
}

} // namespace
} // namespace vandrel::test
