// A linked pair of vertex and fragment shaders.
#pragma once

#include "engine/base/Math.h"

#include <string>

namespace vandrel {

class GpuProgram {
public:
    // Throws with the compiler's message.
    GpuProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GpuProgram(const GpuProgram&) = delete;
    ~GpuProgram();

    void Use() const;

    // For the program in use. A uniform that it does not read is passed over.
    void Set(const std::string& uniform, int value) const;
    void Set(const std::string& uniform, float value) const;
    void Set(const std::string& uniform, Vector4 value) const;
    void Set(const std::string& uniform, const Matrix4& value) const;

private:
    int Location(const std::string& uniform) const;

    unsigned program = 0;
};

} // namespace vandrel
