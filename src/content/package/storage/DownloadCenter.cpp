#include "content/package/storage/DownloadCenter.h"

#include "content/package/operations/CaskelLogger.h"
#include "content/package/operations/Waits.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/Url.h"

namespace vandrel {
namespace {

constexpr double kRetryDelay = 1;

} // namespace

Ref<Operation<>> DownloadCenter::DownloadFileAsync(BundlePtr bundle, DownloadFileOptions options)
{
    if (isAborted)
        throw Error("User abort !");
    if (cache.Has(bundle->FileHash))
        co_return;

    std::shared_ptr<FileDownload> download = Find(bundle->FileHash);
    if (!download) {
        std::erase_if(downloads, [](const auto& entry) { return entry.second.expired(); });
        download = std::make_shared<FileDownload>();
        download->operation = Download(*download, bundle, options);
        downloads[bundle->FileHash] = download;
    }
    co_await download->operation;
}

int64_t DownloadCenter::ReceivedBytes(const std::string& bundleGUID) const
{
    const std::shared_ptr<FileDownload> download = Find(bundleGUID);
    return download && download->transfer ? static_cast<int64_t>(download->transfer->ReceivedBytes()) : 0;
}

void DownloadCenter::Abort()
{
    isAborted = true;
    for (const auto& [bundleGUID, entry] : std::exchange(downloads, {})) {
        if (const std::shared_ptr<FileDownload> download = entry.lock())
            download->operation->AbortOperation();
    }
}

std::shared_ptr<DownloadCenter::FileDownload> DownloadCenter::Find(const std::string& bundleGUID) const
{
    const auto found = downloads.find(bundleGUID);
    std::shared_ptr<FileDownload> download = found == downloads.end() ? nullptr : found->second.lock();
    return download && !download->operation->IsDone() ? download : nullptr;
}

bool DownloadCenter::TakeTurn()
{
    if (std::exchange(countedFrame, Time::FrameCount()) != Time::FrameCount())
        startedInFrame = 0;
    const auto running = std::ranges::count_if(downloads, [this](const auto& entry) {
        const std::shared_ptr<FileDownload> download = Find(entry.first);
        return download && download->transfer;
    });
    if (running >= maxConcurrency || startedInFrame >= maxRequestPerFrame)
        return false;
    ++startedInFrame;
    return true;
}

Ref<Operation<>> DownloadCenter::Download(FileDownload& download, BundlePtr bundle, DownloadFileOptions options)
{
    const auto turn = Until([this] { return TakeTurn(); });
    co_await turn;

    for (int retries = 0;; ++retries) {
        const std::string& url = retries % 2 == 0 ? options.MainURL : options.FallbackURL;
        if (retries > 0)
            CaskelLogger::Warning("Try again download : " + url);
        download.transfer = Request(*bundle, url);
        const bool stalled = co_await MakeRef<TransferOperation>(download.transfer, options.Timeout);
        if (stalled)
            CaskelLogger::Warning("Download request timeout : " + url);

        const Transfer::Outcome& outcome = download.transfer->Result();
        if (outcome.result == WebResult::Success || outcome.exceededLimit)
            co_return Keep(*bundle, *download.transfer);

        const std::string report = fmt::format("download error:{}  URL:{}", outcome.error, url);
        if (retries >= options.FailedTryAgain || LocalFileOf(url)) {
            CaskelLogger::Error(report);
            throw Error(outcome.error);
        }
        co_await Delay(kRetryDelay);
        CaskelLogger::Warning(report);
    }
}

std::shared_ptr<Transfer> DownloadCenter::Request(const PackageBundle& bundle, const std::string& url) const
{
    const fs::path file = tempFolder / bundle.FileHash;
    std::error_code ignored;
    fs::remove(file, ignored);
    return StartTransfer({.url = url, .file = file, .sizeLimit = bundle.FileSize});
}

EFileVerifyResult DownloadCenter::Verify(const PackageBundle& bundle, const Transfer& transfer) const
{
    if (transfer.Result().exceededLimit)
        return EFileVerifyResult::FileOverflow;
    const EFileVerifyResult result =
        BundleCache::Verify({.dataFile = transfer.Plan().file, .size = bundle.FileSize}, EFileVerifyLevel::Middle);
    // The transfer has hashed the bytes as they arrived.
    if (result == EFileVerifyResult::Succeed && checksMd5 &&
        !EqualsIgnoreCase(transfer.Result().fileMd5, bundle.FileHash))
        return EFileVerifyResult::FileMd5Error;
    return result;
}

void DownloadCenter::Keep(const PackageBundle& bundle, const Transfer& transfer)
{
    const fs::path& file = transfer.Plan().file;
    if (const EFileVerifyResult result = Verify(bundle, transfer); result != EFileVerifyResult::Succeed)
        throw Error("Failed to verify file : {0} ! ErrorCode : {1}", file.string(), NameOf(result));
    if (!cache.Store(bundle, file))
        throw Error("{} failed to write file !", bundle.FileName);
}

} // namespace vandrel
