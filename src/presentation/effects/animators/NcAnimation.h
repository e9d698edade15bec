// The two effect scripts that put one of the engine's clip players under the family's reset, pause and resume.
#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "presentation/effects/animators/NcEffectAniBehaviour.h"

namespace vandrel {

class NcAnimation : public NcEffectAniBehaviour {
public:
    static void Describe(TypeBuilder<NcAnimation>& type);

    void SetAnimationSpeed(float speed);
    void ResetAnimation() override;
    void PauseAnimation() override;
    void ResumeAnimation() override;

    Ref<Animation> m_animation; // by default the object's

private:
    void OnCreate() override;
    void OnEnable() override;
    Ref<AnimationState> DefaultState() const;

    std::string m_default;
};

class NcAnimatorAnimation : public NcEffectAniBehaviour {
public:
    static void Describe(TypeBuilder<NcAnimatorAnimation>& type);

    void SetAnimatorSpeed(float speed);
    void ResetAnimation() override;
    void PauseAnimation() override;
    void ResumeAnimation() override;

    Ref<Animator> m_animator; // by default the object's

private:
    void OnCreate() override;
    void OnEnable() override;

    int m_defaultState = 0;
};

} // namespace vandrel
