#include "engine/crypto/Scramble.h"

namespace vandrel {
namespace {

constexpr size_t kLane = 64;

// A fixed length and no overlap let the compiler use vector instructions.
void XorLane(char* __restrict bytes, const char* __restrict pad)
{
#pragma GCC unroll 4
    for (size_t i = 0; i < kLane; ++i)
        bytes[i] ^= pad[i];
}

} // namespace

void Scramble(std::span<char> bytes, std::string_view key, size_t keyStart)
{
    if (key.empty())
        return;

    // The key, repeated until a whole lane can be read from any of its positions.
    std::string pad;
    while (pad.size() < key.size() + kLane)
        pad += key;

    const size_t advance = kLane % key.size();
    size_t position = keyStart % key.size();
    for (; bytes.size() >= kLane; bytes = bytes.subspan(kLane)) {
        XorLane(bytes.data(), &pad[position]);
        position += advance;
        if (position >= key.size())
            position -= key.size();
    }
    for (char& byte : bytes)
        byte ^= pad[position++];
}

} // namespace vandrel
