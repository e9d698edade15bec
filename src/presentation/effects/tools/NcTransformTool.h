// A snapshot of a position, a rotation and a scale. One that is newly made is the pose that changes nothing.
#pragma once

#include "engine/scene/Transform.h"

namespace vandrel {

struct NcTransformTool {
    static NcTransformTool OfLocal(const Transform& transform);
    static NcTransformTool OfWorld(const Transform& transform);

    void CopyToLocal(Transform& transform) const;
    void CopyToWorld(Transform& transform) const; // an axis that the parent has scaled to 0 keeps its scale

    // Positions add up, rotations follow each other and scales multiply.
    void Add(const NcTransformTool& other);
    void Reset() { *this = {}; }

    bool operator==(const NcTransformTool&) const = default;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};

} // namespace vandrel
