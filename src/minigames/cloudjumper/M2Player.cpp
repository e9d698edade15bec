/*
 * Turns the input of each update into a direction from -1 to 1, and pushes the body that way. A
 * touch goes before a held button, and that before the axis, so the sources never add up.
 */
#include "minigames/cloudjumper/M2Player.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel::cloudjumper {
namespace {

float SideOf(Vector2 screenPoint)
{
    // Whole-number division: a width of 1081 gives 540, and a point at exactly 540 counts as
    // right.
    const int middle = Screen::Width() / 2;
    return screenPoint.x < static_cast<float>(middle) ? -1 : 1;
}

float WantedDirection()
{
    if (Input::TouchCount() > 0)
        return SideOf(Input::GetTouch(0).position);
    if (Input::IsButtonHeld())
        return SideOf(Input::PointerPosition());
    return Input::Axis("Horizontal");
}

float SignOf(float value)
{
    return value >= 0 ? 1 : -1;
}

} // namespace

void M2Player::Describe(TypeBuilder<M2Player>& type)
{
    type.ForFiles().Field("MaxSpeed", &M2Player::MaxSpeed).Field("Force", &M2Player::Force);
}

void M2Player::OnCreate()
{
    body = GetComponent<RigidBody2D>();
    animator = GetComponent<Animator>();
}

void M2Player::OnUpdate()
{
    // Without physics steps the forces would add up, and hurl the hero away when the game goes on.
    if (Time::Scale() == 0)
        return;
    const float direction = WantedDirection();
    animator->SetBool("walk", direction != 0);
    if (direction != 0)
        Walk(direction);
}

void M2Player::Walk(float direction) const
{
    Vector3 scale = GetTransform()->LocalScale();
    // Mirrors the hero by the sign alone, so x ends up as 1 or -1 whatever its size was.
    scale.x = SignOf(direction);
    GetTransform()->SetLocalScale(scale);

    const float force = direction * Force;
    const float velocity = body->Velocity().x;
    // The limit holds only for pushing further the same way. At a velocity of 4 to the right, a
    // push to the right is dropped, but one to the left still brakes.
    if (std::abs(velocity) < MaxSpeed || SignOf(force) != SignOf(velocity))
        body->AddForce({force, 0});
}

} // namespace vandrel::cloudjumper
