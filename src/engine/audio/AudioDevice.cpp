/*
 * Sets up one OpenAL output and drives it frame by frame. Open tries the sound card if the host
 * wants it, and otherwise a loopback device, which renders samples only on request. Advance then
 * mixes the elapsed time into a buffer or, with a card that plays by itself, just feeds the
 * streams. The shared Output counts as open while it has a context, and Close empties it at
 * shutdown.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Voice.h"
#include "engine/base/Error.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace vandrel {
namespace {

constexpr int kMixChannels = 2;

struct Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool inMemory = false;
    double framesDue = 0;
    std::vector<float> mix;
};

// Takes over the device, closing it if no context can be made. Only the mix in memory passes
// attributes, so their presence tells the two kinds of output apart.
bool Use(ALCdevice* device, const ALCint* attributes)
{
    if (!device)
        return false;
    ALCcontext* const context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE); // sources work out their own loudness, because it blends with their flat one
    Immortal<Output>() = {device, context, attributes != nullptr};
    return true;
}

bool UseSoundCard()
{
    if (!AudioDevice::usesSoundCard)
        return false;
    if (Use(alcOpenDevice(nullptr), nullptr))
        return true;
    Log::Warning("No sound card could be opened; nothing will be heard");
    return false;
}

bool UseMemory()
{
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      AudioDevice::kMixRate,
                                      0};
    return Use(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

void Close()
{
    Output& output = Immortal<Output>();
    // A context must not be current when it is destroyed, and must be gone before its device
    // closes. Emptying the output then makes IsOpen false, which sound buffers and effects check
    // before they delete their OpenAL objects.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output.context);
    alcCloseDevice(output.device);
    output = {};
}

// In slices, so that streams are fed in time however long the frame is.
void MixInMemory(Output& output, double seconds)
{
    constexpr size_t kSliceFrames = AudioDevice::kMixRate / 20;
    constexpr double kLongestMix = 600;
    // The fraction of a frame carries over, so the mix keeps step with the clock: 0.0101 seconds
    // are 484.8 frames, of which 484 are mixed now and 0.8 is added next time. Capping the time
    // bounds the buffer.
    output.framesDue += std::min(seconds, kLongestMix) * AudioDevice::kMixRate;
    const auto frames = static_cast<size_t>(output.framesDue);
    output.framesDue -= static_cast<double>(frames);

    output.mix.resize(frames * kMixChannels);
    for (size_t first = 0; first < frames; first += kSliceFrames) {
        const auto count = static_cast<ALCsizei>(std::min(kSliceFrames, frames - first));
        alcRenderSamplesSOFT(output.device, &output.mix[first * kMixChannels], count);
        Voice::FeedStreams();
    }
}

} // namespace

void AudioDevice::Open()
{
    if (IsOpen())
        return;
    if (!UseSoundCard() && !UseMemory())
        throw Error("cannot set up the sound mixer");
    FrameLoop::AtShutdown(Close);
}

bool AudioDevice::IsOpen()
{
    return Immortal<Output>().context;
}

void AudioDevice::Advance(double seconds)
{
    if (Output& output = Immortal<Output>(); output.inMemory)
        MixInMemory(output, seconds);
    else
        Voice::FeedStreams();
}

// Stays empty with a sound card, since only MixInMemory fills it.
std::span<const float> AudioDevice::LastMix()
{
    return Immortal<Output>().mix;
}

} // namespace vandrel
