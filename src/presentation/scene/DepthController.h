// Lifts a follower towards the camera the further down the map its object stands, so that lower things draw in front.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class DepthController : public Component {
public:
    static constexpr float UPDATE_TIME = 0.2f; // waited once, before the first lift

    static void Describe(TypeBuilder<DepthController>& type);

    void StartDepth(const Ref<Object>& follower);
    void StopDepth();

    static inline float depthScale = 0.5f;

    Ref<SceneObject> depathGo; // the child that is lifted, and that the follower is put on
    Ref<Transform> depthTrans;
    Ref<Transform> targetTrans;
    bool isDepth = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float timeDelta = 0;
};

} // namespace vandrel
