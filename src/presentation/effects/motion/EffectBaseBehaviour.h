// The base of the components that time and move an effect's parts. Each starts over whenever it is enabled, and most
// have an `UpdateAnimation`, which shows the state that they reach so many seconds after that.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class EffectBaseBehaviour : public Component {};

// About the object's own axes.
inline void Turn(Transform& transform, Vector3 degrees)
{
    transform.SetLocalRotation(transform.LocalRotation() * FromEuler(degrees));
}

} // namespace vandrel
