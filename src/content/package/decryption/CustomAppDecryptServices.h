// Opens bundles that are scrambled with the asset key. A failure is logged and gives no bundle.
#pragma once

#include "content/package/decryption/XorDecryptServices.h"

namespace vandrel {

class CustomAppDecryptServices : public XorDecryptServices {
public:
    DecryptResult LoadAssetBundle(const DecryptFileInfo& fileInfo) override;
    Ref<AssetBundle> LoadEncryptBytesBundle(const std::string& bundleName, std::string encryptBytes) override;

    // In place, from `dataByteStart` up to the end index `dataByteLen`.
    std::string& XorBytes(std::string& datas, size_t dataByteStart, size_t dataByteLen, size_t keyStart) const;

    // Tells the asset key from others without showing it; "KEY_ERROR" when it cannot be derived.
    static std::string GetCaskelKeyHash();
    static std::string SimpleHash(std::string_view bytes);
    static std::string GetCaskelKeyBytes();

    // The AES form: a transport payload under the digest of the asset key and GameSetting::ContentKeyExt.
    static std::string DecryptBundleBytes(std::string_view fileBytes);
    static void ClearBytes(std::string& bytes);

private:
    Ref<AssetBundle> Open(std::string bytes) const;
};

} // namespace vandrel
