// What the static `Get` of a component that scripts attach does.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

// The object's T, added when it has none. Empty for a missing object.
template <class T>
Ref<T> GetOrAdd(const Ref<SceneObject>& object)
{
    return object ? object->GetOrAddComponent<T>() : nullptr;
}

// The same for the object that a component sits on.
template <class T>
Ref<T> GetOrAddBeside(const Ref<Component>& component)
{
    return component ? GetOrAdd<T>(component->GetSceneObject()) : nullptr;
}

} // namespace vandrel
