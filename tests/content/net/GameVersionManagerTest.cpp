#include "content/net/GameVersionManager.h"

#include "content/net/ResListManager.h"
#include "content/net/WebRequestManager.h"
#include "core/bases/RoutineUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "support/HttpServer.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

class GameVersionManagerTest : public ScriptTest {
protected:
    static constexpr const char* kHeader = "fileName\trelativePath\tmd5\tsize\tupdateState\tversionCode\texState\n";

    static std::string ListOf(const std::string& fileName)
    {
        return kHeader + fileName + "\tui\tm\t5000000000\t1\t2\t3\n";
    }

    static void Save(const std::string& fileName, bool isNewThread)
    {
        ResDictionary items;
        GameVersionManager::LoadResList(ListOf(fileName), items, false);
        ResListManager::SaveResList(items, isNewThread);
    }

    void RunUntilAnswered()
    {
        ASSERT_TRUE(RunUntil([&] { return Eval<bool>("answer ~= nil"); }));
    }

    const fs::path res = folder / "data/res";
};

TEST_F(GameVersionManagerTest, TheCodeIsTheNumberAfterTheLastDot)
{
    Lua(R"(
        local slot = GameVersionManager.serverVersion
        for _, text in ipairs {"1.0.37\n", "beta", "1.x", "1.99999999999"} do
            GameVersionManager.SetGameVersion(text, 2)
            equal({slot.version, slot.versionCode}, {text, 37})
        end
        GameVersionManager.SetGameVersion("1.2", 3)
        GameVersionManager.SetUpdateVersionFromServer()
        equal(GameVersionManager.updateVersion.versionCode, 37))");
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(GameVersionManagerTest, AnUpdateOlderThanThePackageIsIgnored)
{
    Application::Configure({.appFolder = folder / "app", .dataFolder = folder / "data"});
    RoutineUtils::Instance = WebRequestManager::Instance();
    const auto load = [&] {
        Lua("answer = nil; GameVersionManager.LoadConfig(function(ok) answer = ok end)");
        RunUntilAnswered();
        return Eval<bool>("answer") ? GameVersionManager::updateVersion->version : "failed";
    };

    EXPECT_EQ(load(), "failed");
    WriteFile(folder / "app/assets/VERSION", "1.0.5");
    EXPECT_EQ(load(), "1.0.5");
    WriteFile(res / "VERSION", "1.0.6");
    EXPECT_EQ(load(), "1.0.6");
    WriteFile(res / "VERSION", "2.0.4");
    EXPECT_EQ(load(), "1.0.5");
}

TEST_F(GameVersionManagerTest, TheServerIsAskedFourTimesAtMost)
{
    HttpServer server;
    SetGlobal("cdn", server.Url());
    const auto ask = [&] {
        Lua(R"(
            GameSetting.CDNUrl, answer = cdn, nil
            GameVersionManager.LoadServerConfig(function() answer = GameVersionManager.serverVersion.version end,
                                                function(message) answer = message end))");
        RunUntilAnswered();
        return Eval<std::string>("answer");
    };

    EXPECT_EQ(ask(), "HTTP 404");
    EXPECT_EQ(server.Count("/Android/VERSION"), 4);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("LoadServerConfig:HTTP 404"));
    server.Reply("/Android/VERSION", {"1.9"});
    EXPECT_EQ(ask(), "1.9");
}

TEST_F(GameVersionManagerTest, AListIsReadIntoAFieldOrATable)
{
    SetGlobal("res", res.string());
    Lua(R"(
        local function list(...) return (table.concat({"header", ...}, "\r\n"):gsub(" ", "\t")) end
        local manager = GameVersionManager
        manager.LoadResList(list("a ui first 1 0 5 0", "a ui older 1 0 3 0", "b  first 1 0 5 0", "b  same 1 0 5 0",
                                 "c .. m 1 0 5 0", "bad ui m x 0 5 0", "late ui m 1 0 5 0"), manager.serverResDict, true)
        equal(#manager.serverResDict, 3)
        equal({manager.GetResItem("ui/a").md5, manager.GetResItem("b").md5}, {"first", "same"})
        equal({manager.GetResItem("ui/a").fullName, manager.GetResItem("b").fullName}, {res .. "/ui/a", res .. "/b"})
        fails("leads out", function() return manager.GetResItem("../c").fullName end)

        local own = {old = manager.GetResItem("b")}
        manager.LoadResList("", own, true)
        assert(own.old)
        manager.LoadResList(list("a ui m 1 2 3 4", "six ui m 1 0 5", "late ui m 1 0 5 0"), own, true)
        equal({next(own), next(own, "ui/a")}, {"ui/a"})
        equal(own["ui/a"]:ToString(), "path:ui/a exState:4 updateState:2  versionCode:3"))");
}

TEST_F(GameVersionManagerTest, TheLastListThatWaitsIsWrittenLast)
{
    Save("now", false);
    EXPECT_EQ(ReadFile(res / "ResVersion.txt"), ListOf("now"));

    for (const char* name : {"first", "replaced", "last"})
        Save(name, true);
    EXPECT_TRUE(RunUntil([&] { return ReadFile(res / "ResVersion.txt") == ListOf("last"); }));
    EXPECT_FALSE(IsFile(res / "TempResList.txt"));
    EXPECT_EQ(Prefs::GetInt("WRITE_RES_LIST_FINISH"), 1);
}

TEST_F(GameVersionManagerTest, AnInterruptedWriteIsCompletedFromItsTemporaryFile)
{
    WriteFile(res / "TempResList.txt", "new");
    for (int round = 0; round < 2; ++round) { // the second finds no temporary file
        Prefs::SetInt("WRITE_RES_LIST_FINISH", 0);
        ResListManager::FixResList();
        EXPECT_EQ(ReadFile(res / "ResVersion.txt"), "new");
        EXPECT_EQ(Prefs::GetInt("WRITE_RES_LIST_FINISH"), 1);
    }
}

} // namespace
} // namespace vandrel::test
