// Derives a key by handing its profile to the three native key libraries. Failures are KeyProfileExceptions.
#pragma once

#include "core/keys/profile/KeyProfile.h"

namespace vandrel {

class AndroidNativeKeyProvider {
public:
    static constexpr int MaxTokenBytes = 128;
    static constexpr int MaxKeyBytes = 128;

    static std::string DeriveKey(KeyProfileType profileType);
    static std::string GetKey(KeyProfileType profileType) { return DeriveKey(profileType); }

    static std::string LoadProfileBytes(KeyProfileType profileType);
    static std::string DeriveKeyByNative(std::string_view profileBytes);

    // The first `length` bytes; a length outside the bytes is refused.
    static std::string Copy(std::string_view bytes, int length);

    // Eight hexadecimal digits that stand for the first `length` bytes, or "INVALID".
    static std::string SimpleHash(std::string_view bytes, int length);

    // There is no cache: every key is derived anew.
    static void ClearCache() {}
};

} // namespace vandrel
