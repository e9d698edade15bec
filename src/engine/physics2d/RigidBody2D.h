// Lets gravity, forces and collisions move its object in the x-y plane. It never turns the object. The colliders on the
// object and below it are its shape, and moving its transform puts it there at once.
#pragma once

#include "engine/scene/SceneObject.h"

#include <map>

namespace vandrel {

class RigidBody2D : public Component {
public:
    static constexpr Vector2 kGravity{0, -9.81f};

    static void Describe(TypeBuilder<RigidBody2D>& type);

    // By instance id.
    static const std::map<int, Ref<RigidBody2D>>& AllEnabled();

    // The setters refuse what the solver could not work with.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 newVelocity);
    float Mass() const { return mass; }
    void SetMass(float newMass);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return drag; }
    void SetDrag(float newDrag);

    // Pushes throughout the next fixed step. Forces that are added before it add up.
    void AddForce(Vector2 force);

    // Changes the velocity at once.
    void AddImpulse(Vector2 impulse) { SetVelocity(velocity + impulse / mass); }

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    Vector2 velocity{0};
    Vector2 pendingForce{0};
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
};

} // namespace vandrel
