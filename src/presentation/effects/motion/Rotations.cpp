/*
 * Four independent ways to turn an object: a spin after a delay, a random pose on enable, a fixed
 * world rotation and a view towards a camera. The spin adds a small turn on each update once its
 * delay is over, while the last two write the world rotation afresh, which undoes what a parent's
 * turning did to it.
 */
#include "presentation/effects/motion/Rotations.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void EffectRotateThis::Describe(TypeBuilder<EffectRotateThis>& type)
{
    type.ForFiles()
        .Field("rotationSpeedX", &EffectRotateThis::rotationSpeedX)
        .Field("rotationSpeedY", &EffectRotateThis::rotationSpeedY)
        .Field("rotationSpeedZ", &EffectRotateThis::rotationSpeedZ)
        .Field("delayTime", &EffectRotateThis::delayTime);
}

void EffectRotateThis::UpdateAnimation(float fElapsedRate)
{
    if (fElapsedRate <= resetTime)
        return;
    // The turn starts from the pose that OnEnable stored, not from the present one, so calls do
    // not add up. With a resetTime of 1, a rate of 3 shows two seconds of spin.
    GetTransform()->SetLocalRotation(reverQuate);
    Spin(fElapsedRate - resetTime);
}

void EffectRotateThis::OnEnable()
{
    // The first enable alone records the pose. Later ones return to it, or each reuse would begin
    // where the last spin ended.
    if (std::exchange(isFirstRun, false))
        reverQuate = GetTransform()->LocalRotation();
    else
        GetTransform()->SetLocalRotation(reverQuate);
    resetTime = delayTime;
}

void EffectRotateThis::OnUpdate()
{
    if (resetTime > 0)
        resetTime -= Time::Delta();
    // Tested again after the subtraction, so the update that ends the delay already spins, for its
    // whole delta.
    if (resetTime <= 0)
        Spin(Time::Delta());
}

void EffectRotateThis::Spin(float seconds) const
{
    Turn(*GetTransform(), Vector3(rotationSpeedX, rotationSpeedY, rotationSpeedZ) * seconds);
}

void EffectRandomRotation::Describe(TypeBuilder<EffectRandomRotation>& type)
{
    type.ForFiles()
        .Field("randomX", &EffectRandomRotation::randomX)
        .Field("randomY", &EffectRandomRotation::randomY)
        .Field("randomZ", &EffectRandomRotation::randomZ);
}

void EffectRandomRotation::OnEnable()
{
    const auto draw = [](Vector2 range) { return Random::Range(range.x, range.y); };
    GetTransform()->SetLocalEulerAngles({draw(randomX), draw(randomY), draw(randomZ)});
}

void EffectKeepRotate::Describe(TypeBuilder<EffectKeepRotate>& type)
{
    type.ForFiles()
        .Field("rotationX", &EffectKeepRotate::rotationX)
        .Field("rotationY", &EffectKeepRotate::rotationY)
        .Field("rotationZ", &EffectKeepRotate::rotationZ);
}

void EffectKeepRotate::OnEnable()
{
    // Converted once per enable: a later change of the angles shows only after the next one.
    quate = FromEuler({rotationX, rotationY, rotationZ});
    OnUpdate();
}

void LookAtCamera::Describe(TypeBuilder<LookAtCamera>& type)
{
    type.ForFiles()
        .Field("lookAtCamera", &LookAtCamera::lookAtCamera)
        .Field("additionalRotation", &LookAtCamera::additionalRotation);
}

void LookAtCamera::OnStart()
{
    if (!lookAtCamera)
        lookAtCamera = Camera::Main();
    OnUpdate();
}

void LookAtCamera::OnUpdate()
{
    if (!lookAtCamera)
        return;
    const Vector3 towards = lookAtCamera->GetTransform()->Position() - GetTransform()->Position();
    // The extra turn stands on the right, so it is made about the object's own axes once it has
    // been aimed.
    GetTransform()->SetRotation(LookRotation(towards) * FromEuler(additionalRotation));
}

} // namespace vandrel
