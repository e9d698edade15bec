/*
 * Describes the event data classes to the reflection system, for scripts only: how each is
 * constructed and which members it offers under which names. The directions of a move are
 * registered along with the class that carries them.
 */
#include "engine/events/EventData.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void EventData::Describe(TypeBuilder<EventData>& type)
{
    type.ForScripts().New<>();
}

void MoveEventData::Describe(TypeBuilder<MoveEventData>& type)
{
    using enum MoveDirection;
    // A new direction needs its name added here as well.
    Types::RegisterEnum<MoveDirection>({{"Left", Left}, {"Up", Up}, {"Right", Right}, {"Down", Down}}, Access::Scripts);
    type.ForScripts()
        .New<>()
        .Field("direction", &MoveEventData::direction)
        .Field("moveVector", &MoveEventData::moveVector);
}

void PointerEventData::Describe(TypeBuilder<PointerEventData>& type)
{
    // The press camera is a property without a setter, because it is read from pressHit and not
    // stored on its own.
    type.ForScripts()
        .New<>()
        .Field("pointerId", &PointerEventData::pointerId)
        .Field("position", &PointerEventData::position)
        .Field("delta", &PointerEventData::delta)
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Field("scrollDelta", &PointerEventData::scrollDelta)
        .Field("currentHit", &PointerEventData::currentHit)
        .Field("pressHit", &PointerEventData::pressHit)
        .Field("pointerPress", &PointerEventData::pointerPress)
        .Field("pointerDrag", &PointerEventData::pointerDrag)
        .Field("dragging", &PointerEventData::dragging)
        .Property("pressCamera", &PointerEventData::PressCamera);
}

} // namespace vandrel
