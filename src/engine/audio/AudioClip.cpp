/*
 * Describes AudioClip to scripts, which can read its length, sample rate and channels and call
 * UnloadData.
 */
#include "engine/audio/AudioClip.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void AudioClip::Describe(TypeBuilder<AudioClip>& type)
{
    type.ForScripts()
        .Property("length", &AudioClip::Length)
        .Property("sampleRate", &AudioClip::SampleRate)
        .Property("channels", &AudioClip::Channels)
        .Method("UnloadData", &AudioClip::UnloadData);
}

} // namespace vandrel
