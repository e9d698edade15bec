/*
 * Adds up the orders along the parent chain and writes the result to renderers or a canvas.
 * Enabling gathers the targets; a new order or parent only repeats the sum and writes it to the
 * targets already known.
 */
#include "presentation/effects/order/CustomerSortingOrder.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/GraphicRaycaster.h"

namespace vandrel {
namespace {

constexpr int kFirstExtraTexCoord = 1;

} // namespace

void CustomerSortingOrder::Describe(TypeBuilder<CustomerSortingOrder>& type)
{
    type.ForBoth().Field("orderInLayer", &CustomerSortingOrder::orderInLayer);
    type.ForScripts()
        .Property("SetOrderInLayer", nullptr, &CustomerSortingOrder::SetOrderInLayer)
        .Method("TriggerSortingOrder", &CustomerSortingOrder::TriggerSortingOrder);
}

int CustomerSortingOrder::OrderAt(const SceneObject& object, int offset)
{
    // A double holds sums of ints exactly far beyond the range of int, so narrowing happens once,
    // at the end. An offset of 1, an own order of 5 and a parent's of 10 give 16.
    double sum = offset; // which cannot overflow
    for (const SceneObject* at = &object; at; at = at->Parent().Get())
        for (const Ref<CustomerSortingOrder>& order : at->GetComponents<CustomerSortingOrder>())
            sum += order->orderInLayer;
    return ToInt(sum);
}

void CustomerSortingOrder::TriggerSortingOrder()
{
    // An inactive object is left as it is, since the next enable sorts it anyway.
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    if (rendererList.empty())
        SortCanvas(calcSortingOrder());
    else
        SetSortingOrders(rendererList, calcSortingOrder());
}

void CustomerSortingOrder::SetOrderInLayer(int order)
{
    orderInLayer = order;
    TriggerSortingOrder();
}

void CustomerSortingOrder::OnEnable()
{
    canvas = GetComponent<Canvas>();
    rendererList = GetSceneObject()->GetComponents<Renderer>();
    TriggerSortingOrder();
}

void CustomerSortingOrder::SortCanvas(int order)
{
    if (!canvas) {
        // The canvas is made only when it is first needed, and the raycaster comes with it. A
        // canvas found on enable gets no raycaster from here.
        canvas = GetSceneObject()->GetOrAddComponent<Canvas>();
        GetSceneObject()->GetOrAddComponent<GraphicRaycaster>();
    }
    canvas->overrideSorting = true;
    canvas->SetSortingOrder(order);
    // Or-ed in, to keep the channels that are already switched on.
    canvas->additionalShaderChannels |= kFirstExtraTexCoord;
}

void SetSortingOrders(const std::vector<Ref<Renderer>>& renderers, int order)
{
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer)
            renderer->sortingOrder = order;
}

} // namespace vandrel
