/*
 * Works out how loud, fast and shifted a mixer group plays. A setting is keyed by group path and
 * suffix; its value is the override from SetParameter or else comes from the snapshot in force,
 * blended during a transition with the values held when it began. EffectOf multiplies a group's
 * values with those of the groups above. Nothing runs per frame: values are computed from the
 * clock when asked for. The lookups need the current snapshot to exist, which Validate checks
 * after reading.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr const char* kVolume = ".volume";
constexpr const char* kPitch = ".pitch";
constexpr const char* kShift = ".shift";

// A snapshot may leave settings out: a missing volume is 0 decibels and a missing pitch or shift
// the ratio 1, so neither changes the sound.
float ValueIn(const AudioMixer::Settings& settings, const std::string& setting)
{
    const auto found = settings.find(setting);
    if (found != settings.end())
        return found->second;
    return setting.ends_with(kVolume) ? 0 : 1;
}

float GainOf(float decibels)
{
    // Every 20 decibels are a factor of 10: -20 gives 0.1, 0 gives 1 and the cap of 20 gives 10.
    // At -80 the result is exactly 0 rather than 0.0001.
    constexpr float kSilence = -80, kLoudest = 20;
    return decibels <= kSilence ? 0 : std::pow(10.f, std::min(decibels, kLoudest) / 20);
}

} // namespace

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type)
{
    type.ForFiles()
        .Field("groups", &AudioMixer::groups)
        .Field("snapshots", &AudioMixer::snapshots)
        .Field("snapshot", &AudioMixer::snapshot)
        .Field("exposed", &AudioMixer::exposed);
    type.ForScripts()
        .Method("FindGroups", &AudioMixer::FindGroups)
        .Method("TransitionTo", &AudioMixer::TransitionTo)
        .Method("SetParameter", &AudioMixer::SetParameter)
        .Method("GetParameter", &AudioMixer::GetParameter);
}

void AudioMixer::Validate() const
{
    if (!snapshots.contains(snapshot))
        throw Error("snapshot: there is no snapshot \"{}\"", snapshot);
    for (const auto& [name, settings] : snapshots)
        for (const auto& [setting, value] : settings)
            CheckSetting(setting);
    for (const auto& [name, setting] : exposed)
        CheckSetting(setting);
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindGroups(std::string_view text)
{
    std::vector<Ref<AudioMixerGroup>> found;
    for (const std::string& path : groups)
        if (Contains(path, text))
            found.push_back(MakeRef<AudioMixerGroup>(this, path));
    return found;
}

void AudioMixer::TransitionTo(const std::string& target, float seconds)
{
    if (!snapshots.contains(target))
        throw Error("the mixer {} has no snapshot \"{}\"", Name(), target);
    // Taken before the snapshot changes, so a transition that interrupts another starts from where
    // that one had got to, without a jump. Overrides are left out, as they do not follow
    // snapshots.
    Settings start;
    for (const std::string& setting : AllSettings())
        start[setting] = FromSnapshots(setting);
    transitionStart = std::move(start);
    transitionBegan = Time::UnscaledNow();
    transitionSeconds = seconds;
    snapshot = target;
}

bool AudioMixer::SetParameter(const std::string& name, float value)
{
    if (!exposed.contains(name) || !std::isfinite(value))
        return false;
    overrides[exposed.at(name)] = value;
    return true;
}

std::optional<float> AudioMixer::GetParameter(const std::string& name) const
{
    return exposed.contains(name) ? std::optional(Current(exposed.at(name))) : std::nullopt;
}

// Climbs by cutting the path at its last slash: "A/B" first asks for "A", which has no slash and
// so starts from the neutral GroupEffect. With both volumes at -20 decibels, the gain of "A/B" is
// 0.1 * 0.1 = 0.01.
GroupEffect AudioMixer::EffectOf(std::string_view groupPath) const
{
    const size_t slash = groupPath.rfind('/');
    const GroupEffect above = slash == groupPath.npos ? GroupEffect() : EffectOf(groupPath.substr(0, slash));
    const std::string path(groupPath);
    return {above.gain * GainOf(Current(path + kVolume)), above.speed * Current(path + kPitch),
            above.shift * Current(path + kShift)};
}

void AudioMixer::CheckSetting(const std::string& setting) const
{
    if (std::ranges::count(AllSettings(), setting) == 0)
        throw Error("\"{}\" is not the volume, pitch or shift of a group", setting);
}

std::vector<std::string> AudioMixer::AllSettings() const
{
    std::vector<std::string> all;
    for (const std::string& path : groups)
        all.insert(all.end(), {path + kVolume, path + kPitch, path + kShift});
    return all;
}

float AudioMixer::Current(const std::string& setting) const
{
    return overrides.contains(setting) ? overrides.at(setting) : FromSnapshots(setting);
}

float AudioMixer::FromSnapshots(const std::string& setting) const
{
    const float target = ValueIn(snapshots.at(snapshot), setting);
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - transitionBegan);
    // With 0 seconds the test fails, so nothing is divided by 0 and the target holds at once.
    // Volumes blend in decibels, not in gain: from 0 to -20 over 2 seconds, half a second gives
    // -5.
    return elapsed < transitionSeconds ? Lerp(ValueIn(transitionStart, setting), target, elapsed / transitionSeconds)
                                       : target;
}

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type)
{
    type.ForScripts().NotGlobal().Property("mixer", &AudioMixerGroup::Mixer);
}

AudioMixerGroup::AudioMixerGroup(Ref<AudioMixer> mixer, std::string path) : mixer(std::move(mixer))
{
    SetName(std::move(path));
}

} // namespace vandrel
