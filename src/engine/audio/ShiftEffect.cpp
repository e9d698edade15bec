/*
 * Wraps an OpenAL pitch shifter: the effect with its settings, the slot it sits in and a filter
 * that mutes the direct path. SetRatio tunes it, and Route connects a source to it or takes the
 * source off again.
 */
#include "engine/audio/ShiftEffect.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <utility>

namespace vandrel {

ShiftEffect::ShiftEffect()
{
    constexpr float kEffectGain = 1.5f; // measured
    AudioDevice::Open();
    alGenEffects(1, &effect);
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_PITCH_SHIFTER);
    alGenAuxiliaryEffectSlots(1, &slot);
    // A slot gain of 1 / 1.5, about 0.67, evens out the effect's own.
    alAuxiliaryEffectSlotf(slot, AL_EFFECTSLOT_GAIN, 1 / kEffectGain);
    alGenFilters(1, &silence);
    alFilteri(silence, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(silence, AL_LOWPASS_GAIN, 0);
}

ShiftEffect::~ShiftEffect()
{
    // The objects went with the device, and no context is left to take the calls.
    if (!AudioDevice::IsOpen())
        return;
    alDeleteAuxiliaryEffectSlots(1, &slot);
    alDeleteEffects(1, &effect);
    alDeleteFilters(1, &silence);
}

void ShiftEffect::SetRatio(float newRatio)
{
    constexpr float kSemitonesPerOctave = 12, kCentsPerSemitone = 100;
    if (std::exchange(ratio, newRatio) == newRatio)
        return;
    const float semitones = kSemitonesPerOctave * std::log2(std::clamp(ratio, 0.5f, 2.f));
    // Rounding keeps the fine part within the 50 cents either way that OpenAL accepts: a ratio of
    // 1.1 is about 1.65 semitones, so 2 whole ones less some 35 cents.
    const float whole = std::round(semitones);
    alEffecti(effect, AL_PITCH_SHIFTER_COARSE_TUNE, ToInt(whole));
    alEffecti(effect, AL_PITCH_SHIFTER_FINE_TUNE, ToInt((semitones - whole) * kCentsPerSemitone));
    // A slot copies the settings when an effect is attached, so new ones count only after
    // attaching again.
    alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
}

void ShiftEffect::Route(unsigned source, const ShiftEffect* effect)
{
    const bool usable = effect && effect->slot;
    alSourcei(source, AL_DIRECT_FILTER, usable ? static_cast<ALint>(effect->silence) : AL_FILTER_NULL);
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, usable ? static_cast<ALint>(effect->slot) : AL_EFFECTSLOT_NULL, 0,
               AL_FILTER_NULL);
}

} // namespace vandrel
