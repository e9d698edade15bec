// An area of the map that tells the scripts when units, or the main player, come into it or have all left it.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class TriggerController : public Component {
public:
    static constexpr float UPDATE_TIME = 0.2f;

    static void Describe(TypeBuilder<TriggerController>& type);

    void SetSphere(int radius) { SphereData = radius; }

    ScriptFunction onUnitEnter, onUnitExit, onMainPlayerEnter, onMainPlayerExit;
    float SphereData = 0; // the radius; 0 tests the box instead
    Vector3 extents{0.7f, 1, 0.4f};

private:
    void OnLateUpdate() override;
    bool IsOccupiedBy(const std::string& layer) const;

    bool lastCast = false, mainPlayerLastCast = false;
    float timeDelta = 0;
};

} // namespace vandrel
