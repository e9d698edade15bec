/*
 * Places a UI rectangle over a world target late in each frame. The position goes from the world
 * to the screen by the main camera, and from there into the shared rectangle by the UI camera. The
 * cameras and that rectangle are shared by all followers, and nothing moves until IsValid finds
 * everything in place.
 */
#include "presentation/scene/HUDFollow.h"

#include "engine/events/ScreenSpace.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/scene/MapSpace.h"

namespace vandrel {

void HUDFollow::Describe(TypeBuilder<HUDFollow>& type)
{
    type.ForBoth()
        .Field("mTarget", &HUDFollow::mTarget)
        .Field("mOffset", &HUDFollow::mOffset)
        .Field("mRect", &mRect)
        .Field("mUICamera", &mUICamera)
        .Field("mainCamera", &mainCamera)
        .Method("SetTarget", &HUDFollow::SetTarget);
}

void HUDFollow::SetTarget(const Ref<Object>& target, float offset)
{
    mTarget = target;
    mOffset = offset;
}

bool HUDFollow::IsValid() const
{
    // Asked again on each update, because the target may go away at any time.
    return TransformOf(mTarget) && mRect && mUICamera && GetUiRect() && mainCamera;
}

void HUDFollow::UpdatePosition()
{
    if (!isInCamera || !IsValid())
        return;
    const Transform& target = *TransformOf(mTarget);
    const Vector2 onScreen = mainCamera->WorldToScreenPoint(target.Position() + target.Forward() * mOffset);
    // If the point can't be converted, or comes out infinite or NaN, the rectangle keeps its last
    // position.
    if (const std::optional<Vector2> result = ScreenSpace::ToLocal(*mRect, onScreen, mUICamera);
        result && IsFinite(*result))
        GetUiRect()->SetAnchoredPosition(*result);
}

void HUDFollow::OnCreate()
{
    // The first follower finds the camera for all of them, and one that was set beforehand is
    // kept.
    if (!mainCamera)
        mainCamera = Camera::Main();
    if (!mainCamera)
        Log::Error("Main camera not found!");
}

} // namespace vandrel
