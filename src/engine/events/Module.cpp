/*
 * Registers the event types with reflection and adds two callbacks to the input phase, the event
 * system's first and the world pointer's second.
 */
#include "engine/events/Module.h"

#include "engine/base/FrameLoop.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ScreenSpace.h"
#include "engine/events/WorldPointer.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterEvents()
{
    Types::Register<RaycastHit, Raycaster, EventData, MoveEventData, PointerEventData, EventSystem, ScreenSpace>();
    FrameLoop::Add(Phase::Input, EventSystem::DispatchInput);
    FrameLoop::Add(Phase::Input, WorldPointer::DispatchInput);
}

} // namespace vandrel
