#include "core/keys/StoredKeyParts.h"

namespace vandrel {

std::string StoredKeyMaterial(KeyProfileType key)
{
    switch (key) {
    case KeyProfileType::Caskel: return STORED_Caskel;
    case KeyProfileType::ApiAes: return STORED_ApiAes;
    case KeyProfileType::Config: return STORED_Config;
    default: throw KeyProfileException("KEY_PROFILE_MISSING");
    }
}

} // namespace vandrel
