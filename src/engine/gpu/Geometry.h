// Vertices and the triangles between them, as plain data.
#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace vandrel {

struct Vertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0, uv1, uv2, uv3;
};

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices; // three to a triangle, clockwise when seen from the front

    void Clear();
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    // The corners go round the quad; its triangles are 0-1-2 and 2-3-0.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    // A quad in the x-y plane: bottom-left, top-left, top-right, bottom-right.
    void AddRect(Rect rect, Rect uv, Color32 color = {255, 255, 255, 255});
};

} // namespace vandrel
