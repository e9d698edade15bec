// A shader as it is written down: settings, properties and GLSL. See docs/shaders.md.
#pragma once

#include "engine/gpu/Gpu.h"

#include <set>
#include <string>

namespace vandrel {

inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

using Keywords = std::set<std::string>;

struct ShaderProperty {
    enum class Kind { Float, Vector, Texture }; // a colour is a vector

    std::string name;
    Kind kind;
    Vector4 initial; // for a texture, the colour that it reads as while none is set
};

struct ShaderFile {
    // Throws with the number of the faulty line.
    static ShaderFile Parse(std::string_view text);

    // Complete GLSL, in which the compiler counts lines as the file does.
    std::string VertexSource(const Keywords& keywords) const;
    std::string FragmentSource(const Keywords& keywords) const;

    const ShaderProperty* FindProperty(std::string_view property) const;

    std::string name;
    int queue = kTransparentQueue;
    RasterState raster;
    std::vector<ShaderProperty> properties;
    std::string vertexCode, fragmentCode;
};

} // namespace vandrel
