// Values for a shader's properties. A material is one; a renderer can lay another over its materials.
#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace vandrel {

class PropertyBlock {
public:
    PropertyBlock() = default;
    PropertyBlock(const PropertyBlock&) = default;
    PropertyBlock& operator=(const PropertyBlock&) = default;
    virtual ~PropertyBlock() = default;

    bool operator==(const PropertyBlock&) const = default;
    bool IsEmpty() const { return values.empty() && textures.empty(); }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    void SetFloat(const std::string& name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetVector(const std::string& name, Vector4 value) { values[name] = value; }
    void SetColor(const std::string& name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetTexture(const std::string& name, Ref<Texture> texture) { textures[name] = std::move(texture); }
    void SetTextureScale(const std::string& name, Vector2 scale);
    void SetTextureOffset(const std::string& name, Vector2 offset);

    // Null for a value that was never set.
    const Vector4* FindValue(std::string_view name) const;

    // A texture's scale and offset are the vector of this name.
    static std::string TilingName(std::string_view texture) { return std::string(texture) + "_ST"; }
    static constexpr Vector4 kNoTiling{1, 1, 0, 0};

protected:
    // What a value reads as until it is set.
    virtual Vector4 InitialValue(std::string_view) const { return {}; }

    template <class Builder>
    static void DescribeAccessors(Builder& type)
    {
        type.ForScripts()
            .Method("GetFloat", &PropertyBlock::GetFloat)
            .Method("GetVector", &PropertyBlock::GetVector)
            .Method("GetColor", &PropertyBlock::GetColor)
            .Method("GetTexture", &PropertyBlock::GetTexture)
            .Method("GetTextureScale", &PropertyBlock::GetTextureScale)
            .Method("GetTextureOffset", &PropertyBlock::GetTextureOffset)
            .Method("SetFloat", &PropertyBlock::SetFloat)
            .Method("SetVector", &PropertyBlock::SetVector)
            .Method("SetColor", &PropertyBlock::SetColor)
            .Method("SetTexture", &PropertyBlock::SetTexture)
            .Method("SetTextureScale", &PropertyBlock::SetTextureScale)
            .Method("SetTextureOffset", &PropertyBlock::SetTextureOffset);
    }

private:
    Vector4 Tiling(std::string_view texture) const;

    std::map<std::string, Vector4, std::less<>> values;
    std::map<std::string, Ref<Texture>, std::less<>> textures;
};

// A block as scripts hold it: by reference, so that its setters change the block and not a copy of it.
class ScriptPropertyBlock : public RefCounted, public PropertyBlock {
public:
    static void Describe(TypeBuilder<ScriptPropertyBlock>& type);

    explicit ScriptPropertyBlock(const PropertyBlock& values = {}) : PropertyBlock(values) {}
};

} // namespace vandrel
