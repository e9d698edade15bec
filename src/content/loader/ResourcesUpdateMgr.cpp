/*
 * Runs two kinds of download over one set of static figures. Both create a downloader with
 * CreateDownloader, return early when it has nothing to fetch, hang their callbacks on it and
 * start it with Begin. From then on StoreProgress refreshes the figures. The login download also
 * drives the loading screen and reports to the publisher, while the delayed one only keeps the
 * figures and tells a script function how it ended. delayDownloadOp is set just while a delayed
 * download runs and keeps a second one from starting.
 */
#include "content/loader/ResourcesUpdateMgr.h"

#include "content/loader/PackageSetUp.h"
#include "content/package/Caskels.h"
#include "core/loading/MainProcess.h"
#include "core/localisation/LangUtilText.h"
#include "core/sdk/SDKManager.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Only the presence of this key counts; the value stored under it is not read here.
constexpr const char* MarkAllUpdateKey = "_Caskel_AllUpdate_Finish_Flag_";
constexpr int kSmallDeviceMegabytes = 2048;
constexpr int kDownloadsOnSmallDevice = 5;
constexpr double kKilobyte = 1024;
constexpr double kMegabyte = 1024 * 1024;
// In seconds.
constexpr double kShortestSpan = 0.1;
constexpr float kFullestBar = 0.999f; // only the scripts may fill it, which closes the screen

// A share of the login download, from 0 to 1, and the event to report when progress reaches it.
struct Milestone {
    float progress;
    const char* event;
};

// In the order in which the publisher expects them.
constexpr Milestone kMilestones[] = {{0.5f, "Gengxin_50%"}, {0.05f, "Gengxin_5%"}, {0.75f, "Gengxin_75%"}};

// Divides the real size by the configured DownloadMultiple. A missing or unreadable setting counts
// as 1, and zero or less is raised to 1. With a multiple of 2, 3145728 bytes are shown as "1.50M".
std::string ShownMegabytes(int64_t bytes)
{
    const int multiple = ParseNumber<int>(GameSetting::GetInitData("DownloadMultiple").value_or("")).value_or(1);
    return fmt::format("{:.2f}M", static_cast<double>(bytes) / kMegabyte / std::max(multiple, 1));
}

} // namespace

// Scripts get the delayed download and the finish flag, but not StartLoginUpdate.
void ResourcesUpdateMgr::Describe(TypeBuilder<ResourcesUpdateMgr>& type)
{
    type.ForScripts()
        .Field("totalDownloadCount", &totalDownloadCount)
        .Field("totalDownloadBytes", &totalDownloadBytes)
        .Field("curDownProgress", &curDownProgress)
        .Field("curDownloadCount", &curDownloadCount)
        .Field("curDownloadBytes", &curDownloadBytes)
        .Field("avgDownloadSpeed", &avgDownloadSpeed)
        .Field("downloadingMaxNum", &downloadingMaxNum)
        .Field("failedTryAgain", &failedTryAgain)
        .Field("timeOut", &timeOut)
        .StaticProperty("isDelayDownloading", &isDelayDownloading)
        .Function("StartDelayUpdate", &StartDelayUpdate, nullptr)
        .Function("CancelDelayDownload", &CancelDelayDownload)
        .Function("MarkAllUpdateFinish", &MarkAllUpdateFinish)
        .Function("HasAllUpdateFinish", &HasAllUpdateFinish);
}

// finishCall runs at once when updating is switched off or nothing is missing, otherwise only
// after a download that succeeded. The retry button comes back here, so a second attempt works out
// afresh what is still needed.
void ResourcesUpdateMgr::StartLoginUpdate(std::function<void()> finishCall)
{
    if (PackageSetUp::IsNotUpdateRes())
        return finishCall();
    // Sent before the check for missing files, so they go out even when there is nothing to
    // download.
    for (const char* const event : {"start_update_res", "load_local_ver", "load_server_ver"})
        SDKManager::Instance()->GameInvokeInitReport(event);

    // A small device gets 5 for this download only; downloadingMaxNum itself stays as it is for
    // the delayed one.
    const bool isSmallDevice = SystemInfo::MemoryMegabytes() <= kSmallDeviceMegabytes;
    const Ref<DownloaderOperation> downloader =
        CreateDownloader(HasAllUpdateFinish() ? INT_MAX : GameSetting::packageDownLv,
                         isSmallDevice ? kDownloadsOnSmallDevice : downloadingMaxNum);
    // CreateDownloader has just overwritten the shared total, so this is the count of the new
    // downloader.
    if (totalDownloadCount == 0)
        return finishCall();

    LogFileTimes(*downloader);
    downloader->DownloadUpdateCallback = &OnLoginProgress;
    downloader->DownloadErrorCallback = [](const DownloadErrorData& data) {
        Log::Error("==下载失败=={}", data.FileName);
    };
    // Copies finishCall, because the download ends long after this function has returned.
    downloader->DownloadFinishCallback = [finishCall](const DownloaderFinishData& data) {
        OnLoginFinished(data.Succeed, finishCall);
    };
    SDKManager::Instance()->GameInvokeQuenrixReport("startUpdateCdn");
    ReportFigures();
    SDKManager::Instance()->GameInvokeRussianReport("kaishigengxin");
    Begin(*downloader);
}

// While updating is switched off or another delayed download runs, the call is dropped and
// finishCall hears nothing. With nothing to fetch it hears success at once.
void ResourcesUpdateMgr::StartDelayUpdate(int targetLv, int downloadingNum, bool untilAllFinishCall,
                                          ScriptFunction finishCall)
{
    if (PackageSetUp::IsNotUpdateRes() || isDelayDownloading())
        return;
    // The number is kept for later downloads too, including a login download on a larger device.
    // Zero or less means the current number.
    if (downloadingNum >= 1)
        downloadingMaxNum = downloadingNum;
    const Ref<DownloaderOperation> downloader = CreateDownloader(targetLv, downloadingMaxNum);
    if (totalDownloadCount == 0) {
        finishCall(true);
        return;
    }

    downloader->DownloadUpdateCallback = &StoreProgress;
    downloader->DownloadFinishCallback = [=](const DownloaderFinishData& data) {
        // Cleared before anything else: StartDelayUpdate refuses to run while this is set, so
        // neither the restart below nor a new start from within finishCall would work otherwise.
        delayDownloadOp = nullptr;
        // In this mode a failure does not reach finishCall; the restart creates a new downloader
        // for the same level.
        if (!data.Succeed && untilAllFinishCall) {
            Log::Info("==后台下载部分资源失败，正重新启动下载==");
            return StartDelayUpdate(targetLv, downloadingMaxNum, true, finishCall);
        }
        if (data.Succeed)
            Log::Info("==后台下载完成==");
        finishCall(data.Succeed);
    };
    // Stored before Begin. If the download ended while still inside Begin, storing it afterwards
    // would leave a finished one here and block later starts.
    delayDownloadOp = downloader;
    Begin(*downloader);
}

void ResourcesUpdateMgr::CancelDelayDownload()
{
    // Empties the field before cancelling, so a callback raised by the cancellation already finds
    // no delayed download running.
    if (delayDownloadOp)
        std::exchange(delayDownloadOp, nullptr)->CancelDownload();
}

// Clearing a flag that was not set returns before Save, which spares a needless write.
void ResourcesUpdateMgr::MarkAllUpdateFinish(bool bMark)
{
    if (bMark)
        Prefs::SetInt(MarkAllUpdateKey, 1);
    else if (HasAllUpdateFinish())
        Prefs::DeleteKey(MarkAllUpdateKey);
    else
        return;
    Prefs::Save();
}

bool ResourcesUpdateMgr::HasAllUpdateFinish()
{
    return Prefs::HasKey(MarkAllUpdateKey);
}

// Besides creating the downloader, this replaces the shared totals and resets the progress
// figures, so callers can read totalDownloadCount straight afterwards.
Ref<DownloaderOperation> ResourcesUpdateMgr::CreateDownloader(int level, int downloadingNum)
{
    const Ref<DownloaderOperation> downloader =
        Caskels::GetPackage(GameSetting::CaskelResPackageName)
            ->CreateResourceDownloaderByLevel(level, downloadingNum, failedTryAgain, timeOut);
    totalDownloadCount = downloader->TotalDownloadCount();
    totalDownloadBytes = downloader->TotalDownloadBytes();
    // startTime still belongs to the previous run here, which does no harm, since zero bytes give
    // a speed of zero over any span.
    StoreProgress({});
    Log::Info("===Check Lv.{}  Res Update Result，need download file: {}， total size: {}===", level,
              totalDownloadCount, totalDownloadBytes);
    return downloader;
}

// The clock is set just before the start, so the average speed leaves out the time spent on
// sorting. Callbacks have to be in place before this call.
void ResourcesUpdateMgr::Begin(DownloaderOperation& downloader)
{
    downloader.SortDownloadListByLv();
    startTime = Time::Realtime();
    downloader.BeginDownload();
}

// The speed is the average since Begin, not the current rate: 5242880 bytes after 4 seconds are
// 5120 kilobytes, hence 1280.
void ResourcesUpdateMgr::StoreProgress(const DownloadUpdateData& data)
{
    curDownProgress = data.Progress;
    curDownloadCount = data.CurrentDownloadCount;
    curDownloadBytes = data.CurrentDownloadBytes;
    // The lower limit avoids a division by zero, or an absurd speed, in the first moments.
    const double seconds = std::max(Time::Realtime() - startTime, kShortestSpan);
    avgDownloadSpeed = static_cast<float>(static_cast<double>(curDownloadBytes) / kKilobyte / seconds);
}

void ResourcesUpdateMgr::LogFileTimes(DownloaderOperation& downloader)
{
    // Shared by both callbacks, so the map lives as long as either of them does.
    const auto loginDownTimeRecord = std::make_shared<std::map<std::string, double>>();
    downloader.DownloadFileBeginCallback = [=](const DownloadFileData& file) {
        (*loginDownTimeRecord)[file.FileName] = Time::Realtime();
    };
    downloader.DownloadFileFinishCallback = [=](const DownloadFileData& file) {
        const auto begun = loginDownTimeRecord->extract(file.FileName);
        const std::string elapsed = begun ? std::to_string(ToInt((Time::Realtime() - begun.mapped()) * 1000)) : "??";
        Log::Info("==下载文件成功，用时 {} ms  大小:{}  文件名:{}==", elapsed, file.FileSize, file.FileName);
    };
}

void ResourcesUpdateMgr::OnLoginProgress(const DownloadUpdateData& data)
{
    bool passedMilestone = false;
    for (const Milestone& milestone : kMilestones) {
        // Compares the figure of the previous update with the new one, so it has to run before
        // StoreProgress. A jump from 0.04 to 0.6 reports 50% and then 5%, in table order, and
        // leaves 75% for later.
        if (curDownProgress < milestone.progress && data.Progress >= milestone.progress) {
            SDKManager::Instance()->GameInvokeRussianReport(milestone.event);
            passedMilestone = true;
        }
    }
    StoreProgress(data);
    // Sent once however many milestones were passed, and after StoreProgress so that it carries
    // the new figures.
    if (passedMilestone)
        ReportFigures();
    ShowLoginProgress();
}

void ResourcesUpdateMgr::ShowLoginProgress()
{
    MainProcess::SetTips(false);
    MainProcess::SetText(
        fmt::format("正在更新资源 ({} / {} )", ShownMegabytes(curDownloadBytes), ShownMegabytes(totalDownloadBytes)));
    // The limit is written back to the shared figure. It lies above the highest milestone, so it
    // cannot cause one to be reported twice.
    curDownProgress = std::min(curDownProgress, kFullestBar);
    MainProcess::SetProgress(curDownProgress, 0);
}

// After a failure finishCall stays pending: it is handed on to the retry, or dropped when the
// player quits.
void ResourcesUpdateMgr::OnLoginFinished(bool succeeded, const std::function<void()>& finishCall)
{
    if (!succeeded) {
        MainProcess::ShowNotice2(
            LangUtilText::Get("资源下载失败，是否重试？"), LangUtilText::Get("重试"),
            [finishCall] { StartLoginUpdate(finishCall); }, LangUtilText::Get("退出"), [] { Application::Quit(); });
        return;
    }
    SDKManager::Instance()->GameInvokeInitReport("update_res_completed");
    SDKManager::Instance()->GameInvokeQuenrixReport("endUpdateCdn");
    SDKManager::Instance()->GameInvokeRussianReport("wanchenggengxin");
    ReportFigures();
    finishCall();
}

// The CDNUpdateData record, which only this publisher takes.
void ResourcesUpdateMgr::ReportFigures()
{
    if (GameSetting::LanguageSign != "Roro")
        return;
    // Doubled braces are literal ones in the format string. The figures are sent as quoted texts,
    // not as JSON numbers.
    SDKManager::Instance()->GameInvokeMethod(
        "quenrix_trackCdnDownload",
        fmt::format(
            R"({{"resourceName":"start.bundle","version":"1.0","totalSize":"{}","currentSize":"{}","speed":"{}"}})",
            totalDownloadBytes, curDownloadBytes, avgDownloadSpeed));
}

} // namespace vandrel
