#include "core/ciphers/DesEncrypt.h"

#include "engine/base/Immortal.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Encoding.h"

namespace vandrel {

DesEncrypt& DesEncrypt::Instance()
{
    return Immortal<DesEncrypt>();
}

const std::string& DesEncrypt::DesKey()
{
    if (_desKey.empty())
        InitDesKey();
    return _desKey;
}

void DesEncrypt::InitDesKey()
{
    constexpr size_t kKeyLength = 8;
    constexpr int kLetters = 'z' - 'a' + 1;
    for (const unsigned char byte : SecureRandomBytes(kKeyLength))
        _desKey += static_cast<char>('a' + byte % kLetters);
}

std::string DesEncrypt::Encode(std::string_view source, std::optional<std::string_view> sKey) const
{
    return sKey ? ToBase64(Cipher::DesCbc(*sKey, *sKey).Encrypt(source)) : std::string(source);
}

std::string DesEncrypt::Decode(std::string_view source, std::optional<std::string_view> sKey) const
{
    return sKey ? Cipher::DesCbc(*sKey, *sKey).Decrypt(FromBase64(source)) : std::string(source);
}

} // namespace vandrel
