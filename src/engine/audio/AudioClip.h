// A sound as an asset.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/reflect/Object.h"

namespace vandrel {

class AudioClip : public Object {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    // From the bytes of an AAC, MP3, Ogg or WAV file. Throws when they hold no sound.
    AudioClip(std::string bytes, bool streamed) : sound(std::make_shared<Sound>(std::move(bytes), streamed)) {}

    float Length() const { return static_cast<float>(sound->Length()); }
    int SampleRate() const { return sound->Format().sampleRate; }
    int Channels() const { return sound->Format().channels; }

    // Frees the decoded samples until the clip is played again.
    void UnloadData() { sound->Unload(); }

    const std::shared_ptr<Sound>& Data() const { return sound; }

private:
    std::shared_ptr<Sound> sound;
};

} // namespace vandrel
