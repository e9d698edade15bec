// Makes sound files of a pure tone, and measures what the engine mixes.
#pragma once

#include <span>
#include <string>

namespace vandrel::test {

// A mono tone at half of full scale, as the bytes of a file of that extension: "wav", "aac", "m4a", "mp3" or "ogg".
std::string EncodeTone(const std::string& extension, double seconds, double frequency = 440);

// Each looks at one channel of a stereo mix.
float Loudness(std::span<const float> mix, int channel = 0);
float Frequency(std::span<const float> mix);

} // namespace vandrel::test
