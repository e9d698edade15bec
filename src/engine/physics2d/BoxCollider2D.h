// A rectangle in the x-y plane that stops rigid bodies or, as a trigger, only notices other colliders. It belongs to
// the nearest RigidBody2D at or above its object; without one it stays wherever its transform puts it.
#pragma once

#include "engine/events/WorldPointer.h"

#include <map>

namespace vandrel {

class BoxCollider2D : public Component, public WorldCollider {
public:
    struct Box {
        Vector2 center{0};
        Vector2 extents{0};
        float radians = 0;
    };

    static void Describe(TypeBuilder<BoxCollider2D>& type);

    // By a number that a collider draws each time it is enabled, so that its contacts begin afresh.
    static const std::map<int, Ref<BoxCollider2D>>& AllEnabled();

    static std::optional<WorldPointer::Hit> Pick(const Camera& camera, Camera::Ray ray);

    bool Is2D() const override { return true; }
    Box WorldBox() const;
    const std::string& Tag() const { return GetSceneObject()->Tag(); }

    // All may change at any time; the next fixed step sees them.
    Vector2 offset{0};
    Vector2 size{1};
    bool isTrigger = false;
    float friction = 0.4f; // two colliders rub by the geometric mean of theirs

private:
    bool Contains(Vector2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

    int serial = 0;
};

// For a component on a collider's own object. The calls come after a fixed step, and may destroy, disable or move
// anything. A collider that is disabled leaves its contacts at the next step; one that is destroyed just vanishes.
struct ContactHandler2D {
    virtual ~ContactHandler2D() = default;

    // One of the two is a trigger. Neither needs a rigid body, but the colliders of one body ignore each other.
    virtual void OnTriggerEnter(BoxCollider2D& /*other*/) {}
    virtual void OnTriggerStay(BoxCollider2D& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider2D& /*other*/) {}

    // Both are solid, and at least one belongs to a rigid body.
    virtual void OnCollisionEnter(BoxCollider2D& /*other*/) {}
    virtual void OnCollisionStay(BoxCollider2D& /*other*/) {}
    virtual void OnCollisionExit(BoxCollider2D& /*other*/) {}
};

} // namespace vandrel
