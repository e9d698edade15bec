// Keeps a piece of the UI, such as a name plate, over something in the world.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

class HUDFollow : public Component, public VisibilityListener {
public:
    static void Describe(TypeBuilder<HUDFollow>& type);

    void SetTarget(const Ref<Object>& target, float offset);
    bool IsValid() const;
    void UpdatePosition();

    // Set once, for all: the rectangle that the followers lie in, its camera, and the world's.
    static inline Ref<UiRect> mRect;
    static inline Ref<Camera> mUICamera;
    static inline Ref<Camera> mainCamera;

    Ref<Object> mTarget;
    float mOffset = 1; // along the target's forward axis

private:
    void OnCreate() override;
    void OnLateUpdate() override { UpdatePosition(); }
    void OnBecameVisible() override { isInCamera = true; }
    void OnBecameInvisible() override { isInCamera = false; }

    bool isInCamera = true;
};

} // namespace vandrel
