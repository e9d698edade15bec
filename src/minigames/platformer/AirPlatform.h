// A platform that shuttles between where it starts and its turn point.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel::platformer {

class AirPlatform : public Component {
public:
    static void Describe(TypeBuilder<AirPlatform>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vector3 turnPoint{0};
    float moveSpeed = 0;
    Vector3 originPosition{0};
    Vector3 targetPosition{0};
};

} // namespace vandrel::platformer
