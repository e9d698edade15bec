#include "core/ciphers/AssetTools.h"

#include "core/ciphers/AesCryptoUtil.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Encoding.h"

namespace vandrel {
namespace {

std::string ToAscii(std::string_view text)
{
    constexpr char32_t kLastAscii = 0x7F;
    std::string ascii;
    for (const char32_t character : DecodeUtf8(text))
        ascii += character <= kLastAscii ? static_cast<char>(character) : '?';
    return ascii;
}

Cipher PaddedKeyCipher(std::string_view key)
{
    std::string padded(key);
    padded.resize(AesCryptoUtil::KeyByteLength, ' ');
    return Cipher::Aes256Ecb(padded);
}

} // namespace

AssetTools& AssetTools::Instance()
{
    return Immortal<AssetTools>();
}

void AssetTools::InitMd5Key(std::string_view keybody)
{
    _md5key = ToAscii(fmt::format("{}{}{}", keyhead, keybody, keytail));
    Log::Info("{} key success:", _md5key->size());
}

void AssetTools::InitMd5KeyByBytes(std::string bytes)
{
    _md5key = std::move(bytes);
    Log::Info("{} key byte success!", _md5key->size());
}

std::string AssetTools::StrFromBase64(std::string_view str, std::string_view key) const
{
    Log::Info("StrFromBase64: str={}", str);
    return XorScrambler::StrFromBase64(str, key);
}

std::string AssetTools::AESEncrypt(std::string_view plainBytes, std::string_view key) const
{
    return PaddedKeyCipher(key).Encrypt(plainBytes);
}

std::string AssetTools::AESDecrypt(std::string_view encryptedBytes, std::string_view key) const
{
    return PaddedKeyCipher(key).Decrypt(encryptedBytes);
}

std::string AssetTools::AESEncryptText(std::string_view data, std::string_view key) const
{
    return ToBase64(AESEncrypt(data, key));
}

std::string AssetTools::AESDecryptText(std::string_view data, std::string_view key) const
{
    return AESDecrypt(FromBase64(data), key);
}

} // namespace vandrel
