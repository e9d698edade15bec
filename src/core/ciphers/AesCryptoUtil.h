// The transport cipher of the back-end traffic and the configuration: a fresh IV, then AES-256-CBC. Its text form is
// Base64. Every failure is thrown.
#pragma once

#include "engine/crypto/Cipher.h"

namespace vandrel {

class AesCryptoUtil {
public:
    static constexpr size_t IvByteLength = 16;
    static constexpr size_t KeyByteLength = 32;

    static std::string EncryptToTransportString(std::string_view plainText, std::string_view key);
    static std::string DecryptFromTransportString(std::string_view transportString, std::string_view key);
    static std::string EncryptToTransportBytes(std::string_view plainBytes, std::string_view key32);
    static std::string DecryptFromTransportBytes(std::string_view transportBytes, std::string_view key32);

    static std::string_view GetValidatedKeyBytes(std::string_view key);
    static void ValidateKey32(std::string_view key32);
    static std::string DeriveAes256Key(std::string_view keyMaterial);
    static Cipher CreateConfiguredAes(std::string_view key32, std::string_view iv);
};

} // namespace vandrel
