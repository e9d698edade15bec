#include "core/ciphers/AesCryptoUtil.h"

#include "engine/base/Error.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"

namespace vandrel {
namespace {

void RequireArgument(bool valid, std::string_view message, std::string_view argument)
{
    if (!valid)
        throw Error("{} (argument {})", message, argument);
}

void CheckPayload(std::string_view payload, std::string_view argument)
{
    RequireArgument(payload.size() > AesCryptoUtil::IvByteLength, "Transport payload must contain iv and ciphertext.",
                    argument);
}

} // namespace

std::string AesCryptoUtil::EncryptToTransportString(std::string_view plainText, std::string_view key)
{
    return ToBase64(EncryptToTransportBytes(plainText, GetValidatedKeyBytes(key)));
}

std::string AesCryptoUtil::DecryptFromTransportString(std::string_view transportString, std::string_view key)
{
    const std::string payload = FromBase64(transportString);
    CheckPayload(payload, "transportString");
    return DecryptFromTransportBytes(payload, GetValidatedKeyBytes(key));
}

std::string AesCryptoUtil::EncryptToTransportBytes(std::string_view plainBytes, std::string_view key32)
{
    const std::string iv = SecureRandomBytes(IvByteLength);
    return iv + CreateConfiguredAes(key32, iv).Encrypt(plainBytes);
}

std::string AesCryptoUtil::DecryptFromTransportBytes(std::string_view transportBytes, std::string_view key32)
{
    ValidateKey32(key32);
    CheckPayload(transportBytes, "transportBytes");
    return CreateConfiguredAes(key32, transportBytes.substr(0, IvByteLength))
        .Decrypt(transportBytes.substr(IvByteLength));
}

std::string_view AesCryptoUtil::GetValidatedKeyBytes(std::string_view key)
{
    RequireArgument(key.size() == KeyByteLength, "Key UTF8 byte length must be exactly 32 bytes for AES-256.", "key");
    return key;
}

void AesCryptoUtil::ValidateKey32(std::string_view key32)
{
    RequireArgument(key32.size() == KeyByteLength, "Key byte length must be exactly 32 bytes for AES-256.", "key32");
}

std::string AesCryptoUtil::DeriveAes256Key(std::string_view keyMaterial)
{
    RequireArgument(!keyMaterial.empty(), "Key material is missing.", "keyMaterial");
    return Sha256(keyMaterial);
}

Cipher AesCryptoUtil::CreateConfiguredAes(std::string_view key32, std::string_view iv)
{
    ValidateKey32(key32);
    return Cipher::Aes256Cbc(key32, iv);
}

} // namespace vandrel
