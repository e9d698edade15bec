/*
 * Moves an object at a constant speed, after a delay and up to an optional distance. The first
 * enabling remembers the local position, and later ones return to it, so the effect can be
 * replayed. Updates move in steps from wherever the object is, while the preview computes the
 * whole way from the remembered position. The preview therefore relies on enabling having set the
 * position, the delay and the squared distance.
 */
#include "presentation/effects/motion/EffectMoveThis.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void EffectMoveThis::Describe(TypeBuilder<EffectMoveThis>& type)
{
    type.ForFiles()
        .Field("translationSpeedX", &EffectMoveThis::translationSpeedX)
        .Field("translationSpeedY", &EffectMoveThis::translationSpeedY)
        .Field("translationSpeedZ", &EffectMoveThis::translationSpeedZ)
        .Field("local", &EffectMoveThis::local)
        .Field("delay", &EffectMoveThis::delay)
        .Field("moveDis", &EffectMoveThis::moveDis);
}

void EffectMoveThis::UpdateAnimation(float fElapsedRate)
{
    if (fElapsedRate <= resetTime)
        return;
    const Vector3 way = Speed() * (fElapsedRate - resetTime);
    // Translate adds to the current position, so the object has to go back first, or repeated
    // previews would add up.
    GetTransform()->SetLocalPosition(reverPos);
    // At speed 1, 4 seconds with a delay of 1 give a way of 3, which a distance of 2 cuts to 2. A
    // way of zero length is never normalized, since it cannot reach a positive limit.
    Translate(sqrtMoveDis > 0 && glm::dot(way, way) >= sqrtMoveDis ? Normalized(way) * moveDis : way);
}

void EffectMoveThis::OnEnable()
{
    if (std::exchange(isFirstRun, false))
        reverPos = GetTransform()->LocalPosition();
    else
        GetTransform()->SetLocalPosition(reverPos);
    isActive = true;
    resetTime = delay;
    sqrtMoveDis = moveDis * moveDis;
    if (delay <= 0)
        Origion = GetTransform()->Position();
}

void EffectMoveThis::OnUpdate()
{
    if (!isActive)
        return;
    const bool wasWaiting = resetTime > 0;
    // The countdown is touched only while there is one. The frame that ends it falls through and
    // moves at once.
    if (wasWaiting && (resetTime -= Time::Delta()) > 0)
        return;

    Translate(Speed() * Time::Delta());
    if (wasWaiting)
        Origion = GetTransform()->Position();
    const Vector3 way = GetTransform()->Position() - Origion;
    // Tested after the step, so the object may end up to one step beyond the distance.
    if (sqrtMoveDis > 0 && glm::dot(way, way) >= sqrtMoveDis)
        isActive = false;
}

void EffectMoveThis::Translate(Vector3 by) const
{
    Transform& transform = *GetTransform();
    transform.SetPosition(transform.Position() + (local ? transform.Rotation() * by : by));
}

} // namespace vandrel
