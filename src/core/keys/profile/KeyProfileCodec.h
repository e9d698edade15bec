// The byte format of a key profile, shared by the client, the pack tool and the key libraries.
#pragma once

#include "core/keys/profile/KeyProfile.h"

#include <string_view>

namespace vandrel {

class KeyProfileCodec {
public:
    static constexpr size_t HeaderSize = 16;
    static constexpr size_t ChecksumSize = 4;
    static constexpr size_t TypeOffset = 5;

    // Throws KeyProfileException.
    static KeyProfileData Parse(std::string_view profileBytes, KeyProfileType expectedType);

    static std::string CreateProfile(KeyProfileType profileType, std::string_view keyBytes, int algorithmVersion,
                                     int nativeVariant, uint16_t flags);
    static std::string CreateProfileForTest(KeyProfileType profileType, std::string_view keyBytes, int algorithmVersion,
                                            int nativeVariant);

    // What the profile's key is XOR-ed with.
    static std::string BuildCompatibleMask(const KeyProfileData& profile);
    static std::string XorCopy(std::string_view data, std::string_view mask);

    // 32-bit FNV-1a.
    static uint32_t ComputeChecksum(std::string_view bytes, size_t offset, size_t length);
    static uint32_t ReadUInt32(std::string_view bytes, size_t offset);
};

} // namespace vandrel
