// Marks its object to outlive scene loads.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class PersistentObject : public Component {
    void OnCreate() override { GetSceneObject()->KeepAcrossScenes(); }
};

} // namespace vandrel
