// Presses and releases of the pointer on the world's colliders. They need no event system and pass through the UI:
// a handler that minds asks EventSystem::IsPointerOverUi.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

// For a component on the collider's own object.
struct WorldPointerHandler {
    virtual ~WorldPointerHandler() = default;
    virtual void OnWorldPointerDown() = 0;

    // Wherever the pointer is by then.
    virtual void OnWorldPointerUp() = 0;
};

// Every collider component derives from this, so that a handler can find the one on its object.
struct WorldCollider {
    virtual ~WorldCollider() = default;
    virtual bool Is2D() const { return false; }
};

class WorldPointer {
public:
    struct Hit {
        Ref<SceneObject> sceneObject;
        float distance = 0;
    };

    // Each kind of collider adds one: the nearest of its enabled colliders on the ray, in a layer that the camera sees.
    using Picker = std::function<std::optional<Hit>(const Camera& camera, Camera::Ray ray)>;
    static void AddPicker(Picker picker);

    // The camera that draws last is asked first.
    static Ref<SceneObject> Pick(Vector2 screenPoint);

    // The frame's input phase.
    static void DispatchInput();
};

} // namespace vandrel
