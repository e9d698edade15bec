// Swings a UI rectangle from side to side, less and less, and puts it back.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class CameraShake : public Component {
public:
    static void Describe(TypeBuilder<CameraShake>& type);

    // Times in milliseconds. A shake that is running is replaced, from where the rectangle then is.
    void StartShake(int milliseconds, int x, int y, int z, int period);
    void StopShake();

    Ref<UiRect> rect;
    float time = 0; // seconds left
    float deltaX = 0, deltaY = 0, deltaZ = 0;
    float frameTime = 0;    // seconds between two swings
    float attenuated = 100; // the percentage of the amplitude that is gone by the end
    bool isShaking = false;

private:
    void OnCreate() override { rect = GetUiRect(); }
    void OnUpdate() override;
    void Swing();

    float _totalTime = 0;
    float _deltaTime = 0;
    Vector2 _positionShot;
    int _abs = 1;
};

} // namespace vandrel
