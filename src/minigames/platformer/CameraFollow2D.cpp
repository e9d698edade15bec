/*
 * Eases the camera towards its target in the late update. A spring step yields the new centre,
 * which is then clamped if bounds are enabled. The spring's velocity persists between frames, so
 * SmoothDamp should run once a frame.
 */
#include "minigames/platformer/CameraFollow2D.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

// Keeps the stiffness finite when smoothTime is zero: 2 / 0.0001 gives 20000.
constexpr float kLeastSmoothTime = 1e-4f;

} // namespace

void CameraFollow2D::Describe(TypeBuilder<CameraFollow2D>& type)
{
    type.ForFiles()
        .Field("target", &CameraFollow2D::target)
        .Field("smoothTime", &CameraFollow2D::smoothTime)
        .Field("followEnabled", &CameraFollow2D::followEnabled)
        .Field("boundsEnabled", &CameraFollow2D::boundsEnabled)
        .Field("minBound", &CameraFollow2D::minBound)
        .Field("maxBound", &CameraFollow2D::maxBound);
}

void CameraFollow2D::OnCreate()
{
    camera = GetComponent<Camera>();
    if (const Ref<SceneObject> hero = SceneObject::FindWithTag(kHero); hero && !target)
        target = hero->GetTransform();
}

void CameraFollow2D::OnLateUpdate()
{
    if (!target || !followEnabled)
        return;
    const Vector3 from = GetTransform()->Position();
    // The goal borrows the camera's own z, so the spring pulls in x and y only.
    const Vector2 centre = SmoothDamp(from, {Vector2(target->Position()), from.z}, Time::Delta());
    GetTransform()->SetPosition({boundsEnabled ? InsideBounds(centre) : centre, from.z});
}

// A critically damped spring, solved exactly, so that it behaves alike at any frame rate.
Vector3 CameraFollow2D::SmoothDamp(Vector3 from, Vector3 to, float seconds)
{
    // With smoothTime 0.3 the stiffness is about 6.67. From rest, a frame of 0.1 seconds then
    // leaves exp(-0.667) * (1 + 0.667), about 86% of the distance.
    const float stiffness = 2 / std::max(smoothTime, kLeastSmoothTime);
    const float decay = std::exp(-stiffness * seconds);
    const Vector3 drift = (velocity + (from - to) * stiffness) * seconds;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (from - to + drift) * decay;
}

// A view that is larger than the bounds keeps to their lower edges.
Vector2 CameraFollow2D::InsideBounds(Vector2 centre) const
{
    const Vector2 halfView = Vector2(camera->Aspect(), 1) * camera->orthographicSize;
    // With orthographicSize 5, aspect 2 and bounds from x 0 to 30, half the view is 10 wide and
    // the centre stays between 10 and 20. If the upper bound is 15, the limits cross at 5 and 10,
    // and the outer max lets 10 win.
    return glm::max(glm::min(centre, maxBound - halfView), minBound + halfView);
}

} // namespace vandrel::platformer
