/*
 * Keeps loaded shaders by name and compiles them on demand. Load parses a text and registers the
 * result, Find looks there before it turns to the resources, and Program keeps one compiled
 * variant for each set of keywords.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Resources.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

struct LoadedShaders : std::unordered_map<std::string, Ref<Shader>> {};

} // namespace

void Shader::Describe(TypeBuilder<Shader>& type)
{
    type.ForScripts().Function("Find", &Shader::Find).Method("HasProperty", &Shader::HasProperty);
}

Ref<Shader> Shader::Load(std::string_view text)
{
    const auto shader = MakeRef<Shader>(ShaderFile::Parse(text));
    shader->SetName(shader->file.name);
    // Replaces an earlier shader of the same name in the register; whoever holds the earlier one
    // still holds it.
    return Immortal<LoadedShaders>()[shader->Name()] = shader;
}

Ref<Shader> Shader::Find(const std::string& name)
{
    const auto loaded = Immortal<LoadedShaders>().find(name);
    // An entry can outlast its shader, so an empty one counts as not found.
    if (loaded != Immortal<LoadedShaders>().end() && loaded->second)
        return loaded->second;

    Ref<Shader> builtIn;
    Guarded([&] { builtIn = Resources::Load<Shader>(fmt::format("Shaders/{}.shader", name)); });
    return builtIn;
}

const GpuProgram* Shader::Program(const Keywords& keywords)
{
    // The entry goes in as null before compiling. If that fails the null stays, so the same
    // keywords are neither compiled nor logged again.
    const auto [variant, isNew] = variants.try_emplace(keywords);
    if (!isNew)
        return variant->second.get();
    try {
        variant->second = std::make_unique<GpuProgram>(file.VertexSource(keywords), file.FragmentSource(keywords));
    } catch (const Error& error) {
        Log::Error("the shader \"{}\" does not compile: {}", Name(), error.what());
    }
    return variant->second.get();
}

} // namespace vandrel
