/*
 * Sends a pointer event that reached this object again, to the other objects that a raycast finds
 * at the same position. Each handler picks one of the two switches and the matching handler
 * method, and PassOnIf does the walk over the hits. The set of reached objects is static and so
 * shared by all instances, which keeps stacked components from sending one event back and forth
 * for ever.
 */
#include "presentation/ui/events/UIEventPenetration.h"

#include "engine/events/Dispatch.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/controls/MyButton.h"
#include "presentation/ui/events/EventTriggerListener.h"

namespace vandrel {
namespace {

bool WantsPassedEvents(const SceneObject& object)
{
    return object.GetComponent<MyButton>() || object.GetComponent<EventTriggerListener>() ||
           object.GetComponent<UIEventReceiver>();
}

} // namespace

void StopUIEventPenetration::Describe(TypeBuilder<StopUIEventPenetration>& type)
{
    type.ForScripts();
}

void UIEventPenetration::Describe(TypeBuilder<UIEventPenetration>& type)
{
    type.NotGlobal()
        .ForBoth()
        .Field("isClickPenetration", &UIEventPenetration::isClickPenetration)
        .Field("isDragPenetration", &UIEventPenetration::isDragPenetration);
}

// SendEvent keeps a handler's failure to itself, so the outermost dispatch always gets to clear the set.
template <class Handler>
void UIEventPenetration::PassOnIf(bool wanted, void (Handler::*method)(PointerEventData&), PointerEventData& event)
{
    if (!wanted)
        return;
    const Ref<SceneObject> own = GetSceneObject();
    // An empty set means that no dispatch is under way. Only that outermost call clears the set at
    // the end; a nested one clearing it would let objects be reached twice.
    const bool isOutermost = s_triggeredObj.empty();
    for (const RaycastHit& hit : Raycaster::RaycastAll(event.position)) {
        const Ref<SceneObject>& object = hit.sceneObject;
        // The own object is put into the set before it is skipped, so a nested dispatch cannot
        // send the event back to it. Its own stop mark is not looked at.
        if (!object || !s_triggeredObj.insert(object).second || object == own)
            continue;
        // Read before the event is sent, since a handler may change the object. The marked object
        // still gets the event itself; the hits after it do not.
        const bool isLast = static_cast<bool>(object->GetComponent<StopUIEventPenetration>());
        if (WantsPassedEvents(*object))
            SendEvent(object, method, event);
        if (isLast)
            break;
    }
    if (isOutermost)
        s_triggeredObj.clear();
}

void UIEventPenetration::OnPointerClick(PointerEventData& event)
{
    PassOnIf(isClickPenetration, &PointerClickHandler::OnPointerClick, event);
}

void UIEventPenetration::OnPointerDown(PointerEventData& event)
{
    PassOnIf(isClickPenetration, &PointerDownHandler::OnPointerDown, event);
}

void UIEventPenetration::OnPointerUp(PointerEventData& event)
{
    PassOnIf(isClickPenetration, &PointerUpHandler::OnPointerUp, event);
}

void UIEventPenetration::OnPointerExit(PointerEventData& event)
{
    PassOnIf(isClickPenetration, &PointerExitHandler::OnPointerExit, event);
}

void UIEventPenetration::OnBeginDrag(PointerEventData& event)
{
    PassOnIf(isDragPenetration, &BeginDragHandler::OnBeginDrag, event);
}

void UIEventPenetration::OnDrag(PointerEventData& event)
{
    PassOnIf(isDragPenetration, &DragHandler::OnDrag, event);
}

void UIEventPenetration::OnEndDrag(PointerEventData& event)
{
    PassOnIf(isDragPenetration, &EndDragHandler::OnEndDrag, event);
}

} // namespace vandrel
