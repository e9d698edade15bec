// Every change of scene goes through this fader. The first one outlives its scene, and later ones remove themselves.
#pragma once

#include "engine/animation/Animator.h"

namespace vandrel::platformer {

class FadeInOut : public Component {
public:
    static void Describe(TypeBuilder<FadeInOut>& type);

    // Runs in real time, and leaves game time at its normal speed.
    void SceneFadeInOut(std::string levelName) { StartRoutine(setSceneFadeInOut(std::move(levelName))); }

    static inline Ref<FadeInOut> instance;

    // As it was asked for. All levels share one scene, so this is what tells them apart.
    std::string lastRealName;

private:
    void OnCreate() override;
    Routine setSceneFadeInOut(std::string levelName);

    Ref<SceneObject> FadeInOutImage;
    Ref<Animator> myAnim;
};

} // namespace vandrel::platformer
