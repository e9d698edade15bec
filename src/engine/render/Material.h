// A shader with values for its properties, its keywords and its place in the render queue.
#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace vandrel {

class Material : public Object, public PropertyBlock {
public:
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kMainColor = "_Color";

    static void Describe(TypeBuilder<Material>& type);

    // The one material that everybody shares for a shader with its initial values. Throws when there is no such shader.
    static Ref<Material> Shared(const std::string& shaderName);

    // Without a shader it draws nothing.
    explicit Material(const Ref<Shader>& shader = {});

    const Ref<Shader>& GetShader() const { return shader; }
    void SetShader(Ref<Shader> newShader) { shader = std::move(newShader); }

    // Whether the shader declares it.
    bool HasProperty(std::string_view name) const { return shader && shader->HasProperty(name); }

    Ref<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(Color color) { SetColor(kMainColor, color); }

    // The shader's until it is set; a negative one goes back to the shader's.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue = queue; }

    const Keywords& EnabledKeywords() const { return keywords; }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords.contains(keyword); }
    void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }

    Ref<Object> Copy() const override { return MakeRef<Material>(*this); }

    // Content may carry it from material to material; the draw list batches whatever it can either way.
    bool enableInstancing = false;

private:
    Vector4 InitialValue(std::string_view name) const override;

    Ref<Shader> shader;
    int renderQueue = -1;
    Keywords keywords;
};

} // namespace vandrel
