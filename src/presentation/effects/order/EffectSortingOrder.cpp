/*
 * Gathers the renderers on enable and gives them all one order, worked out by
 * CustomerSortingOrder's sum. A change of parent or a call from a script repeats the sum for the
 * same list, so renderers added since wait for the next enable.
 */
#include "presentation/effects/order/EffectSortingOrder.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/effects/order/CustomerSortingOrder.h"

namespace vandrel {

void EffectSortingOrder::Describe(TypeBuilder<EffectSortingOrder>& type)
{
    type.ForBoth().Field("effectOrderInLayer", &EffectSortingOrder::effectOrderInLayer);
    type.ForFiles().Field("orderInLayer", &EffectSortingOrder::orderInLayer);
    type.ForScripts()
        .Property("SetOrderInLayer", nullptr, &EffectSortingOrder::SetOrderInLayer)
        .Method("TriggerSortingOrder", &EffectSortingOrder::TriggerSortingOrder);
}

int EffectSortingOrder::calcSortingOrder() const
{
    // With an effectOrderInLayer of 2 below ancestors of 10 and 5, the renderers get 17.
    return CustomerSortingOrder::OrderAt(*GetSceneObject(), effectOrderInLayer);
}

void EffectSortingOrder::TriggerSortingOrder()
{
    if (GetSceneObject()->IsActiveInHierarchy())
        SetSortingOrders(rendererList, calcSortingOrder());
}

void EffectSortingOrder::SetOrderInLayer(int order)
{
    orderInLayer = order;
    TriggerSortingOrder();
}

void EffectSortingOrder::OnEnable()
{
    rendererList = GetSceneObject()->GetComponentsInChildren<Renderer>();
    TriggerSortingOrder();
}

} // namespace vandrel
