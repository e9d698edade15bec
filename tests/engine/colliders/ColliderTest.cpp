/*
 * Tests overlap queries and pointer picks against the exact shapes, with several cases where
 * bounding boxes alone would give the wrong answer.
 */
#include "engine/colliders/Collider.h"

#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using Colliders = EngineTest;

TEST_F(Colliders, OverlapsAreExactNotByBounds)
{
    // The box edge at (0.5, 0.5) is 0.707 from (1, 1), so radius 0.7 misses and 0.72 hits. A box
    // turned by 45 degrees reaches 0.707 along x: 0.5 + 0.707 = 1.207 covers 1.15, but not the
    // 1.273 along the diagonal.
    const struct {
        const char* collider;
        Solid probe;
        bool overlaps;
    } cases[] = {
        {R"({"SphereCollider": {}, "scale": [1, 4, 1]})", {.center = {2.9f, 0, 0}, .radius = 1}, true},
        {R"({"BoxCollider": {}})", {.center = {1, 1, 0}, .radius = 0.7f}, false}, // off the edge
        {R"({"BoxCollider": {}})", {.center = {1, 1, 0}, .radius = 0.72f}, true},
        {R"({"BoxCollider": {}})", {{1.15f, 0, 0}, FromEuler({0, 45, 0}), Vector3(0.5f)}, true},
        {R"({"BoxCollider": {}})", {{0.9f, 0, 0.9f}, FromEuler({0, 45, 0}), Vector3(0.5f)}, false},
        {R"({"CapsuleCollider": {"height": 6}, "rotation": [0, 0, 90]})", {{3.3f, 0, 0}, {}, Vector3(0.4f)}, true},
        {R"({"CapsuleCollider": {"height": 6}, "rotation": [0, 0, 90]})", {{0, 1, 0}, {}, Vector3(0.4f)}, false},
        {R"({"CapsuleCollider": {"center": [0, 5, 0]}})", {.center = {0, 3.5f, 0}, .radius = 0.6f}, true},
        {R"({"BoxCollider": {"enabled": false}})", {.radius = 1}, false},
        {R"({"BoxCollider": {}, "layer": "UI"})", {.radius = 1}, false},
    };
    for (const auto& [collider, probe, overlaps] : cases) {
        const Ref<SceneObject> object = Build(collider);
        const auto found = probe.radius > 0 ? Collider::OverlapSphere(probe.center, probe.radius, 1)
                                            : Collider::OverlapBox(probe.center, probe.extents, probe.rotation, 1);
        EXPECT_EQ(!found.empty(), overlaps) << collider << " at " << probe.center.x;
        // A collider left behind could overlap the next probe.
        DestroyNow(object);
    }
}

TEST_F(Colliders, ThePointerPicksTheNearest)
{
    Build(R"({"Camera": {"orthographic": true, "orthographicSize": 6.4}, "children": [
        {"name": "floor", "position": [0, 0, 20], "BoxCollider": {"size": [6, 6, 0]}},
        {"name": "ball", "position": [1, 0, 10], "SphereCollider": {}}]})");
    // At 100 pixels per unit around (360, 640), the first point is 0.4 from the ball's centre. The
    // second is 0.45 off on both axes, 0.636 in all, so it misses the ball though inside its
    // bounds.
    EXPECT_EQ(WorldPointer::Pick({500, 640})->Name(), "ball");
    EXPECT_EQ(WorldPointer::Pick({505, 685})->Name(), "floor");
    EXPECT_FALSE(WorldPointer::Pick({360, 950}));
}

} // namespace
} // namespace vandrel::test
