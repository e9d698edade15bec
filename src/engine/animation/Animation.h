// The plain player of clips: it holds some by name and plays one at a time. For states and transitions, see Animator.
#pragma once

#include "engine/animation/ClipPlayer.h"

namespace vandrel {

// How one clip of an Animation plays.
class AnimationState : public RefCounted {
public:
    static void Describe(TypeBuilder<AnimationState>& type);

    AnimationState(Ref<AnimationClip> clip, WrapMode wrapMode);

    float Length() const { return clip ? clip->Length() : 0; }
    float NormalizedTime() const { return Length() > 0 ? static_cast<float>(time / Length()) : 0; }
    void SetNormalizedTime(float share) { time = share * Length(); }

    const Ref<AnimationClip> clip;
    const std::string name;
    double time = 0;
    float speed = 1;
    WrapMode wrapMode; // Default is the clip's own
    bool enabled = false;
};

class Animation : public ClipPlayer {
public:
    static void Describe(TypeBuilder<Animation>& type);

    // The default clip counts as one of the clips.
    const Ref<AnimationClip>& DefaultClip() const { return defaultClip; }
    void SetDefaultClip(Ref<AnimationClip> clip);
    std::vector<Ref<AnimationClip>> Clips() const;
    void AddClip(const Ref<AnimationClip>& clip);
    int GetClipCount() const { return static_cast<int>(states.size()); }

    // Empty when there is no clip of that name.
    Ref<AnimationState> GetState(std::string_view name) const;

    // Setting it sets that of every state.
    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode mode);

    // Stops the others; a clip that plays already goes on. No name means the default clip. False when there is none.
    bool Play(std::string_view name = {});

    // Also rewinds.
    void Stop();
    bool IsPlaying() const;

    bool playAutomatically = true; // the default clip, on every enable

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void Advance(AnimationState& state, float seconds);
    void SetClips(const std::vector<Ref<AnimationClip>>& clips);
    Ref<AnimationState> StateOf(const Ref<AnimationClip>& clip) const;

    Ref<AnimationClip> defaultClip;
    std::vector<Ref<AnimationState>> states;
    WrapMode wrapMode = WrapMode::Default;
};

} // namespace vandrel
