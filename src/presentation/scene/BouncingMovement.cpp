/*
 * Moves one transform in one of three modes, one stride per fixed step. Bounce keeps a heading and
 * turns it back at the edges of a box. The two point modes share a cycle: HeadFor sets a target,
 * StepBetweenPoints walks there and rests, and LeavePoint picks the next target. ResetMovement
 * puts the state back to the start of the current mode; OnStart runs it first, and the setters run
 * it again when their change concerns that mode.
 */
#include "presentation/scene/BouncingMovement.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

namespace {

// Cyan on the way to a point, green while resting at one. Bouncing uses neither.
constexpr Color kHeading = {0, 1, 1, 1}, kResting = {0, 1, 0, 1};

Color RandomLightColor()
{
    // No channel goes below 0.5, so a bounce never turns the sprite dark.
    return {Random::Range(0.5f, 1.f), Random::Range(0.5f, 1.f), Random::Range(0.5f, 1.f), 1};
}

} // namespace

void BouncingMovement::Describe(TypeBuilder<BouncingMovement>& type)
{
    TypeBuilder<Waypoint>().ForFiles().Field("position", &Waypoint::position).Field("stayTime", &Waypoint::stayTime);
    TypeBuilder<Boundary>()
        .ForFiles()
        .Field("xMin", &Boundary::xMin)
        .Field("xMax", &Boundary::xMax)
        .Field("yMin", &Boundary::yMin)
        .Field("yMax", &Boundary::yMax);
    type.ForFiles()
        .Enum<MovementMode>({{"Bounce", MovementMode::Bounce},
                             {"PointToPoint", MovementMode::PointToPoint},
                             {"Waypoints", MovementMode::Waypoints}})
        .Field("movementMode", &BouncingMovement::movementMode)
        .Field("moveSpeed", &BouncingMovement::moveSpeed)
        .Field("initialDirection", &BouncingMovement::initialDirection)
        .Field("randomizeInitialDirection", &BouncingMovement::randomizeInitialDirection)
        .Field("arrivalThreshold", &BouncingMovement::arrivalThreshold)
        .Field("_loopPointToPoint", &BouncingMovement::_loopPointToPoint)
        .Field("manualStartPoint", &BouncingMovement::manualStartPoint)
        .Field("manualEndPoint", &BouncingMovement::manualEndPoint)
        .Field("endPointStayTime", &BouncingMovement::endPointStayTime)
        .Field("waypoints", &BouncingMovement::waypoints)
        .Field("loopWaypoints", &BouncingMovement::loopWaypoints)
        .Field("boundary", &BouncingMovement::boundary);
    // Assigning by these names goes through the setters, so a change acts on a movement that is
    // already under way.
    type.ByName()
        .Property("_movementMode", &BouncingMovement::Mode, &BouncingMovement::SwitchMovementMode)
        .Property("loopPointToPoint", &BouncingMovement::LoopsPointToPoint, &BouncingMovement::SetLoopPointToPoint);
}

void BouncingMovement::SwitchMovementMode(MovementMode newMode)
{
    // Setting the mode it already has must not throw the sprite back to its start, so only a real
    // change resets.
    if (std::exchange(movementMode, newMode) != newMode)
        ResetMovement();
}

void BouncingMovement::SetLoopPointToPoint(bool loops)
{
    if (std::exchange(_loopPointToPoint, loops) != loops)
        OnLoopToggleChanged();
}

void BouncingMovement::RandomizeDirection()
{
    // The cosine and sine of one angle make a vector of length 1, so the heading changes but
    // moveSpeed stays the true speed. In the point modes the next stride overwrites it.
    const float angle = glm::radians(Random::Range(0.f, 360.f));
    _direction = {std::cos(angle), std::sin(angle)};
}

void BouncingMovement::SetStartPoint(float x, float y)
{
    manualStartPoint = {x, y};
    ResetIn(MovementMode::PointToPoint);
}

void BouncingMovement::SetEndPoint(float x, float y)
{
    manualEndPoint = {x, y};
    ResetIn(MovementMode::PointToPoint);
}

void BouncingMovement::AddWaypoint(float x, float y, float stayTime)
{
    waypoints.push_back({{x, y}, stayTime});
    // A sprite that is on its way just finds the longer list later. One that rests, perhaps at the
    // end of a list without a loop, starts again from the first waypoint.
    if (!_isMovingToPoint)
        ResetIn(MovementMode::Waypoints);
}

void BouncingMovement::ClearWaypoints()
{
    waypoints.clear();
    // In Waypoints mode the reset fills the empty list with the two default points, so the sprite
    // goes on moving.
    ResetIn(MovementMode::Waypoints);
}

void BouncingMovement::ResetMovement()
{
    _isMovingToPoint = false;
    _stayTimer = 0;
    switch (movementMode) {
    case MovementMode::Bounce:
        // Bouncing starts from wherever the sprite stands; the point modes below move it to their
        // first point.
        _direction = Normalized(initialDirection);
        if (randomizeInitialDirection)
            RandomizeDirection();
        return Paint(Color::White());
    case MovementMode::PointToPoint:
        PlaceAt(manualStartPoint);
        // Must agree with the target set next, since LeavePoint flips this flag to find the other
        // end.
        _movingToEndPoint = true;
        return HeadFor(manualEndPoint);
    case MovementMode::Waypoints:
        // The default route runs between (0, 0) and (100, 100), so the index used below is valid
        // even for an empty list.
        if (waypoints.empty())
            waypoints = {{Vector2(0)}, {Vector2(100)}};
        PlaceAt(waypoints[_currentWaypointIndex = 0].position);
        return LeavePoint();
    }
}

void BouncingMovement::OnStart()
{
    _renderer = GetComponent<SpriteRenderer>();
    ResetMovement();
}

void BouncingMovement::OnUpdate()
{
    if (Input::WasKeyPressed(Key::A))
        ResetMovement();
}

void BouncingMovement::OnFixedUpdate()
{
    movementMode == MovementMode::Bounce ? StepBounce() : StepBetweenPoints();
}

void BouncingMovement::OnLoopToggleChanged()
{
    // Turning the loop on sends a resting sprite off at once, without waiting out its stay.
    // Turning it off does nothing here, as LeavePoint then finds no next point; a leg under way is
    // still finished.
    if (movementMode == MovementMode::PointToPoint && !_isMovingToPoint)
        LeavePoint();
}

void BouncingMovement::StepBounce()
{
    const Vector2 position = Position();
    // The nearest point within the box; it equals the position unless the sprite has crossed an
    // edge.
    const Vector2 inside =
        glm::max(Vector2(boundary.xMin, boundary.yMin), glm::min(position, Vector2(boundary.xMax, boundary.yMax)));
    if (inside != position) {
        // The sign is set towards the inside rather than flipped, so a sprite that is outside for
        // several steps can't jitter at the edge. At x = 185 with xMax = 181 the difference is -4,
        // so the x direction becomes negative, whatever it was.
        for (const int axis : {0, 1})
            if (inside[axis] != position[axis])
                _direction[axis] = std::copysign(_direction[axis], inside[axis] - position[axis]);
        PlaceAt(inside);
        Paint(RandomLightColor());
    }
    Advance(moveSpeed * Time::Delta());
}

void BouncingMovement::StepBetweenPoints()
{
    // Within the threshold the sprite snaps onto the point exactly, so small errors don't add up
    // from leg to leg.
    if (_isMovingToPoint && glm::distance(Position(), _targetPoint) <= arrivalThreshold) {
        PlaceAt(_targetPoint);
        _isMovingToPoint = false;
        const bool isWaypoint = movementMode == MovementMode::Waypoints && _currentWaypointIndex < waypoints.size();
        // The index is checked because the list is public and may have shrunk since the sprite set
        // off.
        _stayTimer = isWaypoint ? waypoints[_currentWaypointIndex].stayTime : endPointStayTime;
        Paint(kResting);
    }
    // Runs in the step of arrival too, so a stay of 0 leaves at once. With nowhere to go,
    // LeavePoint is tried again on each step, and a waypoint or loop that turns up later is taken.
    if (!_isMovingToPoint && (_stayTimer -= Time::Delta()) <= 0)
        LeavePoint();
    if (_isMovingToPoint) { // never past the point, which a long stride could otherwise miss for good
        _direction = Normalized(_targetPoint - Position());
        Advance(std::min(moveSpeed * Time::Delta(), glm::distance(Position(), _targetPoint)));
    }
}

// Stays where it is when there is nowhere to go on to.
void BouncingMovement::LeavePoint()
{
    // Without the loop the one trip from start to end is made by ResetMovement alone, and the
    // sprite then stays at the end.
    if (movementMode == MovementMode::PointToPoint && _loopPointToPoint) {
        _movingToEndPoint = !_movingToEndPoint;
        HeadFor(_movingToEndPoint ? manualEndPoint : manualStartPoint);
    } else if (movementMode == MovementMode::Waypoints && waypoints.size() > 1 &&
               (loopWaypoints || _currentWaypointIndex + 1 < waypoints.size())) {
        // Wraps to the first waypoint: of three, index 2 is followed by (2 + 1) % 3 = 0. Without
        // loopWaypoints the condition above stops before the wrap.
        _currentWaypointIndex = (_currentWaypointIndex + 1) % waypoints.size();
        HeadFor(waypoints[_currentWaypointIndex].position);
    }
}

void BouncingMovement::HeadFor(Vector2 point)
{
    _targetPoint = point;
    _isMovingToPoint = true;
    Paint(kHeading);
}

void BouncingMovement::ResetIn(MovementMode mode)
{
    if (movementMode == mode)
        ResetMovement();
}

Vector2 BouncingMovement::Position() const
{
    return GetTransform()->Position();
}
void BouncingMovement::PlaceAt(Vector2 point)
{
    GetTransform()->SetPosition({point, 0});
}

void BouncingMovement::Advance(float distance)
{
    Transform& transform = *GetTransform();
    transform.SetPosition(transform.Position() + transform.Rotation() * Vector3(_direction * distance, 0));
}

void BouncingMovement::Paint(Color color)
{
    // Until OnStart has looked for the renderer, or if there is none, the movement works without
    // colour.
    if (_renderer)
        _renderer->color = color;
}

} // namespace vandrel
