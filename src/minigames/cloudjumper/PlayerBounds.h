// Keeps the hero inside the strip.
#pragma once

#include "engine/scene/SceneObject.h"
#include "minigames/cloudjumper/Strip.h"

namespace vandrel::cloudjumper {

// Measures the strip once at the start, then clamps the hero's x to it in each update, leaving the
// height to physics.
class PlayerBounds : public Component {
private:
    void OnStart() override { strip = Strip::OfScreen(); }

    void OnUpdate() override
    {
        Vector3 position = GetTransform()->LocalPosition();
        position.x = glm::clamp(position.x, strip.minX, strip.maxX);
        GetTransform()->SetLocalPosition(position);
    }

    Strip strip;
};

} // namespace vandrel::cloudjumper
