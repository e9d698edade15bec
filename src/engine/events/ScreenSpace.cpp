/*
 * Converts between world points, screen points and positions in a transform's own plane. ToLocal
 * meets that plane with a ray through the screen point, and Contains tests the result against the
 * rectangle.
 */
#include "engine/events/ScreenSpace.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void ScreenSpace::Describe(TypeBuilder<ScreenSpace>& type)
{
    type.ForScripts()
        .Function("FromWorld", &FromWorld, Ref<Camera>())
        .Function("ToLocal", &ToLocal, Ref<Camera>())
        .Function("Contains", &Contains, Ref<Camera>());
}

Vector2 ScreenSpace::FromWorld(Vector3 worldPoint, const Ref<Camera>& camera)
{
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

std::optional<Vector2> ScreenSpace::ToLocal(const Transform& transform, Vector2 screenPoint, const Ref<Camera>& camera)
{
    const Camera::Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Camera::Ray{{screenPoint, 0}, kForward};

    // Solves origin + x * right + y * up = a point of the ray. The z scale plays no part, so it may be zero.
    const Matrix4& toWorld = transform.LocalToWorld();
    const Vector3 right = toWorld[0], up = toWorld[1], offset = ray.origin - Vector3(toWorld[3]);
    // Each volume leaves out the part along the ray, so its unknown length drops out. With right
    // (2, 0, 0), up (0, 2, 0), offset (6, 4, 0) and direction (0, 0, 1), whole is 4, and x = 12 /
    // 4 = 3, y = 8 / 4 = 2.
    const auto volume = [&](Vector3 a, Vector3 b) { return glm::dot(glm::cross(a, b), ray.direction); };
    const float whole = volume(right, up);
    if (whole == 0)
        return std::nullopt;
    const Vector2 local = Vector2(volume(offset, up), volume(right, offset)) / whole;
    // A divisor close to zero can still overflow the result, which then counts as no point.
    return IsFinite(local) ? std::optional(local) : std::nullopt;
}

bool ScreenSpace::Contains(const UiRect& rect, Vector2 screenPoint, const Ref<Camera>& camera)
{
    const std::optional<Vector2> local = ToLocal(rect, screenPoint, camera);
    return local && rect.LocalRect().Contains(*local);
}

} // namespace vandrel
