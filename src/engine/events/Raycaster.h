// Tells the event system which objects lie under a point of the screen.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

struct RaycastHit {
    static void Describe(TypeBuilder<RaycastHit>& type);

    Ref<SceneObject> sceneObject;
    Ref<Camera> camera; // empty for an overlay canvas
    int sortingOrder = 0;
    float depth = 0; // of the canvas, in front of the camera
};

class Raycaster : public Component {
public:
    static void Describe(TypeBuilder<Raycaster>& type);

    // What is drawn last comes first.
    std::vector<RaycastHit> Raycast(Vector2 screenPoint) const;

    // The same through every enabled raycaster.
    static std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);

protected:
    virtual void CollectHits(Vector2 screenPoint, std::vector<RaycastHit>& hits) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// A component that derives from this can keep the pointer from its object and from the object's descendants.
struct RaycastFilter {
    virtual ~RaycastFilter() = default;
    virtual bool LetsPointerHit(Vector2 screenPoint, const Ref<Camera>& camera) const = 0;
};

// Whether `a` comes before `b` when the hierarchy is walked from the top, parents first.
bool ComesBefore(const Transform& a, const Transform& b);

} // namespace vandrel
