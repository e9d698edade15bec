// A turned box with rounded edges, in world space. A sphere is one without extents, a capsule one with a single extent.
#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace vandrel {

struct Solid {
    // 0 or less inside.
    float DistanceTo(Vector3 point) const;

    // Touching counts. Each of the two must be a sphere, a capsule or a box without rounding.
    bool Overlaps(const Solid& other) const;

    // How far along the ray it is first met.
    std::optional<float> Raycast(Vector3 origin, Vector3 direction) const;

    Vector3 Corner(Vector3 signs) const { return center + rotation * (extents * signs); }
    float Reach() const { return glm::length(extents) + radius; }

    Vector3 center;
    Quaternion rotation;
    Vector3 extents; // half the size, without the rounding
    float radius = 0;
};

} // namespace vandrel
