// Turns an AAC, MP3, Ogg or WAV file in memory into 16-bit samples, piece by piece.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vandrel {

struct AudioFormat {
    int sampleRate = 0;
    int channels = 0; // 1 or 2; more are mixed down
};

// One value for each channel in turn; one such group is a frame.
using Samples = std::vector<int16_t>;

class AudioDecoder {
public:
    using Encoded = std::shared_ptr<const std::string>;

    // Throws when the bytes are no sound file.
    explicit AudioDecoder(Encoded encoded);
    AudioDecoder(AudioDecoder&&) noexcept;
    AudioDecoder& operator=(AudioDecoder&&) noexcept;
    ~AudioDecoder();

    AudioFormat Format() const;

    // In seconds, as the file states it or its bit rate suggests.
    double EstimatedLength() const;

    // That many frames or a few more; fewer only at the end. Damaged stretches are left out.
    Samples Read(size_t frames);

private:
    class Pipeline;
    std::unique_ptr<Pipeline> pipeline;
};

} // namespace vandrel
