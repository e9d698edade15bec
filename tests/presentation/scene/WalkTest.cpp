/*
 * Lets a walker cross a small walk mesh and checks the corners of its paths and the functions
 * called on arrival. CaculatePath works out the corners and keeps them, and Move then walks the
 * latest path, so the two are called in that order. It gives nil when there is nothing to walk and
 * an empty list when the target is far off the mesh.
 */
#include "presentation/scene/PlayerController.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

// 20 by 20, with a wall across the middle, an island beyond a gap, and a strip of a forbidden area.
class Walking : public ScriptTest {
protected:
    Walking()
    {
        // The ground covers x 0 to 20 and z -20 to 0. The wall takes x 6 to 14 and z -12 to -8,
        // the island begins at x 24, and the forbidden strip ends at x 2.
        Build(R"({"WalkMesh": {}, "BoxCollider": {"center": [10, 0, -10], "size": [20, 0, 20]}, "children": [
            {"position": [10, 0, -10], "BoxCollider": {"size": [8, 2, 4]}, "WalkArea": {}},
            {"position": [26, 0, -10], "BoxCollider": {"size": [4, 0, 4]}},
            {"position": [1, 0, -10], "BoxCollider": {"size": [2, 1, 20]}, "WalkArea": {"isWall": false, "area": 5}}]})");
        Lua(R"lua(
            hero = SceneObject.New("hero")
            hero:SetPosition(10, 0, -15)
            walker, arrivals = hero:AddComponent(PlayerController), 0
            walker.onLuaComplete = function() arrivals = arrivals + 1 end
            function last(corners) return corners[#corners] end
        )lua");
    }
};

TEST_F(Walking, OpenGroundIsCrossedInAStraightLineInRealTime)
{
    // A stop distance of 1 ends the path at 14. With time scaled to 0 the walker still covers 2.4
    // units in a second, so it arrives during the next one. Moving again, with the path used up or
    // already within the stop distance, reports no arrival.
    Lua(R"lua(
        equal(walker:CaculatePath(15, 0, -15, 1), {Vector3.New(10, 0, -15), Vector3.New(14, 0, -15)})
        Time.timeScale = 0
        walker:Move()
    )lua");
    RunSeconds(1);
    Lua("near(hero.transform.position.x, 12.4); equal({arrivals, walker.agent.enabled}, {0, false})");
    RunSeconds(1);
    Lua("equal({hero.transform.position.x, arrivals}, {14, 1}); walker:Move()");
    RunFrames(3);
    Lua("equal(walker:CaculatePath(15, 0, -15, 6), nil); walker:Move()");
    RunFrames(3);
    Lua("equal(arrivals, 1)");
}

TEST_F(Walking, AWalkGoesRoundAWallAndStopsShort)
{
    // A stop distance of 50 is longer than the last stretch, yet takes away just the last corner.
    // The check on each update uses the wall's half sizes, 4 and 2, around (10, -10).
    Lua(R"lua(
        local full = walker:CaculatePath(10, 0, -5, 0)
        assert(#full >= 4 and LuaUtil.WalkMeshRayCast(10, 0, -15, 10, 0, -5))
        near(Vector3.Distance(last(full), {x = 10, z = -5}), 0, 0.03)
        equal(#walker:CaculatePath(10, 0, -5, 50), #full - 1)
        near(Vector3.Distance(last(walker:CaculatePath(10, 0, -5, 1)), last(full)), 1)
        walker:Move()
        Frame.OnUpdate(function()
            local at = hero.transform.position
            assert(math.abs(at.x - 10) > 4 or math.abs(at.z + 10) > 2, "inside the wall")
        end)
    )lua");
    RunSeconds(8);
    Lua("equal(arrivals, 1)");
}

TEST_F(Walking, ATargetOutOfReachIsDrawnNearer)
{
    // Each target is drawn to walkable ground: before the wall's face at -12, inside the edge at
    // 20, and beside the strip that ends at 2. A random point with no mesh near it comes back as
    // given.
    Lua(R"lua(
        near(last(walker:CaculatePath(10, 0, -10, 0)).z, -12.7, 0.4)   -- in the wall
        near(last(walker:CaculatePath(26, 0, -10, 0)).x, 19.3, 0.4)    -- on the island
        near(last(walker:CaculatePath(0.5, 0, -15, 0)).x, 2.3, 0.4)    -- in an area that the mask leaves out
        equal(walker:CaculatePath(500, 0, -15, 0), {})
        fails("not a finite point", walker.CaculatePath, walker, 0 / 0, 0, 0, 0)

        equal({LuaUtil.RandomPointOnWalkMesh(90, 0, 90, 5)}, {90, 0, 90})
        local x, _, z = LuaUtil.RandomPointOnWalkMesh(10, 0, -10, 6)
        assert(math.abs(x - 10) > 4 or math.abs(z + 10) > 2)

        hero:SetPosition(50, 0, 0)
        equal({walker:CaculatePath(10, 0, -5, 0), walker.agent.enabled}, {nil, true})
    )lua");
}

TEST_F(Walking, AnArrivalMayStartTheNextWalkOrDestroyTheWalker)
{
    // The second walk starts inside the first one's arrival, and AgentMove in between must not
    // spoil its path. The last function destroys the walker while it is still reporting.
    Lua(R"lua(
        walker:CaculatePath(11, 0, -15, 0)
        walker:Move(function()
            walker:CaculatePath(12, 0, -15, 0)
            walker:AgentMove(0, 0, 0)
            walker:Move(function() x = hero.transform.position.x; Object.DestroyNow(hero) end)
        end)
    )lua");
    RunSeconds(2);
    Lua("equal({x, arrivals}, {12, 1})");
}

TEST_F(Walking, AStoppedWalkReportsNothingAndItsCornersCanBeShown)
{
    Lua("walker:CaculatePath(15, 0, -15, 0); walker:Move(error); walker:StopMove()");
    RunSeconds(3);
    Lua("equal({hero.transform.position.x, arrivals}, {10, 0})");
    // Markers are numbered from 0, so path_1 is the second corner. Both paths have two corners;
    // markers left from the first would make four.
    Lua(R"lua(
        walker:TestDrawPath(walker:CaculatePath(15, 0, -15, 0))
        walker:TestDrawPath({Vector3.New(1, 0, 0), Vector3.New(2, 0, 0)})
    )lua");
    RunFrames();
    EXPECT_EQ(SceneObject::Find("path_1")->GetTransform()->Position().x, 2);
    const auto isMarker = [](const Ref<Transform>& root) { return root->Name().starts_with("path_"); };
    EXPECT_EQ(std::ranges::count_if(Transform::SceneRoots(), isMarker), 2) << "the earlier markers are gone";
}

TEST_F(Walking, AMeshThatCannotBeBuiltSaysWhy)
{
    // One mesh has cells of no size, one has no collider to stand on, and one is a million units
    // wide. The errors are expected in this order.
    Build(R"({"WalkMesh": {"settings": {"cellSize": 0}}, "BoxCollider": {}})");
    Build(R"({"WalkMesh": {}})");
    Build(R"({"WalkMesh": {}, "BoxCollider": {"size": [1e6, 0, 1e6]}})");
    using testing::HasSubstr;
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("cell size"), HasSubstr("needs ground"), HasSubstr("too large")));
}

} // namespace
} // namespace vandrel::test
