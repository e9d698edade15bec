#include "engine/audio/Voice.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ShiftEffect.h"
#include "engine/base/Immortal.h"

#include <AL/alext.h>

namespace vandrel {
namespace {

// A stream is decoded two seconds ahead.
constexpr size_t kStreamBuffers = 8;
constexpr int kStreamBuffersPerSecond = 4;
constexpr float kMaxSpeed = 10;

std::vector<Voice*>& StreamingVoices()
{
    return Immortal<std::vector<Voice*>>();
}

} // namespace

Voice::Voice(std::shared_ptr<Sound> played, const VoiceSettings& settings) : sound(std::move(played))
{
    AudioDevice::Open();
    if (sound->IsStreamed())
        stream = sound->OpenStream();
    alGenSources(1, &source);
    if (!source)
        return;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    Apply(settings);
    if (stream) {
        StreamingVoices().push_back(this);
        Feed();
    }
}

Voice::~Voice()
{
    std::erase(StreamingVoices(), this);
    if (source && AudioDevice::IsOpen())
        alDeleteSources(1, &source);
}

void Voice::FeedStreams()
{
    for (Voice* voice : StreamingVoices())
        voice->Feed();
}

void Voice::Apply(const VoiceSettings& settings)
{
    if (!source)
        return;
    loop = settings.loop;
    alSourcef(source, AL_GAIN, Clamp01(settings.gain));
    alSourcef(source, AL_PITCH, std::min(std::abs(settings.speed), kMaxSpeed));
    ApplyDirection(settings.direction);
    if (settings.shift != shift) {
        ShiftEffect::Route(source, settings.shift.get());
        shift = settings.shift;
    }
    if (stream)
        return;
    alSourcei(source, AL_LOOPING, loop);
    if (buffers.empty() || (backwards != (settings.speed < 0) && !HasEnded()))
        AttachWhole(settings.speed < 0);
}

void Voice::SetPaused(bool pause)
{
    if (pause == paused || HasEnded())
        return;
    paused = pause;
    if (pause)
        alSourcePause(source);
    else
        alSourcePlay(source);
}

bool Voice::HasEnded() const
{
    // A stream that has run dry for a moment is stopped too, but goes on when it is fed.
    return !source || (stream ? buffers.empty() : Query(AL_SOURCE_STATE) == AL_STOPPED);
}

int Voice::Query(int property) const
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void Voice::ApplyDirection(const std::optional<Vector3>& direction)
{
    const Vector3 at = direction.value_or(Vector3());
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, direction.has_value());
    alSource3f(source, AL_POSITION, at.x, at.y, -at.z); // the device's space is right-handed
}

// A voice that turns round goes on from where it is.
void Voice::AttachWhole(bool reversed)
{
    const std::shared_ptr<SoundBuffer> buffer = sound->Whole(reversed);
    const int frames = ToInt(sound->Length() * sound->Format().sampleRate);
    const int offset = buffers.empty() ? 0 : std::max(0, frames - 1 - Query(AL_SAMPLE_OFFSET));
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Id()));
    alSourcei(source, AL_SAMPLE_OFFSET, offset);
    alSourcePlay(source);
    if (paused)
        alSourcePause(source);
    buffers = {buffer};
    backwards = reversed;
}

void Voice::Feed()
{
    // Read first: a source that stops after this is started again by the next feed, with nothing played twice.
    const bool stopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source, 1, &id);
        buffers.pop_front();
    }
    while (buffers.size() < kStreamBuffers) {
        const Samples samples = ReadStream();
        if (samples.empty())
            break;
        const ALuint id = buffers.emplace_back(std::make_shared<SoundBuffer>(sound->Format(), samples))->Id();
        alSourceQueueBuffers(source, 1, &id);
    }
    if (stopped && !paused && !buffers.empty())
        alSourcePlay(source);
}

// A loop starts over only when the queue is nearly empty, so that switching it off still ends the current round.
Samples Voice::ReadStream()
{
    const size_t frames = sound->Format().sampleRate / kStreamBuffersPerSecond + 1;
    Samples samples = stream->Read(frames);
    if (!samples.empty() || !loop || buffers.size() > 2)
        return samples;
    stream = sound->OpenStream();
    return stream->Read(frames);
}

} // namespace vandrel
