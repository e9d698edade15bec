/*
 * Turns a component's settings into running voices. Play and PlayOneShot add to the same list; an
 * entry with a volume of its own is a one-shot and one without is the clip, which is how stopping
 * and looping tell them apart. Each late update drops ended entries and applies settings computed
 * afresh from the source, its mixer group and the listener, so changed fields need no notice of
 * their own.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/ShiftEffect.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace vandrel {

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.ForBoth()
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance);
    type.ForScripts()
        .Field("output", &AudioSource::output)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("PlayOneShot", &AudioSource::PlayOneShot, 1.f)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("Resume", &AudioSource::Resume);
}

AudioSource::Playing::Playing(Ref<AudioClip> clip, std::optional<float> oneShotVolume, const VoiceSettings& settings)
    : clip(clip), oneShotVolume(oneShotVolume), voice(clip->Data(), settings)
{
}

void AudioSource::SetClip(Ref<AudioClip> newClip)
{
    if (newClip != clip)
        StopClip();
    clip = std::move(newClip);
}

void AudioSource::Play()
{
    // Only the clip starts over; one-shots play on.
    StopClip();
    Begin(clip, std::nullopt);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot, float volumeScale)
{
    Begin(shot, volumeScale);
}

bool AudioSource::IsPlaying() const
{
    return std::ranges::any_of(playings, [](const Playing& p) { return !p.voice.IsPaused() && !p.voice.HasEnded(); });
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::OnLateUpdate()
{
    // Ended voices go first, so that settings are applied just to those still in use.
    playings.remove_if([](const Playing& playing) { return !playing.clip || playing.voice.HasEnded(); });
    for (Playing& playing : playings)
        playing.voice.Apply(SettingsFor(playing.oneShotVolume));
}

void AudioSource::Begin(const Ref<AudioClip>& played, std::optional<float> oneShotVolume)
{
    if (played && IsActiveAndEnabled())
        playings.emplace_back(played, oneShotVolume, SettingsFor(oneShotVolume));
}

void AudioSource::StopClip()
{
    // The test is whether a volume is there, not its size, so a one-shot at volume 0 still counts
    // as one.
    playings.remove_if([](const Playing& playing) { return !playing.oneShotVolume; });
}

void AudioSource::SetPaused(bool paused)
{
    for (Playing& playing : playings)
        playing.voice.SetPaused(paused);
}

VoiceSettings AudioSource::SettingsFor(std::optional<float> oneShotVolume)
{
    const GroupEffect group = output ? output->Effect() : GroupEffect();
    VoiceSettings settings;
    // The factors multiply: volume 0.5, one-shot 0.8, group 0.5 and listener 1 give 0.2. Only the
    // source's own volume is clamped, so a group can still lift the gain above 1.
    settings.gain = mute ? 0 : Clamp01(volume) * oneShotVolume.value_or(1) * group.gain * AudioListener::volume;
    settings.speed = pitch * group.speed;
    settings.loop = loop && !oneShotVolume;
    settings.shift = ShiftBy(group.shift);
    if (spatialBlend > 0)
        Place(settings);
    return settings;
}

void AudioSource::Place(VoiceSettings& settings) const
{
    const Vector3 offset = AudioListener::ToListenerSpace(GetTransform()->Position());
    // Capping the distance stops the loudness from falling any further beyond maxDistance.
    const float distance = std::min(glm::length(offset), maxDistance);
    // With minDistance 1 and a distance of 4 the factor is 0.25 when fully spatial and 0.625 at a
    // blend of 0.5. At distance 0 with minDistance 0 the test fails, so nothing is divided by 0.
    settings.gain *= Lerp(1.f, distance > minDistance ? minDistance / distance : 1, spatialBlend);
    settings.direction = Lerp(kForward, Normalized(offset), spatialBlend);
}

// One effect serves all voices of this source. It is made at the first ratio that differs from 1
// and let go when the ratio returns there; null settings mean no effect, and shared ownership
// keeps it alive for any settings that still hold it.
std::shared_ptr<ShiftEffect> AudioSource::ShiftBy(float ratio)
{
    if (Approximately(ratio, 1))
        return shift = nullptr;
    if (!shift)
        shift = std::make_shared<ShiftEffect>();
    shift->SetRatio(ratio);
    return shift;
}

} // namespace vandrel
