// A box along the axes.
#pragma once

#include "engine/gpu/Geometry.h"

namespace vandrel {

struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    // A point at the origin when there are no vertices.
    static Bounds Around(const Geometry& geometry);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.f; }

    // The box around this one after it has been moved, turned and scaled.
    Bounds Transformed(const Matrix4& matrix) const;

    // False only when the whole box lies beyond one side of the view.
    bool MayBeInView(const Matrix4& worldToClip) const;
};

} // namespace vandrel
