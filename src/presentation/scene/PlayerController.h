// Walks a character to a point: in a straight line where the walk mesh allows it, and else along a path.
#pragma once

#include "engine/navigation/WalkAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class PlayerController : public Component {
public:
    using Corners = std::vector<Vector3>;

    static void Describe(TypeBuilder<PlayerController>& type);

    // Plans a walk that ends `distance` short of the point, and keeps it for Move. Nothing when the character is not
    // on the mesh, or is near enough already.
    std::optional<Corners> CaculatePath(float x, float y, float z, float distance);
    void Move(Delegate<void()> complete = {});

    // Reports no arrival. The planned walk stays.
    void StopMove();

    // While the agent is enabled, the walk drives it by its velocity, in game time. Otherwise the walk keeps to real
    // time.
    void SetAgentActive(bool isActive);
    void AgentMove(float /*x*/, float /*y*/, float /*z*/) { SetAgentActive(true); }

    void SetModelTrans(const Ref<Transform>& trans) { modelTrans = trans; }
    void SetRealTrans(const Ref<Transform>& trans) { realTrans = trans; }

    // Marks each corner with a ball, for debugging.
    void TestDrawPath(const Corners& corners);

    Ref<WalkAgent> agent;
    Ref<WalkPath> path;
    Delegate<void()> _onComplete;
    ScriptFunction onLuaComplete;
    int _pathIndex = 0; // the corner that it is walking to
    float speed = 2.4f;
    bool _canMove = false;
    Ref<Transform> modelTrans, realTrans; // kept for the scripts

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetUpAgent();
    std::optional<Corners> GetLinePath(Vector3 target, float distance) const;
    Corners GetMeshPath(Vector3 target, float distance);
    void StepTowards(Vector3 corner);
    void Arrive();
    void Halt();

    std::optional<Corners> newArray;
    std::vector<Ref<SceneObject>> pathGoList;
};

} // namespace vandrel
