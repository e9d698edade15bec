// Components that show or hide an object, most of them after a while.
#pragma once

#include "presentation/effects/motion/EffectBaseBehaviour.h"

namespace vandrel {

class DelayActiveSceneObject : public EffectBaseBehaviour {
public:
    static void Describe(TypeBuilder<DelayActiveSceneObject>& type);

    void UpdateAnimation(float fElapsedRate);

    float delay = 0;
    Ref<SceneObject> target;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float resetTime = 0;
};

// Only hides its target, and never shows it again.
class DelayDeleteSceneObject : public EffectBaseBehaviour {
public:
    static void Describe(TypeBuilder<DelayDeleteSceneObject>& type);

    void UpdateAnimation(float fElapsedRate);

    float delay = 0;
    Ref<SceneObject> target;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float resetTime = 0;
};

class EffectDelay : public Component {
public:
    static void Describe(TypeBuilder<EffectDelay>& type);

    Ref<SceneObject> go;
    float delayTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float passTime = 0; // negative once the object has been shown
};

class EffectShowHide : public Component {
public:
    static void Describe(TypeBuilder<EffectShowHide>& type);

    void SetShowHide(bool show) { GetSceneObject()->SetActive(show); }
};

} // namespace vandrel
