// What the client's two decryption services share: both read a whole file into memory and unscramble it there.
#pragma once

#include "content/package/storage/Services.h"

namespace vandrel {

class XorDecryptServices : public IDecryptionServices {
public:
    // Only starts to read the file.
    DecryptResult LoadAssetBundleAsync(const DecryptFileInfo& fileInfo) override;

    std::optional<std::string> ReadFileData(const DecryptFileInfo&) override { return std::nullopt; }
    std::optional<std::string> ReadFileText(const DecryptFileInfo&) override { return std::nullopt; }

protected:
    static std::string UrlOf(const DecryptFileInfo& fileInfo);
};

} // namespace vandrel
