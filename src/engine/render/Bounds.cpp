/*
 * Fits boxes around vertices, carries them through matrices and tests them against the planes of a
 * view.
 */
#include "engine/render/Bounds.h"

#include <glm/gtc/matrix_access.hpp>

namespace vandrel {

Bounds Bounds::Around(const Geometry& geometry)
{
    if (geometry.vertices.empty())
        return {};
    Vector3 min = geometry.vertices.front().position, max = min;
    for (const Vertex& vertex : geometry.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Between(min, max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    Bounds moved{MultiplyPoint(matrix, center), {}};
    // Absolute values keep the extents positive under any turn: a quarter turn about z makes (1,
    // 2, 3) into (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis)
        moved.extents += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return moved;
}

bool Bounds::MayBeInView(const Matrix4& worldToClip) const
{
    // Tests the corner farthest along the plane's normal. A box outside near an edge of the view
    // can still pass all six planes.
    const auto isBehind = [&](Vector4 plane) {
        return glm::dot(plane, Vector4(center, 1)) + glm::dot(glm::abs(Vector3(plane)), extents) < 0;
    };
    const Vector4 w = glm::row(worldToClip, 3);
    for (int axis = 0; axis < 3; ++axis) {
        if (isBehind(w + glm::row(worldToClip, axis)) || isBehind(w - glm::row(worldToClip, axis)))
            return false;
    }
    return true;
}

} // namespace vandrel
