// Key material that the build compiles in, three parts to a key.
#pragma once

#include "core/keys/profile/KeyProfile.h"

namespace vandrel {

std::string StoredKeyMaterial(KeyProfileType key);

template <KeyProfileType Key, size_t Offset, size_t Length>
struct StoredKeyPart {
    static std::string GetBytes() { return StoredKeyMaterial(Key).substr(Offset, Length); }
};

using CaskelKeyPartA = StoredKeyPart<KeyProfileType::Caskel, 0, 6>;
using CaskelKeyPartB = StoredKeyPart<KeyProfileType::Caskel, 6, 6>;
using CaskelKeyPartC = StoredKeyPart<KeyProfileType::Caskel, 12, 5>;

using ApiAesKeyPartA = StoredKeyPart<KeyProfileType::ApiAes, 0, 10>;
using ApiAesKeyPartB = StoredKeyPart<KeyProfileType::ApiAes, 10, 11>;
using ApiAesKeyPartC = StoredKeyPart<KeyProfileType::ApiAes, 21, 11>;

using ConfigKeyPartA = StoredKeyPart<KeyProfileType::Config, 0, 16>;
using ConfigKeyPartB = StoredKeyPart<KeyProfileType::Config, 16, 8>;
using ConfigKeyPartC = StoredKeyPart<KeyProfileType::Config, 24, 8>;

} // namespace vandrel
