// Brings bundle files into a cache. A download is shared by all who ask for it, and lives while any of them waits.
#pragma once

#include "content/package/storage/BundleCache.h"

namespace vandrel {

class DownloadCenter {
public:
    fs::path tempFolder;
    bool checksMd5 = true;
    int maxConcurrency = INT_MAX;
    int maxRequestPerFrame = INT_MAX;

    explicit DownloadCenter(BundleCache& cache) : cache(cache) {}

    // The options name both addresses.
    Ref<Operation<>> DownloadFileAsync(BundlePtr bundle, DownloadFileOptions options);
    int64_t ReceivedBytes(const std::string& bundleGUID) const;

    // Fails the downloads under way, and all later ones.
    void Abort();

private:
    struct FileDownload {
        Ref<Operation<>> operation;
        std::shared_ptr<Transfer> transfer; // of the current attempt
    };

    std::shared_ptr<FileDownload> Find(const std::string& bundleGUID) const;
    bool TakeTurn();
    Ref<Operation<>> Download(FileDownload& download, BundlePtr bundle, DownloadFileOptions options);
    std::shared_ptr<Transfer> Request(const PackageBundle& bundle, const std::string& url) const;
    EFileVerifyResult Verify(const PackageBundle& bundle, const Transfer& transfer) const;
    void Keep(const PackageBundle& bundle, const Transfer& transfer);

    BundleCache& cache;
    std::map<std::string, std::weak_ptr<FileDownload>> downloads;
    bool isAborted = false;
    int countedFrame = -1;
    int startedInFrame = 0;
};

} // namespace vandrel
