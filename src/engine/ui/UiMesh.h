// What graphics and mesh effects do with geometry. A UI quad runs top-left, top-right, bottom-right, bottom-left.
#pragma once

#include "engine/gpu/Geometry.h"

namespace vandrel {

void AddUiQuad(Geometry& mesh, Rect rect, Rect uv, Color32 color);

// Three vertices to a triangle, and so six to a quad: its corners 0, 1, 2, 2, 3, 0.
std::vector<Vertex> ToTriangleStream(const Geometry& mesh);
void SetTriangleStream(Geometry& mesh, std::vector<Vertex> stream);

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

} // namespace vandrel
