/*
 * Keeps floats, vectors and colours in one map of vectors, and textures in another. A float is the
 * x of its vector, so setting a float under a name replaces the whole vector there. A texture's
 * scale and offset share one vector, under the texture's name with "_ST" added. A value that was
 * not set reads as InitialValue, which a derived class can override.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void ScriptPropertyBlock::Describe(TypeBuilder<ScriptPropertyBlock>& type)
{
    DescribeAccessors(type);
}

Vector4 PropertyBlock::GetVector(std::string_view name) const
{
    const Vector4* value = FindValue(name);
    return value ? *value : InitialValue(name);
}

Color PropertyBlock::GetColor(std::string_view name) const
{
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Ref<Texture> PropertyBlock::GetTexture(std::string_view name) const
{
    const auto found = textures.find(name);
    // A texture that was not set and one that was set to null read the same.
    return found == textures.end() ? Ref<Texture>() : found->second;
}

Vector2 PropertyBlock::GetTextureScale(std::string_view name) const
{
    return Tiling(name);
}

Vector2 PropertyBlock::GetTextureOffset(std::string_view name) const
{
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

void PropertyBlock::SetTextureScale(const std::string& name, Vector2 scale)
{
    // SetVector replaces all four numbers, so the offset is read back first. Scale 2, 2 over
    // offset 0.5, 0 stores 2, 2, 0.5, 0.
    SetVector(TilingName(name), {scale, GetTextureOffset(name)});
}

void PropertyBlock::SetTextureOffset(const std::string& name, Vector2 offset)
{
    SetVector(TilingName(name), {GetTextureScale(name), offset});
}

const Vector4* PropertyBlock::FindValue(std::string_view name) const
{
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

Vector4 PropertyBlock::Tiling(std::string_view texture) const
{
    const Vector4* tiling = FindValue(TilingName(texture));
    // Falls back on scale 1 and offset 0 without asking InitialValue.
    return tiling ? *tiling : kNoTiling;
}

} // namespace vandrel
