// Plays the audio source on its object faster or slower, and has the mixer shift the pitch back to where it was.
#pragma once

#include "engine/audio/AudioSource.h"

namespace vandrel {

class PitchShifter : public Component {
public:
    static void Describe(TypeBuilder<PitchShifter>& type);

    // The mixer takes no speed of zero, and stays as it is.
    void SetSpeed(float newSpeed);

private:
    void OnStart() override;

    Ref<AudioSource> source;
    Ref<AudioMixer> mixer;
    float speed = 1;
};

} // namespace vandrel
