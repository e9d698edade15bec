/*
 * Measures, overlaps and raycasts turned boxes with rounded edges, mostly by way of one function,
 * DistanceTo. Spheres and capsules are treated as a point or line with a radius, so their overlaps
 * come down to the least distance from that line to the other solid. Two plain boxes are tested
 * for a separating axis instead. Raycasts search along the ray numerically. Overlaps and raycasts
 * first compare bounding spheres, which spares far solids the costly part.
 */
#include "engine/colliders/Solid.h"

namespace vandrel {

namespace {

// Narrowing by thirds leaves (2/3)^32 of the range, about 2.3e-6; halving leaves far less.
constexpr int kSearchSteps = 32;
constexpr float kSkin = 1e-3f; // so that a ray meets a box that has no thickness

// The distance from a solid is convex along any line, so narrowing by thirds finds where it is least.
float NearestShare(const Solid& solid, Vector3 from, Vector3 to)
{
    float low = 0, high = 1;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float third = (high - low) / 3;
        if (solid.DistanceTo(glm::mix(from, to, low + third)) <= solid.DistanceTo(glm::mix(from, to, high - third)))
            high -= third;
        else
            low += third;
    }
    return (low + high) / 2;
}

// True for spheres and capsules: at most one extent is above 0.
bool IsRoundedLine(const Solid& solid)
{
    return (solid.extents.x > 0) + (solid.extents.y > 0) + (solid.extents.z > 0) <= 1;
}

bool LineReaches(const Solid& line, const Solid& other)
{
    // A sphere has a single point to measure, so it needs no search.
    if (line.extents == Vector3())
        return other.DistanceTo(line.center) <= line.radius;
    // With only one extent above 0, these opposite corners are the line's two ends.
    const Vector3 from = line.Corner(Vector3(-1)), to = line.Corner(Vector3(1));
    return other.DistanceTo(glm::mix(from, to, NearestShare(other, from, to))) <= line.radius;
}

// Two boxes are apart exactly when a face's axis, or the cross of two edges, separates them.
bool BoxesMeet(const Solid& a, const Solid& b)
{
    const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vector3 axis) {
        // Compares the centers' distance along the axis with the sum of both boxes' half widths
        // along it. `axis * axesA` is the axis seen in that box's own frame.
        return std::abs(glm::dot(axis, b.center - a.center)) >
               glm::dot(glm::abs(axis * axesA), a.extents) + glm::dot(glm::abs(axis * axesB), b.extents);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
        for (int j = 0; j < 3; ++j)
            if (separates(Normalized(glm::cross(axesA[i], axesB[j]))))
                return false;
    }
    return true;
}

} // namespace

// Turns the point into the box's frame and measures how far it lies beyond the extents. With
// extents of 1 and no radius, a point at (4, 5, 1) from the center is over by (3, 4, 0), so 5
// away. Within the extents the result is -radius, not the depth.
float Solid::DistanceTo(Vector3 point) const
{
    const Vector3 local = glm::conjugate(rotation) * (point - center);
    return glm::length(glm::max(glm::abs(local) - extents, 0.f)) - radius;
}

bool Solid::Overlaps(const Solid& other) const
{
    if (!(glm::distance(center, other.center) <= Reach() + other.Reach()))
        return false;
    // Between a capsule and a sphere, the sphere is passed as the line, whichever side it is on,
    // because that takes one distance instead of a search.
    if (IsRoundedLine(*this) && (extents == Vector3() || other.extents != Vector3()))
        return LineReaches(*this, other);
    return IsRoundedLine(other) ? LineReaches(other, *this) : BoxesMeet(*this, other);
}

// `direction` must have unit length, or `abreast`, the ray's nearest point to the center, would be
// no distance. A sphere of radius 1 that lies 10 ahead is searched from 9 to 11. The start is held
// at 0, so nothing behind the origin is met.
std::optional<float> Solid::Raycast(Vector3 origin, Vector3 direction) const
{
    const float abreast = glm::dot(center - origin, direction);
    float outside = std::max(abreast - Reach(), 0.f), end = abreast + Reach();
    if (end < 0 || !(glm::distance(origin + direction * abreast, center) <= Reach() + kSkin))
        return std::nullopt;

    // The ray's closest point to the solid; if even that is beyond the skin, the ray misses.
    float inside = glm::mix(outside, end, NearestShare(*this, origin + direction * outside, origin + direction * end));
    if (DistanceTo(origin + direction * inside) > kSkin)
        return std::nullopt;
    // Halves the stretch between the start and the closest point, keeping `inside` within the
    // skin. Distance falls steadily along it, so there is one crossing to find. A ray that starts
    // inside ends up at about 0.
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (outside + inside) / 2;
        (DistanceTo(origin + direction * middle) > kSkin ? outside : inside) = middle;
    }
    return inside;
}

} // namespace vandrel
