// The built program, from its first scene to the sample's home screen, against real servers.
#include "engine/base/Strings.h"
#include "support/HttpServer.h"
#include "support/PackedContent.h"
#include "support/SampleTest.h"
#include "tools/pack/BuildKeys.h"

#include <atomic>

namespace vandrel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Moves on by one character after each hit, so overlapping hits count too: "aa" occurs twice in
// "aaa".
int Occurrences(const std::string& text, std::string_view piece)
{
    int count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// Adds to the sample's fixture the runs that end in other ways than a plain visit to the home
// screen. The data folder lasts for a whole test, so a second run finds what the first one stored.
class StartUp : public SampleTest {
protected:
    static int Downloads(const std::string& log) { return Occurrences(log, "==下载文件成功"); }

    // Plays a replay whose last tap must end the run by itself; gives the log.
    std::string RunToQuittingTap(const std::string& replay)
    {
        // No object is called Nothing, so a program that does not quit by itself fails on this
        // line and ends with code 1. Code 0 thus proves that the tap or the script ended the run.
        const ProgramResult result = Run(replay + "\nwait-for Nothing\n");
        EXPECT_EQ(result.exitCode, 0) << result.log;
        return result.log;
    }

    // The same for a replay that must get past its failures to the home screen.
    std::string RunToHome(const std::string& replay)
    {
        const ProgramResult result = Run(replay + "\n" + kWaitForHome + "quit\n");
        EXPECT_EQ(result.exitCode, 0) << result.log;
        return result.log;
    }

    // Replaces the packed scripts by a single Main.lua in the data folder. Further changes are
    // pasted behind the first member and so have to begin with a comma. Configure("") later goes
    // back to the packed scripts.
    void UseLooseScripts(std::string_view main, const std::string& moreChanges = "")
    {
        Configure(R"("LuaType": 1)" + moreChanges);
        WriteFile(Data() / "Android/Lua/Main.lua", main);
    }
};

TEST_F(StartUp, TheFirstStartDownloadsTheSecondNothingAndANewVersionWhatChanged)
{
    const std::string first = Play(Screenshot("home"));
    EXPECT_GE(Downloads(first), 4);
    // Neither the bundle named later nor the one named common may be fetched at the start.
    EXPECT_THAT(first,
                AllOf(HasSubstr("欢迎回来，guest"), Not(HasSubstr("文件名:later")), Not(HasSubstr("文件名:common"))));
    EXPECT_THAT(server->Log(),
                AllOf(HasSubstr("POST /init/v2 200"), HasSubstr("GET /Android/loading/festival.png 200")));
    EXPECT_THAT(Shot("home").Get(90, 670), IsColor({1, 0.886f, 0.627f})) << "a lantern of the server's picture";

    // Same data folder and same content, so nothing is left to fetch.
    EXPECT_EQ(Downloads(Play()), 0);

    PackedContent next;
    next.AddSample();
    // One script differs from the first version, so exactly one bundle has to be downloaded, and
    // the new greeting shows that it is in use.
    next.Add("Lua/config/settings.lua", R"(return { greeting = "a new day, %s" })");
    next.PackSample();
    Serve({"--cdn", next.Cdn()});
    const std::string updated = Play();
    EXPECT_EQ(Downloads(updated), 1);
    EXPECT_THAT(updated, HasSubstr("a new day, guest"));
}

TEST_F(StartUp, TheOlderInitFormServesToo)
{
    // The path of the address selects the form of the request: /init is the older one, /init/v2
    // the newer.
    Configure(fmt::format(R"("InitDomain": "{}", "UseSDK": false)", server->Url("/init")));
    EXPECT_THAT(Play(), HasSubstr("欢迎回来，旅行者"));
    EXPECT_THAT(server->Log(), AllOf(HasSubstr("POST /init 200"), Not(HasSubstr("/init/v2"))));
}

TEST_F(StartUp, TheServerRefusesAnotherBuildsSignature)
{
    // Puts an x before the ticket in a copy of the build's settings. The server then computes its
    // signatures with another ticket than the program does.
    WriteFile(folder / "other.json",
              ReplaceAll(ReadFile(BuildSettingsFile()), R"("ApiTicket": ")", R"("ApiTicket": "x)"));
    Serve({"--settings", folder / "other.json"});
    for (const std::string path : {"/init", "/init/v2"}) {
        Configure(fmt::format(R"("InitDomain": "{}")", server->Url(path)));
        // How the run ends does not matter here, only that it lasts long enough for the request to
        // reach the server.
        Run("wait 1\nquit");
        EXPECT_THAT(server->Log(), HasSubstr("refused " + path + ": \"sign\" is wrong"));
    }
}

TEST_F(StartUp, TheServerSaysWhenItsPortIsTaken)
{
    // The port is what follows the last colon of the running server's address.
    const ProgramResult second = Program("vandrel-serve", {"--port", Split(server->Url(), ':').back()}).Wait();
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.log, HasSubstr("it is taken"));
}

TEST_F(StartUp, TheConfigurationMayBeEncrypted)
{
    using Encryption = pack::PackDescription::ConfigEncryption;
    for (const auto& [encryption, mark] : {std::pair(Encryption::addresses, "enc:"), {Encryption::whole, "cfg:"}}) {
        const std::string text = pack::BuildKeys(BuildSettingsFile()).EncryptConfig(SampleConfig(*server), encryption);
        // Checked before the run, because a file left in plain text would start just as well and
        // prove nothing.
        ASSERT_THAT(text, AllOf(HasSubstr(mark), Not(HasSubstr("127.0.0.1"))));
        WriteConfig(text);
        Play();
    }
}

TEST_F(StartUp, ABrokenConfigurationEndsInANoticeThatQuits)
{
    // In turn: JSON that breaks off, an encrypted file that cannot be decrypted, a required value
    // that is null, and an encrypted address that cannot be decrypted. Each has to stop the start
    // before InitPHP shows up in the log.
    for (const std::string& text :
         {std::string("{"), std::string("cfg:AAAA"), SampleConfig(*server, R"("UseSDK": null)"),
          SampleConfig(*server, R"("InitDomain": "enc:?")")}) {
        WriteConfig(text);
        EXPECT_THAT(RunToQuittingTap("tap _btnOK"), AllOf(HasSubstr("解析游戏配置失败"), Not(HasSubstr("InitPHP"))));
    }
}

TEST_F(StartUp, LooseScriptsRunWithoutTheirBundles)
{
    // The script quits by itself, so the replay is empty. LuaCore missing from the log shows that
    // the script bundles were left alone.
    UseLooseScripts(R"(function Main()
        ResourcesMgr.Instance:LoadLuaBrach(function() print(require("cjson").encode({"loose"})) end)
        Application.Quit()
    end)");
    EXPECT_THAT(RunToQuittingTap(""), AllOf(HasSubstr(R"(["loose"])"), Not(HasSubstr("LuaCore"))));
}

TEST_F(StartUp, ScriptsWithoutAnEntryPointEndInANoticeThatQuits)
{
    // The syntax error keeps the file from loading, so Main is never defined.
    UseLooseScripts("function Main( end");
    EXPECT_THAT(RunToQuittingTap("tap _btnOK"), HasSubstr("the scripts define no function Main"));
}

TEST_F(StartUp, NotUpdateResRunsOnTheBuiltInContentAlone)
{
    PackedContent shipped;
    shipped.AddSample();
    // Marks content as built in by editing the text of pack.json, which works only while the
    // description contains ["1"] in just this spelling.
    shipped.Pack(ReplaceAll(ReadFile(shipped.Content() / "pack.json"), R"(["1"])", R"(["1"], "builtIn": true)"));
    // Adds the program's own app files around the packed ones; skip_existing keeps the packed ones
    // from being overwritten.
    fs::copy(BuildFolder() / "app", shipped.App(), fs::copy_options::recursive | fs::copy_options::skip_existing);
    // The content address is dead, so a run that needed it could not reach the home screen.
    Serve({"--init-data", "NotUpdateRes=1", "--init-data", "cdn=" + HttpServer::DeadUrl()});
    EXPECT_EQ(Downloads(Play("", {"--app", shipped.App()})), 0);
}

TEST_F(StartUp, AnotherLanguageBringsItsTableAndItsConfiguration)
{
    // This run only switches the language and quits. The choice has to survive in the data folder
    // for the next run, which uses the packed scripts again.
    UseLooseScripts(R"(function Main() Lang.SwitchLanguage("Roro"); Application.Quit() end)");
    RunToQuittingTap("");
    Configure("");
    EXPECT_THAT(Play(), HasSubstr("歡迎回來，guest"));
    EXPECT_THAT(server->Log(), HasSubstr("GET /Android/Language/Roro.bytes 200"));
}

TEST_F(StartUp, AfterFiveInitFailuresTheRetryButtonUsesTheOtherAddress)
{
    HttpServer broken;
    broken.Reply("/init", {.status = 500});
    Configure(fmt::format(R"("InitDomain": "{}")", broken.Url("/init")));
    // The five seconds after the button appears would let a sixth automatic attempt show up in the
    // count.
    const std::string log = RunToHome("wait-for _btnOK\nwait 5\n" + Screenshot("retry") + "tap _btnOK");
    // Five requests have four reconnects between them. The count is taken after the whole run, so
    // it also shows that the button did not go back to the broken address.
    EXPECT_EQ(broken.Count("/init"), 5);
    EXPECT_EQ(Occurrences(log, "网络不稳定自动重连"), 4);
    EXPECT_THAT(server->Log(), HasSubstr("POST /init 200"));
}

TEST_F(StartUp, AMissingContentServerEndsInANoticeThatQuits)
{
    for (const std::string& cdn : {HttpServer::DeadUrl(), std::string()}) {
        Serve({"--init-data", "cdn=" + cdn});
        // Both addresses have to lead to the same notice, whose button quits.
        EXPECT_THAT(RunToQuittingTap("tap _btnOK"), HasSubstr("获取资源包版本失败："));
    }
}

TEST_F(StartUp, AFailedDownloadIsOfferedAgain)
{
    // Requests the program makes for one file before it gives up and asks the player.
    constexpr int kAttemptsOfOneDownload = 11;
    PackedContent content;
    content.AddSample();
    content.PackSample();
    const std::string path = "/Android/" + content.Bundle("home").FileName;
    // Enough for two full rounds, 22 requests. The first run uses up 11 and quits at the right
    // button. The second uses up the other 11, and the left button then brings request 23, which
    // succeeds.
    std::atomic<int> failuresLeft = 2 * kAttemptsOfOneDownload;
    HttpServer cdn;
    cdn.ServeFolder(content.Cdn());
    cdn.On(path, [&](const HttpRequest&) {
        // The count is lowered and tested in one atomic step: request 22 brings it to 0 and still
        // fails, and the next brings it to -1 and gets the file.
        return --failuresLeft >= 0 ? HttpReply{.status = 503} : HttpReply{ReadFile(content.Cdn().string() + path)};
    });
    Serve({"--init-data", "cdn=" + cdn.Url()});

    EXPECT_THAT(RunToQuittingTap("tap _btnRight"), HasSubstr("==下载失败==home"));
    EXPECT_THAT(RunToHome("tap _btnLeft"), HasSubstr("==下载失败==home"));
}

TEST_F(StartUp, ClearingTheCacheQuitsAndTheNextStartDownloadsAgain)
{
    const int downloads = Downloads(Play());
    // The object Ready tells the replay that the scripts are running. Main does not hide the
    // loading screen, whose remove button is needed next.
    UseLooseScripts("function Main() SceneObject.New('Ready') end");
    // The right button declines and the program runs on; only the left one, after asking again,
    // clears the cache and quits.
    RunToQuittingTap("wait-for Ready\ntap btnRemove\ntap _btnRight\ntap btnRemove\ntap _btnLeft");
    Configure("");
    // The same number as on the very first start means that no downloaded file was kept.
    EXPECT_EQ(Downloads(Play()), downloads);
}

TEST_F(StartUp, TheScriptsRestartOnceWithoutASecondInitRequest)
{
    // The second tap comes while the first restart is under way and must not cause another. The
    // final wait leaves time for a surplus start to reach the log.
    const std::string log = Play("tap Home/Pages/Content\ntap Content/Restart\ntap Content/Restart\n"
                                 "wait-for LoadingPanel\n" +
                                 std::string(kWaitForHome) + "wait 2");
    // One start at launch and one restart, with the init answer of the launch used for both.
    EXPECT_EQ(Occurrences(log, "**LuaMgr StartLua:"), 2);
    EXPECT_EQ(Occurrences(log, "欢迎回来"), 2);
    EXPECT_EQ(Occurrences(server->Log(), "/init"), 1);
}

TEST_F(StartUp, ARestartThatFailsBehindTheClosedLoadingScreenStillShowsItsNotice)
{
    // The order matters: the loading screen is closed first, then the content address is made
    // useless, and only then do the scripts restart and fail on the version.
    UseLooseScripts(fmt::format(R"(function Main()
        MainProcess.Hide()
        GameSetting.CDNUrl = "{}"
        LuaUtil.ResetLuaModule()
    end)",
                                HttpServer::DeadUrl()));
    EXPECT_THAT(RunToQuittingTap("tap _btnOK"), HasSubstr("获取资源包版本失败："));
}

TEST_F(StartUp, TheContentPageDownloadsALaterLevel)
{
    // After the postcard the window turns from upright to wide, and the wait lets the layout
    // settle before the second picture.
    PlayPage("Content", "tap Content/Download\nwait-for Card/Postcard\n" + Screenshot("postcard") +
                            "resize 1280 720\nwait 1.5\n" + Screenshot("wide"));
    EXPECT_THAT(Shot("postcard").Get(600, 480), IsColor({0.184f, 0.498f, 0.71f})) << "the postcard's sea";
    // The two points lie equally far from the window's edges, 200 pixels each, so both sides must
    // be masked alike.
    EXPECT_THAT(Shot("wide").Get(200, 360), IsColor({0.102f, 0.129f, 0.278f})) << "the left mask";
    EXPECT_THAT(Shot("wide").Get(1080, 360), IsColor({0.102f, 0.129f, 0.278f})) << "the right mask";
}

} // namespace
} // namespace vandrel::test
