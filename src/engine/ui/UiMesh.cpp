/*
 * Builds quads, and converts between indexed geometry and a flat list of triangle corners that can
 * be edited without regard to shared vertices.
 */
#include "engine/ui/UiMesh.h"

#include <numeric>

namespace vandrel {

void AddUiQuad(Geometry& mesh, Rect rect, Rect uv, Color32 color)
{
    const auto corner = [&](Vector2 share) {
        return Vertex{
            .position = {rect.Min() + rect.Size() * share, 0}, .color = color, .uv0 = uv.Min() + uv.Size() * share};
    };
    mesh.AddQuad(corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0}));
}

std::vector<Vertex> ToTriangleStream(const Geometry& mesh)
{
    std::vector<Vertex> stream;
    stream.reserve(mesh.indices.size());
    for (const uint32_t index : mesh.indices)
        stream.push_back(mesh.vertices.at(index));
    return stream;
}

void SetTriangleStream(Geometry& mesh, std::vector<Vertex> stream)
{
    mesh.vertices = std::move(stream);
    // Leftover vertices that make no whole triangle get no index: 8 vertices give 8 / 3 * 3 = 6
    // indices.
    mesh.indices.resize(mesh.vertices.size() / 3 * 3);
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
}

} // namespace vandrel
