// Components that turn their object.
#pragma once

#include "engine/render/Camera.h"
#include "presentation/effects/motion/EffectBaseBehaviour.h"

namespace vandrel {

// Spins it about its own axes, after a delay.
class EffectRotateThis : public EffectBaseBehaviour {
public:
    static void Describe(TypeBuilder<EffectRotateThis>& type);

    void UpdateAnimation(float fElapsedRate);

    float rotationSpeedX = 90, rotationSpeedY = 0, rotationSpeedZ = 0;
    float delayTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Spin(float seconds) const;

    float resetTime = 0;
    bool isFirstRun = true;
    Quaternion reverQuate;
};

// Gives it new angles on every enable, each between a least and a greatest.
class EffectRandomRotation : public EffectBaseBehaviour {
public:
    static void Describe(TypeBuilder<EffectRandomRotation>& type);

    Vector2 randomX, randomY, randomZ;

private:
    void OnEnable() override;
};

// Holds its world rotation, however its parent turns.
class EffectKeepRotate : public Component {
public:
    static void Describe(TypeBuilder<EffectKeepRotate>& type);

    float rotationX = 0, rotationY = 0, rotationZ = 0;

private:
    void OnEnable() override;
    void OnUpdate() override { GetTransform()->SetRotation(quate); }

    Quaternion quate;
};

class LookAtCamera : public Component {
public:
    static void Describe(TypeBuilder<LookAtCamera>& type);

    Ref<Camera> lookAtCamera; // by default the main one
    Vector3 additionalRotation{0, 180, 0};

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace vandrel
