// For a component that outlives scene loads although each load may bring another copy of it.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

// The first one becomes T::Instance and is kept. A later one is destroyed with its object, and gets false.
template <class T>
bool KeepFirstInstance(T& component)
{
    if (T::Instance) {
        Destroy(component.GetSceneObject());
        return false;
    }
    T::Instance = &component;
    component.GetSceneObject()->KeepAcrossScenes();
    return true;
}

} // namespace vandrel
