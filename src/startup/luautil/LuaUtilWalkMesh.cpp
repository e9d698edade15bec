#include "engine/base/Random.h"
#include "engine/colliders/Collider.h"
#include "engine/navigation/WalkMesh.h"
#include "startup/luautil/LuaUtil.h"

namespace vandrel {

namespace {

int maxSampleTime = 30;

// The point itself when no try comes near the mesh.
std::tuple<float, float, float> RandomPointOnWalkMesh(float x, float y, float z, float maxDistance)
{
    constexpr float kNearEnough = 1;
    for (int attempt = 0; attempt < maxSampleTime; ++attempt) {
        const Vector3 offset = Random::InsideUnitSphere() * maxDistance;
        if (const std::optional<Vector3> found =
                WalkMesh::NearestPosition({x + offset.x, y, z + offset.z}, kNearEnough))
            return {found->x, found->y, found->z};
    }
    return {x, y, z};
}

bool WalkMeshRayCast(float x1, float y1, float z1, float x2, float y2, float z2)
{
    return WalkMesh::Raycast({x1, y1, z1}, {x2, y2, z2}).isBlocked;
}

std::vector<Ref<Collider>> OverlapSphere(float x, float y, float z, float radius, int layerMask)
{
    return Collider::OverlapSphere({x, y, z}, radius, layerMask);
}

} // namespace

void LuaUtil::DescribeWalkMesh(TypeBuilder<LuaUtil>& type)
{
    type.Field("MAX_SAMPLE_TIME", &maxSampleTime)
        .Function("RandomPointOnWalkMesh", &RandomPointOnWalkMesh)
        .Function("WalkMeshRayCast", &WalkMeshRayCast)
        .Function("OverlapSphere", &OverlapSphere);
}

} // namespace vandrel
