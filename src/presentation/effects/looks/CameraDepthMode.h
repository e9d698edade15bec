// Has the camera on its object draw a depth texture for as long as this is enabled.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

class CameraDepthMode : public Component {
private:
    void OnEnable() override { SetDepthTexture(true); }
    void OnStart() override { SetDepthTexture(true); }
    void OnDisable() override { SetDepthTexture(false); }

    void SetDepthTexture(bool wanted) const
    {
        if (const Ref<Camera> camera = GetComponent<Camera>())
            camera->rendersDepthTexture = wanted;
    }
};

} // namespace vandrel
