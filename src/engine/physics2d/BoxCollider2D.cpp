/*
 * Tracks the enabled box colliders, finds the nearest one under a ray and works out where a box
 * lies in the world. OnEnable and OnDisable keep the shared map current, and Pick walks it,
 * testing each candidate through Contains and WorldBox.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

struct EnabledBoxes : std::map<int, Ref<BoxCollider2D>> {
    int lastSerial = 0;
};

} // namespace

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type)
{
    type.ForBoth()
        .Field("offset", &BoxCollider2D::offset)
        .Field("size", &BoxCollider2D::size)
        .Field("isTrigger", &BoxCollider2D::isTrigger)
        .Field("friction", &BoxCollider2D::friction);
}

const std::map<int, Ref<BoxCollider2D>>& BoxCollider2D::AllEnabled()
{
    return Immortal<EnabledBoxes>();
}

std::optional<WorldPointer::Hit> BoxCollider2D::Pick(const Camera& camera, Camera::Ray ray)
{
    std::optional<WorldPointer::Hit> nearest;
    // Such a ray runs parallel to the boxes' planes and would divide by zero below.
    if (ray.direction.z == 0)
        return nearest;
    for (const auto& [serial, collider] : AllEnabled()) {
        const float distance = (collider->GetTransform()->Position().z - ray.origin.z) / ray.direction.z;
        // Behind the origin or no nearer than the best so far. On a tie the collider enabled first
        // wins, as the map runs by serial.
        if (distance < 0 || (nearest && distance >= nearest->distance))
            continue;
        if (camera.Sees(collider->GetSceneObject()->Layer()) &&
            collider->Contains(ray.origin + ray.direction * distance))
            nearest = {collider->GetSceneObject(), distance};
    }
    return nearest;
}

BoxCollider2D::Box BoxCollider2D::WorldBox() const
{
    const Transform& transform = *GetTransform();
    const Vector3 right = transform.Right();
    // Made positive, so that mirrored objects still work: size (2, 1) at scale (-3, 2) gives
    // extents (3, 1).
    return {.center = transform.PointToWorld({offset, 0}),
            .extents = glm::abs(size * Vector2(transform.WorldScale())) / 2.f,
            .radians = std::atan2(right.y, right.x)};
}

bool BoxCollider2D::Contains(Vector2 worldPoint) const
{
    const Box box = WorldBox();
    const Vector2 right(std::cos(box.radians), std::sin(box.radians));
    const Vector2 up(-right.y, right.x);
    const Vector2 away = worldPoint - box.center;
    // Measures along the box's own axes; points on the edge count as inside.
    return std::abs(glm::dot(away, right)) <= box.extents.x && std::abs(glm::dot(away, up)) <= box.extents.y;
}

void BoxCollider2D::OnEnable()
{
    EnabledBoxes& enabled = Immortal<EnabledBoxes>();
    // Serials start at 1 and are not reused, so a collider enabled again moves to the end of the
    // map.
    serial = ++enabled.lastSerial;
    enabled[serial] = this;
}

void BoxCollider2D::OnDisable()
{
    Immortal<EnabledBoxes>().erase(serial);
}

} // namespace vandrel
