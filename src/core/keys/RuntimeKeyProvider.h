// The one place from which the client gets a symmetric key. Nothing is kept: each call derives the key anew.
#pragma once

#include "core/keys/profile/KeyProfile.h"

namespace vandrel {

enum class RuntimeKeyProfile { BuildWatermark = 1, Caskel = 2, DomainBackendMixed = 3, ApiAes = 4, Config = 5 };

class RuntimeKeyProvider {
public:
    // These throw KeyProfileException.
    static std::string GetKeyBytes(RuntimeKeyProfile profile);
    static std::string GetKeyString(RuntimeKeyProfile profile);

    static std::string GetBuildWatermarkKeyBytes();
    static std::string GetCaskelKeyBytes();
    static std::string GetApiAesKeyBytes();
    static std::string GetConfigKeyBytes();
    static std::string GetDomainBackendMixedKeyBytes();

    // The stored parts of a key, joined.
    static std::string GetLocalCaskelKeyBytes();
    static std::string GetLocalApiAesKeyBytes();
    static std::string GetLocalConfigKeyBytes();

    // A placeholder of the right length, for tests.
    static std::string GetFakeKeyBytes(RuntimeKeyProfile profile);

    static std::string Combine(std::initializer_list<std::string_view> parts);
};

} // namespace vandrel
