// Sorts the renderers of its object and the active descendants at an offset from the order around them.
#pragma once

#include "engine/render/Renderer.h"

namespace vandrel {

class EffectSortingOrder : public Component {
public:
    static void Describe(TypeBuilder<EffectSortingOrder>& type);

    int calcSortingOrder() const;
    void TriggerSortingOrder();

    // The value is only remembered: the order is applied again with `effectOrderInLayer` as it is.
    void SetOrderInLayer(int order);

    int effectOrderInLayer = 0;

private:
    void OnCreate() override { OnEnable(); }
    void OnEnable() override;
    void OnParentChanged() override { TriggerSortingOrder(); }

    int orderInLayer = 0;
    std::vector<Ref<Renderer>> rendererList;
};

} // namespace vandrel
