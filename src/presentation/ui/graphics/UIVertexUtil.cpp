/*
 * Writes quads into triangle streams and interpolates whole vertices, field by field.
 */
#include "presentation/ui/graphics/UIVertexUtil.h"

namespace vandrel {

void UIVertexUtil::AddQuadToStream(const Quad& quad, std::vector<Vertex>& stream)
{
    // Four corners become six vertices; the top-left and bottom-right ones, on the shared
    // diagonal, are written twice.
    for (const Corner corner : kStreamCorners)
        stream.push_back(quad[corner]);
}

Vertex UIVertexUtil::Lerp(const Vertex& a, const Vertex& b, float t)
{
    return {
        .position = Lerp(a.position, b.position, t),
        .normal = Lerp(a.normal, b.normal, t),
        .tangent = Lerp(a.tangent, b.tangent, t),
        .color = Lerp(a.color, b.color, t),
        .uv0 = Lerp(a.uv0, b.uv0, t),
        .uv1 = Lerp(a.uv1, b.uv1, t),
        .uv2 = Lerp(a.uv2, b.uv2, t),
        .uv3 = Lerp(a.uv3, b.uv3, t),
    };
}

} // namespace vandrel
