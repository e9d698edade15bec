/*
 * Registers the event components in one call, along with the nested TouchHandle, which scripts
 * reach through the listener's fields and so need described too.
 */
#include "presentation/ui/events/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/events/EventTriggerListener.h"
#include "presentation/ui/events/ObjectEventListener.h"
#include "presentation/ui/events/UIEventPenetration.h"

namespace vandrel {

void RegisterUiEvents()
{
    Types::Register<EventTriggerListener, EventTriggerListener::TouchHandle, ObjectEventListener,
                    StopUIEventPenetration, UIEventPenetration, UIEventReceiver>();
}

} // namespace vandrel
