/*
 * Runs a download in small steps, one round for each update: collect finished files, report
 * progress, start at most one more, and see whether all is over. Bundles move from the waiting
 * list to the running one, and from there either into the finished totals or into the failed list.
 * The first failure stops further starts, but the files in flight still run to their end before
 * the operation fails.
 */
#include "content/package/DownloaderOperation.h"

#include "content/package/operations/OperationSystem.h"

namespace vandrel {
namespace {

// The constructor clamps to this: a request for 100 becomes 64, and one for 0 becomes 1.
constexpr int kMostInFlight = 64;

// What a callback throws is logged, and the download goes on.
template <class Data>
void Notify(const Delegate<void(const Data&)>& callback, const std::type_identity_t<Data>& data)
{
    if (callback)
        Guarded([&] { callback(data); });
}

} // namespace

DownloaderOperation::DownloaderOperation(std::string packageName, std::optional<std::vector<BundleInfo>> downloadList,
                                         int downloadingMaxNumber, int failedTryAgain, int timeout)
    : _packageName(std::move(packageName)), _downloadingMaxNumber(std::clamp(downloadingMaxNumber, 1, kMostInFlight)),
      _failedTryAgain(failedTryAgain), _timeout(timeout), _bundleInfoList(std::move(downloadList))
{
    // A missing list is kept as such, and the first update fails on it. An empty list is
    // different: it succeeds in the first update.
    if (!_bundleInfoList)
        return;
    totalCount = static_cast<int>(_bundleInfoList->size());
    for (const BundleInfo& info : *_bundleInfoList)
        totalBytes += info.Bundle->FileSize;
}

void DownloaderOperation::BeginDownload()
{
    OperationSystem::StartOperation(_packageName, Ref(this));
}

void DownloaderOperation::SortDownloadListByLv()
{
    // The sort is stable, so files of equal level keep the order in which they started.
    std::ranges::stable_sort(_downloaders, {},
                             [](const FileDownload& download) { return download.info.Bundle->GetMinTagLv(); });
}

void DownloaderOperation::InternalUpdate()
{
    if (!_bundleInfoList) {
        Fail("Download list is null.");
        return Notify(DownloadFinishCallback, {_packageName, false});
    }
    // Any callback may cancel the download.
    for (const auto step : {&DownloaderOperation::CollectFinished, &DownloaderOperation::ReportProgress,
                            &DownloaderOperation::StartNext, &DownloaderOperation::Conclude}) {
        if (!IsDone())
            (this->*step)();
    }
}

void DownloaderOperation::CollectFinished()
{
    // The loop runs over a copy, because finished files are erased on the way and a callback may
    // sort the list or cancel, which clears it.
    for (const FileDownload& download : std::vector(_downloaders)) {
        if (IsDone() || !UpdateChild(*download.operation))
            continue;
        // The entry is found by its operation, since a callback may have changed its position.
        std::erase_if(_downloaders,
                      [&](const FileDownload& running) { return running.operation == download.operation; });
        if (!download.operation->Succeeded()) {
            _failedList.push_back(download);
            continue;
        }
        finishedBytes += download.info.Bundle->FileSize;
        ++finishedCount;
        Notify(DownloadFileFinishCallback, DataOf(download.info));
    }
}

void DownloaderOperation::ReportProgress()
{
    int64_t bytes = finishedBytes;
    for (const FileDownload& download : _downloaders)
        bytes += download.info.DownloadedBytes();
    // The count is compared as well: when a running file that already has its 100 bytes finishes,
    // they only move to the finished total and the sum stays the same.
    if (bytes == reportedBytes && finishedCount == reportedCount)
        return;

    reportedBytes = bytes;
    reportedCount = finishedCount;
    // 30 of 120 bytes give 0.25. A list of empty files has a total of 0 and counts as complete,
    // without a division.
    SetProgress(totalBytes > 0 ? static_cast<float>(bytes) / static_cast<float>(totalBytes) : 1);
    Notify(DownloadUpdateCallback, {_packageName, Progress(), totalCount, reportedCount, totalBytes, reportedBytes});
}

void DownloaderOperation::StartNext()
{
    // Files come off the end: of a, b and c, c starts first.
    if (_bundleInfoList->empty() || !_failedList.empty() || _isPause ||
        std::ssize(_downloaders) >= _downloadingMaxNumber)
        return;
    const BundleInfo info = std::move(_bundleInfoList->back());
    _bundleInfoList->pop_back();
    _downloaders.push_back({info, info.fileSystem->DownloadFileAsync(info.Bundle, {_failedTryAgain, _timeout})});
    // The new file gets its first step in this frame. Should it finish at once, the next update
    // collects it.
    UpdateChild(*_downloaders.back().operation);
    Notify(DownloadFileBeginCallback, DataOf(info));
}

void DownloaderOperation::Conclude()
{
    // Waits for the running files even after a failure. Without one the waiting list must be empty
    // too, so a paused download with files left does not end.
    if (!_downloaders.empty() || (_failedList.empty() && !_bundleInfoList->empty()))
        return;
    if (_failedList.empty()) {
        Succeed();
    } else {
        // Only the first failure is reported. The failed list is not cleared when the operation
        // ends, so this reference stays valid after Fail.
        const FileDownload& first = _failedList.front();
        Fail("Failed to download file : " + first.info.Bundle->BundleName);
        Notify(DownloadErrorCallback, {_packageName, first.info.Bundle->BundleName, first.operation->Error()});
    }
    Notify(DownloadFinishCallback, {_packageName, Succeeded()});
}

DownloadFileData DownloaderOperation::DataOf(const BundleInfo& info) const
{
    return {_packageName, info.Bundle->BundleName, info.Bundle->FileSize};
}

} // namespace vandrel
