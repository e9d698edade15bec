/*
 * Keeps the enabled colliders in one map and answers overlap searches and pointer picks by going
 * through all of them. Enabling and disabling a component adds it to the map and takes it out. For
 * each candidate, WorldSolid builds a Solid from the current transform, with the subclass
 * supplying the size through Shape, and Solid does the geometry. Nothing is cached, so a moved or
 * resized collider needs no update call.
 */
#include "engine/colliders/Collider.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

#include <map>

namespace vandrel {

namespace {

// By instance id, so that a search answers in the same order every time.
struct EnabledColliders : std::map<int, Ref<Collider>> {};

} // namespace

void Collider::Describe(TypeBuilder<Collider>& type)
{
    type.ForBoth().Field("center", &Collider::center);
    type.ForScripts().Function("OverlapSphere", &OverlapSphere, -1).Function("OverlapBox", &OverlapBox, -1);
}

std::vector<Ref<Collider>> Collider::OverlapSphere(Vector3 center, float radius, int layerMask)
{
    return Overlap({.center = center, .radius = radius}, layerMask);
}

// `extents` are half sizes. Solid turns points back with the rotation's conjugate, which is its
// inverse only at unit length, hence the normalizing.
std::vector<Ref<Collider>> Collider::OverlapBox(Vector3 center, Vector3 extents, Quaternion rotation, int layerMask)
{
    return Overlap({center, glm::normalize(rotation), glm::abs(extents)}, layerMask);
}

std::vector<Ref<Collider>> Collider::Overlap(const Solid& shape, int layerMask)
{
    std::vector<Ref<Collider>> found;
    for (const auto& [id, collider] : Immortal<EnabledColliders>())
        if ((layerMask >> collider->GetSceneObject()->Layer() & 1) && shape.Overlaps(collider->WorldSolid()))
            found.push_back(collider);
    return found;
}

// Finds the collider met first along the ray, among layers the camera sees. At equal distances the
// lower instance id stays, because only a strictly smaller distance replaces it.
std::optional<WorldPointer::Hit> Collider::Pick(const Camera& camera, Camera::Ray ray)
{
    std::optional<WorldPointer::Hit> nearest;
    for (const auto& [id, collider] : Immortal<EnabledColliders>()) {
        if (!camera.Sees(collider->GetSceneObject()->Layer()))
            continue;
        const std::optional<float> distance = collider->WorldSolid().Raycast(ray.origin, ray.direction);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = {collider->GetSceneObject(), *distance};
    }
    return nearest;
}

Solid Collider::WorldSolid() const
{
    const Transform& transform = *GetTransform();
    // Extents and radius start at 0, so a Shape sets only what it has. A mirrored object has a
    // negative scale, which must not turn sizes negative.
    Solid solid = {transform.PointToWorld(center), transform.Rotation()};
    Shape(solid, glm::abs(transform.WorldScale()));
    return solid;
}

void Collider::OnEnable()
{
    // Keyed by id, so enabling again overwrites the same entry.
    Immortal<EnabledColliders>()[InstanceId()] = this;
}
void Collider::OnDisable()
{
    Immortal<EnabledColliders>().erase(InstanceId());
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.ForBoth().Field("radius", &SphereCollider::radius);
}
// A solid has one radius for all directions, so the largest scale counts: radius 0.5 at scale (1,
// 2, 3) gives 1.5.
void SphereCollider::Shape(Solid& solid, Vector3 scale) const
{
    solid.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.ForBoth().Field("size", &BoxCollider::size);
}
void BoxCollider::Shape(Solid& solid, Vector3 scale) const
{
    // Halved because a solid measures from its center: size 1 at scale 2 gives extents of 1.
    solid.extents = glm::abs(size) * scale / 2.f;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.ForBoth().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

// The extent is half the straight part, without the caps. Height 2 and radius 0.5 at scale 1 give
// 2 / 2 - 0.5 = 0.5. When the caps use up the whole height, the extent stops at 0 and the solid is
// a sphere.
void CapsuleCollider::Shape(Solid& solid, Vector3 scale) const
{
    solid.radius = std::abs(radius) * std::max(scale.x, scale.z);
    solid.extents.y = std::max(0.f, height * scale.y / 2 - solid.radius);
}

} // namespace vandrel
