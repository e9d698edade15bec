/*
 * Shows or hides an object once a time has passed since the component was enabled. Two of the
 * timers count down from their delay and one counts up, and enabling sets them back. Their preview
 * methods compare a given time with the countdown, so they need it as enabling left it, before
 * updates have run it down. A last component has no timer and switches its own object on request.
 */
#include "presentation/effects/motion/Delays.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

void Show(const Ref<SceneObject>& object, bool show)
{
    if (object)
        object->SetActive(show);
}

} // namespace

void DelayActiveSceneObject::Describe(TypeBuilder<DelayActiveSceneObject>& type)
{
    type.ForFiles().Field("delay", &DelayActiveSceneObject::delay).Field("target", &DelayActiveSceneObject::target);
}

void DelayActiveSceneObject::UpdateAnimation(float fElapsedRate)
{
    Show(target, fElapsedRate > resetTime);
}

void DelayActiveSceneObject::OnEnable()
{
    resetTime = delay;
    Show(target, false);
}

void DelayActiveSceneObject::OnUpdate()
{
    // If something else shows the target first, the countdown stands still while the target is
    // active.
    if (resetTime < 0 || !target || target->IsActiveSelf())
        return;
    resetTime -= Time::Delta();
    if (resetTime <= 0)
        Show(target, true);
}

void DelayDeleteSceneObject::Describe(TypeBuilder<DelayDeleteSceneObject>& type)
{
    type.ForFiles().Field("delay", &DelayDeleteSceneObject::delay).Field("target", &DelayDeleteSceneObject::target);
}

void DelayDeleteSceneObject::UpdateAnimation(float fElapsedRate)
{
    Show(target, fElapsedRate < resetTime);
}

void DelayDeleteSceneObject::OnEnable()
{
    if (!target)
        return;
    resetTime = delay;
    // A delay of 0 has to be handled here, because the update takes a countdown of 0 as finished
    // and would never hide the target.
    if (delay == 0)
        Show(target, false);
}

void DelayDeleteSceneObject::OnUpdate()
{
    if (resetTime <= 0)
        return;
    resetTime -= Time::Delta();
    // Reached once per enabling, as the countdown is then no longer positive. A delay of 0.05 with
    // frames of 0.02 seconds hides the target in the third frame.
    if (resetTime <= 0)
        Show(target, false);
}

void EffectDelay::Describe(TypeBuilder<EffectDelay>& type)
{
    type.ForFiles().Field("go", &EffectDelay::go).Field("delayTime", &EffectDelay::delayTime);
}

void EffectDelay::OnEnable()
{
    passTime = 0;
    if (delayTime > 0)
        Show(go, false);
}

void EffectDelay::OnUpdate()
{
    if (passTime < 0)
        return;
    passTime += Time::Delta();
    if (passTime < delayTime)
        return;
    // Marks the work as done, so the object is shown once per enabling and can be hidden by others
    // afterwards.
    passTime = -1;
    Show(go, true);
}

void EffectShowHide::Describe(TypeBuilder<EffectShowHide>& type)
{
    type.ByName().Method("SetShowHide", &EffectShowHide::SetShowHide);
}

} // namespace vandrel
