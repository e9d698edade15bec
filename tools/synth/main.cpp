// vandrel-synth IN.notes OUT.wav: plays a list of notes into a sound file. See docs/audio.md.
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

namespace vandrel {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kAttackSeconds = 0.005; // a sudden start would click
constexpr double kLongestSeconds = 600;

// A wave's height at a phase, which counts cycles.
using Wave = double (*)(double phase);

double Noise(double phase)
{
    // The height holds for a whole cycle and then jumps, so the pitch sets how fast the noise
    // changes: phases 3.0 to 3.9 all give sin(9). Being computed, it is the same on each run.
    const auto cycle = static_cast<uint64_t>(phase);
    return std::sin(static_cast<double>(cycle * cycle % 65521));
}

// Each wave stays within -1 and 1. The triangle starts at -1 and reaches 1 at phase 0.5; the saw
// climbs from 0 towards 1 and drops to -1 there.
const std::map<std::string, Wave> kWaves = {
    {"sine", [](double phase) { return std::sin(2 * std::numbers::pi * phase); }},
    {"triangle", [](double phase) { return 4 * std::abs(phase - std::round(phase)) - 1; }},
    {"square", [](double phase) { return phase - std::floor(phase) < 0.5 ? 1.0 : -1.0; }},
    {"saw", [](double phase) { return 2 * (phase - std::round(phase)); }},
    {"noise", Noise},
};

struct Note {
    double start = 0, length = 0;
    std::string wave;
    double fromHertz = 0, toHertz = 0, volume = 0;
};

Note ParseNote(const std::string& line)
{
    Note note;
    std::istringstream words(line);
    if (!(words >> note.start >> note.length >> note.wave >> note.fromHertz >> note.toHertz >> note.volume))
        throw Error("\"{}\" is not: start length wave from-hertz to-hertz volume", line);
    if (!kWaves.contains(note.wave))
        throw Error("\"{}\" names no known wave", line);
    // Mix divides by one pitch and takes a power of the ratio, so both must be above zero. The
    // time limit bounds the buffer at 600 * 22050 = 13230000 samples.
    if (note.start < 0 || note.length <= 0 || note.start + note.length > kLongestSeconds ||
        std::min(note.fromHertz, note.toHertz) <= 0 || std::max(note.fromHertz, note.toHertz) > kSampleRate)
        throw Error("\"{}\" has a time or a pitch out of range", line);
    return note;
}

// The pitch glides from one end to the other while the note dies away.
void Mix(const Note& note, std::vector<double>& samples)
{
    const auto first = static_cast<size_t>(note.start * kSampleRate);
    const auto count = static_cast<size_t>(note.length * kSampleRate);
    // Only ever grows, with silence in the new part, so notes may come in any order and overlap;
    // their samples add up.
    samples.resize(std::max(samples.size(), first + count));
    const Wave wave = kWaves.at(note.wave);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        // progress * length is the time since the start in seconds. In a note of one second,
        // progress 0.0025 is halfway through the attack and gives 0.5 * 0.9975.
        const double envelope = std::min(1.0, progress * note.length / kAttackSeconds) * (1 - progress);
        samples[first + i] += wave(phase) * envelope * note.volume;
        // Summing the phase step by step keeps the wave unbroken while the pitch moves. The glide
        // is even in ratio: from 220 to 880 hertz it passes 440 halfway.
        phase += note.fromHertz * std::pow(note.toHertz / note.fromHertz, progress) / kSampleRate;
    }
}

// One channel of 16 bits.
std::string ToWav(const std::vector<double>& samples)
{
    std::string file;
    // Lowest byte first, as the format wants: 22050 is 0x5622 and is written as 22 56.
    const auto put = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += static_cast<char>(value >> 8 * i);
    };
    const size_t dataSize = samples.size() * 2;
    file += "RIFF";
    // The size of all that follows this field: 8 bytes of "WAVEfmt ", 4 + 16 for the format, 8 for
    // the data's heading, then the samples.
    put(36 + dataSize, 4);
    file += "WAVEfmt ";
    put(16, 4); // the size of the format
    put(1, 2);  // plain samples
    put(1, 2);  // channels
    put(kSampleRate, 4);
    put(kSampleRate * 2, 4); // bytes a second
    put(2, 2);               // bytes a sample
    put(16, 2);              // bits a sample
    file += "data";
    put(dataSize, 4);
    // Overlapping notes can add up beyond 1, which would wrap round without the clamp. A negative
    // sample keeps its two's complement in the low 16 bits: -0.5 becomes -16384, written as 00 C0.
    for (const double sample : samples)
        put(static_cast<size_t>(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX)), 2);
    return file;
}

void Synthesise(const fs::path& from, const fs::path& to)
{
    std::vector<double> samples;
    for (const std::string& line : Split(ReadFile(from), '\n')) {
        if (const std::string_view text = Trim(line); !text.empty() && !text.starts_with('#'))
            Mix(ParseNote(line), samples);
    }
    // Reached only once each line has been read, so a faulty note leaves an earlier sound file
    // untouched.
    WriteFile(to, ToWav(samples));
}

} // namespace
} // namespace vandrel

int main(int count, char** arguments)
{
    if (count != 3) {
        fmt::print(stderr, "usage: vandrel-synth IN.notes OUT.wav\n");
        return 2;
    }
    try {
        vandrel::Synthesise(arguments[1], arguments[2]);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}: {}\n", arguments[1], fault.what());
        return 1;
    }
}
