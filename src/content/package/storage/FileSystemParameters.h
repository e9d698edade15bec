// How to create one of a package's file systems.
#pragma once

#include "content/package/storage/Services.h"

#include <any>
#include <map>

namespace vandrel {

enum class EFileVerifyLevel { Low = 1, Middle = 2, High = 3 }; // the file exists, has its size, has its MD5
enum class EOverwriteInstallClearMode { None, ClearAllCacheFiles, ClearAllBundleFiles, ClearAllManifestFiles };

class IFileSystem;

struct FileSystemParameters {
    std::string FileSystemClass;
    std::string PackageRoot; // empty for the default
    std::map<std::string, std::any> CreateParameters;

    static FileSystemParameters
    CreateDefaultBuildinFileSystemParameters(std::shared_ptr<IDecryptionServices> decryptionServices = nullptr,
                                             std::string packageRoot = "");
    static FileSystemParameters
    CreateDefaultCacheFileSystemParameters(std::shared_ptr<IRemoteServices> remoteServices,
                                           std::shared_ptr<IDecryptionServices> decryptionServices = nullptr,
                                           std::string packageRoot = "");

    // Null for an unknown class or a value of the wrong type.
    std::shared_ptr<IFileSystem> CreateFileSystem(const std::string& packageName) const;
};

} // namespace vandrel
