#include "content/loader/ResourcesUpdateMgr.h"

#include "core/settings/GameSetting.h"
#include "engine/crypto/Cipher.h"
#include "standins/device/StandInDevice.h"
#include "support/LoaderTest.h"
#include "support/LoadingScreen.h"

namespace vandrel::test {
namespace {

using testing::HasSubstr;

class ResourcesUpdateMgrTest : public LoaderTest {
protected:
    ResourcesUpdateMgrTest()
    {
        content.AddAsset("One/a.bytes", SecureRandomBytes(1 << 20));
        content.AddAsset("Two/b.txt", "later");
        StartLoader(
            R"({"version": "1.0.1", "bundles": [{"folder": "One", "tags": ["1"]}, {"folder": "Two", "tags": ["2"]}]})");
        GameSetting::packageDownLv = 1;
    }

    void LogIn()
    {
        bool isDone = false;
        ResourcesUpdateMgr::StartLoginUpdate([&] { isDone = true; });
        ASSERT_TRUE(RunUntil([&] { return isDone; }));
    }

    std::string PathOfTwo() const { return "/Android/" + content.Bundle("two").FileName; }
};

TEST_F(ResourcesUpdateMgrTest, TheLoginDownloadShowsItsFiguresAndReportsItsMilestones)
{
    const LoadingScreen screen;
    GameSetting::LanguageSign = "Russian";
    GameSetting::RequestedInitData = JsonDocument::Parse(R"({"DownloadMultiple": "2"})");
    LogIn();
    EXPECT_EQ(screen.TextAt("TipsContent/_txtDesc"), "正在更新资源 (0.50M / 0.50M )");
    EXPECT_EQ(screen.TextAt("TipsContent/_txtProgress"), "99%");
    EXPECT_THAT(standins::StandInDevice::Get().sdk->TakeCalls(),
                testing::UnorderedElementsAre(HasSubstr("kaishigengxin"), HasSubstr("Gengxin_50%"),
                                              HasSubstr("Gengxin_5%"), HasSubstr("Gengxin_75%"),
                                              HasSubstr("wanchenggengxin")));
    EXPECT_EQ(server.Count(PathOfTwo()), 0);

    GameSetting::RequestedInitData->SetText("DownloadMultiple", "0");
    ResourcesUpdateMgr::MarkAllUpdateFinish(true);
    LogIn();
    EXPECT_EQ(server.Count(PathOfTwo()), 1);
    EXPECT_EQ(screen.TextAt("TipsContent/_txtDesc"), "正在更新资源 (0.00M / 0.00M )");
}

TEST_F(ResourcesUpdateMgrTest, ABackgroundDownloadFailsIsCancelledOrKeepsTrying)
{
    const auto finishes = [&] { return RunUntil([] { return !ResourcesUpdateMgr::isDelayDownloading(); }); };
    server.Reply(PathOfTwo(), {.status = 500});
    Lua(R"lua(
        results = {}
        function Keep(succeeded) results[#results + 1] = succeeded end
        ResourcesUpdateMgr.failedTryAgain = 0
        ResourcesUpdateMgr.StartDelayUpdate(2, 3, false, error)
        ResourcesUpdateMgr.CancelDelayDownload()
        ResourcesUpdateMgr.StartDelayUpdate(2, 0, false, Keep)
        ResourcesUpdateMgr.StartDelayUpdate(2, 9, false, error)
        equal(ResourcesUpdateMgr.downloadingMaxNum, 3)
    )lua");
    ASSERT_TRUE(finishes());
    Lua("equal(results, {false}); ResourcesUpdateMgr.StartDelayUpdate(2, 0, true, Keep)");
    ASSERT_TRUE(RunUntil([&] { return server.Count(PathOfTwo()) > 3; }));
    server.On(PathOfTwo(), nullptr);
    ASSERT_TRUE(finishes());
    Lua("ResourcesUpdateMgr.StartDelayUpdate(2, 0, false, Keep); equal(results, {false, true, true})");
    TakeErrors();
}

} // namespace
} // namespace vandrel::test
