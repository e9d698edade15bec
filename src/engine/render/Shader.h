// A program that draws, with the properties that it declares. It is compiled when it first draws pixels.
#pragma once

#include "engine/gpu/GpuProgram.h"
#include "engine/reflect/Object.h"
#include "engine/render/ShaderFile.h"

#include <map>
#include <memory>

namespace vandrel {

class Shader : public Object {
public:
    static void Describe(TypeBuilder<Shader>& type);

    // Makes a shader that Find knows by the name in its text. Throws for a faulty text.
    static Ref<Shader> Load(std::string_view text);

    // The latest loaded shader of this name, else the built-in resource "Shaders/<name>.shader", else empty.
    static Ref<Shader> Find(const std::string& name);

    explicit Shader(ShaderFile file) : file(std::move(file)) {}

    const ShaderFile& File() const { return file; }
    bool HasProperty(std::string_view property) const { return file.FindProperty(property) != nullptr; }

    // Null when it does not compile, which is logged once.
    const GpuProgram* Program(const Keywords& keywords);

private:
    ShaderFile file;
    std::map<Keywords, std::unique_ptr<GpuProgram>> variants;
};

} // namespace vandrel
