// Keeps a renderer's materials and a see-through version of each, and switches between the two sets.
#pragma once

#include "engine/render/Renderer.h"

namespace vandrel {

class CustomerMaterials : public Component {
public:
    enum class STATE { NORMAL, ALPHA };

    static constexpr float ALPHA_VALUE = 0.4f;
    static constexpr const char* STRAIGHT_ALPHA_KEYWORD = "_STRAIGHT_ALPHA_INPUT";

    static void Describe(TypeBuilder<CustomerMaterials>& type);

    // Builds the sets from the renderer on its object, once.
    void InitRendererAlphaMaterials();

    // Builds them anew from what the renderer has now.
    void Reset(const Ref<Renderer>& from);

    // Follows a shadow material that the renderer has gained or lost, in either state.
    void ResetRenderer(const Ref<Renderer>& from);

    void SetAlpha() { Switch(STATE::ALPHA); }
    void SetNormal() { Switch(STATE::NORMAL); }

    static inline Ref<Shader> alphaShader;

    STATE state = STATE::NORMAL;
    int markState = 0; // the scripts' own
    Ref<Renderer> renderer;
    std::vector<Ref<Material>> renderNormalMaterials;
    std::vector<Ref<Material>> renderAlphaMaterials; // at the same indexes; an empty entry is not drawn
    std::vector<Ref<Material>> alphaType1Materials;
    bool isFixed = true; // switch even to the state that it is in
    bool isInitAlpha = false;
    bool isDestroy = false;

private:
    void OnCreate() override { InitRendererAlphaMaterials(); }
    void OnDestroy() override;

    void Switch(STATE to);
    Ref<Material> SeeThroughVersionOf(const Ref<Material>& material);
    Ref<Material> FadedCopyOf(const Ref<Material>& material);
    Ref<Material> NormalVersionOf(const Ref<Material>& material) const;
};

} // namespace vandrel
