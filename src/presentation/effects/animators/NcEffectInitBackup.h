// Remembers how parts of an effect looked, and puts that back.
#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace vandrel {

class NcEffectInitBackup {
public:
    // What the object lacks is passed over.
    void SaveTransform(SceneObject& object);
    void SaveMaterialColor(SceneObject& object, bool withChildren);
    void SaveUvAnimation(SceneObject& object);
    void SaveMeshColor(SceneObject& object, bool withChildren);

    // Everything that was saved and still exists. It can be restored any number of times.
    void Restore() const;

private:
    struct Saved {
        Ref<Object> owner;
        std::function<void()> restore;
    };

    std::vector<Saved> saved;
};

} // namespace vandrel
