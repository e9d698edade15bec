// The scripts' one handle on the skeleton of its object, whether that is in the world or in the UI.
#pragma once

#include "engine/script/ScriptReference.h"
#include "engine/skeleton/UiSkeleton.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/tween/Tween.h"

namespace vandrel {

// An operation does nothing without the skeleton that it needs.
class SkeletonController : public Component {
public:
    static void Describe(TypeBuilder<SkeletonController>& type);

    // `callFun` runs once, at the next completion on any track.
    void SetAnimation(int trackIndex, const std::string& animationName, bool loop, bool needMix,
                      ScriptFunction callFun);
    void AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay, ScriptFunction callFun);
    void StopAnimation(int trackIndex, float mixDuration);

    // What track 0 was playing when the component was created.
    void SetDefaultAnimation();
    std::string GetAnimationName() const;
    void SetTimeScale(float scale);
    void Clear();

    // For the world skeleton only.
    void SetAnimationName(const std::string& aniClipName);
    void SetLoop(bool loop);

    // For the UI skeleton only. A new fade does not stop one that is running.
    void SetSkin(const std::string& skinName);
    void SetColor(float r, float g, float b, float a);
    void SetAlpha(float value);
    void PlayAlphaMotion(float start, float end, float time);
    void StopAlphaMotion();

    Ref<vandrel::WorldSkeleton> WorldSkeleton;
    Ref<UiSkeleton> UISkeleton;
    bool NeedReset = false; // play the default animation whenever the component is enabled

private:
    void OnCreate() override;
    void OnEnable() override;

    // The UI skeleton's, when there is one.
    Ref<SkeletonState> State() const;
    void CallAtNextCompletion(SkeletonState& state, ScriptFunction function);

    std::string _defaultAnimationName;
    bool _isLoop = false;
    Ref<Tween> _alphaTweener;
};

} // namespace vandrel
