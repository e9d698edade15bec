// Clips an effect to one UI rectangle, by way of "_ClipRect" in its renderers' own materials.
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

namespace vandrel {

class UIEffectSort : public Component {
public:
    static void Describe(TypeBuilder<UIEffectSort>& type);

    void GetArea();
    void Clear();

    Ref<Canvas> parentCanvas;
    Ref<UiRect> mask;

private:
    void OnEnable() override { SetUp(); }
    void OnStart() override { SetUp(); }
    void OnDisable() override { Clear(); }

    void SetUp();
    void Write(Vector4 rect) const;

    Vector4 area;
    std::vector<Ref<Material>> modelMaterials;
};

} // namespace vandrel
