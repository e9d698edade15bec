#include "core/ciphers/ConfigCrypto.h"

#include "core/ciphers/AesCryptoUtil.h"
#include "core/keys/RuntimeKeyProvider.h"

namespace vandrel {
namespace {

bool TrimOneCharacter(std::string_view& text)
{
    for (const std::string_view character : {"\uFEFF", "\u200B", " ", "\r", "\n", "\t"}) {
        if (text.starts_with(character))
            return text.remove_prefix(character.size()), true;
        if (text.ends_with(character))
            return text.remove_suffix(character.size()), true;
    }
    return false;
}

bool IsMarked(std::string_view value, std::string_view prefix)
{
    return ConfigCrypto::NormalizeText(value).starts_with(prefix);
}

std::string Decrypt(std::string_view value, std::string_view prefix)
{
    const std::string_view text = ConfigCrypto::NormalizeText(value);
    if (!text.starts_with(prefix))
        return std::string(text);
    return AesCryptoUtil::DecryptFromTransportString(text.substr(prefix.size()), ConfigCrypto::GetConfigAesKey());
}

std::string Encrypt(std::string_view value, std::string_view prefix)
{
    if (value.empty() || IsMarked(value, prefix))
        return std::string(value);
    return std::string(prefix) + AesCryptoUtil::EncryptToTransportString(value, ConfigCrypto::GetConfigAesKey());
}

} // namespace

std::string_view ConfigCrypto::NormalizeText(std::string_view value)
{
    while (TrimOneCharacter(value))
        continue;
    return value;
}

bool ConfigCrypto::IsEncryptedValue(std::string_view value)
{
    return IsMarked(value, ValuePrefix);
}

bool ConfigCrypto::IsEncryptedConfig(std::string_view value)
{
    return IsMarked(value, ConfigPrefix);
}

std::string ConfigCrypto::DecryptValue(std::string_view value)
{
    return Decrypt(value, ValuePrefix);
}

std::string ConfigCrypto::DecryptConfigText(std::string_view value, std::string_view)
{
    return Decrypt(value, ConfigPrefix);
}

std::string ConfigCrypto::EncryptValue(std::string_view value)
{
    return Encrypt(value, ValuePrefix);
}

std::string ConfigCrypto::EncryptConfigText(std::string_view value, std::string_view)
{
    return Encrypt(value, ConfigPrefix);
}

std::string ConfigCrypto::GetConfigAesKey()
{
    return RuntimeKeyProvider::GetKeyString(RuntimeKeyProfile::Config);
}

} // namespace vandrel
