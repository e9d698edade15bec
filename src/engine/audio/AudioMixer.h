// Groups that sources play through, with snapshots of their settings and parameters that code may set: docs/audio.md.
#pragma once

#include "engine/reflect/Object.h"

#include <map>

namespace vandrel {

class AudioMixerGroup;

// What a group, together with the groups above it, does to a sound.
struct GroupEffect {
    float gain = 1;
    float speed = 1;
    float shift = 1; // of the pitch alone
};

class AudioMixer : public Object {
public:
    // By "<group path>.volume" (decibels), ".pitch" and ".shift" (ratios).
    using Settings = std::map<std::string, float>;

    static void Describe(TypeBuilder<AudioMixer>& type);

    // After reading: throws for a name that leads nowhere.
    void Validate() const;

    // The groups whose path contains the text.
    std::vector<Ref<AudioMixerGroup>> FindGroups(std::string_view text);

    // In real seconds. Throws for an unknown snapshot.
    void TransitionTo(const std::string& snapshot, float seconds);

    // A parameter that has been set no longer follows the snapshots. False for an unknown name or a value that is
    // not finite.
    bool SetParameter(const std::string& name, float value);
    std::optional<float> GetParameter(const std::string& name) const;

    GroupEffect EffectOf(std::string_view groupPath) const;

private:
    void CheckSetting(const std::string& setting) const;
    std::vector<std::string> AllSettings() const;
    float Current(const std::string& setting) const;
    float FromSnapshots(const std::string& setting) const;

    std::vector<std::string> groups;
    std::map<std::string, Settings> snapshots;
    std::string snapshot; // the one in force, or being moved to
    std::map<std::string, std::string> exposed;

    Settings overrides;
    Settings transitionStart;
    double transitionBegan = 0;
    float transitionSeconds = 0;
};

class AudioMixerGroup : public Object {
public:
    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    // The group's name is its path.
    AudioMixerGroup(Ref<AudioMixer> mixer, std::string path);

    const Ref<AudioMixer>& Mixer() const { return mixer; }
    GroupEffect Effect() const { return mixer ? mixer->EffectOf(Name()) : GroupEffect(); }

private:
    Ref<AudioMixer> mixer;
};

} // namespace vandrel
