/*
 * Gives effects one way to reset, pause and resume, whether they play through an Animation or an
 * Animator. Each component notes in OnEnable what a later reset must play. Pausing sets the speed
 * to 0, which holds the current position, and resuming sets it to 1. Each override calls the base
 * class first.
 */
#include "presentation/effects/animators/NcAnimation.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void NcAnimation::Describe(TypeBuilder<NcAnimation>& type)
{
    type.ForFiles().Field("m_animation", &NcAnimation::m_animation);
}

void NcAnimation::SetAnimationSpeed(float speed)
{
    if (const Ref<AnimationState> state = DefaultState())
        state->speed = speed;
}

void NcAnimation::ResetAnimation()
{
    NcEffectAniBehaviour::ResetAnimation();
    if (const Ref<AnimationState> state = DefaultState()) {
        // A pause may have left the speed at 0, and Play alone would then show a still picture.
        state->speed = 1;
        state->SetNormalizedTime(0);
        m_animation->Play();
    }
}

void NcAnimation::PauseAnimation()
{
    NcEffectAniBehaviour::PauseAnimation();
    SetAnimationSpeed(0);
}

void NcAnimation::ResumeAnimation()
{
    NcEffectAniBehaviour::ResumeAnimation();
    // The speed before the pause is not remembered: 2 becomes 1 here.
    SetAnimationSpeed(1);
}

void NcAnimation::OnCreate()
{
    // A reference set in the content wins over the object's own component.
    if (!m_animation)
        m_animation = GetComponent<Animation>();
}

void NcAnimation::OnEnable()
{
    if (m_animation && m_animation->DefaultClip())
        m_default = m_animation->DefaultClip()->Name();
}

Ref<AnimationState> NcAnimation::DefaultState() const
{
    // Empty without an Animation, so callers must test the result.
    return m_animation ? m_animation->GetState(m_default) : nullptr;
}

void NcAnimatorAnimation::Describe(TypeBuilder<NcAnimatorAnimation>& type)
{
    type.ForFiles().Field("m_animator", &NcAnimatorAnimation::m_animator);
}

void NcAnimatorAnimation::SetAnimatorSpeed(float speed)
{
    if (m_animator)
        m_animator->speed = speed;
}

void NcAnimatorAnimation::ResetAnimation()
{
    NcEffectAniBehaviour::ResetAnimation();
    SetAnimatorSpeed(1);
    if (m_animator)
        m_animator->PlayByHash(m_defaultState);
}

void NcAnimatorAnimation::PauseAnimation()
{
    NcEffectAniBehaviour::PauseAnimation();
    SetAnimatorSpeed(0);
}

void NcAnimatorAnimation::ResumeAnimation()
{
    NcEffectAniBehaviour::ResumeAnimation();
    SetAnimatorSpeed(1);
}

void NcAnimatorAnimation::OnCreate()
{
    if (!m_animator)
        m_animator = GetComponent<Animator>();
}

void NcAnimatorAnimation::OnEnable()
{
    // This is the state at the moment of enabling, and ResetAnimation returns to it.
    if (m_animator)
        m_defaultState = m_animator->CurrentState().nameHash;
}

} // namespace vandrel
