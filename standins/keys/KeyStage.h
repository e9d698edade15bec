// What the three key libraries share. The first vouches for a profile, the second turns that token into the key's
// mask, and the third takes the mask off.
#pragma once

#include "core/keys/profile/KeyProfileCodec.h"

#include <functional>

namespace vandrel::standin {

inline constexpr int32_t kRefused = -1;

// Empty for a null pointer or a negative length.
std::string_view View(const char* bytes, int32_t length);

std::string TokenOf(std::string_view profile);

// Parses the profile and copies what `stage` makes of it into the output. Returns its length, or kRefused.
int32_t RunStage(std::string_view profile, char* output, int32_t capacity,
                 const std::function<std::string(const KeyProfileData&)>& stage) noexcept;

} // namespace vandrel::standin
