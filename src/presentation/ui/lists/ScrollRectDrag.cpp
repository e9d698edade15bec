/*
 * Passes the drag events of an item on to another scroll view, so that the view scrolls as if it
 * had been dragged itself. The event methods differ only in the interface method and the script
 * handler that they give to Forward, which holds the order and the null tests.
 */
#include "presentation/ui/lists/ScrollRectDrag.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void ScrollRectDrag::Describe(TypeBuilder<ScrollRectDrag>& type)
{
    type.NotGlobal().ForBoth().Field("DragScroll", &ScrollRectDrag::DragScroll);
    type.ForScripts()
        .Field("onBeginDrag", &ScrollRectDrag::onBeginDrag)
        .Field("onDrag", &ScrollRectDrag::onDrag)
        .Field("onEndDrag", &ScrollRectDrag::onEndDrag);
}

void ScrollRectDrag::OnBeginDrag(PointerEventData& event)
{
    Forward(&BeginDragHandler::OnBeginDrag, onBeginDrag, event);
}

void ScrollRectDrag::OnDrag(PointerEventData& event)
{
    Forward(&DragHandler::OnDrag, onDrag, event);
}

void ScrollRectDrag::OnEndDrag(PointerEventData& event)
{
    Forward(&EndDragHandler::OnEndDrag, onEndDrag, event);
}

template <class Receiver>
void ScrollRectDrag::Forward(void (Receiver::*receive)(PointerEventData&),
                             const EventTriggerListener::OnTouchEventHandle& handler, PointerEventData& event)
{
    if (!DragScroll)
        return;
    std::invoke(receive, *DragScroll, event);
    if (handler)
        handler(GetSceneObject(), &event);
    // Tested again, because the handler may have cleared or destroyed the view. The hub is
    // optional.
    if (const Ref<EventTriggerListener> hub = DragScroll ? DragScroll->GetComponent<EventTriggerListener>() : nullptr)
        std::invoke(receive, *hub, event);
}

} // namespace vandrel
