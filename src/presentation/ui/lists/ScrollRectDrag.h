// Lets a drag that begins on its item scroll an outer scroll view.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "presentation/ui/events/EventTriggerListener.h"

namespace vandrel {

class ScrollRectDrag : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static void Describe(TypeBuilder<ScrollRectDrag>& type);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    // Without it, drags are dropped.
    Ref<ScrollView> DragScroll;
    EventTriggerListener::OnTouchEventHandle onBeginDrag, onDrag, onEndDrag;

private:
    // To the outer view, then to the handler, then to the view's event hub.
    template <class Receiver>
    void Forward(void (Receiver::*receive)(PointerEventData&), const EventTriggerListener::OnTouchEventHandle& handler,
                 PointerEventData& event);
};

} // namespace vandrel
