/*
 * Lays the text out as usual, then moves each glyph's quad by its centre, so the lines turn but
 * the letters do not.
 */
#include "presentation/ui/graphics/VerticalText.h"

#include "presentation/ui/graphics/UIVertexUtil.h"

namespace vandrel {

void VerticalText::PopulateMesh(Geometry& mesh)
{
    constexpr size_t kQuadSize = UIVertexUtil::kStreamCorners.size();
    Text::PopulateMesh(mesh);
    std::vector<Vertex> stream = ToTriangleStream(mesh);
    for (size_t first = 0; first + kQuadSize <= stream.size(); first += kQuadSize) {
        const std::span glyph(&stream[first], kQuadSize);
        const Vector3 topLeft = glyph[0].position, bottomRight = glyph[2].position;
        const Vector3 centre = (topLeft + bottomRight) / 2.f;
        // One offset for all six vertices keeps the glyph's shape: a centre at (30, -5) goes to
        // (5, 30).
        for (Vertex& corner : glyph)
            corner.position += Vector3(-centre.y, centre.x, centre.z) - centre;
    }
    SetTriangleStream(mesh, std::move(stream));
}

} // namespace vandrel
