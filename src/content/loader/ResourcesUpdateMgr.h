// Brings downloadable content up to date: at login behind the loading screen, later in the background for the scripts.
// The two kinds of download share their figures.
#pragma once

#include "content/package/DownloaderOperation.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class ResourcesUpdateMgr {
public:
    static void Describe(TypeBuilder<ResourcesUpdateMgr>& type);

    // Fetches the levels that the configuration names, or everything once the player has had it all. A failure ends in
    // a notice that offers to try again.
    static void StartLoginUpdate(std::function<void()> finishCall);

    // `finishCall` learns whether it succeeded; with `untilAllFinishCall` a failure starts the download again.
    static void StartDelayUpdate(int targetLv, int downloadingNum, bool untilAllFinishCall, ScriptFunction finishCall);
    static void CancelDelayDownload();
    static bool isDelayDownloading() { return static_cast<bool>(delayDownloadOp); }

    static void MarkAllUpdateFinish(bool bMark);
    static bool HasAllUpdateFinish();

    static inline int totalDownloadCount = 0;
    static inline int64_t totalDownloadBytes = 0;
    static inline float curDownProgress = 0;
    static inline int curDownloadCount = 0;
    static inline int64_t curDownloadBytes = 0;
    static inline float avgDownloadSpeed = 0; // kilobytes a second

    static inline int downloadingMaxNum = 10;
    static inline int failedTryAgain = 10;
    static inline int timeOut = 60; // seconds without a new byte

private:
    static Ref<DownloaderOperation> CreateDownloader(int level, int downloadingNum);
    static void Begin(DownloaderOperation& downloader);
    static void StoreProgress(const DownloadUpdateData& data);

    static void LogFileTimes(DownloaderOperation& downloader);
    static void OnLoginProgress(const DownloadUpdateData& data);
    static void OnLoginFinished(bool succeeded, const std::function<void()>& finishCall);
    static void ShowLoginProgress();
    static void ReportFigures();

    static inline Ref<DownloaderOperation> delayDownloadOp;
    static inline double startTime = 0;
};

} // namespace vandrel
