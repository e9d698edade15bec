#include "core/system/Guid.h"

#include "engine/crypto/Cipher.h"
#include "engine/crypto/Encoding.h"

namespace vandrel {

std::string NewGuidDigits()
{
    constexpr size_t kBytes = 16, kVersionByte = 6, kVariantByte = 8;
    std::string bytes = SecureRandomBytes(kBytes);
    bytes[kVersionByte] = static_cast<char>((bytes[kVersionByte] & 0x0f) | 0x40);
    bytes[kVariantByte] = static_cast<char>((bytes[kVariantByte] & 0x3f) | 0x80);
    return ToHex(bytes);
}

std::string NewGuid()
{
    std::string text = NewGuidDigits();
    for (const size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, 1, '-');
    return text;
}

} // namespace vandrel
