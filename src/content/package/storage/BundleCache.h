// The bundle files in one cache folder, and the records that say which of them are good. A bundle counts as cached only
// when both of its files are there, and its record is written last, so the process may die at any moment.
#pragma once

#include "content/package/storage/FileSystemParameters.h"
#include "content/package/storage/IFileSystem.h"

#include <unordered_map>

namespace vandrel {

enum class EFileVerifyResult {
    Exception = -7,
    CacheNotFound,
    InfoFileNotExisted,
    DataFileNotExisted,
    FileNotComplete,
    FileOverflow,
    FileMd5Error,
    None,
    Succeed,
};

const char* NameOf(EFileVerifyResult result);

class BundleCache {
public:
    struct Record {
        fs::path dataFile;
        std::string md5;
        int64_t size = 0;
    };

    fs::path root;
    EFileVerifyLevel verifyLevel = EFileVerifyLevel::Middle;
    bool appendFileExtension = false;

    // Safe on any thread.
    static EFileVerifyResult Verify(const Record& record, EFileVerifyLevel level);

    // Records what earlier runs have left and passes verification; deletes the rest.
    Ref<Operation<>> Scan();

    int Count() const { return static_cast<int>(records.size()); }
    bool Has(const std::string& bundleGUID) const { return records.contains(bundleGUID); }
    fs::path DataFileOf(const PackageBundle& bundle) const;

    // Moves a verified file in. False, with a log line, when that fails.
    bool Store(const PackageBundle& bundle, const fs::path& file);

    // Checks a bundle's MD5. True when it differed and the bundle has been deleted.
    bool DeleteIfCorrupt(const std::string& bundleGUID);
    void DeleteIf(const std::function<bool(const std::string& bundleGUID)>& isDoomed);

private:
    fs::path FolderOf(const std::string& bundleGUID) const;
    std::vector<fs::path> UnrecordedFolders() const;
    void Add(const std::string& bundleGUID, Record record);
    void Delete(const std::string& bundleGUID);

    std::unordered_map<std::string, Record> records;
};

} // namespace vandrel
