/*
 * Moves an object over the enabled walk meshes at its velocity, once per update, and turns it
 * towards where it goes. Its queries start from the object's present position and pass on the
 * agent's area mask, so they see the same ground as the movement does.
 */
#include "engine/navigation/WalkAgent.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void WalkPath::Describe(TypeBuilder<WalkPath>& type)
{
    type.ForScripts().New<>().ReadOnlyField("corners", &WalkPath::corners);
}

void WalkAgent::Describe(TypeBuilder<WalkAgent>& type)
{
    type.ForBoth()
        .Enum<Avoidance>({{"None", Avoidance::None}, {"Low", Avoidance::Low}, {"High", Avoidance::High}})
        .Field("areaMask", &WalkAgent::areaMask)
        .Field("updateRotation", &WalkAgent::updateRotation)
        .Field("angularSpeed", &WalkAgent::angularSpeed)
        .Field("radius", &WalkAgent::radius)
        .Field("height", &WalkAgent::height)
        .Field("acceleration", &WalkAgent::acceleration)
        .Field("autoBraking", &WalkAgent::autoBraking)
        .Field("obstacleAvoidance", &WalkAgent::obstacleAvoidance)
        .Field("avoidancePriority", &WalkAgent::avoidancePriority)
        .Field("autoTraverseLinks", &WalkAgent::autoTraverseLinks)
        .Field("autoRepath", &WalkAgent::autoRepath);
    type.ForScripts()
        .Field("velocity", &WalkAgent::velocity)
        .ReadOnlyField("path", &WalkAgent::path)
        .Property("isOnMesh", &WalkAgent::IsOnMesh)
        .Method("CalculatePath", &WalkAgent::CalculatePath)
        .Method("Stop", &WalkAgent::Stop);
}

bool WalkAgent::IsOnMesh() const
{
    return IsActiveAndEnabled() && WalkMesh::IsUnder(GetTransform()->Position(), areaMask);
}

WalkMesh::Hit WalkAgent::Raycast(Vector3 target) const
{
    return WalkMesh::Raycast(GetTransform()->Position(), target, areaMask);
}

bool WalkAgent::CalculatePath(Vector3 target, WalkPath& into) const
{
    return WalkMesh::FindPath(GetTransform()->Position(), target, areaMask, into.corners);
}

void WalkAgent::OnUpdate()
{
    // An agent at rest is left exactly where it stands, neither snapped to the mesh nor turned.
    if (velocity == Vector3() || !IsFinite(velocity))
        return;
    const Vector3 position = GetTransform()->Position();
    // Off the mesh this gives back the old position: the agent stays put, though it may still
    // turn.
    GetTransform()->SetPosition(WalkMesh::Slide(position, position + velocity * Time::Delta(), areaMask));
    if (updateRotation)
        TurnTowardsVelocity();
}

void WalkAgent::TurnTowardsVelocity()
{
    // At 120 degrees a second and a frame of 0.02 seconds the most is 2.4 degrees. A negative
    // speed counts as 0, since the clamp below needs its bounds in order.
    const float yaw = GetTransform()->EulerAngles().y, most = std::max(0.f, angularSpeed * Time::Delta());
    // Yaw 0 looks along z and 90 along x. The remainder picks the shorter way round: from 350 to
    // 10 the difference is -340, which becomes 20.
    const float turn = std::remainder(glm::degrees(std::atan2(velocity.x, velocity.z)) - yaw, 360.f);
    // Pitch and roll are set to 0, so a turning agent stands upright.
    GetTransform()->SetEulerAngles({0, yaw + std::clamp(turn, -most, most), 0});
}

} // namespace vandrel
