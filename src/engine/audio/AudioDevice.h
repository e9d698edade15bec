// Where sound goes: the sound card or, headless and without one, a mix in memory that follows the engine's clock.
#pragma once

#include <span>

namespace vandrel {

class AudioDevice {
public:
    static constexpr int kMixRate = 48'000;

    // For the host to set before the first sound.
    static inline bool usesSoundCard = false;

    // Opens on first use; throws when not even the mix in memory can be had.
    static void Open();
    static bool IsOpen();

    // Lets that much time pass for the voices.
    static void Advance(double seconds);

    // What the last Advance mixed in memory: left and right in turn, from -1 to 1.
    static std::span<const float> LastMix();
};

} // namespace vandrel
