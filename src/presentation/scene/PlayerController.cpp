/*
 * Plans a walk as a list of corners and moves the character along it frame by frame. CaculatePath
 * stores the plan in newArray, Move starts it, and OnUpdate steps towards the current corner until
 * the index runs past the end, when Arrive reports completion. The agent is enabled for planning
 * and then disabled, so by default the transform is moved directly. Halt is the shared way to
 * stop, for both StopMove and Arrive.
 */
#include "presentation/scene/PlayerController.h"

#include "engine/assets/Resources.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

// GetMeshPath moves the target at most 99 times, which makes at most 100 path calculations.
constexpr int kTryLimit = 99;
constexpr int kFirstFourAreas = 15;

// Characters are flat pictures, which do not turn.
void KeepFacing(PlayerController&, float, float, float, bool) {}

// With a last leg of 2 units and a distance of 0.5, the end moves back to 1.5 along that leg. If
// the leg is no longer than the distance, its end is dropped and the walk finishes at the corner
// before.
void StopShort(PlayerController::Corners& corners, float distance)
{
    if (!(distance > 0) || corners.size() < 2)
        return;
    const Vector3 before = corners[corners.size() - 2];
    if (distance < glm::distance(corners.back(), before))
        corners.back() = MoveTowards(corners.back(), before, distance);
    else
        corners.pop_back();
}

} // namespace

void PlayerController::Describe(TypeBuilder<PlayerController>& type)
{
    type.ForBoth()
        .Field("agent", &PlayerController::agent)
        .Field("speed", &PlayerController::speed)
        .Field("modelTrans", &PlayerController::modelTrans)
        .Field("realTrans", &PlayerController::realTrans);
    type.ForScripts()
        .Field("path", &PlayerController::path)
        .Field("_canMove", &PlayerController::_canMove)
        .Field("_onComplete", &PlayerController::_onComplete)
        .Field("onLuaComplete", &PlayerController::onLuaComplete)
        .Field("_pathIndex", &PlayerController::_pathIndex)
        .Method("SetModelTrans", &PlayerController::SetModelTrans)
        .Method("SetRealTrans", &PlayerController::SetRealTrans)
        .Method("SetAgentActive", &PlayerController::SetAgentActive)
        .Method("CaculatePath", &PlayerController::CaculatePath)
        .Method("Move", &PlayerController::Move, nullptr)
        .Method("StopMove", &PlayerController::StopMove)
        .Method("AgentMove", &PlayerController::AgentMove)
        .Method("LookAtTargetPos", &KeepFacing, false)
        .Method("LookAtTargetPos3", &KeepFacing, false)
        .Method("TestDrawPath", &PlayerController::TestDrawPath);
}

std::optional<PlayerController::Corners> PlayerController::CaculatePath(float x, float y, float z, float distance)
{
    const Vector3 target(x, y, z);
    if (!IsFinite(target))
        throw Error("the target is not a finite point");
    // OnCreate and Halt leave the agent disabled, so it is enabled here for the mesh queries.
    SetAgentActive(true);
    if (!agent || !agent->IsOnMesh())
        return std::nullopt;
    // When the straight line is free but the character is near enough, this stores an empty plan,
    // and OnUpdate then does nothing.
    newArray = agent->Raycast(target).isBlocked ? GetMeshPath(target, distance) : GetLinePath(target, distance);
    SetAgentActive(false);
    return newArray;
}

void PlayerController::Move(Delegate<void()> complete)
{
    _onComplete = std::move(complete);
    // Corner 0 of a straight plan is where the character stood when it was planned, so walking
    // begins with corner 1.
    _pathIndex = 1;
    _canMove = true;
}

void PlayerController::StopMove()
{
    Halt();
    // Halt leaves newArray alone, so a later Move walks the same plan from corner 1 again.
    _onComplete = {};
}

void PlayerController::SetAgentActive(bool isActive)
{
    if (agent)
        agent->SetEnabled(isActive);
}

void PlayerController::TestDrawPath(const Corners& corners)
{
    // Takes the old markers out of the list before destroying them, so numbering restarts at
    // path_0.
    for (const Ref<SceneObject>& marker : std::exchange(pathGoList, {}))
        Destroy(marker);
    for (const Vector3& corner : corners) {
        pathGoList.push_back(Instantiate(Resources::Load<SceneObject>("Sphere"), corner, {}));
        pathGoList.back()->SetName(fmt::format("path_{}", pathGoList.size() - 1));
    }
}

void PlayerController::OnCreate()
{
    // An agent that was assigned beforehand keeps its own settings.
    if (!agent)
        SetUpAgent();
    path = agent->path;
    agent->SetEnabled(false);
}

void PlayerController::OnUpdate()
{
    if (!_canMove || !newArray)
        return;
    // Scripts can write _pathIndex, hence the check for negatives. An index outside the plan
    // counts as arrival, as does a plan with fewer than two corners right after Move.
    if (_pathIndex >= 0 && _pathIndex < std::ssize(*newArray))
        StepTowards((*newArray)[_pathIndex]);
    else
        Arrive();
}

void PlayerController::SetUpAgent()
{
    agent = GetSceneObject()->GetOrAddComponent<WalkAgent>();
    agent->radius = 0.4f;
    agent->height = 1.7f;
    agent->acceleration = 0;
    agent->angularSpeed = 360;
    agent->autoBraking = agent->autoTraverseLinks = agent->autoRepath = true;
    agent->obstacleAvoidance = WalkAgent::Avoidance::None;
    agent->avoidancePriority = 1;
    // The characters are flat pictures, so the agent must not rotate them.
    agent->updateRotation = false;
    agent->areaMask = kFirstFourAreas;
}

std::optional<PlayerController::Corners> PlayerController::GetLinePath(Vector3 target, float distance) const
{
    const Vector3 here = GetTransform()->Position();
    if (!(distance > 0))
        return Corners{here, target};
    // Already within the distance, so there is nothing to walk. Otherwise a target 5 units away
    // with a distance of 1 gives an end point 4 units from here.
    if (glm::distance(here, target) <= distance)
        return std::nullopt;
    return Corners{here, MoveTowards(target, here, distance)};
}

// A target that cannot be reached is drawn towards the character, a unit at a time, until one can.
PlayerController::Corners PlayerController::GetMeshPath(Vector3 target, float distance)
{
    if (!path)
        path = agent->path;
    // Worked out once, so all the retries move along the same line.
    const Vector3 homeward = Normalized(GetTransform()->Position() - target);
    for (int tryTimes = 0; !agent->CalculatePath(target, *path) && tryTimes < kTryLimit; ++tryTimes)
        target += homeward;
    // A copy, so shortening it leaves the WalkPath as it is, and Halt can clear that path without
    // losing the plan.
    Corners corners = path->corners;
    StopShort(corners, distance);
    return corners;
}

void PlayerController::StepTowards(Vector3 corner)
{
    Transform& transform = *GetTransform();
    const float stride = speed * Time::UnscaledDelta();
    // A zero speed or a frame of no length makes no progress and cannot complete a corner.
    if (!(stride > 0))
        return;
    if (agent && agent->IsEnabled())
        agent->velocity = Normalized(corner - transform.Position()) * speed;
    else
        transform.SetPosition(MoveTowards(transform.Position(), corner, stride));
    // With a stride of 0.048 and 0.07 to go, the move leaves 0.022, which is under a stride, so
    // the character snaps to the corner and the next one becomes current.
    if (glm::distance(transform.Position(), corner) < stride) {
        transform.SetPosition(corner);
        ++_pathIndex;
    }
}

// Either function may start the next walk, or destroy the character.
void PlayerController::Arrive()
{
    // The old walk is cleared before the callbacks run. Doing it afterwards would wipe out a walk
    // that a callback had just planned.
    Halt();
    newArray.reset();
    if (_onComplete)
        Guarded(_onComplete);
    // The first callback may have destroyed this component, in which case the script's function is
    // not called.
    if (IsAlive())
        onLuaComplete();
}

void PlayerController::Halt()
{
    _canMove = false;
    if (agent && agent->IsActiveAndEnabled()) {
        agent->Stop();
        agent->SetEnabled(false);
    }
    if (path)
        path->corners.clear();
}

} // namespace vandrel
