/*
 * Checks the settings, then runs Recast over loose triangles and returns the bytes of one Detour
 * tile. The triangles become a grid of solid spans, the space above them is filtered and shrunk by
 * the agent's radius, and what is left is outlined, cut into polygons and packed. The steps share
 * the baker's grids and must run in this order, as each reads what the one before has filled. A
 * step that fails throws, and the owners then free what Recast allocated.
 */
#include "engine/navigation/Baking.h"

#include "engine/base/Error.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <numeric>

namespace vandrel {

namespace {

constexpr float kCellHeight = 0.02f;
constexpr float kMostCellsPerSide = 4096;
// At 0.02 a cell this is 7500 cells, which fits the 13 bits that Recast has for a span's height
// (at most 8191). Change it and the cell height together.
constexpr float kTallestWorld = 150;
constexpr float kOutlineTolerance = 1.3f; // in cells
// Detour takes no polygon with more corners than this.
constexpr int kCornersPerPolygon = 6;

// Pairs an object with the library's own function for freeing it, so a throw between two steps
// leaks nothing.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, const char* step)
{
    if (!succeeded)
        throw Error("the walk mesh could not be built: {} failed", step);
}

int InCellHeights(float height)
{
    // Negative heights count as 0, and the cap keeps the division within what an int and a span
    // can hold.
    return ToInt(std::clamp(height, 0.f, kTallestWorld) / kCellHeight);
}

// Recast keeps the area 0 for what cannot be walked on, and its default for area 0 of ours.
unsigned char RecastArea(std::optional<int> area)
{
    return !area ? RC_NULL_AREA : *area == 0 ? RC_WALKABLE_AREA : *area;
}
unsigned short AreaBit(unsigned char recastArea)
{
    // Undoes the mapping above: area 0 comes back as Recast's 63, too far to shift, and gets bit
    // 1, while area 3 gets 1 << 3 = 8. Area 15 takes the last of the 16 flag bits that a Detour
    // polygon has.
    return recastArea == RC_WALKABLE_AREA ? 1 : 1 << recastArea;
}

// Good for one bake, since its grids are filled as it goes. It keeps references, so the input and
// the settings must outlive it.
class Baker {
public:
    Baker(const BakeInput& input, const BakeSettings& settings) : input(input), settings(settings) {}

    std::string Bake()
    {
        Rasterise();
        FindWalkableSpace();
        TracePolygons();
        return Serialise();
    }

private:
    void Rasterise()
    {
        // The bounds start inside out, so the first corner sets both.
        Vector3 low(INFINITY), high(-INFINITY);
        for (const Vector3& corner : input.triangles) {
            Check(IsFinite(corner), "reading the geometry");
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const Vector3 cells = (high - low) / settings.cellSize;
        // Negated so that NaN is turned down as well. With cells of 0.1 the longest side may be
        // 409.6.
        if (!(std::max(cells.x, cells.z) <= kMostCellsPerSide && high.y - low.y <= kTallestWorld))
            throw Error("the ground is too large for a walk mesh with cells of {}", settings.cellSize);
        // Leaves a cell of room on top, so that flat ground also gets a box with some height.
        high.y += kCellHeight;
        Check(rcCreateHeightfield(&context, *solid, ToInt(std::ceil(cells.x)), ToInt(std::ceil(cells.z)), &low.x,
                                  &high.x, settings.cellSize, kCellHeight),
              "making the grid");

        const int corners = static_cast<int>(input.triangles.size());
        std::vector<int> indices(corners);
        // No corners are shared, so the index list that Recast wants is just 0, 1, 2 and so on.
        std::iota(indices.begin(), indices.end(), 0);
        std::vector<unsigned char> areas(corners / 3);
        const float* positions = &input.triangles.front().x;
        // The areas start as 0, not walkable, and only triangles that face up and are no steeper
        // than the limit are marked. The others are still rasterised, as obstacles.
        rcMarkWalkableTriangles(&context, settings.maxSlope, positions, corners, indices.data(), corners / 3,
                                areas.data());
        Check(rcRasterizeTriangles(&context, positions, areas.data(), corners / 3, *solid, climb), "rasterising");
    }

    void FindWalkableSpace()
    {
        // Low obstacles become walkable first; the next filter then takes away every span with too
        // little headroom, those included.
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
        Check(rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open), "compacting");

        // Walls first, so that the agent's radius is kept from them as from any other edge.
        MarkZones(false);
        // A radius of 0.4 with cells of 0.1 is 4 cells. Recast compares twice the radius as a
        // byte, so it has to stay below 128.
        const int radius = std::clamp(ToInt(std::round(settings.agentRadius / settings.cellSize)), 0, 100);
        Check(rcErodeWalkableArea(&context, radius, *open), "eroding");
        MarkZones(true);
    }

    void MarkZones(bool walkable)
    {
        for (const auto& [box, area] : input.zones) {
            if (area.has_value() != walkable || !IsFinite(box.Corner(Vector3(1))))
                continue;
            const Vector3 outline[] = {box.Corner({-1, 0, -1}), box.Corner({-1, 0, 1}), box.Corner({1, 0, 1}),
                                       box.Corner({1, 0, -1})};
            // Reaches an agent's height below the box, where a head would touch it, and a step
            // above it. A box from 1 to 2 marks ground from -0.7 to 2.3 with the default settings.
            // Spans that are already unwalkable stay so, which keeps the eroded edges.
            rcMarkConvexPolyArea(&context, &outline[0].x, std::size(outline),
                                 box.center.y - box.extents.y - settings.agentHeight,
                                 box.center.y + box.extents.y + settings.stepHeight, RecastArea(area), *open);
        }
    }

    void TracePolygons()
    {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        Check(rcBuildDistanceField(&context, *open) && rcBuildRegions(&context, *open, 0, 0, 0), "finding the regions");
        Check(rcBuildContours(&context, *open, kOutlineTolerance, 0, *contours), "tracing the outlines");
        if (contours->nconts == 0)
            throw Error("the walk mesh is empty: no ground is wide and flat enough");
        Check(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *mesh), "making the polygons");
        // Detour's filters test a polygon's flags, not its area, so each area is turned into the
        // bit that an area mask is compared with.
        std::transform(mesh->areas, mesh->areas + mesh->npolys, mesh->flags, AreaBit);
    }

    std::string Serialise() const
    {
        dtNavMeshCreateParams tile = {};
        tile.verts = mesh->verts;
        tile.vertCount = mesh->nverts;
        tile.polys = mesh->polys;
        tile.polyAreas = mesh->areas;
        tile.polyFlags = mesh->flags;
        tile.polyCount = mesh->npolys;
        tile.nvp = mesh->nvp;
        tile.cs = mesh->cs;
        tile.ch = mesh->ch;
        tile.walkableClimb = settings.stepHeight;
        tile.buildBvTree = true;
        std::copy_n(mesh->bmin, 3, tile.bmin);
        std::copy_n(mesh->bmax, 3, tile.bmax);
        tile.bmin[1] -= kCellHeight; // a surface is the top of the cell that it lies in

        unsigned char* bytes = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&tile, &bytes, &size), "packing");
        // The bytes are copied into the string before this frees them.
        const Owned<void> owner(bytes, dtFree);
        return {bytes, bytes + size};
    }

    const BakeInput& input;
    const BakeSettings& settings;
    // Recast asks for at least 3 cells here. These two read the settings, which must therefore be
    // declared before them.
    const int headroom = std::max(InCellHeights(settings.agentHeight), 3);
    const int climb = InCellHeights(settings.stepHeight);

    rcContext context{false};
    const Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    const Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    const Owned<rcPolyMesh> mesh{rcAllocPolyMesh(), rcFreePolyMesh};
};

} // namespace

std::string BakeWalkMesh(const BakeInput& input, const BakeSettings& settings)
{
    if (!(settings.cellSize > 0))
        throw Error("a walk mesh needs a cell size above 0");
    // Rasterising reads the first triangle without asking whether there is one.
    if (input.triangles.empty())
        throw Error("a walk mesh needs ground: a box collider or a mesh, on its object or below");
    return Baker(input, settings).Bake();
}

} // namespace vandrel
