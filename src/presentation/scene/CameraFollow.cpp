/*
 * Glides a camera towards a target and keeps its view within the map. StartFollow works out how
 * far the camera's centre may go, FollowTarget jumps to the target, and Follow then closes the gap
 * a little on each call. GetClampPos gives the goal for both the jump and the glide, so neither
 * can leave the borders.
 */
#include "presentation/scene/CameraFollow.h"

#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/scene/MapSpace.h"

namespace vandrel {

namespace {

constexpr float kDefaultSize = 3.6f;
constexpr float kLookAhead = 0.618f; // up the map: a character stands on its position, and this centres its body
constexpr float kCloseEnough = 0.02f;

} // namespace

void CameraFollow::Describe(TypeBuilder<CameraFollow>& type)
{
    type.ForBoth()
        .Field("Speed", &CameraFollow::Speed)
        .Field("Delta", &CameraFollow::Delta)
        .Field("Hight", &CameraFollow::Hight)
        .Field("_target", &CameraFollow::_target)
        .Field("mainCamera", &CameraFollow::mainCamera)
        .Field("turnOff", &CameraFollow::turnOff)
        .Method("FollowTarget", &CameraFollow::FollowTarget)
        .Method("StartFollow", &CameraFollow::StartFollow)
        .Method("EndFollow", &CameraFollow::EndFollow);
}

void CameraFollow::StartFollow(int width, int height, float orthographicSize)
{
    // Written as a negation so that a NaN falls back as well.
    if (!(orthographicSize > 0))
        orthographicSize = mainCamera ? mainCamera->orthographicSize : kDefaultSize;
    // Half the view in world units: with a size of 3.6 on a 1920 by 1080 screen it is 6.4 by 3.6.
    const Vector2 halfView = Screen::Size() * (orthographicSize / Screen::Size().y);
    const Vector2 map = Vector2(width, height) / kMapPixelsPerUnit;
    _xBorder = {halfView.x, map.x - halfView.x};
    // The map runs from z = 0 down to -map.y. With a map 10 units high and half a view of 3.6, the
    // centre may go from -6.4 to -3.6.
    _yBorder = {halfView.y - map.y, -halfView.y};
    FollowTarget(_target);
}

void CameraFollow::FollowTarget(const Ref<Object>& target)
{
    _target = target;
    const Ref<Transform> followed = TransformOf(_target);
    _isStart = static_cast<bool>(followed);
    if (followed)
        GetTransform()->SetPosition(GetClampPos(followed->Position()));
}

Vector3 CameraFollow::GetClampPos(Vector3 targetPos) const
{
    // The look-ahead is added before clamping; added afterwards, it could push the view over the
    // top edge.
    return {_xBorder.Clamp(targetPos.x), Hight, _yBorder.Clamp(targetPos.z + kLookAhead)};
}

void CameraFollow::Follow(int level)
{
    // Level 0, the late update, always runs; turnOff adds the others. The target is looked up each
    // time, as it may have gone.
    const Ref<Transform> followed = _isStart && (level == 0 || turnOff >= level) ? TransformOf(_target) : nullptr;
    if (!followed)
        return;
    const Vector3 here = GetTransform()->Position(), goal = GetClampPos(followed->Position());
    const float distance = glm::distance(here, goal);
    if (!(distance >= kCloseEnough))
        return;
    // The further behind, the faster: with a base of 2, a Delta of 1 and a distance of 3, the
    // speed is 2 + 9 = 11. A Delta of 0 means no extra speed and avoids the division.
    Speed = _initSpeed + (Delta == 0 ? 0 : distance * distance / Delta);
    GetTransform()->SetPosition(Lerp(here, goal, Time::Delta() * Speed));
}

} // namespace vandrel
