/*
 * Moves a platform back and forth between its starting position and a turn point read from file.
 * Each frame compares the position with both ends, picks the opposite end as the goal on arrival,
 * and steps towards it.
 */
#include "minigames/platformer/AirPlatform.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

void LogPoint(const char* label, Vector3 point)
{
    Log::Info("{}({:.2f}, {:.2f}, {:.2f})", label, point.x, point.y, point.z);
}

} // namespace

void AirPlatform::Describe(TypeBuilder<AirPlatform>& type)
{
    type.ForFiles().Field("turnPoint", &AirPlatform::turnPoint).Field("moveSpeed", &AirPlatform::moveSpeed);
}

void AirPlatform::OnCreate()
{
    originPosition = GetTransform()->Position();
    LogPoint("originPosition", originPosition);
    LogPoint("turnPoint", turnPoint);
}

void AirPlatform::OnUpdate()
{
    // Between the ends neither test holds, so the last goal stays. The first frame normally finds
    // the platform at its origin, which sets the first goal.
    const Vector3 position = GetTransform()->Position();
    if (IsSamePlace(position, originPosition))
        targetPosition = turnPoint;
    else if (IsSamePlace(position, turnPoint))
        targetPosition = originPosition;
    StepTowards(*GetTransform(), targetPosition, moveSpeed);
}

} // namespace vandrel::platformer
