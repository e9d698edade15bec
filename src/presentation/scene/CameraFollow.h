// The map camera: looks down from a fixed height and follows a target, without ever showing what lies beyond the map.
#pragma once

#include "engine/render/Camera.h"

namespace vandrel {

class CameraFollow : public Component {
public:
    struct MapBorder {
        // On a map that is narrower than the view the limits cross, and the camera sits on one of them.
        float Clamp(float value) const { return value < left ? left : value > right ? right : value; }
        std::string ToString() const { return fmt::format("{}_{}", left, right); }

        float left = 0, right = 0;
    };

    static void Describe(TypeBuilder<CameraFollow>& type);

    // The map's size in pixels. A size of 0 or less takes the camera's own. Both of these jump to the target.
    void StartFollow(int width, int height, float orthographicSize);
    void FollowTarget(const Ref<Object>& target);
    void EndFollow() { _isStart = false; }

    Vector3 GetClampPos(Vector3 targetPos) const;

    float Speed = 2; // the base speed until the component starts; then the speed last used
    float Delta = 1; // the larger, the less a distance adds to the speed
    float Hight = 0;
    Ref<Object> _target;
    Ref<Camera> mainCamera;
    int turnOff = 0; // 1 also moves on each fixed step, 2 also early in each frame

private:
    void OnStart() override { _initSpeed = Speed; }
    void OnFixedUpdate() override { Follow(1); }
    void OnUpdate() override { Follow(2); }
    void OnLateUpdate() override { Follow(0); }
    void Follow(int level);

    bool _isStart = false;
    MapBorder _xBorder, _yBorder;
    float _initSpeed = 0;
};

} // namespace vandrel
