/*
 * Keeps downloaded bundles on disk, one folder per file hash, and a record in memory for each one
 * known to be there. Scan finds folders without a record, has worker threads verify them, then
 * records the good ones and removes the others. Store moves a new file into its folder and records
 * it at once, without verifying it. The info file written by Store is what Examine reads back, so
 * both must agree on its layout.
 */
#include "content/package/storage/BundleCache.h"

#include "content/package/format/PackageFiles.h"
#include "content/package/operations/CaskelLogger.h"
#include "content/package/operations/Waits.h"
#include "engine/base/Bytes.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Digest.h"

#include <thread>

namespace vandrel {
namespace {

using enum EFileVerifyResult;

constexpr const char* kDataFileName = "__data";
constexpr const char* kInfoFileName = "__info";
constexpr size_t kMaxInfoSize = 1024;

struct Finding {
    fs::path folder;
    BundleCache::Record record;
    EFileVerifyResult result = None;
};

using Findings = std::vector<Finding>;

// Nothing for a folder that cannot be listed.
std::vector<fs::path> EntriesOf(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code error;
    // An error while listing ends the loop and keeps the entries found so far.
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        entries.push_back(entry->path());
    return entries;
}

fs::path FindDataFile(const fs::path& folder)
{
    // Takes a file such as `__data.bundle`, whatever its extension. The plain name below is
    // returned even if no such file exists; Verify then reports DataFileNotExisted.
    for (const fs::path& file : EntriesOf(folder)) {
        if (file.filename().string().starts_with(kDataFileName) && file.has_extension())
            return file;
    }
    return folder / kDataFileName;
}

EFileVerifyResult Examine(const fs::path& folder, EFileVerifyLevel level, BundleCache::Record& record)
try {
    record.dataFile = FindDataFile(folder);
    const fs::path infoFile = folder / kInfoFileName;
    if (!IsFile(infoFile))
        return InfoFileNotExisted;
    // Tested before ReadFile, so an info file of more than 1024 bytes is not loaded.
    if (fs::file_size(infoFile) > kMaxInfoSize)
        return Exception;

    const std::string info = ReadFile(infoFile);
    ByteReader reader(info);
    record.md5 = reader.Text();
    record.size = reader.Read<int64_t>();
    // The folder is named after the hash, so a differing hash in the info file is rejected before
    // the data file is looked at.
    return record.md5 == folder.filename() ? BundleCache::Verify(record, level) : FileMd5Error;
} catch (const std::exception&) {
    return Exception;
}

// Each worker takes every n-th folder.
std::vector<Ref<Operation<Findings>>> StartExamining(const std::vector<fs::path>& folders, EFileVerifyLevel level)
try {
    // hardware_concurrency may return 0, hence the minimum of one. Ten folders on four threads
    // give shares of 3, 3, 2 and 2; no folders give no shares, and the loop with the modulo does
    // not run.
    std::vector<Findings> shares(std::min<size_t>(folders.size(), std::max(std::thread::hardware_concurrency(), 1u)));
    for (size_t i = 0; i < folders.size(); ++i)
        shares[i % shares.size()].push_back({folders[i]});

    std::vector<Ref<Operation<Findings>>> workers;
    for (Findings& share : shares) {
        // Each thread starts as its operation is made, so the shares are examined side by side
        // although Scan awaits them one after another.
        workers.push_back(MakeRef<WorkerOperation<Findings>>([share = std::move(share), level]() mutable {
            for (Finding& finding : share)
                finding.result = Examine(finding.folder, level, finding.record);
            return std::move(share);
        }));
    }
    return workers;
} catch (const std::system_error&) {
    throw Error("The thread pool is failed queued.");
}

void RemoveFolder(const fs::path& folder)
{
    // A folder that does not exist is no error for remove_all, so nothing is logged for it.
    if (std::error_code error; fs::remove_all(folder, error), error)
        CaskelLogger::Error(fmt::format("Failed to delete cache folder {} : {}", folder.string(), error.message()));
}

} // namespace

const char* NameOf(EFileVerifyResult result)
{
    constexpr const char* kNames[] = {"Exception",       "CacheNotFound", "InfoFileNotExisted", "DataFileNotExisted",
                                      "FileNotComplete", "FileOverflow",  "FileMd5Error",       "None",
                                      "Succeed"};
    // Indexed by the distance from Exception, so the names must follow the enum's order without
    // gaps; a new result needs its name at the same place.
    return kNames[static_cast<int>(result) - static_cast<int>(Exception)];
}

// The checks run from cheap to costly, and the level decides where they stop: Low asks only that
// the file exists, the levels above it compare the size, and High also hashes the whole content.
EFileVerifyResult BundleCache::Verify(const Record& record, EFileVerifyLevel level)
try {
    if (!IsFile(record.dataFile))
        return DataFileNotExisted;
    if (level == EFileVerifyLevel::Low)
        return Succeed;
    if (const auto size = static_cast<int64_t>(fs::file_size(record.dataFile)); size != record.size)
        return size < record.size ? FileNotComplete : FileOverflow;
    if (level == EFileVerifyLevel::High && !EqualsIgnoreCase(Md5HexOfFile(record.dataFile), record.md5))
        return FileMd5Error;
    return Succeed;
} catch (const std::exception&) {
    return Exception;
}

// The coroutine keeps a bare `this`, so the cache must outlive the operation. Folders are listed
// at its first step, and those with a record are skipped, so a repeated scan examines only what is
// new.
Ref<Operation<>> BundleCache::Scan()
{
    const auto workers = StartExamining(UnrecordedFolders(), verifyLevel);
    for (const auto& worker : workers) {
        // Records are added here, in the operation's own update, and not on the workers, so the
        // threads share no access to them.
        const Findings findings = co_await worker;
        for (const auto& [folder, record, result] : findings) {
            if (result == Succeed) {
                Add(folder.filename(), record);
                continue;
            }
            CaskelLogger::Warning(
                fmt::format("Failed to verify file {0} and delete files : {1}", NameOf(result), folder.string()));
            RemoveFolder(folder);
        }
    }
}

std::vector<fs::path> BundleCache::UnrecordedFolders() const
{
    std::vector<fs::path> folders;
    // The two levels mirror FolderOf: a prefix folder, then one named by the hash.
    for (const fs::path& group : EntriesOf(root)) {
        for (const fs::path& folder : EntriesOf(group)) {
            if (IsFolder(folder) && !Has(folder.filename()))
                folders.push_back(folder);
        }
    }
    return folders;
}

fs::path BundleCache::FolderOf(const std::string& bundleGUID) const
{
    return root / CachePrefixOf(bundleGUID) / bundleGUID;
}

fs::path BundleCache::DataFileOf(const PackageBundle& bundle) const
{
    // The recorded path comes first, because a file found by a scan may have another extension
    // than the current setting would give it.
    if (const auto found = records.find(bundle.FileHash); found != records.end())
        return found->second.dataFile;
    return FolderOf(bundle.FileHash) / (kDataFileName + (appendFileExtension ? bundle.FileExtension : ""));
}

bool BundleCache::Store(const PackageBundle& bundle, const fs::path& file)
try {
    const fs::path folder = FolderOf(bundle.FileHash);
    const Record record{DataFileOf(bundle), bundle.FileHash, bundle.FileSize};
    // The old folder goes first, so no stale data or info file remains beside the new one. The
    // info file is written last: if the work breaks off before it, the next scan finds
    // InfoFileNotExisted and removes the folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Moves the caller's file rather than copying it, and fails if it lies on another file system.
    fs::rename(file, record.dataFile);

    // Not WriteFile, whose wait for the disk would hold up the frame: a torn record fails verification anyway.
    ByteWriter info;
    // The hash and then the size, in the order in which Examine reads them.
    info.Text(record.md5);
    info.Write<int64_t>(record.size);
    AppendFile(folder / kInfoFileName, info.Written());
    Add(bundle.FileHash, record);
    return true;
} catch (const std::exception& failure) {
    CaskelLogger::Error(fmt::format("Failed to write cache file ! {}", failure.what()));
    return false;
}

void BundleCache::Add(const std::string& bundleGUID, Record record)
{
    // An existing record stays as it is, since emplace does not replace it.
    if (!records.emplace(bundleGUID, std::move(record)).second)
        CaskelLogger::Error("DefaultCacheFileSystem has element : " + bundleGUID);
}

bool BundleCache::DeleteIfCorrupt(const std::string& bundleGUID)
{
    const auto found = records.find(bundleGUID);
    // Checks at High whatever level the cache scans with. A bundle without a record counts as
    // corrupt too: its folder is removed and the result is true.
    if (found != records.end() && Verify(found->second, EFileVerifyLevel::High) == Succeed)
        return false;
    Delete(bundleGUID);
    return true;
}

void BundleCache::DeleteIf(const std::function<bool(const std::string&)>& isDoomed)
{
    for (auto next = records.begin(); next != records.end();) {
        // The iterator moves on before Delete erases the entry it stood on. The key is copied
        // because Delete still needs it after the erase has destroyed the original.
        if (const std::string bundleGUID = (next++)->first; isDoomed(bundleGUID))
            Delete(bundleGUID);
    }
}

void BundleCache::Delete(const std::string& bundleGUID)
{
    // The record goes even if the folder cannot be removed; a later scan then examines that folder
    // again.
    records.erase(bundleGUID);
    RemoveFolder(FolderOf(bundleGUID));
}

} // namespace vandrel
