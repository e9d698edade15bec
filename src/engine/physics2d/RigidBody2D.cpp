/*
 * Keeps what the scene and the solver exchange about a body: velocity, mass, gravity scale, drag
 * and the force gathered for the next step. The setters pass their values through one range check,
 * which throws and leaves the old value in place. Enabling and disabling keep up the map that the
 * simulation walks in each step.
 */
#include "engine/physics2d/RigidBody2D.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

constexpr float kLargest = 1e6f;
// Above zero, because AddImpulse divides by the mass.
constexpr float kLeastMass = 1e-4f;

struct EnabledBodies : std::map<int, Ref<RigidBody2D>> {};

float Checked(const char* what, float value, float least = -kLargest)
{
    // Written as a negation so that not-a-number, which fails both comparisons, is refused too.
    if (!(value >= least && value <= kLargest))
        throw Error("a body's {} must lie between {} and {}, and {} does not", what, least, kLargest, value);
    return value;
}

Vector2 Checked(const char* what, Vector2 value)
{
    return {Checked(what, value.x), Checked(what, value.y)};
}

} // namespace

void RigidBody2D::Describe(TypeBuilder<RigidBody2D>& type)
{
    type.ForBoth()
        .Property("velocity", &RigidBody2D::Velocity, &RigidBody2D::SetVelocity)
        .Property("mass", &RigidBody2D::Mass, &RigidBody2D::SetMass)
        .Property("gravityScale", &RigidBody2D::GravityScale, &RigidBody2D::SetGravityScale)
        .Property("drag", &RigidBody2D::Drag, &RigidBody2D::SetDrag);
    type.ForScripts().Method("AddForce", &RigidBody2D::AddForce).Method("AddImpulse", &RigidBody2D::AddImpulse);
}

const std::map<int, Ref<RigidBody2D>>& RigidBody2D::AllEnabled()
{
    return Immortal<EnabledBodies>();
}

void RigidBody2D::SetVelocity(Vector2 newVelocity)
{
    velocity = Checked("velocity", newVelocity);
}

void RigidBody2D::SetMass(float newMass)
{
    mass = Checked("mass", newMass, kLeastMass);
}

void RigidBody2D::SetGravityScale(float scale)
{
    gravityScale = Checked("gravity scale", scale);
}

void RigidBody2D::SetDrag(float newDrag)
{
    drag = Checked("drag", newDrag, 0);
}

void RigidBody2D::AddForce(Vector2 force)
{
    // The sum is checked, not the addend: with 9e5 pending, another 2e5 throws and the 9e5 stays.
    pendingForce = Checked("force", pendingForce + force);
}

void RigidBody2D::OnEnable()
{
    Immortal<EnabledBodies>()[InstanceId()] = this;
}

void RigidBody2D::OnDisable()
{
    Immortal<EnabledBodies>().erase(InstanceId());
    // Otherwise a force from before the switch-off would push the body once it is enabled again.
    pendingForce = {0, 0};
}

} // namespace vandrel
