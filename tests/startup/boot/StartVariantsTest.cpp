/*
 * Drives the start-up variants for store review, mini-games and channels against a local server,
 * from a boot that was stopped before its configuration step. Each test sets the static settings,
 * stored preferences and server replies first, calls one entry point and then runs frames until
 * the game or the mini-game is reached. Besides the outcome, the tests compare the paths the
 * server was asked for, because a needless or missing request is a mistake too. A last fixture
 * covers the host inputs that replace the keyboard on some platforms.
 */
#include "core/settings/CommonPath.h"
#include "core/settings/GameSetting.h"
#include "core/system/CommonUtils.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "startup/boot/ChannelStart.h"
#include "startup/boot/GameStart.h"
#include "startup/boot/PlatformStubs.h"
#include "startup/boot/ReviewStart.h"
#include "support/HttpServer.h"
#include "support/LoadingScreen.h"
#include "support/ScriptTest.h"
#include "support/UiTest.h"

namespace vandrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// A boot that has stopped short of its configuration step.
class StartVariants : public EngineTest {
protected:
    StartVariants()
    {
        // Adding the component already starts the boot, so its routines are stopped at once and
        // each test calls the step it wants itself.
        SceneObject::New("GameStart")->AddComponent<GameStart>()->StopAllRoutines();
        EXPECT_THAT(TakeErrors(), ElementsAre("找不到必要的UI对象")); // the side masks, which play no part here
        GameSetting::UseInit = true;
        GameSetting::UseSDK = false;
        GameSetting::InitDomain = server.Url("/init");
        GameSetting::InitAuditDomain = server.Url("/audit");
    }

    // Wraps the members in the data object that the client looks for; an empty text gives an empty
    // object, which is still a valid reply.
    void Answer(const std::string& path, std::string_view members)
    {
        server.Reply(path, {fmt::format(R"({{"data": {{{}}}}})", members)});
    }

    // "game" at the SDK wiring, "mini" in the mini-games.
    std::string RunToOutcome()
    {
        // The log is emptied by each look at it, so the outcome is kept as soon as the line turns
        // up.
        std::string outcome;
        EXPECT_TRUE(RunUntil([&] {
            if (vandrel::Contains(Join(TakeLog(), "\n"), "GameStart InitGameSDK..."))
                outcome = "game";
            else if (Scenes::ActiveName() == "LoginScene")
                outcome = "mini";
            return !outcome.empty();
        }));
        // The game's road goes on to set up the asset package, which may already have asked this server for a content
        // version that it does not serve.
        for (const std::string& error : TakeErrors())
            EXPECT_THAT(error, testing::StartsWith("获取资源包版本失败")) << outcome;
        return outcome;
    }

    // The paths are joined without a separator, so /init/audit stands for two requests, first
    // /init and then /audit.
    std::string PathsAsked() const
    {
        std::string paths;
        for (const HttpRequest& request : server.Requests())
            paths += request.path;
        return paths;
    }

    HttpServer server;
    LoadingScreen screen;
};

// One road through the review decision. The defaults describe a plain run that ends in the game,
// and a row in the table names just what differs.
struct Branch {
    const char* name;
    bool useInit = true, wasPreOpened = false, isTimedOut = false, miniGame = false;
    const char* initReply = "";
    const char* auditReply = "";

    // What is expected: the paths in the order they were asked, the place reached, the audit flag
    // and whether the opened state is newly stored.
    const char* asks = "";
    const char* outcome = "game";
    bool isAudit = false, storesPreOpened = false;
};

constexpr const char* kOpen = R"("PreOpenServer": "1")";
constexpr const char* kDelayed = R"("DelayAudit": "1")";

// Without the init step nothing is asked and the mini-game flag has no effect; with it, the flag
// leads to the mini-game without a request. Otherwise the stored opened state decides where to ask
// first: /audit if it is unset, /init if it is set, with /audit following when that reply no
// longer says open. After a timeout /init alone is asked, and just a delayed audit in its reply
// brings back the review or the mini-game.
const Branch kBranches[] = {
    {.name = "NoInit", .useInit = false, .miniGame = true},
    {.name = "MiniGame", .miniGame = true, .outcome = "mini", .isAudit = true},
    {.name = "UnderReview", .asks = "/audit", .isAudit = true},
    {.name = "FoundOpen", .auditReply = kOpen, .asks = "/audit", .storesPreOpened = true},
    {.name = "StillOpen", .wasPreOpened = true, .miniGame = true, .initReply = kOpen, .asks = "/init"},
    {.name = "ClosedAgain", .wasPreOpened = true, .asks = "/init/audit", .isAudit = true},
    {.name = "TimedOut", .isTimedOut = true, .miniGame = true, .asks = "/init"},
    {.name = "Delayed", .isTimedOut = true, .initReply = kDelayed, .asks = "/init", .isAudit = true},
    {.name = "DelayedMiniGame",
     .isTimedOut = true,
     .miniGame = true,
     .initReply = kDelayed,
     .asks = "/init",
     .outcome = "mini",
     .isAudit = true},
};

class ReviewBranch : public StartVariants, public testing::WithParamInterface<Branch> {};

TEST_P(ReviewBranch, EndsWhereItShould)
{
    const Branch& branch = GetParam();
    GameSetting::UseInit = branch.useInit;
    GameSetting::IsAuditTimeOut = branch.isTimedOut;
    GameSetting::MiniGame = branch.miniGame;
    Prefs::SetInt("PRE_OPEN_SERVER", branch.wasPreOpened);
    Answer("/init", branch.initReply);
    Answer("/audit", branch.auditReply);

    ReviewStart::InitIOSPHP();
    EXPECT_EQ(RunToOutcome(), branch.outcome);
    EXPECT_EQ(PathsAsked(), branch.asks);
    EXPECT_EQ(GameSetting::IsAudit, branch.isAudit);
    // A stored opened state is not withdrawn: in ClosedAgain the server no longer reports open,
    // and the preference still stays at 1.
    EXPECT_EQ(Prefs::GetInt("PRE_OPEN_SERVER"), branch.wasPreOpened || branch.storesPreOpened);
    // The replies in the table leave both switches out, and then they are on.
    EXPECT_TRUE(GameSetting::ShowLoadingSlider && GameSetting::ShowRemoveAndUser);
}

// The row's name becomes part of the test's name, so it must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(, ReviewBranch, testing::ValuesIn(kBranches), [](const auto& one) { return one.param.name; });

TEST_F(StartVariants, TheReviewRetriesAndItsReplyMayKeepTheBarHidden)
{
    // Any slider in the scene counts as the loading bar.
    const auto showsBar = [] { return !SceneObject::FindComponents<Slider>().empty(); };
    MainProcess::Show();
    ASSERT_TRUE(showsBar());
    server.Reply("/audit", {.status = 500});
    ReviewStart::InitIOSPHP();
    // No frame has run yet, so the review hides the bar in the call itself and does not wait for
    // the reply.
    EXPECT_FALSE(showsBar());
    ASSERT_TRUE(RunUntil([&] { return !TakeErrors().empty(); }));

    // The failed request is repeated at the same address, which now answers. One switch is given
    // as text and the other as a number, and both forms of 0 must turn theirs off.
    Answer("/audit", R"("ShowLoadingSlider": "0", "ShowRemoveAndUser": 0)");
    EXPECT_EQ(RunToOutcome(), "game");
    EXPECT_EQ(PathsAsked(), "/audit/audit");
    EXPECT_FALSE(showsBar() || GameSetting::ShowLoadingSlider || GameSetting::ShowRemoveAndUser);
    TakeErrors();
}

TEST_F(StartVariants, TheReviewSetUpTakesBothFileNamesOrNeither)
{
    const Ref<Camera> camera = SceneObject::New()->AddComponent<Camera>();
    ReviewStart::InitCameraArgs();
    EXPECT_FALSE(camera->allowsHdr);

    GameSetting::AbFixed = true;
    // With no list of names to read, this call changes nothing and does not fail.
    ReviewStart::InitIOSArgs();
    AddResource("FileNameConfig.txt", "alone");
    // A list with a single name throws before the first path is touched, so no mixture of old and
    // new names can arise.
    EXPECT_THAT(ReviewStart::InitIOSArgs, FailsWith("two lines"));
    EXPECT_EQ(CommonPath::ConfigPathName, "config/config.json");
}

TEST_F(StartVariants, OnlyARemappedBuildRenamesItsFiles)
{
    // The spaces, the carriage return and the trailing line end must not become part of the names.
    // The first call ignores this list, because the build is not marked as remapped.
    AddResource("FileNameConfig.txt", " a/b.dat\r\nc.dat \n");
    ReviewStart::InitIOSArgs();
    EXPECT_EQ(CommonPath::ConfigPathName, "config/config.json");

    GameSetting::AbFixed = true;
    ReviewStart::InitIOSArgs();
    EXPECT_EQ(CommonPath::ConfigPathName, "a/b.dat");
    EXPECT_EQ(CommonPath::VersionPathName, "c.dat");
}

// Starts with the configuration already received: the address to ask about a user, the signing key
// and the second content address, cdn2.
class ChannelDecision : public StartVariants {
protected:
    ChannelDecision()
    {
        GameSetting::RequestedInitData = JsonDocument::Parse(fmt::format(
            R"({{"getWxUserExist": "{}", "appid": "app", "MultiChannelSign": "secret", "MultiChannelCDN": "cdn2"}})",
            server.Url("/user")));
        ChannelStart::wxLoginCode = "c0de";
    }

    // The channel and the content address afterwards.
    std::string Decide(const std::string& setting, HttpReply reply)
    {
        server.Reply("/user", std::move(reply));
        GameSetting::WX_Multi_Channel = setting;
        // Put back for every call, since one test calls this several times and a move changes both
        // values.
        GameSetting::Channel = "old";
        GameSetting::CDNUrl = "cdn1";
        int calls = 0;
        ChannelStart::wxChannelCallback = [&] { ++calls; };
        ChannelStart::GetWxChannelVersionList();
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
        // Two more frames would reveal a second call of the callback, which must come exactly once
        // whatever the answer.
        RunFrames(2);
        EXPECT_EQ(calls, 1);
        return GameSetting::Channel + " " + GameSetting::CDNUrl;
    }

    const HttpReply kUnknownUser{R"({"data": {"is_exist": 0}})"};
};

TEST_F(ChannelDecision, AForcedChannelNeedsNoRequest)
{
    // The setting reads channel, time and type. Force and 1 mean the same, and neither asks the
    // server, so the empty reply is not used.
    EXPECT_EQ(Decide("new,2030,Force", {}), "new cdn2");
    EXPECT_EQ(ChannelStart::wxVersion->ToString(), "[Channel: new, Time: 2030, Type: Force, CDN: cdn2]");
    GameSetting::RequestedInitData = nullptr;
    // Without the received configuration the channel still changes, but there is no second address
    // to take, and cdn1 stays.
    EXPECT_EQ(Decide("new,2030,1", {}), "new cdn1");
    EXPECT_EQ(PathsAsked(), "");
}

TEST_F(ChannelDecision, AnUnknownUserIsMovedAfterASignedRequest)
{
    // The request counts whole seconds, so the 900 ms are cut off and 2200000000 is sent, a value
    // above the signed 32-bit limit.
    Time::SetCalendar(DateTime(std::chrono::milliseconds(2'200'000'000'900))); // past 2038
    // The unknown type is reported and then handled as the normal one, which asks the server
    // first.
    EXPECT_EQ(Decide("new,2030,Sometimes", kUnknownUser), "new cdn2");
    EXPECT_THAT(TakeErrors(), ElementsAre("[WeChatChannel] 未知的进入类型字符串: Sometimes，默认设为 Normal"));
    // The body and the text under the signature differ in order: the body sends time before
    // reg_time, while the signature sorts the keys and adds the secret after a bar.
    EXPECT_EQ(server.Requests().at(0).body,
              "appid=app&code=c0de&time=2200000000&reg_time=2030&sign=" +
                  CommonUtils::md5("appid=app&code=c0de&reg_time=2030&time=2200000000|secret"));
    EXPECT_THAT(Join(TakeLog(), "\n"), testing::Not(HasSubstr("secret")));

    // Without parameters or without a key the signature is empty and no hash is made.
    EXPECT_EQ(ChannelStart::GetWxSign(std::nullopt, "secret"), "");
    EXPECT_EQ(ChannelStart::GetWxSign(ChannelStart::Parameters{{"a", "1"}}, ""), "");
}

TEST_F(ChannelDecision, EveryOtherAnswerGoesOnInTheOldChannel)
{
    // Only a clear 0 moves a user. A missing or misshapen answer counts as a known user and is not
    // reported, which the single error expected after the 503 confirms.
    for (const char* body : {R"({"data": {"is_exist": 1}})", R"({"data": {}})", R"({"data": 0})", "[]", "<html>", ""})
        EXPECT_EQ(Decide("new,2030,Normal", {body}), "old cdn1") << body;

    EXPECT_EQ(Decide("new,2030,0", {.status = 503}), "old cdn1");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("(503)")));
    // Two fields are one too few, so the setting is refused before its type is looked at.
    EXPECT_EQ(Decide("new,2030", kUnknownUser), "old cdn1");
    EXPECT_THAT(TakeErrors(), ElementsAre("[WeChatChannel] 版本信息格式错误，无法分割"));
    // Without the configuration there is no address to ask, which ends like a failed request: the
    // error is reported and the callback still comes.
    GameSetting::RequestedInitData = nullptr;
    EXPECT_EQ(Decide("new,2030,0", kUnknownUser), "old cdn1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("获取用户信息网络请求失败")));
}

TEST_F(StartVariants, AMiniGameHostGoesOnToItsReviewSceneOrToTheGame)
{
    GameSetting::WX_AuditMiniGame = "LoginScene";
    // A null continuation is allowed and leaves the outcome to the next call.
    ChannelStart::StartMiniChannelSupport(nullptr);
    ChannelStart::StartMiniChannelSupport(ChannelStart::StartWXMiniGame);
    EXPECT_EQ(RunToOutcome(), "mini");
    ChannelStart::MultiChannel();
    EXPECT_EQ(RunToOutcome(), "game");
}

TEST_F(StartVariants, ThePagesQueryGivesItsWholePairs)
{
    // Replaces just the address in the application's information and reads it again.
    const auto read = [](const char* url) {
        ApplicationInfo info = Application::Info();
        info.absoluteUrl = url;
        Application::Configure(info);
        ChannelStart::GetUrlParameters();
    };
    // The pair stands in the path, with no question mark before it, so it is no parameter.
    read("https://game.test/a=1");
    EXPECT_TRUE(GameSetting::UrlParameters.empty());
    // Of two values for a the later wins. The part b has no equals sign and c=2=3 has two, so both
    // are dropped. Names and values are decoded, with a plus becoming a space, and a second
    // question mark belongs to the value.
    read("https://game.test/?a=0&a=1&b&c=2=3&d%20e=%E4%BA%91+x?");
    EXPECT_THAT(GameSetting::UrlParameters, ElementsAre(Pair("a", "1"), Pair("d e", "云 x?")));
}

TEST_F(StartVariants, TheErrorNoticeQuits)
{
    ChannelStart::ShowErrorAndQuit("broken");
    EXPECT_EQ(screen.Notice(), "broken");
    // Showing the notice does not quit; the button does.
    screen.Press("_btnOK");
    EXPECT_TRUE(Application::IsQuitRequested());
}

class PlatformStubs : public WithUi<ScriptTest> {};

TEST_F(PlatformStubs, AClickOnAHostInputAsksForTheHostsKeyboard)
{
    // The checker logs that this is not its platform, and the input field is disabled, so a tap is
    // left to the host's input component.
    const Ref<SceneObject> object = Show(R"({"name": "Name", "Image": {}, "InputField": {"textComponent": "Text"},
        "AlipayInput": {}, "WebGLPlatformChecker": {}, "children": [{"name": "Text", "Text": {}}]})");
    EXPECT_THAT(TakeLog(), Contains("not WebGL平台"));
    EXPECT_FALSE(object->GetComponent<InputField>()->IsEnabled());
    Tap(kCentre);
    EXPECT_THAT(TakeLog(), ElementsAre("打开键盘ShowKeyboard"));
    // A script's call takes the same road as the tap and leaves the same single line.
    Lua("SceneObject.Find('Name'):GetComponent(AlipayInput):ShowKeyboard()");
    EXPECT_THAT(TakeLog(), ElementsAre("打开键盘ShowKeyboard"));

    // Set to true first, so that the false below must come from SetupForMobile.
    GameSetting::IsSupportWebInput = true;
    object->GetComponent<WebGLPlatformChecker>()->SetupForMobile();
    EXPECT_FALSE(GameSetting::IsSupportWebInput);
}

} // namespace
} // namespace vandrel::test
