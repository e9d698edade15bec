/*
 * Turns the sensor's trigger contacts into calls on the Player found among its parents. Ground and
 * platforms both count as a landing, and a platform also becomes the parent of the hero's
 * transform until contact ends.
 */
#include "minigames/platformer/ButtonCollider.h"

#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

void ButtonCollider::OnCreate()
{
    hero = GetSceneObject()->GetComponentInParent<Player>();
}

void ButtonCollider::OnTriggerEnter(BoxCollider2D& other)
{
    if (other.Tag() == kGroundTag || other.Tag() == kPlatformTag)
        hero->Land();
    // As a child of the platform, the hero is carried along when it moves.
    if (other.Tag() == kPlatformTag)
        hero->GetTransform()->SetParent(other.GetTransform());
}

void ButtonCollider::OnTriggerExit(BoxCollider2D& other)
{
    if (other.Tag() == kPlatformTag)
        hero->GetTransform()->SetParent(nullptr);
}

} // namespace vandrel::platformer
