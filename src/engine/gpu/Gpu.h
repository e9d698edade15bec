// The OpenGL ES 3 context and the state that a draw call runs under. Nothing is loaded until somebody needs pixels.
#pragma once

#include "engine/gpu/Geometry.h"

#include <optional>

namespace vandrel {

enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
enum class Cull { Off, Back, Front };

struct RasterState {
    Blend blend = Blend::Alpha;
    Cull cull = Cull::Off;
    bool depthTest = true;
    bool depthWrite = false;
};

// What a draw does where the stencil buffer holds the expected level. Raising and lowering write no colour.
enum class StencilStep { Draw, Raise, Lower };

class Gpu {
public:
    // For the window, which brings a context of its own.
    static void AdoptCurrentContext();

    // Makes a context without a display when there is none yet. Throws when that is not possible.
    static void Require();
    static bool IsStarted();

    static void DrawToWindow(int width, int height);

    // Clears depth and stencil, and the colour when one is given.
    static void Clear(std::optional<Color> color);

    static void SetRaster(const RasterState& state);
    static void SetStencil(StencilStep step, int level);
    static void SetScissor(const std::optional<Rect>& pixels);

    // Replaces the geometry that DrawTriangles reads.
    static void Upload(const Geometry& geometry);
    static void DrawTriangles(size_t firstIndex, size_t indexCount);
};

} // namespace vandrel
