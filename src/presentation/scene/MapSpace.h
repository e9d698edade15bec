// The map lies in the x-z plane with its top-left corner at the origin: x runs to the right, and -z down the map.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

inline constexpr float kMapPixelsPerUnit = 100;

// Scripts name what is followed by its scene object or by any of its components. Empty for anything else.
inline Ref<Transform> TransformOf(const Ref<Object>& target)
{
    if (const Ref<SceneObject> object = Cast<SceneObject>(target))
        return object->GetTransform();
    const Ref<Component> component = Cast<Component>(target);
    return component ? component->GetTransform() : nullptr;
}

} // namespace vandrel
