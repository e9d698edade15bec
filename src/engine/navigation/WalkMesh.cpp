/*
 * Bakes the geometry at and below an object into a Detour mesh and answers questions about it. The
 * static questions first snap their point to the nearest polygon among the enabled meshes, then
 * hand that polygon to the query of the mesh it lies on. Enabling and disabling a component adds
 * it to and takes it from the shared list that they search. Without a built query a mesh finds no
 * place, so the questions pass it by.
 */
#include "engine/navigation/WalkMesh.h"

#include "engine/base/Immortal.h"
#include "engine/colliders/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <recastnavigation/DetourNavMeshQuery.h>

namespace vandrel {

namespace {

// A search that uses these up ends in a partial path, which FindPath turns down.
constexpr int kSearchNodes = 8192;
constexpr int kLongestPath = 1024;     // in polygons, and in corners
constexpr float kSnapHeight = 2;       // a character's origin need not be at its feet
constexpr float kFarthestPoint = 1e6f; // beyond this Detour's arithmetic overflows

struct EnabledMeshes : std::vector<Ref<WalkMesh>> {};

dtQueryFilter FilterFor(int areaMask)
{
    dtQueryFilter filter;
    // Keeps the low 16 bits, one for each area: -1 lets every area through, 0 none.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

bool IsWithinReach(Vector3 point)
{
    // Also false for NaN and infinity, so this is the finiteness test for points as well.
    return glm::length(point) < kFarthestPoint;
}

// Only its top can be stood on; its sides keep agents from walking into it.
void AddBox(const Solid& box, std::vector<Vector3>& triangles)
{
    // The first corner is repeated at the end, so that the fourth side can read corner i + 1.
    constexpr Vector2 kRound[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const auto corner = [&](int i, float height) { return box.Corner({kRound[i].x, height, kRound[i].y}); };
    const auto addQuad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        // Two triangles along the diagonal from a to c, both wound as the quad is. The winding
        // matters: the bake takes only triangles that face up as ground.
        triangles.insert(triangles.end(), {a, b, c, c, d, a});
    };
    addQuad(corner(0, 1), corner(1, 1), corner(2, 1), corner(3, 1));
    // A box without height is just its top; its sides would have no area.
    for (int i = 0; i < 4 && box.extents.y > 0; ++i)
        addQuad(corner(i, -1), corner(i + 1, -1), corner(i + 1, 1), corner(i, 1));
}

} // namespace

// A point on a mesh, and the polygon that it lies in.
struct WalkMesh::Place {
    // Detour uses 0 for no polygon.
    explicit operator bool() const { return polygon != 0; }

    const WalkMesh* on = nullptr;
    dtPolyRef polygon = 0;
    Vector3 position;
};

void WalkArea::Describe(TypeBuilder<WalkArea>& type)
{
    type.ForBoth().Field("isWall", &WalkArea::isWall).Field("area", &WalkArea::area);
}

void WalkMesh::Describe(TypeBuilder<WalkMesh>& type)
{
    TypeBuilder<BakeSettings>()
        .ForFiles()
        .Field("cellSize", &BakeSettings::cellSize)
        .Field("agentRadius", &BakeSettings::agentRadius)
        .Field("agentHeight", &BakeSettings::agentHeight)
        .Field("stepHeight", &BakeSettings::stepHeight)
        .Field("maxSlope", &BakeSettings::maxSlope);
    type.ForFiles().Field("settings", &WalkMesh::settings);
    type.ForScripts().Method("Build", &WalkMesh::Build).Function("NearestPosition", &NearestPosition, kAllAreas);
}

bool WalkMesh::IsUnder(Vector3 point, int areaMask)
{
    return Locate(point, kSnapDistance, areaMask).polygon != 0;
}

std::optional<Vector3> WalkMesh::NearestPosition(Vector3 point, float maxDistance, int areaMask)
{
    const Place place = Locate(point, maxDistance, areaMask);
    // Locate limits only the distance along the ground, so the full distance is checked here. A
    // point 1.5 above the mesh is located with a limit of 1, but gets no answer.
    return place && glm::distance(place.position, point) <= maxDistance ? std::optional(place.position) : std::nullopt;
}

WalkMesh::Hit WalkMesh::Raycast(Vector3 from, Vector3 to, int areaMask)
{
    const Place start = Locate(from, kSnapDistance, areaMask);
    const dtQueryFilter filter = FilterFor(areaMask);
    dtRaycastHit hit = {};
    // Without a start on the mesh, or with an end out of reach, the line counts as blocked where
    // it began.
    if (!start || !IsWithinReach(to) ||
        dtStatusFailed(start.on->query->raycast(start.polygon, &start.position.x, &to.x, &filter, 0, &hit)))
        return {true, from};
    // Detour gives the share of the way at which an edge was met, so 0.25 of an 8 unit line is
    // blocked after 2. When nothing is met it gives a huge number, hence the comparison with 1.
    return {hit.t < 1, Lerp(start.position, to, hit.t)};
}

bool WalkMesh::FindPath(Vector3 from, Vector3 to, int areaMask, std::vector<Vector3>& corners)
{
    corners.clear();
    const Place start = Locate(from, kSnapDistance, areaMask);
    // The goal is looked for only on the start's mesh, since a Detour query cannot lead from one
    // mesh to another.
    const Place goal = start ? start.on->LocateHere(to, kSnapDistance, areaMask) : Place();
    if (!goal)
        return false;

    const dtNavMeshQuery& query = *start.on->query;
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef polygons[kLongestPath];
    int count = 0;
    query.findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &filter, polygons, &count,
                   kLongestPath);
    // When the goal cannot be reached Detour still gives a path to the polygon nearest to it. Only
    // a path that ends in the goal's own polygon counts.
    if (count == 0 || polygons[count - 1] != goal.polygon)
        return false;

    float points[kLongestPath][3];
    // Pulls the path tight through the polygons. The count goes in as the number of polygons and
    // comes out as the number of corners.
    query.findStraightPath(&start.position.x, &goal.position.x, polygons, count, points[0], nullptr, nullptr, &count,
                           kLongestPath);
    for (const auto& [x, y, z] : std::span(points, count))
        corners.emplace_back(x, y, z);
    return true;
}

Vector3 WalkMesh::Slide(Vector3 from, Vector3 to, int areaMask)
{
    constexpr int kMostPolygons = 16;
    const Place start = Locate(from, kSnapDistance, areaMask);
    if (!start || !IsWithinReach(to))
        return from;
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef visited[kMostPolygons];
    int count = 0;
    Vector3 end = from;
    start.on->query->moveAlongSurface(start.polygon, &start.position.x, &to.x, &filter, &end.x, visited, &count,
                                      kMostPolygons);
    // The move leaves the height only roughly right, so it is read from the last polygon visited,
    // the one where the move ended.
    if (count > 0)
        start.on->query->getPolyHeight(visited[count - 1], &end.x, &end.y);
    return end;
}

// A failure leaves the mesh that there was.
void WalkMesh::Build()
{
    // Bad settings or missing ground throw here, while no member has been touched yet.
    std::string baked = BakeWalkMesh(GatherGeometry(), settings);
    // The query points into the mesh and the mesh into the tile's bytes, so they are let go in
    // that order before the bytes are replaced.
    query.reset();
    mesh = {dtAllocNavMesh(), dtFreeNavMesh};
    tile = std::move(baked);
    const std::shared_ptr<dtNavMeshQuery> made(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    // With flags of 0 Detour does not own the bytes: the tile must stay in place and unchanged for
    // as long as the mesh lives.
    if (dtStatusFailed(mesh->init(reinterpret_cast<unsigned char*>(tile.data()), static_cast<int>(tile.size()), 0)) ||
        dtStatusFailed(made->init(mesh.get(), kSearchNodes)))
        throw Error("the walk mesh of {} could not be opened", Name());
    // Set only once both have opened, so a query that is not null is ready for use.
    query = made;
}

WalkMesh::Place WalkMesh::Locate(Vector3 point, float maxDistance, int areaMask)
{
    Place nearest;
    for (const Ref<WalkMesh>& each : Immortal<EnabledMeshes>()) {
        const Place place = each->LocateHere(point, maxDistance, areaMask);
        // Compares full distances, so with one floor above another the closer one wins. On a tie
        // the mesh enabled first stays.
        if (place && (!nearest || glm::distance(place.position, point) < glm::distance(nearest.position, point)))
            nearest = place;
    }
    return nearest;
}

// `maxDistance` is measured along the ground.
WalkMesh::Place WalkMesh::LocateHere(Vector3 point, float maxDistance, int areaMask) const
{
    // The last test is negated so that a NaN distance finds nothing too.
    if (!query || !IsWithinReach(point) || !(maxDistance >= 0))
        return {};
    const float reach = std::min(maxDistance, kFarthestPoint);
    // Half sizes of the search box. Its height is at least 2 even for a small reach, because of
    // where a character's origin may be.
    const Vector3 box(reach, std::max(reach, kSnapHeight), reach);
    const dtQueryFilter filter = FilterFor(areaMask);
    Place place = {this};
    query->findNearestPoly(&point.x, &box.x, &filter, &place.polygon, &place.position.x);
    // The box has corners that a circle has not: with a reach of 0.5, a place 0.4 away along both
    // x and z is 0.57 away and is dropped.
    return std::hypot(place.position.x - point.x, place.position.z - point.z) <= maxDistance ? place : Place();
}

BakeInput WalkMesh::GatherGeometry() const
{
    BakeInput input;
    for (const Ref<BoxCollider>& box : GetSceneObject()->GetComponentsInChildren<BoxCollider>()) {
        const Ref<WalkArea> zone = box->GetComponent<WalkArea>();
        // A box alone is ground. With a WalkArea beside it, it adds no triangles and only marks
        // the ground that the others make.
        if (!zone)
            AddBox(box->WorldSolid(), input.triangles);
        else if (zone->isWall)
            input.zones.push_back({box->WorldSolid()});
        else
            input.zones.push_back({box->WorldSolid(), static_cast<int>(CheckIndex(zone->area, kAreaCount))});
    }
    for (const Ref<MeshFilter>& filter : GetSceneObject()->GetComponentsInChildren<MeshFilter>()) {
        if (!filter->sharedMesh)
            continue;
        const Geometry& geometry = filter->sharedMesh->GetGeometry();
        // Written out by index, so shared vertices are repeated and every three entries make a
        // triangle, in world space.
        for (const uint32_t index : geometry.indices)
            input.triangles.push_back(filter->GetTransform()->PointToWorld(geometry.vertices[index].position));
    }
    return input;
}

void WalkMesh::OnEnable()
{
    Immortal<EnabledMeshes>().push_back(this);
}
void WalkMesh::OnDisable()
{
    std::erase(Immortal<EnabledMeshes>(), this);
}

} // namespace vandrel
