#include "content/package/PackageFixture.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Time.h"

#include <sys/resource.h>

#include <csignal>

namespace vandrel::test {
namespace {

using Downloads = PackageFixture;

TEST_F(Downloads, GoByLevelFromTheEndOfTheList)
{
    Start();
    EXPECT_EQ(package->CreateResourceDownloaderByLevel(1, 2, 0)->TotalDownloadBytes(), content.Bundle("art").FileSize);
    for (const char* name : {"page", "spare"})
        server.Reply(Target(name), {.body = Served(name), .stallAfter = 1});

    const Ref<DownloaderOperation> downloader = package->CreateResourceDownloaderByLevel(INT_MAX, 2, 0);
    std::vector<std::string> begun;
    DownloadUpdateData last;
    bool succeeded = false;
    downloader->DownloadFileBeginCallback = [&](const DownloadFileData& file) { begun.push_back(file.FileName); };
    downloader->DownloadUpdateCallback = [&](const DownloadUpdateData& update) { last = update; };
    downloader->DownloadFinishCallback = [&](const DownloaderFinishData& finish) { succeeded = finish.Succeed; };
    downloader->BeginDownload();
    RunFrames(1);
    EXPECT_THAT(begun, ElementsAre("spare.assetbundle"));
    RunFrames(5);
    EXPECT_THAT(begun, ElementsAre("spare.assetbundle", "page.assetbundle"));

    const Ref<AssetHandle> sharing = Load("spare");
    RunFrames(3);
    server.Resume();
    EXPECT_EQ(Finish(downloader), "");
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(last.Progress, 1);
    EXPECT_EQ(last.CurrentDownloadCount, 3);
    EXPECT_EQ(TextOf(sharing), "spare text");
    EXPECT_EQ(server.Count(Target("spare")), 1);

    Start();
    const Ref<DownloaderOperation> empty = package->CreateResourceDownloaderByLevel(INT_MAX, 2, 0);
    empty->BeginDownload();
    RunFrames(1);
    EXPECT_TRUE(empty->Succeeded());
    EXPECT_EQ(empty->TotalDownloadCount(), 0);
}

TEST_F(Downloads, RetriesAlternateASecondApart)
{
    Start();
    server.Reply(Target("art"), {.status = 500});
    const double start = Time::UnscaledNow();
    EXPECT_THAT(Download(1, 3), HasSubstr("500"));
    EXPECT_GT(Time::UnscaledNow() - start, 3);

    std::vector<bool> fallbacks;
    for (const HttpRequest& request : server.Requests()) {
        if (request.path == Target("art"))
            fallbacks.push_back(request.target.ends_with("?fallback"));
    }
    EXPECT_THAT(fallbacks, ElementsAre(false, true, false, true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("download error:")));
}

TEST_F(Downloads, NothingBadEntersTheCache)
{
    const std::string good = Served("art");
    std::string changed = good;
    changed[100] ^= 1;
    const std::tuple<HttpReply, std::string, int> cases[] = {
        {{.status = 404}, "404", 60},
        {{.body = good, .dropAfter = 100}, "remaining", 60},
        {{.body = good, .stallAfter = 100}, "timeout", 1},
        {{.body = good.substr(1)}, "FileNotComplete", 60},
        {{.body = good + "more"}, "FileOverflow", 60},
        {{.body = changed}, "FileMd5Error", 60},
    };
    Start();
    for (const auto& [reply, error, timeout] : cases) {
        server.Reply(Target("art"), reply);
        EXPECT_THAT(Download(1, 0, timeout), HasSubstr(error));
        Start();
        EXPECT_TRUE(IsMissing("art")) << error;
    }

    server.Reply(Target("art"), {.body = good});
    WriteFile(CacheRoot() / "BundleFiles", "a file where the folder should be");
    EXPECT_THAT(Download(1), HasSubstr(" failed to write file !"));
    EXPECT_TRUE(IsMissing("art"));
    fs::remove(CacheRoot() / "BundleFiles");
    EXPECT_EQ(Download(1), "");
    TakeErrors();
}

TEST_F(Downloads, AFullDiskFailsTheDownload)
{
    Start();
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{10'000, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string error = Download(1);
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_THAT(error, HasSubstr("cannot write"));
    EXPECT_TRUE(IsMissing("art"));
    EXPECT_EQ(Download(1), "");
    TakeErrors();
}

TEST_F(Downloads, ASynchronousWaitEndsOnAStalledServer)
{
    Start();
    server.Reply(Target("art"), {.body = Served("art"), .stallAfter = 100});
    const Ref<DownloaderOperation> downloader = package->CreateResourceDownloaderByLevel(1, 1, 0, 1);
    downloader->WaitForAsyncComplete();
    EXPECT_EQ(downloader->Error(), "Failed to download file : art.assetbundle");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Request timeout")));
}

TEST_F(Downloads, CancellingStopsTheTransferAndCallsNobody)
{
    Start();
    server.Reply(Target("art"), {.body = Served("art"), .stallAfter = 100});
    const Ref<DownloaderOperation> downloader = package->CreateResourceDownloaderByLevel(1, 1, 0);
    downloader->DownloadFinishCallback = [](const DownloaderFinishData&) { FAIL(); };
    downloader->DownloadUpdateCallback = [&](const DownloadUpdateData&) { downloader->CancelDownload(); };
    downloader->BeginDownload();
    EXPECT_EQ(Finish(downloader), "User cancel.");
    EXPECT_FALSE(FrameLoop::IsWaitingForOutside());
    EXPECT_TRUE(IsMissing("art"));
}

} // namespace
} // namespace vandrel::test
