// Moves a sprite about: bouncing in a box, back and forth between two points, or along waypoints. Its colour shows
// what it is doing, and the key A starts it again.
#pragma once

#include "engine/render/SpriteRenderer.h"

namespace vandrel {

// The mode decides which step function runs and which of the public settings count.
enum class MovementMode { Bounce, PointToPoint, Waypoints };

class BouncingMovement : public Component {
public:
    struct Waypoint {
        Vector2 position;
        // Seconds to rest here before going on.
        float stayTime = 0.5f;
    };

    struct Boundary {
        // Limits for the transform's position, so half of the sprite may show beyond them.
        float xMin = -181, xMax = 181, yMin = -340, yMax = 340;
    };

    static void Describe(TypeBuilder<BouncingMovement>& type);

    MovementMode Mode() const { return movementMode; }
    void SwitchMovementMode(MovementMode newMode);
    bool LoopsPointToPoint() const { return _loopPointToPoint; }
    void SetLoopPointToPoint(bool loops);

    // Only this setter limits the speed; a value written to the field directly is used as it is.
    void SetSpeed(float newSpeed) { moveSpeed = std::clamp(newSpeed, 0.1f, 1000.f); }
    void RandomizeDirection();
    void SetStartPoint(float x, float y);
    void SetEndPoint(float x, float y);
    void SetEndPointStayTime(float stayTime) { endPointStayTime = std::max(0.f, stayTime); }
    void AddWaypoint(float x, float y, float stayTime);
    void ClearWaypoints();
    void ResetMovement();

    float moveSpeed = 150;
    // Both components are 1, so it points up and to the right. Only Bounce uses it, and only when
    // it isn't randomized.
    Vector2 initialDirection{1};
    bool randomizeInitialDirection = true;
    // The distance from a point at which the sprite counts as having arrived.
    float arrivalThreshold = 10;
    Vector2 manualStartPoint, manualEndPoint{100};
    float endPointStayTime = 1;
    std::vector<Waypoint> waypoints;
    bool loopWaypoints = true;
    Boundary boundary;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLoopToggleChanged();

    void StepBounce();
    void StepBetweenPoints();
    void LeavePoint();
    void HeadFor(Vector2 point);
    void ResetIn(MovementMode mode);

    Vector2 Position() const;
    void PlaceAt(Vector2 point);
    void Advance(float distance);
    void Paint(Color color);

    MovementMode movementMode = MovementMode::Bounce;
    // Change it through SetLoopPointToPoint, which also wakes a sprite resting at an end.
    bool _loopPointToPoint = true;
    // The direction is kept between steps in Bounce, and worked out anew for each stride in the
    // point modes.
    Vector2 _direction, _targetPoint;
    // Seconds of rest left. It goes on falling below 0 while there is no next point.
    float _stayTimer = 0;
    bool _isMovingToPoint = false;
    // The waypoint that is being approached or rested at, not the next one.
    size_t _currentWaypointIndex = 0;
    Ref<SpriteRenderer> _renderer;
    bool _movingToEndPoint = true;
};

} // namespace vandrel
