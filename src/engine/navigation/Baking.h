// Turns geometry into the data of a walk mesh, with Recast.
#pragma once

#include "engine/colliders/Solid.h"

#include <string>
#include <vector>

namespace vandrel {

// An area is a number from 0 to 15; a mask has one bit for each.
inline constexpr int kAreaCount = 16;
inline constexpr int kAllAreas = -1;

struct BakeSettings {
    float cellSize = 0.1f;
    float agentRadius = 0.4f;
    float agentHeight = 1.7f;
    float stepHeight = 0.3f;
    float maxSlope = 45;
};

struct BakeInput {
    // The ground below or within the box's outline belongs to an area, or to none.
    struct Zone {
        Solid box;
        std::optional<int> area;
    };

    std::vector<Vector3> triangles; // three corners each, clockwise from above
    std::vector<Zone> zones;
};

// One Detour tile. Throws when the settings make no sense or nothing can be walked on.
std::string BakeWalkMesh(const BakeInput& input, const BakeSettings& settings);

} // namespace vandrel
