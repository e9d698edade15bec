// Lets an orthographic camera trail an object, and keeps its view inside the level.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vandrel::platformer {

class CameraFollow2D : public Component {
public:
    static void Describe(TypeBuilder<CameraFollow2D>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vector3 SmoothDamp(Vector3 from, Vector3 to, float seconds);
    Vector2 InsideBounds(Vector2 centre) const;

    Ref<Transform> target; // the hero, unless the scene names another
    float smoothTime = 0.3f;
    bool followEnabled = true;
    bool boundsEnabled = false;
    Vector2 minBound{0}, maxBound{0};

    Ref<Camera> camera;
    Vector3 velocity{0};
};

} // namespace vandrel::platformer
