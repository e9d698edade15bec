/*
 * Connects materials to the reflection layer and decides what a material falls back on when it has
 * no value of its own. Files deliver maps of one kind each, which are spread over the setters by
 * name, while scripts get the setters themselves. A queue or value that was not set is looked up
 * in the shader's file, and without a shader a fixed default answers. Shared materials sit in one
 * table under their shader's name and are made on first request.
 */
#include "engine/render/Material.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

struct SharedMaterials {
    std::unordered_map<std::string, Ref<Material>> byShader;
};

Ref<Shader> RequireShader(const std::string& name)
{
    if (Ref<Shader> shader = Shader::Find(name))
        return shader;
    throw Error("there is no shader \"{}\"", name);
}

// A file lists the values of one kind in one map.
template <class Held, auto setter>
void SetEach(Material& material, const std::map<std::string, Held>& values)
{
    // The setter is a template argument, so each instantiation is a plain function that the type
    // builder can take as a property's setter.
    for (const auto& [name, value] : values)
        (material.*setter)(name, value);
}

void EnableEach(Material& material, const std::vector<std::string>& keywords)
{
    for (const std::string& keyword : keywords)
        material.EnableKeyword(keyword);
}

} // namespace

void Material::Describe(TypeBuilder<Material>& type)
{
    type.ForBoth()
        .Property("shader", &Material::GetShader, &Material::SetShader)
        .Field("enableInstancing", &Material::enableInstancing);
    type.ForFiles()
        .Property("shaderName", nullptr,
                  [](Material& self, const std::string& name) { self.SetShader(RequireShader(name)); })
        .Property("keywords", nullptr, &EnableEach)
        .Property("floats", nullptr, &SetEach<float, &Material::SetFloat>)
        .Property("vectors", nullptr, &SetEach<Vector4, &Material::SetVector>)
        .Property("colors", nullptr, &SetEach<Color, &Material::SetColor>)
        .Property("textures", nullptr, &SetEach<Ref<Texture>, &Material::SetTexture>)
        .Property("textureScales", nullptr, &SetEach<Vector2, &Material::SetTextureScale>)
        .Property("textureOffsets", nullptr, &SetEach<Vector2, &Material::SetTextureOffset>);
    type.ForBoth().Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue);
    type.ForScripts()
        .New<Ref<Shader>>()
        .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
        .Property("color", &Material::MainColor, &Material::SetMainColor)
        .Method("HasProperty", &Material::HasProperty)
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
        .Method("EnableKeyword", &Material::EnableKeyword)
        .Method("DisableKeyword", &Material::DisableKeyword);
    DescribeAccessors(type);
}

Ref<Material> Material::Shared(const std::string& shaderName)
{
    // This adds the entry before the shader is looked up. A name that throws therefore leaves an
    // empty reference behind, which the next call takes as missing and tries again.
    Ref<Material>& material = Immortal<SharedMaterials>().byShader[shaderName];
    if (!material || !material->shader)
        material = MakeRef<Material>(RequireShader(shaderName));
    return material;
}

Material::Material(const Ref<Shader>& shader) : shader(shader)
{
    if (shader)
        SetName(shader->Name());
}

int Material::RenderQueue() const
{
    // Zero is a queue like any other; a negative number, such as the initial -1, falls through to
    // the shader's.
    if (renderQueue >= 0)
        return renderQueue;
    return shader ? shader->File().queue : kTransparentQueue;
}

Vector4 Material::InitialValue(std::string_view name) const
{
    // PropertyBlock::GetVector ends here for a name that was not set, so GetFloat and GetColor
    // also see the shader's initial value.
    const ShaderProperty* property = shader ? shader->File().FindProperty(name) : nullptr;
    return property ? property->initial : Vector4();
}

} // namespace vandrel
