// The endless sky: a few tiles that are laid below one another again and again.
#pragma once

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"

namespace vandrel::cloudjumper {

// A trigger below the view. When it meets the lowest tile, it hangs the collected ones under it.
class BGSpawn : public Component, public ContactHandler2D {
public:
    static void Describe(TypeBuilder<BGSpawn>& type);

    void OnTriggerEnter(BoxCollider2D& other) override;

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> bgs;
    float distanceY = 0;
    float lastPosY = 0; // of the lowest tile
};

// Stretches a tile to the width of the screen.
class BGScaler : public Component {
private:
    void OnStart() override;
};

} // namespace vandrel::cloudjumper
