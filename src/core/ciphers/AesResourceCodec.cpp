#include "core/ciphers/AesResourceCodec.h"

#include "core/ciphers/AesCryptoUtil.h"
#include "core/keys/AndroidNativeKeyProvider.h"

namespace vandrel {

const std::string& AesResourceCodec::KeyBytes()
{
    static const std::string s_keyBytes =
        AesCryptoUtil::DeriveAes256Key(AndroidNativeKeyProvider::DeriveKey(KeyProfileType::Caskel));
    return s_keyBytes;
}

std::string AesResourceCodec::IvBytes()
{
    return KeyBytes().substr(0, AesCryptoUtil::IvByteLength);
}

std::string AesResourceCodec::Encrypt(std::string_view plainBytes)
{
    return plainBytes.empty() ? "" : CreateAes().Encrypt(plainBytes);
}

std::string AesResourceCodec::Decrypt(std::string_view cipherBytes)
{
    return cipherBytes.empty() ? "" : CreateAes().Decrypt(cipherBytes);
}

} // namespace vandrel
