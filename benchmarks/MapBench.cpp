/*
 * Measures walking in a yard full of walls. Yard builds the same layout twice, as colliders in the
 * scene and as input for a navigation mesh bake, so that the engine's path search can be timed
 * against plain Detour queries over equal ground. The second benchmark sets the frames of a crowd
 * of 200 animated walkers against those of 20, and compares their allocations too.
 */
#include "Allocations.h"
#include "Ratio.h"
#include "engine/base/FrameLoop.h"
#include "engine/colliders/Collider.h"
#include "engine/reflect/Json.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "presentation/scene/PlayerController.h"

#include <recastnavigation/DetourNavMeshQuery.h>

namespace vandrel {
namespace {

constexpr double kFrame = 1.0 / 60;
// Opposite corners, with all five rows of walls between them.
constexpr Vector3 kStart = {-18, 0, -17}, kGoal = {18, 0, 17};

// A square of 40 by 40 with rows of walls on it.
struct Yard {
    Yard()
    {
        root->AddComponent<BoxCollider>()->size = {40, 0, 40};
        geometry.triangles = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, 20}, {20, 0, -20}, {-20, 0, -20}};
        for (int z = -12; z <= 12; z += 6) {
            // The remainder keeps the sign of z, so the rows start at -14, -16, -14, -12 and -14,
            // and the gaps do not all line up. That makes 24 walls, four wide with gaps of three.
            for (int x = -14 + z % 4; x <= 14; x += 7) {
                const Ref<SceneObject> wall = SceneObject::New("", root->GetTransform());
                wall->GetTransform()->SetPosition(Vector3(x, 0, z));
                wall->AddComponent<BoxCollider>()->size = {4, 2, 1};
                wall->AddComponent<WalkArea>();
                // The solid is taken in world space, so the wall must have its position and size
                // by now for the baked zone to match the collider.
                geometry.zones.push_back({wall->GetComponent<Collider>()->WorldSolid()});
            }
        }
        // Comes after the walls, so that they are in the scene before the mesh is.
        root->AddComponent<WalkMesh>();
    }

    ~Yard() { DestroyNow(root); }

    Ref<PlayerController> AddWalker() const
    {
        const Ref<SceneObject> walker = SceneObject::New("", root->GetTransform());
        walker->GetTransform()->SetPosition(kStart);
        return walker->AddComponent<PlayerController>();
    }

    Ref<SceneObject> root = SceneObject::New();
    BakeInput geometry;
};

void PathRoundWalls(benchmark::State& state)
{
    constexpr int kQueries = 100, kLongest = 256;
    const Yard yard;
    const Ref<PlayerController> walker = yard.AddWalker();

    std::string tile = BakeWalkMesh(yard.geometry, {});
    dtNavMesh mesh;
    // With flags of 0 Detour does not take over the data, so tile must outlive both mesh and
    // query.
    mesh.init(reinterpret_cast<unsigned char*>(tile.data()), static_cast<int>(tile.size()), 0);
    dtNavMeshQuery query;
    query.init(&mesh, 8192);

    const auto ours = [&] {
        for (int i = 0; i < kQueries; ++i)
            benchmark::DoNotOptimize(walker->CaculatePath(kGoal.x, kGoal.y, kGoal.z, 0));
    };
    const auto detour = [&] {
        for (int i = 0; i < kQueries; ++i) {
            const dtQueryFilter filter;
            // Half the size of the search box: half a unit to each side and two units up and down.
            const float reach[] = {0.5f, 2, 0.5f};
            dtPolyRef first = 0, last = 0, polygons[kLongest];
            float from[3], to[3], corners[3 * kLongest];
            int count = 0;
            query.findNearestPoly(&kStart.x, reach, &filter, &first, from);
            query.findNearestPoly(&kGoal.x, reach, &filter, &last, to);
            query.findPath(first, last, from, to, &filter, polygons, &count, kLongest);
            // The argument count goes in as the number of polygons on the path and comes back as
            // the number of corners.
            query.findStraightPath(from, to, polygons, count, corners, nullptr, nullptr, &count, kLongest);
        }
    };
    MeasureAgainst(state, ours, detour);
}
BENCHMARK(PathRoundWalls);

Ref<SceneObject> MakeCrowd(const Yard& yard, int count)
{
    // Answers each lookup with the same small sprite, so the skeleton's "any" needs no asset
    // behind it.
    const JsonRules rules = {
        .resolve = [sprite = MakeRef<Sprite>(MakeRef<Texture>(4, 4))](auto&, auto&) { return sprite; }};
    const auto data = FromJsonText<Ref<SkeletonData>>(R"({
        "bones": [{"name": "hip"}, {"name": "leg", "parent": "hip"}, {"name": "foot", "parent": "leg"}],
        "slots": [{"name": "part", "bone": "hip"}, {"name": "part", "bone": "leg"}, {"name": "part", "bone": "foot"}],
        "skins": {"default": {"part": {"sprite": "any"}}},
        "animations": {"walk": {"duration": 1, "bones": {"leg": {"rotation": {"keys": [[0, 0], [1, 90]]}}}}}})",
                                                      rules);

    const Ref<SceneObject> crowd = SceneObject::New("", yard.root->GetTransform());
    for (int i = 0; i < count; ++i) {
        const Ref<PlayerController> walker = yard.AddWalker();
        // AddWalker puts the walker right below the yard. Moving it below crowd lets FrameWith
        // switch the whole crowd with one SetActive.
        walker->GetTransform()->SetParent(crowd->GetTransform());
        walker->speed = 0.01f; // so that nobody arrives
        walker->CaculatePath(kGoal.x, kGoal.y, kGoal.z, 0);
        walker->Move();
        const Ref<WorldSkeleton> skeleton = walker->GetSceneObject()->AddComponent<WorldSkeleton>();
        skeleton->skeletonData = data;
        skeleton->SetAnimationName("walk");
    }
    return crowd;
}

// The cost of one frame with only this crowd about, and the allocations in it.
std::pair<double, size_t> FrameWith(const Ref<SceneObject>& crowd)
{
    constexpr int kFrames = 100;
    crowd->SetActive(true);
    // Untimed frames first, so that the work of waking the crowd stays out of both figures.
    for (int frame = 0; frame < kFrames; ++frame)
        FrameLoop::Step(kFrame);
    const size_t allocations = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        FrameLoop::Step(kFrame);
    // The time is that of all 100 frames, which cancels out in the ratio. The allocations are
    // divided as whole numbers: 250 give 2, and fewer than 100 give 0.
    const std::pair cost = {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                            (AllocationCount() - allocations) / kFrames};
    crowd->SetActive(false);
    return cost;
}

void TenTimesTheWalkers(benchmark::State& state)
{
    const Yard yard;
    const Ref<SceneObject> many = MakeCrowd(yard, 200), few = MakeCrowd(yard, 20);
    // The small crowd is still active here. FrameWith measures it first and switches it off at the
    // end, so just one crowd is ever active while frames are measured.
    many->SetActive(false);
    double manySeconds = 0, fewSeconds = 0;
    for (auto _ : state) {
        const auto [fewTime, fewAllocations] = FrameWith(few);
        const auto [manyTime, manyAllocations] = FrameWith(many);
        manySeconds += manyTime;
        fewSeconds += fewTime;
        // Converted before subtracting, because an unsigned difference would wrap if the small
        // crowd allocated more. Each round overwrites the last.
        state.counters["extraAllocations"] = static_cast<double>(manyAllocations) - static_cast<double>(fewAllocations);
    }
    state.counters["ratio"] = manySeconds / fewSeconds;
}
BENCHMARK(TenTimesTheWalkers);

} // namespace
} // namespace vandrel
