// Passes the pointer events of its object on to the buttons and listeners that lie under it.
#pragma once

#include "engine/events/Handlers.h"

#include <unordered_set>

namespace vandrel {

// Marks an object as the last one that events are passed on to.
class StopUIEventPenetration : public Component {
public:
    static void Describe(TypeBuilder<StopUIEventPenetration>& type);
};

// Marks an object that wants the events though it has neither a MyButton nor an EventTriggerListener.
class UIEventReceiver : public Component {};

class UIEventPenetration : public Component,
                           public PointerClickHandler,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerExitHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
public:
    static void Describe(TypeBuilder<UIEventPenetration>& type);

    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    bool isClickPenetration = false; // click, down, up and exit
    bool isDragPenetration = false;

private:
    template <class Handler>
    void PassOnIf(bool wanted, void (Handler::*method)(PointerEventData&), PointerEventData& event);

    // The objects that the outermost dispatch has reached, so that a nested one reaches none of them again.
    static inline std::unordered_set<Ref<SceneObject>> s_triggeredObj;
};

} // namespace vandrel
