/*
 * Launches a blade once, on creation, with an impulse along the hero's facing. The first contact
 * that is neither a stop point nor an item destroys it, and otherwise a timer does so after 5
 * seconds.
 */
#include "minigames/platformer/Kunai.h"

#include "engine/physics2d/RigidBody2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

constexpr float kFlightSeconds = 5;

} // namespace

void Kunai::Describe(TypeBuilder<Kunai>& type)
{
    type.ForFiles().Field("kunaiSpeed", &Kunai::kunaiSpeed);
}

void Kunai::OnCreate()
{
    Destroy(GetSceneObject(), kFlightSeconds);
    const float facing = FacingOf(*RequireOn<Transform>(kHero));
    // With no facing to go by, the blade gets no impulse.
    if (facing == 0)
        return;
    Face(*GetTransform(), facing > 0);
    GetComponent<RigidBody2D>()->AddImpulse({facing * kunaiSpeed, 0});
}

void Kunai::OnTriggerEnter(BoxCollider2D& other)
{
    if (other.Tag() != kStopPointTag && other.Tag() != kItemTag)
        Destroy(GetSceneObject());
}

} // namespace vandrel::platformer
