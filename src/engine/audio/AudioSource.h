// Plays its clip, and any number of one-shots beside it. A changed setting is heard from the same frame on.
// There is no Doppler effect.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

#include <list>

namespace vandrel {

class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    // Another clip stops the one that plays.
    const Ref<AudioClip>& Clip() const { return clip; }
    void SetClip(Ref<AudioClip> newClip);

    // Nothing plays without a clip, or on a source that is not active and enabled.
    void Play();
    void PlayOneShot(const Ref<AudioClip>& shot, float volumeScale = 1);

    // These take in the one-shots. A paused source is not playing.
    void Stop() { playings.clear(); }
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    bool IsPlaying() const;

    bool playOnEnable = true;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;        // below 0, a clip that is not streamed plays backwards
    float spatialBlend = 0; // from flat to placed in the world
    float minDistance = 1;  // beyond it, loudness falls with the distance
    float maxDistance = 500;
    Ref<AudioMixerGroup> output;

private:
    struct Playing {
        Playing(Ref<AudioClip> clip, std::optional<float> oneShotVolume, const VoiceSettings& settings);

        Ref<AudioClip> clip;
        std::optional<float> oneShotVolume;
        Voice voice;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    void Begin(const Ref<AudioClip>& played, std::optional<float> oneShotVolume);
    void StopClip();
    void SetPaused(bool paused);
    VoiceSettings SettingsFor(std::optional<float> oneShotVolume);
    void Place(VoiceSettings& settings) const;
    std::shared_ptr<ShiftEffect> ShiftBy(float ratio);

    Ref<AudioClip> clip;
    std::list<Playing> playings;
    std::shared_ptr<ShiftEffect> shift;
};

} // namespace vandrel
