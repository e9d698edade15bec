/*
 * Drives the components of the map scene from script and from C++: the camera, triggers,
 * see-through characters, skeletons and a bouncing sprite. A test builds its objects, changes
 * something, lets a set amount of time pass and then reads the result, so the durations are part
 * of what is checked. Objects are handed to the script as globals, which later Lua calls in the
 * same test go on using.
 */
#include "presentation/scene/BouncingMovement.h"
#include "support/Pixels.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using MapView = ScriptTest;

TEST_F(MapView, TheCameraFollowsInsideTheBorders)
{
    // The map of 2000 by 1500 is 20 by 15 units, and the camera keeps 2.025 from its sides and 3.6
    // from its top and bottom. A target at the origin therefore leaves it at x 2.025, and one far
    // away at 20 - 2.025 = 17.975 and -(15 - 3.6) = -11.4.
    Lua(R"lua(
        target, camera = SceneObject.New(), SceneObject.New():AddComponent(CameraFollow)
        camera.Hight, camera._target = 9, target
        camera:StartFollow(2000, 1500, 0)
        near(Vector3.Distance(camera.transform.position, {x = 2.025, y = 9, z = -3.6}), 0)
        target:SetPosition(3.025, 0, 0)
    )lua");
    RunFrames(1, 0.1);
    // At speed 3, a frame of 0.1 s covers 0.3 of the one unit to the target: 2.025 becomes 2.325.
    Lua("near(camera.Speed, 3); near(camera.transform.position.x, 2.325); camera.Delta = 0; target:SetPosition(99, 0, "
        "-99)");
    RunSeconds(10);
    Lua("near(Vector3.Distance(camera.transform.position, {x = 17.975, y = 9, z = -11.4}), 0, 0.02); "
        "Object.Destroy(target)");
    RunFrames(2);
}

TEST_F(MapView, AShakeSwingsDiesDownAndPutsItsRectangleBack)
{
    SetGlobal("shake", Build(R"({"UiRect": {"anchoredPosition": [100, 0]}, "CameraShake": {}})")->Components().back());
    Lua("shake:StartShake(500, 20, 10, 0, 100)");
    // The swing of 20 changes sides at each step and loses a fifth per 0.1 s of its 500 ms: +20,
    // -16, +12 around the resting place of 100.
    for (const int x : {120, 84, 112}) {
        RunFrames(1, 0.1);
        EXPECT_NEAR(Eval<float>("shake.rect.anchoredPosition.x"), x, 0.01);
    }
    RunSeconds(1);
    // A shake of no length must end at once and leave the rectangle where it was.
    Lua("equal({shake.isShaking, shake.rect.anchoredPosition.x}, {false, 100}); shake:StartShake(0, 20, 10, 0, 0)");
    RunFrames(2);
    Lua("equal({shake.isShaking, shake.rect.anchoredPosition.x}, {false, 100})");
}

TEST_F(MapView, DepthLiftsItsFollowerAfterAWait)
{
    Lua(R"lua(
        model, depth = SceneObject.New().transform, SceneObject.New():AddComponent(DepthController)
        depth.sceneObject:SetPosition(1, 0, -4)
        depth:StartDepth(model)
    )lua");
    RunSeconds(0.15);
    Lua("equal(model.position.y, 0)");
    RunSeconds(0.15);
    Lua("equal(model.position, Vector3.New(1, 2, -4)); depth:StopDepth(); equal(depth.depthTrans.localPosition.y, 0)");
}

TEST_F(MapView, ATriggerReportsChangesByLayer)
{
    SetGlobal("unit", Build(R"({"layer": "Unit", "position": [0, 0, 1], "SphereCollider": {}})"));
    // "UI" gives bit 5 and the number 0 gives bit 0, so 32 + 1 = 33; "Sky" adds nothing. The
    // inverse mask of 32 is -33.
    Lua(R"lua(
        local layers = Reflect.Type("LayerManager")
        equal({layers.GetLayerMask({"UI", "Sky", 0}), layers.GetLayerNoMask({layers.UI_Layer})}, {33, -33})
        equal(LuaUtil.OverlapSphere(0, 0, 0, 1, layers.GetLayerMask({layers.Unit})), {unit:GetComponent(Collider)})
        heard, trigger = "", SceneObject.New():AddComponent(Reflect.Type("TriggerController"))
        for _, name in ipairs({"onUnitEnter", "onUnitExit", "onMainPlayerEnter"}) do
            trigger[name] = function() heard = heard .. name .. " " end
        end
    )lua");
    // The bar is written right after each change, so what follows it was reported in later frames.
    // The unit is missed until the trigger turns by 90 degrees. A unit that changes its layer
    // leaves under the old one and enters under the new one.
    for (const char* change : {"", "trigger.sceneObject:SetEulerAngles(0, 90, 0)",
                               "unit.layer = Layers.Find('MainPlayer'); trigger:SetSphere(1)"}) {
        Lua(std::string(change) + " heard = heard .. '| '");
        RunSeconds(1);
    }
    Lua("equal(heard, '| | onUnitEnter | onUnitExit onMainPlayerEnter ')");
}

class Occlusion : public ScriptTest {
protected:
    Occlusion()
    {
        Build(R"({"position": [3.5, 0, -9], "Camera": {"orthographic": true}})");
        SetGlobal("hero",
                  Build(R"({"position": [3.5, 0, -1], "PlayerCast": {}, "MeshFilter": {"sharedMesh": "@Meshes/Quad"},
                                    "MeshRenderer": {"sharedMaterial": {"shaderName": "Sprites/Default"}}})"));
        // The hero stands in cell 370: x 3.5 is 350 / 32, column 10, and z -1 is 100 / 32, row 3,
        // so 3 * 120 + 10. Ids count from 0 but Lua lists from 1, hence id + 1.
        Lua(R"lua(
            cast, renderer, cells = hero:GetComponent(PlayerCast), hero:GetComponent(Renderer), {}
            for id = 0, 399 do cells[id + 1] = id == 370 and 1 or 0 end
            PlayerCast.SetCastData(cells, 120, 32, 32)
        )lua");
    }

    // How much of the white hero shows over black, once the change has been noticed.
    int OpacityAfter(const std::string& change)
    {
        Lua(change);
        RunSeconds(0.5);
        const Vector3 at = Eval<Vector3>("hero.transform.position");
        // The camera looks at x 3.5, which is pixel 360, and shows 128 pixels per unit. White over
        // black makes the red byte the opacity: 102 / 2.55 = 40 percent.
        return ToInt(std::round(PixelAt(ToInt(360 + (at.x - 3.5f) * 128), 640).r / 2.55));
    }
};

TEST_F(Occlusion, ACoveredCellMakesTheCharacterSeeThrough)
{
    EXPECT_EQ(OpacityAfter(""), 40);
    EXPECT_EQ(OpacityAfter("hero:SetPosition(3.5, 0, 1)"), 40); // outside the grid
    // At x 4 the hero is in column 12, which is free, but state 1 holds the last result until
    // state 0 lets it be worked out again.
    EXPECT_EQ(OpacityAfter("PlayerCast.SetUpdateState(1); hero:SetPosition(4, 0, -1)"), 40);
    EXPECT_EQ(OpacityAfter("PlayerCast.SetUpdateState(0)"), 100);
    EXPECT_EQ(OpacityAfter("PlayerCast.AlphaType = 0; cast:FixedByRenderer(renderer); cast:AlwaysAlpha(true)"), 40);
    Lua("equal(renderer.sharedMaterial.shader.name, 'ZORVA/ALPHA')");
    EXPECT_EQ(OpacityAfter("cast:Clear()"), 100);
    Lua("fails('a cell cannot be 0', PlayerCast.SetCastData, cells, 120, 0, 32)");
}

TEST_F(Occlusion, TheNormalMaterialsSurviveChangesWhileSeeThrough)
{
    // The normal material is noted before any frame runs, while it is still in place. The later
    // steps read the renderer while it is see-through, and what they find there must not be taken
    // for the normal material.
    OpacityAfter("normal = renderer.sharedMaterial; shadow = Object.Instantiate(normal); shadow.name = 'Shadow2DMat'");
    OpacityAfter("cast:FixedByRenderer(renderer)");
    OpacityAfter(
        "renderer.sharedMaterials = {renderer.sharedMaterial, shadow}; cast:FixedRenderer(); cast:SetFly(true)");
    Lua("equal(renderer.sharedMaterials, {normal, shadow})");
}

class SkeletonFacade : public ScriptTest {
protected:
    void Make(const std::string& kind)
    {
        const Ref<SceneObject> object =
            Build(R"({"SkeletonController": {"NeedReset": true}, ")" + kind + R"(": {"animationName": "idle",
            "skeletonData": {"animations": {"idle": {"duration": 1}, "cut": {"duration": 0.5}}}}})");
        SetGlobal("object", object);
        Lua("skeleton = object:GetComponent(SkeletonController)");
    }
};

TEST_F(SkeletonFacade, ACompletionFunctionRunsOnceAndMayGoOn)
{
    Make("WorldSkeleton");
    // The cut ends after 0.5 s and the idle queued by its function after one more, both well
    // within the 3 s, so a function that ran twice would be heard.
    Lua(R"lua(
        heard = ""
        fails('no animation "fly"', skeleton.SetAnimation, skeleton, 0, "fly", true, true, error)
        skeleton:SetAnimation(0, "cut", true, false, function()
            heard = heard .. "cut "
            skeleton:AddAnimation(0, "idle", false, 0, function() heard = heard .. "next " end)
        end)
        skeleton:PlayAlphaMotion(0, 1, 0.5)
    )lua");
    RunSeconds(3);
    Lua(R"lua(
        equal({heard, skeleton:GetAnimationName()}, {"cut next ", "idle"})
        skeleton:Clear(); skeleton:SetAnimationName("cut")
        equal(skeleton:GetAnimationName(), "cut")
        object:SetActive(false); object:SetActive(true)
        equal(skeleton:GetAnimationName(), "idle")
        skeleton:SetAnimation(0, "cut", false, true, function() Object.DestroyNow(object) end)
    )lua");
    RunSeconds(1);
    Lua("assert(not Object.IsAlive(object))");
}

TEST_F(SkeletonFacade, AUiSkeletonFades)
{
    Make("UiSkeleton");
    Lua("skeleton:SetColor(1, 0, 0, 1); skeleton:PlayAlphaMotion(0, 1, 1)");
    RunSeconds(0.5);
    // Halfway the alpha is already 0.75, as the fade slows towards its end. SetAlpha has to stop
    // the fade, or the next second would carry it on to 1.
    Lua("near(skeleton.UISkeleton.color.a, 0.75); skeleton:SetAlpha(0.25)");
    RunSeconds(1);
    Lua("equal(skeleton.UISkeleton.color, Color.New(1, 0, 0, 0.25))");
}

TEST_F(MapView, ABouncingSpriteKeepsToItsMode)
{
    const auto mover = Build(R"({"SpriteRenderer": {}, "BouncingMovement": {"moveSpeed": 900, "arrivalThreshold": 1,
        "waypoints": [[[0, 0]], [[50, 0], 0.1], [[50, 50], 0.1]]}})")
                           ->GetComponent<BouncingMovement>();
    // Green marks a rest, and a place is noted once however many frames the rest lasts. The start
    // value of (-1, -1) is no stop, so a first rest at 0,0 counts too.
    const auto restsOver = [&](int steps) {
        std::string rests;
        for (Vector2 last(-1); steps-- > 0; RunFrames(1, 0.02)) {
            const Vector2 at = mover->GetTransform()->Position();
            EXPECT_TRUE(std::abs(at.x) < 200 && std::abs(at.y) < 360);
            if (mover->GetComponent<SpriteRenderer>()->color == Color{0, 1, 0, 1} && std::exchange(last, at) != at)
                rests += fmt::format("{},{} ", at.x, at.y);
        }
        return rests;
    };
    EXPECT_EQ(restsOver(300), "");
    mover->SwitchMovementMode(MovementMode::Waypoints);
    // A step is 900 * 0.02 = 18 units, so the exact 50 shows that the sprite is put on the
    // waypoint when it arrives.
    EXPECT_EQ(restsOver(40), "50,0 50,50 0,0 ");
    mover->SetLoopPointToPoint(false);
    mover->SwitchMovementMode(MovementMode::PointToPoint);
    EXPECT_EQ(restsOver(200), "100,100 ");
    mover->SetLoopPointToPoint(true);
    EXPECT_EQ(restsOver(20), "0,0 ");
}

} // namespace
} // namespace vandrel::test
