// XOR with a repeating key, which is its own inverse. It hides content from a casual look and no more.
#pragma once

#include <span>
#include <string_view>

namespace vandrel {

// The first byte meets key byte `keyStart`. An empty key leaves the bytes as they are.
void Scramble(std::span<char> bytes, std::string_view key, size_t keyStart = 0);

} // namespace vandrel
