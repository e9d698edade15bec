// Finds the parts that a screen cannot do without.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

// A missing child throws, so callers can use the result without a null check.
inline Ref<SceneObject> RequiredChild(const SceneObject& parent, std::string_view path)
{
    const Ref<Transform> child = parent.GetTransform()->Find(path);
    if (!child)
        throw Error("{} has no child {}", parent.GetTransform()->Path(), path);
    return child->GetSceneObject();
}

template <class T>
Ref<T> RequiredChild(const SceneObject& parent, std::string_view path)
{
    // This calls the overload above, so a missing child throws there, and the error below can only
    // mean a missing component.
    const Ref<T> component = RequiredChild(parent, path)->GetComponent<T>();
    if (!component)
        throw Error("{}/{} has no {}", parent.GetTransform()->Path(), path, TypeOf<T>().name);
    return component;
}

} // namespace vandrel
