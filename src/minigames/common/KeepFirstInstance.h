// For a component that outlives scene loads although each load may bring another copy of it.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

// The first one becomes the instance and is kept. A later one is destroyed with its object, and gets false.
template <class T>
bool KeepFirstInstance(T& component, Ref<T>& instance = T::Instance)
{
    if (instance) {
        Destroy(component.GetSceneObject());
        return false;
    }
    instance = &component;
    component.GetSceneObject()->KeepAcrossScenes();
    return true;
}

} // namespace vandrel
