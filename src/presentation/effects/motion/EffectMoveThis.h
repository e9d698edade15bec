// Moves its object in a straight line, after a delay and for a distance.
#pragma once

#include "presentation/effects/motion/EffectBaseBehaviour.h"

namespace vandrel {

class EffectMoveThis : public EffectBaseBehaviour {
public:
    static void Describe(TypeBuilder<EffectMoveThis>& type);

    void UpdateAnimation(float fElapsedRate);

    float translationSpeedX = 0, translationSpeedY = 1, translationSpeedZ = 0;
    bool local = true; // along its own axes
    float delay = 0;
    float moveDis = 0; // 0 is without end

private:
    void OnEnable() override;
    void OnUpdate() override;

    Vector3 Speed() const { return {translationSpeedX, translationSpeedY, translationSpeedZ}; }
    void Translate(Vector3 by) const;

    Vector3 reverPos;
    bool isFirstRun = true;
    Vector3 Origion; // in the world, where the distance is measured from
    bool isActive = false;
    float resetTime = 0;
    float sqrtMoveDis = 0; // the distance, squared
};

} // namespace vandrel
