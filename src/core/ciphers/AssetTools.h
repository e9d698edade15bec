// The review build's scrambler and its key, which despite its name is no digest.
#pragma once

#include "core/ciphers/XorScrambler.h"
#include "core/settings/BuildSettings.h"

namespace vandrel {

class AssetTools : public XorScrambler {
public:
    static inline std::string keyhead = BuildSettings::Get("ReviewKeyHead");
    static inline std::string keytail = BuildSettings::Get("ReviewKeyTail");

    static AssetTools& Instance();

    void InitMd5Key(std::string_view keybody);
    void InitMd5KeyByBytes(std::string bytes);

    std::string StrFromBase64(std::string_view str, std::string_view key) const;

    // AES-256-ECB under the key padded with blanks. The ciphertext of a text is Base64.
    std::string AESEncrypt(std::string_view plainBytes, std::string_view key) const;
    std::string AESDecrypt(std::string_view encryptedBytes, std::string_view key) const;
    std::string AESEncryptText(std::string_view data, std::string_view key) const;
    std::string AESDecryptText(std::string_view data, std::string_view key) const;
};

} // namespace vandrel
