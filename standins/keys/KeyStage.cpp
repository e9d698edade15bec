/*
 * Gives the key libraries their common frame: it views raw buffers, derives a token from a
 * profile's checksum, and runs one stage with every standard exception turned into a refusal.
 */
#include "standins/keys/KeyStage.h"

namespace vandrel::standin {

std::string_view View(const char* bytes, int32_t length)
{
    return bytes && length > 0 ? std::string_view(bytes, length) : std::string_view();
}

std::string TokenOf(std::string_view profile)
{
    return std::to_string(KeyProfileCodec::ComputeChecksum(profile, 0, profile.size()));
}

int32_t RunStage(std::string_view profile, char* output, int32_t capacity,
                 const std::function<std::string(const KeyProfileData&)>& stage) noexcept
{
    try {
        const KeyProfileType type{profile.at(KeyProfileCodec::TypeOffset)};
        const std::string result = stage(KeyProfileCodec::Parse(profile, type));
        // No terminator is written, so a result may fill the capacity exactly; a negative capacity
        // is refused.
        if (!output || std::ssize(result) > capacity)
            return kRefused;
        return static_cast<int32_t>(result.copy(output, result.size()));
    } catch (const std::exception&) {
        return kRefused;
    }
}

} // namespace vandrel::standin
