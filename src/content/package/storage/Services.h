// The two services that the client plugs into the asset package: decryption, and addresses on the content server.
#pragma once

#include "engine/bundles/AssetBundle.h"

#include <memory>
#include <optional>

namespace vandrel {

class Transfer;

struct DecryptFileInfo {
    bool isBuildinFile = false;
    std::string BundleName;
    std::string FileLoadPath;
    uint32_t FileLoadCRC = 0;
};

struct DecryptResult {
    Ref<AssetBundle> bundle;
    std::shared_ptr<Transfer> CreateRequest;     // under way, reading the file into memory
    std::shared_ptr<std::istream> ManagedStream; // kept for as long as the bundle is open
};

class IDecryptionServices {
public:
    virtual ~IDecryptionServices() = default;

    virtual DecryptResult LoadAssetBundle(const DecryptFileInfo& fileInfo) = 0;

    // Gives a bundle, or a request whose bytes are then handed to LoadEncryptBytesBundle.
    virtual DecryptResult LoadAssetBundleAsync(const DecryptFileInfo& fileInfo) = 0;
    virtual std::optional<std::string> ReadFileData(const DecryptFileInfo& fileInfo) = 0;
    virtual std::optional<std::string> ReadFileText(const DecryptFileInfo& fileInfo) = 0;
    virtual Ref<AssetBundle> LoadEncryptBytesBundle(const std::string& bundleName, std::string encryptBytes) = 0;
};

class IRemoteServices {
public:
    virtual ~IRemoteServices() = default;

    virtual std::string GetRemoteMainURL(const std::string& fileName) const = 0;
    virtual std::string GetRemoteFallbackURL(const std::string& fileName) const = 0;
};

} // namespace vandrel
