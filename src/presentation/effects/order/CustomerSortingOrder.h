// Gives its object a place in the order of drawing: the sum of `orderInLayer` over the object and its ancestors.
// The order goes to the object's own renderers or, when it has none, to a canvas on it.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace vandrel {

class CustomerSortingOrder : public Component {
public:
    static void Describe(TypeBuilder<CustomerSortingOrder>& type);

    // `offset` plus the sum at any object, whether or not it has one of these itself.
    static int OrderAt(const SceneObject& object, int offset = 0);

    int calcSortingOrder() const { return OrderAt(*GetSceneObject()); }
    void TriggerSortingOrder();
    void SetOrderInLayer(int order);

    int orderInLayer = 0;

private:
    void OnCreate() override { OnEnable(); }
    void OnEnable() override;
    void OnParentChanged() override { TriggerSortingOrder(); }
    void SortCanvas(int order);

    Ref<Canvas> canvas;
    std::vector<Ref<Renderer>> rendererList;
};

// Renderers that have been destroyed are passed over.
void SetSortingOrders(const std::vector<Ref<Renderer>>& renderers, int order);

} // namespace vandrel
