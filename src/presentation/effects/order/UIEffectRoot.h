// Sorts a whole effect just above the order around it, but for the parts that have a CustomerSortingOrder of their own.
#pragma once

#include "engine/render/Renderer.h"

namespace vandrel {

class UIEffectRoot : public Component {
public:
    static void Describe(TypeBuilder<UIEffectRoot>& type);

    int CalcSortingOrder() const;
    void TriggerSortingOrder();

    int startOrder = 1;
    std::vector<Ref<Renderer>> rendererList;

private:
    void OnEnable() override { TriggerSortingOrder(); }
    void OnParentChanged() override { TriggerSortingOrder(); }
};

} // namespace vandrel
