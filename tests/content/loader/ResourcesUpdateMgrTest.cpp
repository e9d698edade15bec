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
        // Random bytes hardly compress, so the bundle stays close to 1 MiB and the screen has a
        // figure to show.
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
    // The multiple divides the figures shown: about 1 MiB with "2" gives 0.50M.
    EXPECT_EQ(screen.TextAt("TipsContent/_txtDesc"), "正在更新资源 (0.50M / 0.50M )");
    EXPECT_EQ(screen.TextAt("TipsContent/_txtProgress"), "99%");
    EXPECT_THAT(standins::StandInDevice::Get().sdk->TakeCalls(),
                testing::UnorderedElementsAre(HasSubstr("kaishigengxin"), HasSubstr("Gengxin_50%"),
                                              HasSubstr("Gengxin_5%"), HasSubstr("Gengxin_75%"),
                                              HasSubstr("wanchenggengxin")));
    EXPECT_EQ(server.Count(PathOfTwo()), 0);

    GameSetting::RequestedInitData->SetText("DownloadMultiple", "0");
    // With this mark set, the next login also fetches the bundle tagged 2, though the level is
    // still 1.
    ResourcesUpdateMgr::MarkAllUpdateFinish(true);
    LogIn();
    EXPECT_EQ(server.Count(PathOfTwo()), 1);
    // The second bundle holds only a few bytes, which round to 0.00M, and a multiple of 0 still
    // gives a plain figure.
    EXPECT_EQ(screen.TextAt("TipsContent/_txtDesc"), "正在更新资源 (0.00M / 0.00M )");
}

TEST_F(ResourcesUpdateMgrTest, TheInitAndBrandReportsFrameTheLoginDownload)
{
    GameSetting::LanguageSign = "Roro";
    GameSetting::RequestedInitData = JsonDocument::Parse(R"({"NeedReportInitSDK": "1"})");
    LogIn();
    const std::vector<std::string> calls = standins::StandInDevice::Get().sdk->TakeCalls();
    // Five opening and three closing records plus one between them make 9. With fewer than five,
    // the iterator ranges below would leave the vector, so this has to end the test.
    ASSERT_GE(calls.size(), 9u) << "at least one record for the milestones lies in the middle";
    EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 5),
                testing::ElementsAre(HasSubstr("start_update_res"), HasSubstr("load_local_ver"),
                                     HasSubstr("load_server_ver"), HasSubstr("startUpdateCdn"),
                                     HasSubstr(R"("currentSize":"0","speed":"0"})")));
    EXPECT_THAT(std::vector(calls.end() - 3, calls.end()),
                testing::ElementsAre(HasSubstr("update_res_completed"), HasSubstr("endUpdateCdn"),
                                     HasSubstr(fmt::format(R"("totalSize":"{0}","currentSize":"{0}")",
                                                           ResourcesUpdateMgr::totalDownloadBytes))));
}

TEST_F(ResourcesUpdateMgrTest, ABackgroundDownloadFailsIsCancelledOrKeepsTrying)
{
    const auto finishes = [&] { return RunUntil([] { return !ResourcesUpdateMgr::isDelayDownloading(); }); };
    server.Reply(PathOfTwo(), {.status = 500});
    // The first download is cancelled, so its receiver stays silent. The last request arrives
    // while the second is running and is ignored, receiver and all. The maximum therefore stays 3:
    // neither the 0 nor the 9 replaces it.
    Lua(R"lua(
        results = {}
        function Keep(succeeded) results[#results + 1] = succeeded end
        function Unheard(succeeded) results[#results + 1] = "unheard " .. tostring(succeeded) end
        ResourcesUpdateMgr.failedTryAgain = 0
        ResourcesUpdateMgr.StartDelayUpdate(2, 3, false, Unheard)
        ResourcesUpdateMgr.CancelDelayDownload()
        ResourcesUpdateMgr.StartDelayUpdate(2, 0, false, Keep)
        ResourcesUpdateMgr.StartDelayUpdate(2, 9, false, Unheard)
        equal(ResourcesUpdateMgr.downloadingMaxNum, 3)
    )lua");
    ASSERT_TRUE(finishes());
    // With true as the third argument, a failure does not end the download, so Keep hears nothing
    // until the server stops answering 500.
    Lua("equal(results, {false}); ResourcesUpdateMgr.StartDelayUpdate(2, 0, true, Keep)");
    ASSERT_TRUE(RunUntil([&] { return server.Count(PathOfTwo()) > 3; }));
    server.On(PathOfTwo(), nullptr);
    ASSERT_TRUE(finishes());
    // Nothing is left to fetch, so Keep gets its true within the call, and the list is complete
    // without another frame.
    Lua("ResourcesUpdateMgr.StartDelayUpdate(2, 0, false, Keep); equal(results, {false, true, true})");
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("download error:HTTP status 500")));
}

} // namespace
} // namespace vandrel::test
