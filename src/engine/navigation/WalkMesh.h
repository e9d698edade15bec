// The ground that characters can walk on, and the questions that can be asked of it (answered by Detour).
#pragma once

#include "engine/navigation/Baking.h"
#include "engine/scene/Component.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace vandrel {

// Makes the box collider beside it a wall, or an area of the ground, instead of ground itself.
class WalkArea : public Component {
public:
    static void Describe(TypeBuilder<WalkArea>& type);

    bool isWall = true;
    int area = 0;
};

// Built when it is created, from the box colliders and meshes on its object and below, where they then stand.
class WalkMesh : public Component {
public:
    // A point this near to the mesh counts as on it: the mesh keeps an agent's radius from every edge.
    static constexpr float kSnapDistance = 0.5f;

    // The outcome of a straight line along the ground.
    struct Hit {
        bool isBlocked = true;
        Vector3 position; // where it ended
    };

    static void Describe(TypeBuilder<WalkMesh>& type);

    // These ask the enabled meshes. A point that is not finite is on none.
    static bool IsUnder(Vector3 point, int areaMask = kAllAreas);
    static std::optional<Vector3> NearestPosition(Vector3 point, float maxDistance, int areaMask = kAllAreas);
    static Hit Raycast(Vector3 from, Vector3 to, int areaMask = kAllAreas);

    // Fills `corners` from the start to the goal, or empties it and answers false when the goal cannot be reached.
    static bool FindPath(Vector3 from, Vector3 to, int areaMask, std::vector<Vector3>& corners);

    // Goes as far towards `to` as the ground allows, sliding along its edges.
    static Vector3 Slide(Vector3 from, Vector3 to, int areaMask = kAllAreas);

    void Build();

    BakeSettings settings;

private:
    struct Place;

    static Place Locate(Vector3 point, float maxDistance, int areaMask);
    Place LocateHere(Vector3 point, float maxDistance, int areaMask) const;
    BakeInput GatherGeometry() const;

    void OnCreate() override { Build(); }
    void OnEnable() override;
    void OnDisable() override;

    std::string tile; // Detour works on it in place
    std::shared_ptr<dtNavMesh> mesh;
    std::shared_ptr<dtNavMeshQuery> query;
};

} // namespace vandrel
