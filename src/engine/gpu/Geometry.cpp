/*
 * Appends vertices and indices to plain arrays, each larger shape being built from the smaller
 * ones.
 */
#include "engine/gpu/Geometry.h"

namespace vandrel {

void Geometry::Clear()
{
    vertices.clear();
    indices.clear();
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    indices.insert(indices.end(), {a, b, c});
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    // Indices count from the vertices already there: after 8 of them, the triangles are 8-9-10 and
    // 10-11-8.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Geometry::AddRect(Rect rect, Rect uv, Color32 color)
{
    // The same fraction, 0 to 1, picks the place in both rectangles.
    const auto corner = [&](Vector2 at) {
        return Vertex{.position = {rect.Min() + rect.Size() * at, 0}, .color = color, .uv0 = uv.Min() + uv.Size() * at};
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

} // namespace vandrel
