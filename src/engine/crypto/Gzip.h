// The gzip format, on whole messages.
#pragma once

#include <string>
#include <string_view>

namespace vandrel {

inline constexpr size_t kDefaultGunzipLimit = 256 << 20;

std::string Gzip(std::string_view bytes);

// Throws when the data is damaged, is cut short or would grow to more than `limit` bytes.
std::string Gunzip(std::string_view compressed, size_t limit = kDefaultGunzipLimit);

} // namespace vandrel
