// What an effect's template says of itself: how long it lives, and which of its parts distort the picture.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class EffectInfo : public Component {
public:
    static void Describe(TypeBuilder<EffectInfo>& type);

    bool hasDistort();
    void SetDistortVisible(bool visible);

    float LifeTime = 2;
    bool KeepRotateZero = false;

private:
    // Collected the first time.
    const std::vector<Ref<SceneObject>>& DistortingObjects();

    std::vector<Ref<SceneObject>> DistortList;
    bool hasCheck = false;
};

} // namespace vandrel
