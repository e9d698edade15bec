// Opens the built-in bundles of a review build, which are scrambled with the key of AssetTools. Failures are thrown.
#pragma once

#include "content/package/decryption/XorDecryptServices.h"

namespace vandrel {

class CustomIOSDecryptServices : public XorDecryptServices {
public:
    DecryptResult LoadAssetBundle(const DecryptFileInfo& fileInfo) override;
    DecryptResult LoadAssetBundleAsync(const DecryptFileInfo& fileInfo) override;
    Ref<AssetBundle> LoadEncryptBytesBundle(const std::string& bundleName, std::string encryptBytes) override;
};

} // namespace vandrel
