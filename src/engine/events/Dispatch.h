// Delivers an event to an object's enabled components, for the event system and for whoever passes an event on:
//
//     SendEvent(other, &PointerClickHandler::OnPointerClick, event);
#pragma once

#include "engine/events/Handlers.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

// Empty for a missing or inactive object.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<SceneObject>& object)
{
    std::vector<Ref<Component>> handlers;
    if (!object)
        return handlers;
    for (const Ref<Component>& component : object->Components()) {
        if (dynamic_cast<Handler*>(component.Get()) && component->IsActiveAndEnabled())
            handlers.push_back(component);
    }
    return handlers;
}

// The object, or its nearest ancestor, that has such a handler.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object)
{
    while (object && HandlersOn<Handler>(object).empty())
        object = object->Parent();
    return object;
}

// What a handler throws is logged, and the others still run.
template <class Handler, class... Data>
void SendEvent(const Ref<SceneObject>& object, void (Handler::*method)(Data&...), auto&... event)
{
    for (const Ref<Component>& component : HandlersOn<Handler>(object)) {
        if (component)
            Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(event...); });
    }
}

} // namespace vandrel
