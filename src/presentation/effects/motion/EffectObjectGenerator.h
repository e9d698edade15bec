// Scatters copies of some templates around itself over a span of time. A replay shows the same copies again.
#pragma once

#include "presentation/effects/motion/EffectBaseBehaviour.h"

namespace vandrel {

class EffectObjectGenerator : public EffectBaseBehaviour {
public:
    static void Describe(TypeBuilder<EffectObjectGenerator>& type);

    void UpdateAnimation(float fElapsedRate);

    std::vector<Ref<SceneObject>> createThis;
    int thisManyTimes = 3;
    float overThisTime = 1;
    float xWidth = 0, yWidth = 0, zWidth = 0;
    float xRotMax = 0, yRotMax = 180, zRotMax = 0;
    bool allUseSameRotation = false;
    float delayTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;

    // Empty when the template that was drawn is missing.
    Ref<SceneObject> Spawn(int slot);
    void DrawAngles();
    void HidePool() const;

    std::vector<Ref<SceneObject>> objList; // the pool, which grows as its slots are reached
    Vector3 angles;
    bool allRotationDecided = false;
    float trigger = 0; // the time from one spawn to the next
    float timeCounter = 0;
    int effectCounter = 0;
    float resetTime = 0;
};

} // namespace vandrel
