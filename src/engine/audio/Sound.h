// The data behind a clip: decoded whole into the device's memory, or kept encoded and decoded while it plays.
#pragma once

#include "engine/audio/AudioDecoder.h"

#include <span>

namespace vandrel {

// Samples in the device's memory.
class SoundBuffer {
public:
    SoundBuffer(AudioFormat format, std::span<const int16_t> samples);
    SoundBuffer(const SoundBuffer&) = delete;
    ~SoundBuffer();

    unsigned Id() const { return id; }

private:
    unsigned id = 0;
};

class Sound {
public:
    // Throws when the bytes hold no sound.
    Sound(std::string bytes, bool streamed);

    AudioFormat Format() const { return format; }
    double Length() const { return length; }
    bool IsStreamed() const { return streamed; }

    AudioDecoder OpenStream() const { return AudioDecoder(encoded); }

    // Decoded again when it was unloaded.
    std::shared_ptr<SoundBuffer> Whole(bool backwards);
    void Unload() { buffers[0] = buffers[1] = nullptr; }

private:
    AudioDecoder::Encoded encoded;
    bool streamed;
    AudioFormat format;
    double length = 0;
    std::shared_ptr<SoundBuffer> buffers[2]; // forwards and backwards
};

} // namespace vandrel
