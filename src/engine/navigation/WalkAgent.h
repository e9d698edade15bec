// Stands for its object on the walk mesh: asks from where it is, and while enabled moves it at its velocity.
#pragma once

#include "engine/navigation/WalkMesh.h"

namespace vandrel {

// The corners of a path, the start among them. One is kept and filled again, so a query allocates nothing.
struct WalkPath : RefCounted {
    static void Describe(TypeBuilder<WalkPath>& type);

    std::vector<Vector3> corners;
};

class WalkAgent : public Component {
public:
    enum class Avoidance { None, Low, High };

    static void Describe(TypeBuilder<WalkAgent>& type);

    // Never while disabled.
    bool IsOnMesh() const;
    WalkMesh::Hit Raycast(Vector3 target) const;
    bool CalculatePath(Vector3 target, WalkPath& into) const;
    void Stop() { velocity = {}; }

    Vector3 velocity;
    int areaMask = kAllAreas;
    bool updateRotation = true; // turns towards where it goes
    float angularSpeed = 120;
    Ref<WalkPath> path = MakeRef<WalkPath>();

    // These describe the agent to whoever steers it. The engine steers nobody: there are no crowds and no links.
    float radius = 0.5f;
    float height = 2;
    float acceleration = 8;
    bool autoBraking = true;
    Avoidance obstacleAvoidance = Avoidance::High;
    int avoidancePriority = 50;
    bool autoTraverseLinks = true;
    bool autoRepath = true;

private:
    void OnUpdate() override;
    void TurnTowardsVelocity();
};

} // namespace vandrel
