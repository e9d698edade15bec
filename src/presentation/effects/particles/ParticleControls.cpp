/*
 * Delays, switches, plays and clocks the effects below an object. The components do not depend on
 * each other; they share a pattern of gathering the particle systems, animators, clips or trails
 * from the descendants and telling each in turn. Most gather at the moment of the call, but
 * ParticleUtil keeps a list from its creation.
 */
#include "presentation/effects/particles/ParticleControls.h"

#include "core/sceneobjects/SceneObjectTools.h"
#include "engine/base/Time.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/effects/motion/AnimationHelper.h"

namespace vandrel {

void ParticleDelay::Describe(TypeBuilder<ParticleDelay>& type)
{
    type.ForFiles().Field("delayTime", &ParticleDelay::delayTime);
    type.ByName().Method("DelayFunc", &ParticleDelay::DelayFunc);
}

void ParticleDelay::DelayFunc()
{
    SceneObjectTools::SetActiveRecursively(*GetSceneObject(), true);
}

void ParticleDelay::OnEnable()
{
    _restTime = delayTime;
    // A delay of 0 or less holds nothing, and OnUpdate then has nothing to release.
    if (_restTime > 0)
        SetHeld(true);
}

void ParticleDelay::OnUpdate()
{
    // Without this return the systems would be told to play again on every update after the
    // release.
    if (_restTime <= 0)
        return;
    _restTime -= Time::Delta();
    if (_restTime <= 0)
        SetHeld(false);
}

void ParticleDelay::SetHeld(bool held) const
{
    // Both kinds are looked up again for the release, so the set may differ from the one that was
    // held if objects were added or switched in between.
    for (const Ref<ParticleSystem>& system : GetSceneObject()->GetComponentsInChildren<ParticleSystem>())
        held ? system->Pause() : system->Play();
    for (const Ref<Animator>& animator : GetSceneObject()->GetComponentsInChildren<Animator>())
        animator->SetEnabled(!held);
}

void ParticleUtil::OnCreate()
{
    m_ps = GetSceneObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleUtil::SetEmission(bool enabled) const
{
    // The list dates from the creation: systems destroyed since are passed over, and ones added
    // since are not reached.
    for (const Ref<ParticleSystem>& system : m_ps)
        if (system)
            system->emissionEnabled = enabled;
}

void ParticleAndAnimation::Describe(TypeBuilder<ParticleAndAnimation>& type)
{
    type.ByName()
        .Method("PlayOnce", &ParticleAndAnimation::PlayOnce)
        .Method("PlayLoop", &ParticleAndAnimation::PlayLoop);
}

void ParticleAndAnimation::Play(bool loop) const
{
    constexpr bool kIncludeInactive = true;
    for (const auto& system : GetSceneObject()->GetComponentsInChildren<ParticleSystem>(kIncludeInactive)) {
        system->loop = loop;
        system->Play();
    }
    for (const auto& animation : GetSceneObject()->GetComponentsInChildren<Animation>(kIncludeInactive)) {
        // Where a clip has a helper, the loop flag and the start go through it, and the clip's own
        // wrap mode is left alone.
        if (const Ref<AnimationHelper> helper = animation->GetComponent<AnimationHelper>()) {
            helper->isLoop = loop;
            helper->play();
        } else {
            animation->SetWrapMode(loop ? WrapMode::Loop : WrapMode::Once);
            animation->Play();
        }
    }
}

void ParticleScaler::Describe(TypeBuilder<ParticleScaler>& type)
{
    type.ForFiles()
        .Field("particleScale", &ParticleScaler::particleScale)
        .Field("alsoScaleSceneObject", &ParticleScaler::alsoScaleSceneObject);
    type.ByName().Method("ScaleTrailRenderers", &ParticleScaler::ScaleTrailRenderers);
}

void ParticleScaler::ScaleTrailRenderers(float scale)
{
    for (const Ref<TrailRenderer>& trail : GetSceneObject()->GetComponentsInChildren<TrailRenderer>()) {
        // Multiplies the present widths, so calls build on each other: 2 and then 2 again makes a
        // trail four times as wide, and 0.5 undoes a 2.
        trail->startWidth *= scale;
        trail->endWidth *= scale;
    }
}

void ParticlePreView::Describe(TypeBuilder<ParticlePreView>& type)
{
    type.ForFiles()
        .Field("maxTime", &ParticlePreView::maxTime)
        .Field("time", &ParticlePreView::time)
        .Field("rotation", &ParticlePreView::rotation)
        .Field("isPlay", &ParticlePreView::isPlay);
}

void ParticlePreView::UpdateEffect(float deltaTime)
{
    time += deltaTime;
    // Starts again from 0 and drops the excess: with a maxTime of 1, going from 0.9 by 0.2 gives
    // 0, not 0.1. A time of exactly maxTime is still kept.
    if (time > maxTime)
        time = 0;
}

void ParticlePreView::OnUpdate()
{
    if (isPlay)
        UpdateEffect(Time::Delta());
}

} // namespace vandrel
