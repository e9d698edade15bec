/*
 * Works out one order for an effect from the sum around it plus `startOrder`, and writes it to the
 * renderers on enable and on a change of parent.
 */
#include "presentation/effects/order/UIEffectRoot.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/effects/order/CustomerSortingOrder.h"

namespace vandrel {

void UIEffectRoot::Describe(TypeBuilder<UIEffectRoot>& type)
{
    type.ForBoth().Field("startOrder", &UIEffectRoot::startOrder);
    type.ForScripts()
        .Field("rendererList", &UIEffectRoot::rendererList)
        .Method("TriggerSortingOrder", &UIEffectRoot::TriggerSortingOrder);
}

int UIEffectRoot::CalcSortingOrder() const
{
    return CustomerSortingOrder::OrderAt(*GetSceneObject(), startOrder);
}

void UIEffectRoot::TriggerSortingOrder()
{
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    // Gathered afresh each time and with the inactive ones, so parts that are switched on later
    // already have their order.
    rendererList = GetSceneObject()->GetComponentsInChildren<Renderer>(/* includeInactive = */ true);
    const int order = CalcSortingOrder();
    for (const Ref<Renderer>& renderer : rendererList)
        if (!renderer->GetComponent<CustomerSortingOrder>())
            renderer->sortingOrder = order;
}

} // namespace vandrel
