/*
 * Keeps a sound's encoded bytes and prepares them for playing. A sound that is not streamed is
 * decoded whole into an OpenAL buffer, with one cached for each direction. A streamed one is only
 * probed for its format and estimated length.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Error.h"

#include <AL/al.h>

#include <algorithm>

namespace vandrel {
namespace {

// About 23 minutes at 48 kHz. Anything longer is to be streamed.
constexpr size_t kMaxWholeFrames = 64 << 20;

void ReverseFrames(Samples& samples, int channels)
{
    // This swaps the channels within each frame too, so the loop turns them back: L1 R1 L2 R2
    // becomes R2 L2 R1 L1 and then L2 R2 L1 R1.
    std::ranges::reverse(samples);
    for (auto frame = samples.begin(); frame != samples.end(); frame += channels)
        std::reverse(frame, frame + channels);
}

Samples ReadSome(AudioDecoder& decoder, size_t frames)
{
    Samples samples = decoder.Read(frames);
    if (samples.empty())
        throw Error("cannot decode the sound: it holds no samples");
    return samples;
}

} // namespace

SoundBuffer::SoundBuffer(AudioFormat format, std::span<const int16_t> samples)
{
    AudioDevice::Open();
    alGenBuffers(1, &id);
    alBufferData(id, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.sampleRate);
}

SoundBuffer::~SoundBuffer()
{
    if (AudioDevice::IsOpen())
        alDeleteBuffers(1, &id);
}

Sound::Sound(std::string bytes, bool streamed)
    : encoded(std::make_shared<const std::string>(std::move(bytes))), streamed(streamed)
{
    if (!streamed) {
        // Decoding at once sets the format and length, and makes a bad file throw here rather than
        // when first played.
        Whole(false);
        return;
    }
    AudioDecoder decoder = OpenStream();
    // One frame proves that the file holds sound; the samples are dropped.
    ReadSome(decoder, 1);
    format = decoder.Format();
    length = decoder.EstimatedLength();
}

std::shared_ptr<SoundBuffer> Sound::Whole(bool backwards)
{
    if (buffers[backwards])
        return buffers[backwards];

    AudioDecoder decoder = OpenStream();
    Samples samples = ReadSome(decoder, kMaxWholeFrames);
    format = decoder.Format();
    const size_t frames = samples.size() / format.channels;
    // Read stops once it has this many, so reaching the limit means that more may follow.
    if (frames >= kMaxWholeFrames)
        throw Error("the sound is too long to be decoded whole");
    length = static_cast<double>(frames) / format.sampleRate;
    if (backwards)
        ReverseFrames(samples, format.channels);
    return buffers[backwards] = std::make_shared<SoundBuffer>(format, samples);
}

} // namespace vandrel
