#include "content/package/storage/FileSystemParameters.h"

#include "content/package/operations/CaskelLogger.h"
#include "content/package/storage/DefaultBuildinFileSystem.h"

namespace vandrel {

FileSystemParameters
FileSystemParameters::CreateDefaultBuildinFileSystemParameters(std::shared_ptr<IDecryptionServices> decryptionServices,
                                                               std::string packageRoot)
{
    return {
        DefaultBuildinFileSystem::kClassName, std::move(packageRoot), {{"DECRYPTION_SERVICES", decryptionServices}}};
}

FileSystemParameters
FileSystemParameters::CreateDefaultCacheFileSystemParameters(std::shared_ptr<IRemoteServices> remoteServices,
                                                             std::shared_ptr<IDecryptionServices> decryptionServices,
                                                             std::string packageRoot)
{
    return {DefaultCacheFileSystem::kClassName,
            std::move(packageRoot),
            {{"REMOTE_SERVICES", remoteServices}, {"DECRYPTION_SERVICES", decryptionServices}}};
}

std::shared_ptr<IFileSystem> FileSystemParameters::CreateFileSystem(const std::string& packageName) const
{
    std::shared_ptr<IFileSystem> fileSystem;
    if (FileSystemClass == DefaultBuildinFileSystem::kClassName)
        fileSystem = std::make_shared<DefaultBuildinFileSystem>();
    else if (FileSystemClass == DefaultCacheFileSystem::kClassName)
        fileSystem = std::make_shared<DefaultCacheFileSystem>();
    else
        return nullptr;

    for (const auto& [name, value] : CreateParameters) {
        try {
            fileSystem->SetParameter(name, value);
        } catch (const std::bad_any_cast&) {
            CaskelLogger::Error("Invalid parameter type : " + name);
            return nullptr;
        }
    }
    fileSystem->OnCreate(packageName, PackageRoot);
    return fileSystem;
}

} // namespace vandrel
