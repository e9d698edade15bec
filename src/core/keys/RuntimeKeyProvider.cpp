#include "core/keys/RuntimeKeyProvider.h"

#include "core/keys/AndroidNativeKeyProvider.h"
#include "core/keys/RuntimeKeyContext.h"
#include "core/keys/StoredKeyParts.h"
#include "engine/base/Strings.h"

namespace vandrel {

std::string RuntimeKeyProvider::GetKeyBytes(RuntimeKeyProfile profile)
{
    switch (profile) {
    case RuntimeKeyProfile::BuildWatermark: return GetBuildWatermarkKeyBytes();
    case RuntimeKeyProfile::Caskel: return GetCaskelKeyBytes();
    case RuntimeKeyProfile::DomainBackendMixed: return GetDomainBackendMixedKeyBytes();
    case RuntimeKeyProfile::ApiAes: return GetApiAesKeyBytes();
    case RuntimeKeyProfile::Config: return GetConfigKeyBytes();
    }
    throw KeyProfileException("RUNTIME_KEY_PROFILE_UNKNOWN");
}

std::string RuntimeKeyProvider::GetKeyString(RuntimeKeyProfile profile)
{
    return EncodeUtf8(DecodeUtf8(GetKeyBytes(profile)));
}

std::string RuntimeKeyProvider::GetBuildWatermarkKeyBytes()
{
    return AndroidNativeKeyProvider::DeriveKey(KeyProfileType::BuildWatermark);
}

std::string RuntimeKeyProvider::GetCaskelKeyBytes()
{
    return AndroidNativeKeyProvider::DeriveKey(KeyProfileType::Caskel);
}

std::string RuntimeKeyProvider::GetApiAesKeyBytes()
{
    return AndroidNativeKeyProvider::DeriveKey(KeyProfileType::ApiAes);
}

std::string RuntimeKeyProvider::GetConfigKeyBytes()
{
    return AndroidNativeKeyProvider::DeriveKey(KeyProfileType::Config);
}

std::string RuntimeKeyProvider::GetDomainBackendMixedKeyBytes()
{
    std::string initDomain;
    std::string backendKey;
    if (!RuntimeKeyContext::TryGetInitDomain(initDomain) || !RuntimeKeyContext::TryGetBackendKey(backendKey))
        throw KeyProfileException("RUNTIME_KEY_CONTEXT_NOT_READY");
    return Combine({initDomain, backendKey, GetLocalCaskelKeyBytes()});
}

std::string RuntimeKeyProvider::GetLocalCaskelKeyBytes()
{
    return Combine({CaskelKeyPartA::GetBytes(), CaskelKeyPartB::GetBytes(), CaskelKeyPartC::GetBytes()});
}

std::string RuntimeKeyProvider::GetLocalApiAesKeyBytes()
{
    return Combine({ApiAesKeyPartA::GetBytes(), ApiAesKeyPartB::GetBytes(), ApiAesKeyPartC::GetBytes()});
}

std::string RuntimeKeyProvider::GetLocalConfigKeyBytes()
{
    return Combine({ConfigKeyPartA::GetBytes(), ConfigKeyPartB::GetBytes(), ConfigKeyPartC::GetBytes()});
}

std::string RuntimeKeyProvider::GetFakeKeyBytes(RuntimeKeyProfile profile)
{
    constexpr std::string_view kDigits = "12345678901234567890123456789012";
    constexpr size_t kShortLength = 17;
    const bool isShort = profile == RuntimeKeyProfile::BuildWatermark || profile == RuntimeKeyProfile::Caskel;
    return std::string(isShort ? kDigits.substr(0, kShortLength) : kDigits);
}

std::string RuntimeKeyProvider::Combine(std::initializer_list<std::string_view> parts)
{
    return fmt::format("{}", fmt::join(parts, ""));
}

} // namespace vandrel
