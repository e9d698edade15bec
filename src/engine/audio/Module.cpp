/*
 * Connects audio to the engine: it registers the types, ties file extensions to the functions that
 * decode clips and mixers, and has the Present phase advance the device by unscaled time.
 */
#include "engine/audio/Module.h"

#include "engine/assets/AssetKinds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// A file of this size is music rather than an effect.
constexpr size_t kStreamedFromBytes = 512 << 10;

Ref<Object> DecodeClip(const AssetFile& file)
{
    std::string bytes = file.Read();
    // Measured on the encoded file, before the bytes are moved away: 524,288 bytes or more are
    // streamed.
    const bool streamed = bytes.size() >= kStreamedFromBytes;
    return MakeRef<AudioClip>(std::move(bytes), streamed);
}

Ref<Object> DecodeMixer(const AssetFile& file)
{
    const auto mixer = FromJsonText<Ref<AudioMixer>>(file.Read(), file.Rules());
    // A wrong name stops the loading here; otherwise an unknown snapshot would throw only once a
    // group's effect is asked for.
    mixer->Validate();
    return mixer;
}

} // namespace

void RegisterAudio()
{
    Types::Register<AudioClip, AudioMixer, AudioMixerGroup, AudioListener, AudioSource>();
    for (const char* extension : {".aac", ".m4a", ".mp3", ".ogg", ".wav"})
        AssetKinds::Add({extension, &TypeOf<AudioClip>(), DecodeClip});
    AssetKinds::Add({".mixer", &TypeOf<AudioMixer>(), DecodeMixer});
    FrameLoop::Add(Phase::Present, [] { AudioDevice::Advance(Time::UnscaledDelta()); });
}

} // namespace vandrel
