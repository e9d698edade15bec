// Helpers for mesh effects that take quads apart and put them together again.
#pragma once

#include "engine/gpu/Geometry.h"

#include <array>

namespace vandrel {

class UIVertexUtil {
public:
    enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };
    using Quad = std::array<Vertex, 4>; // by Corner

    // A quad as a triangle stream has it.
    static constexpr std::array kStreamCorners = {kTopLeft,     kTopRight,   kBottomRight,
                                                  kBottomRight, kBottomLeft, kTopLeft};

    static void AddQuadToStream(const Quad& quad, std::vector<Vertex>& stream);

    // Here and below, factors are clamped to 0..1.
    static Vertex Lerp(const Vertex& a, const Vertex& b, float t);

    // Between the corners of a quad, from its top-left: of vertices, vectors or colours.
    template <class T>
    static T Bilerp(const T& topLeft, const T& topRight, const T& bottomRight, const T& bottomLeft, float across,
                    float down)
    {
        return Lerp(Lerp(topLeft, topRight, across), Lerp(bottomLeft, bottomRight, across), down);
    }

private:
    static Color32 Lerp(Color32 a, Color32 b, float t) { return ToColor32(Lerp(ToColor(a), ToColor(b), t)); }

    template <class T>
    static T Lerp(const T& a, const T& b, float t)
    {
        return vandrel::Lerp(a, b, t);
    }
};

} // namespace vandrel
