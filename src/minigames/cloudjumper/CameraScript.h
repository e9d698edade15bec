// Sinks the view, as fast as the chosen difficulty says.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel::cloudjumper {

class CameraScript : public Component {
public:
    static void Describe(TypeBuilder<CameraScript>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    float easySpeed = 1, mediumSpeed = 2, hardSpeed = 3;
    float speed = 1; // units a second
};

} // namespace vandrel::cloudjumper
