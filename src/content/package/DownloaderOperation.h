// Downloads a list of bundles, from its end, with a fixed number in flight. Set the callbacks, then BeginDownload.
#pragma once

#include "content/package/storage/IFileSystem.h"

namespace vandrel {

struct DownloaderFinishData {
    std::string PackageName;
    bool Succeed = false;
};

struct DownloadUpdateData {
    std::string PackageName;
    float Progress = 0;
    int TotalDownloadCount = 0;
    int CurrentDownloadCount = 0;
    int64_t TotalDownloadBytes = 0;
    int64_t CurrentDownloadBytes = 0;
};

struct DownloadErrorData {
    std::string PackageName;
    std::string FileName;
    std::string ErrorInfo;
};

struct DownloadFileData {
    std::string PackageName;
    std::string FileName;
    int64_t FileSize = 0;
};

class DownloaderOperation final : public AsyncOperationBase {
public:
    Delegate<void(const DownloaderFinishData&)> DownloadFinishCallback;
    Delegate<void(const DownloadUpdateData&)> DownloadUpdateCallback;
    Delegate<void(const DownloadErrorData&)> DownloadErrorCallback;
    Delegate<void(const DownloadFileData&)> DownloadFileBeginCallback;
    Delegate<void(const DownloadFileData&)> DownloadFileFinishCallback;

    // Without a list it fails when it is started.
    DownloaderOperation(std::string packageName, std::optional<std::vector<BundleInfo>> downloadList,
                        int downloadingMaxNumber, int failedTryAgain, int timeout);

    int TotalDownloadCount() const { return totalCount; }
    int64_t TotalDownloadBytes() const { return totalBytes; }

    // As last reported.
    int CurrentDownloadCount() const { return reportedCount; }
    int64_t CurrentDownloadBytes() const { return reportedBytes; }

    void BeginDownload();

    // A pause lets the running downloads finish and starts no more.
    void PauseDownload() { _isPause = true; }
    void ResumeDownload() { _isPause = false; }

    // No callback follows.
    void CancelDownload() { AbortOperation("User cancel."); }

    // Sorts the running downloads only.
    void SortDownloadListByLv();

private:
    struct FileDownload {
        BundleInfo info;
        Ref<Operation<>> operation;
    };

    void InternalUpdate() override;
    void InternalStart() override {} // the first file begins with the first update: one new file a frame
    void InternalEnd() override { _downloaders.clear(); }

    void CollectFinished();
    void ReportProgress();
    void StartNext();
    void Conclude();
    DownloadFileData DataOf(const BundleInfo& info) const;

    std::string _packageName;
    int _downloadingMaxNumber;
    int _failedTryAgain;
    int _timeout;
    std::optional<std::vector<BundleInfo>> _bundleInfoList;
    std::vector<FileDownload> _downloaders;
    std::vector<FileDownload> _failedList;
    bool _isPause = false;

    int totalCount = 0;
    int finishedCount = 0;
    int reportedCount = 0;
    int64_t totalBytes = 0;
    int64_t finishedBytes = 0;
    int64_t reportedBytes = 0;
};

} // namespace vandrel
