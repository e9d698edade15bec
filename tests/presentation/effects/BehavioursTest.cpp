/*
 * Checks effect behaviours that delay, move, spawn, scale, hide or draw things, each on a small
 * object built from JSON text. Time advances in eighths of a second, so a delay of 0.5 falls
 * exactly on the fourth step and can be tested on both sides. Some tests replay or re-enable the
 * effect to show that it starts over, and others drive the components from Lua through globals set
 * beforehand.
 */
#include "Effects.h"
#include "engine/base/Time.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/platform/Application.h"
#include "presentation/effects/looks/CameraDepthMode.h"
#include "presentation/effects/looks/EffectInfo.h"
#include "presentation/effects/looks/QualityBasedVisibility.h"
#include "presentation/effects/motion/AnimationHelper.h"
#include "presentation/effects/motion/EffectMoveThis.h"
#include "presentation/effects/motion/EffectObjectGenerator.h"
#include "presentation/effects/particles/ParticleControls.h"

namespace vandrel::test {
namespace {

using BehavioursTest = EffectsTest;

TEST_F(BehavioursTest, DelaysShowAndHideTheirTargets)
{
    // Each row gives a component and whether its target is active after three eighths and after
    // four. The row without a delay must have acted before the first check.
    const std::tuple<const char*, bool, bool> cases[] = {
        {R"("DelayActiveSceneObject": {"delay": 0.5, "target": "T"})", false, true},
        {R"("DelayDeleteSceneObject": {"delay": 0.5, "target": "T"})", true, false},
        {R"("DelayDeleteSceneObject": {"target": "T"})", false, false},
        {R"("EffectDelay": {"delayTime": 0.5, "go": "T"})", false, true},
    };
    for (const auto& [component, before, after] : cases) {
        // The target is fetched once and held, because it still has to be asked for its state
        // after the component has acted on it.
        const Ref<SceneObject> target =
            Child(Build(fmt::format(R"({{{}, "children": [{{"name": "T"}}]}})", component)), 0);
        RunEighths(3);
        EXPECT_EQ(target->IsActiveSelf(), before) << component;
        RunEighths(1);
        EXPECT_EQ(target->IsActiveSelf(), after) << component;
    }
}

TEST_F(BehavioursTest, MovesAndTurnsStartOverOnEveryEnable)
{
    // Three nested behaviours: the root moves after a delay, its child spins, and the grandchild
    // holds a fixed world rotation in spite of the spin.
    const Ref<SceneObject> effect = Build(R"({"position": [5, 0, 0], "EffectMoveThis": {"delay": 0.5, "moveDis": 2},
        "children": [{"EffectRotateThis": {"rotationSpeedX": 0, "rotationSpeedY": 22.5},
                      "children": [{"EffectKeepRotate": {"rotationY": 180}}]}]})");
    const Ref<Transform> spinner = Child(effect, 0)->GetTransform();
    RunEighths(32);
    // Movement comes in steps of an eighth and ends one step beyond moveDis, at 2.125. In the same
    // 4 seconds the spinner turns 4 * 22.5 = 90 degrees.
    EXPECT_THAT(effect->GetTransform()->Position(), IsNear(Vector3(5, 2.125f, 0)));
    EXPECT_THAT(spinner->Forward(), IsNear(kRight));
    EXPECT_THAT(spinner->GetChild(0)->Forward(), IsNear(-kForward));

    Replay(effect);
    EXPECT_THAT(effect->GetTransform()->Position(), IsNear(Vector3(5, 0, 0)));
    EXPECT_THAT(spinner->Forward(), IsNear(kForward));
    // A single update longer than the whole move ends on the distance exactly.
    effect->GetComponent<EffectMoveThis>()->UpdateAnimation(60);
    EXPECT_THAT(effect->GetTransform()->Position(), IsNear(Vector3(5, 2, 0)));
}

TEST_F(BehavioursTest, AGeneratorSpawnsOverTimeAndAReplayCreatesNothing)
{
    AddResource("Spark.template", R"({"ParticleSystem": {}, "NcSpriteAnimation": {}, "UIEffectSort": {}})");
    const Ref<SceneObject> effect = Build(R"({"layer": "UI", "EffectObjectGenerator": {"createThis": ["@Spark"]}})");
    // Pairs of further eighths to run and children expected by then: none after 2 steps, one after
    // 3, two after 6, three after 36. The last pair shows that spawning stops at three.
    for (const auto& [eighths, count] : {std::pair{2, 0}, {1, 1}, {3, 2}, {30, 3}}) {
        RunEighths(eighths);
        EXPECT_EQ(effect->GetTransform()->ChildCount(), count);
    }
    // Spawned objects take the layer of their generator.
    EXPECT_EQ(Child(effect, 0)->Layer(), effect->Layer());

    // Instance ids are handed out in sequence, so a throwaway object serves as a probe. If the
    // next probe gets the following id, nothing was created in between and the replay reused its
    // children.
    const int firstId = MakeRef<Object>()->InstanceId();
    Replay(effect);
    // A replay keeps the children but hides them until their turn comes again.
    EXPECT_FALSE(Child(effect, 0)->IsActiveSelf());
    RunEighths(10);
    EXPECT_TRUE(Child(effect, 2)->IsActiveSelf());
    EXPECT_EQ(MakeRef<Object>()->InstanceId(), firstId + 1);

    Replay(effect);
    // An enormous time step must still produce three children and no more.
    effect->GetComponent<EffectObjectGenerator>()->UpdateAnimation(1e9f);
    EXPECT_EQ(effect->GetComponentsInChildren<ParticleSystem>().size(), 3u);
}

TEST_F(BehavioursTest, ParticlesWaitAndStopOffScreen)
{
    // The camera looks at the origin from ten units back, so an effect there is in view and one at
    // x 500 is not.
    Build(R"({"position": [0, 0, -10], "Camera": {}})");
    const Ref<SceneObject> effect = Build(R"({"ParticleDelay": {"delayTime": 0.5},
        "children": [{"ParticleSystem": {}, "ParticleUtil": {}, "Animator": {}}]})");
    const auto system = effect->GetComponentInChildren<ParticleSystem>();
    RunEighths(3);
    // Before the delay is over the particles wait, and the animator beside them is held back too.
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->GetComponent<Animator>()->IsEnabled());
    RunEighths(3);
    EXPECT_GT(system->ParticleCount(), 0);

    effect->GetTransform()->SetPosition({500, 0, 0});
    // A second and a half out of view leaves no particles; back in view, emission resumes.
    RunEighths(12);
    EXPECT_EQ(system->ParticleCount(), 0);
    effect->GetTransform()->SetPosition({});
    RunEighths(3);
    EXPECT_GT(system->ParticleCount(), 0);
}

TEST_F(BehavioursTest, AShortEffectLivesAsLongAsItsTemplateSays)
{
    // The template's LifeTime of 1 competes with the component's lifeTime of 9, and the template
    // wins. The copy appears after 0.5 and is gone by the last check at 15 eighths, 1.875 seconds;
    // with 9 it would still be there.
    AddResource("Puff.template", R"({"EffectInfo": {"LifeTime": 1}})");
    const Ref<Transform> place = Build(R"({"Particles_ShortTime": {"particle": "@Puff", "particlePlace": ".",
        "delayTime": 0.5, "lifeTime": 9, "position_Y": 3, "isParticlePlay": true}})")
                                     ->GetTransform();
    RunEighths(3);
    EXPECT_EQ(place->ChildCount(), 0);
    RunEighths(4);
    EXPECT_THAT(place->GetChild(0)->Position(), IsNear(Vector3(0, 3, 0)));
    RunEighths(8);
    EXPECT_EQ(place->ChildCount(), 0);
}

TEST_F(BehavioursTest, AHelperPlaysItsActionsInTurnAndMoves)
{
    const Ref<SceneObject> model = Build(R"({"ParticleAndAnimation": {},
        "Animation": {"clips": [{"name": "raise", "length": 9}, {"name": "strike", "length": 9}]},
        "AnimationHelper": {"ActionList": [{"name": "raise", "loopTime": 0.5}, {"name": "strike", "loopTime": 0.5, "speed": 2}],
                            "helperMove": {"isEnable": true, "startTime": 0.5, "endTime": 1, "moveDis": 4}}})");
    const auto animation = model->GetComponent<Animation>();
    // 0.75 seconds in, the first action's 0.5 is over and the second is playing. The move runs
    // from 0.5 to 1, so it is halfway: 2 of 4.
    RunEighths(6);
    EXPECT_TRUE(animation->GetState("strike")->enabled);
    EXPECT_THAT(model->GetTransform()->Position(), IsNear(Vector3(0, 0, 2)));
    RunEighths(6);
    EXPECT_THAT(model->GetTransform()->Position(), IsNear(Vector3(0, 0, 4)));

    model->GetComponent<ParticleAndAnimation>()->PlayLoop();
    // The two actions take a second together, so after 1.125 seconds the loop is back at the
    // first.
    RunEighths(9);
    EXPECT_TRUE(animation->GetState("raise")->enabled);
}

TEST_F(BehavioursTest, AHelperListsItsClipsAndSamplesOne)
{
    const Ref<SceneObject> model = Build(R"({"AnimationHelper": {},
        "Animation": {"playAutomatically": false, "clips": [{"name": "raise", "length": 1}, {"name": "strike", "length": 1}]}})");
    const auto helper = model->GetComponent<AnimationHelper>();
    // Fills clipNames from the Animation component, in clip order.
    helper->init();
    EXPECT_THAT(helper->clipNames, testing::ElementsAre("raise", "strike"));

    // Frame 15 at 30 frames a second is 0.5, the value logged. The misspelt prefix belongs to the
    // message and must match.
    helper->sample("strike", 15);
    EXPECT_THAT(TakeLog(), testing::Contains("sampleFame:0.5"));
    // Longer than the clip's one second, so only a looping clip is still enabled.
    RunEighths(20);
    helper->sample("raise", 0); // the first one loops, and is not interrupted
    EXPECT_TRUE(model->GetComponent<Animation>()->GetState("strike")->enabled);
    EXPECT_FALSE(model->GetComponent<Animation>()->GetState("raise")->enabled);
}

TEST_F(BehavioursTest, SmallSettersActOnTheirOwnObject)
{
    // A random range from 90 to 90 leaves one possible angle, which makes the result testable.
    const Ref<SceneObject> effect = Build(R"({"EffectRandomRotation": {"randomY": [90, 90]},
        "TrailRenderer": {"startWidth": 2, "endWidth": 1}, "NxRendererQueue": {"renderQueue": 3456},
        "ParticleScaler": {}, "ParticlePreView": {"maxTime": 0.5, "isPlay": true}})");
    const auto trail = effect->GetComponent<TrailRenderer>();
    // Kept from before the first frame, to prove that the render queue is set on a separate
    // material and the shared one stays as it was.
    const Ref<Material> shared = trail->SharedMaterial();
    RunEighths(7);
    EXPECT_THAT(effect->GetTransform()->Forward(), IsNear(kRight));
    EXPECT_EQ(trail->SharedMaterial()->RenderQueue(), 3456);
    EXPECT_NE(shared->RenderQueue(), 3456);
    // Seven steps exceed maxTime, so the preview has started again and reads less than 0.5.
    EXPECT_EQ(effect->GetComponent<ParticlePreView>()->time, 0.25f);
    effect->GetComponent<ParticleScaler>()->ScaleTrailRenderers(3);
    EXPECT_EQ(Vector2(trail->startWidth, trail->endWidth), Vector2(6, 3));

    const auto camera = Build(R"({"Camera": {}, "CameraDepthMode": {}})")->GetComponent<Camera>();
    EXPECT_TRUE(camera->rendersDepthTexture);
    camera->GetComponent<CameraDepthMode>()->SetEnabled(false);
    EXPECT_FALSE(camera->rendersDepthTexture);
}

TEST_F(BehavioursTest, ScriptsControlTrailsLinesAndShaderValues)
{
    // The Lua script reaches the object through this global. The frames below come first so that
    // the components have started and the root has listed its trails.
    SetGlobal("effect", Build(R"({"EffectRoot": {}, "TrailController": {}, "LineLinker": {}, "LineRenderer": {},
        "ShaderPropertyController": {}, "children": [{"position": [1, 2, 3], "TrailRenderer": {"time": 4}}]})"));
    RunFrames();
    // Speed 2 halves the trail's time from 4 to 2, and speed 0 is ignored, as dividing by it would
    // make no sense. Reparenting drops the trail's points, and a line needs two targets before it
    // is drawn. The colour reaches the trail but not the line, and a property the shader does not
    // declare still reads 0. Lua lists count from 1, while GetPosition counts from 0.
    Lua(R"lua(
        local trail, control = effect:GetComponent(EffectRoot).trailRendererList[1], effect:GetComponent(TrailController)
        control:SetSpeed(2); control:SetSpeed(0); control:SetScale(3, 5)
        equal({trail.time, trail.textureScale.y}, {2, 5})
        control:ResetSpeed(); control:ResetScale()
        equal({trail.time, trail.textureScale.y, trail.positionCount}, {4, 1, 1})
        effect.transform.parent = SceneObject.New().transform
        equal(trail.positionCount, 0)

        local linker, line = effect:GetComponent(LineLinker), effect:GetComponent(LineRenderer)
        linker:AddTarget(effect.transform)
        equal(line.positionCount, 0)
        linker:AddTarget(trail.transform)
        equal(line:GetPosition(1).z, 3)
        linker:Clear()
        equal(line.positionCount, 0)

        local values = effect:GetComponent(ShaderPropertyController)
        values:SetColorValue("_Color", Color.New(0, 1, 0))
        values:SetFloatValue("_Undeclared", 7)
        equal({trail.material.color.r, line.material.color.r, trail.material:GetFloat("_Undeclared")}, {0, 1, 0})
    )lua");
}

TEST_F(BehavioursTest, ProceduralLinesAreBounded)
{
    // The number is the points expected. Lightning splits in halves, giving 2^4 + 1 = 17 by
    // default; a detail of 0 would never be fine enough, so splitting stops at 2^12 + 1 = 4097. A
    // distance of 19 gives 20 points, and a line of length 1 gives none.
    const std::pair<const char*, int> cases[] = {
        {R"("UVChainLightning": {})", 17},
        {R"("UVChainLightning": {"detail": 0})", 4097},
        {R"("LineRebdererAni": {"DingDian": [0, 0, -19], "PingPong": [1, 1, 1]})", 20},
        {R"("LineRebdererAni": {"lengthOfLineRenderer": 1})", 0},
    };
    for (const auto& [component, count] : cases) {
        const auto line =
            Build(fmt::format(R"({{"LineRenderer": {{}}, {}}})", component))->GetComponent<LineRenderer>();
        RunFrames(2);
        EXPECT_EQ(line->PositionCount(), count) << component;
        // Zero lengths or ranges must not let infinities or NaN into the points.
        EXPECT_TRUE(IsFinite(line->WorldBounds().extents)) << component;
    }
}

TEST_F(BehavioursTest, OnlyDistortingPartsCount)
{
    // Loaded and held before any object names it, so that the material below finds this shader.
    const Ref<Shader> distort = Shader::Load("name Custom/Particle-Add-Distort2\n[fragment]\nvoid main() {}");
    EXPECT_FALSE(Build(R"({"EffectInfo": {}, "SpriteRenderer": {}})")->GetComponent<EffectInfo>()->hasDistort());

    const Ref<SceneObject> effect = Build(R"({"EffectInfo": {}, "children": [{"SpriteRenderer": {}},
        {"SpriteRenderer": {"sharedMaterial": {"shaderName": "Custom/Particle-Add-Distort2"}}}]})");
    EXPECT_TRUE(effect->GetComponent<EffectInfo>()->hasDistort());
    // Only the part with the distorting shader is hidden; its sibling stays.
    effect->GetComponent<EffectInfo>()->SetDistortVisible(false);
    EXPECT_TRUE(Child(effect, 0)->IsActiveSelf());
    EXPECT_FALSE(Child(effect, 1)->IsActiveSelf());
}

TEST_F(BehavioursTest, QualityLevelsShowDetails)
{
    using enum QualityBasedVisibility::DeviceQuality;
    // Both figures have to be large for High. With 8 kept, lowering the second from 6000 to 2000
    // drops the result to Low.
    EXPECT_EQ(QualityBasedVisibility::QualityOf(4, 6000), Medium);
    EXPECT_EQ(QualityBasedVisibility::QualityOf(8, 6000), High);
    EXPECT_EQ(QualityBasedVisibility::QualityOf(8, 2000), Low);

    const auto quality = Build(R"({"QualityBasedVisibility": {}, "children": [{"name": "a_Max"}, {"name": "b_Mid"}]})")
                             ->GetComponent<QualityBasedVisibility>();
    // Children are sorted into the lists by the ending of their names. The second call must not
    // add them twice, as the list sizes checked in Lua show.
    quality->AutoAdd();
    quality->AutoAdd();
    SetGlobal("quality", quality);
    // Level 5 shows both details, 3 hides the _Max one and 2 hides both. Since pairs has no fixed
    // order, each level must set both objects outright and not build on the one before. The
    // QualitySet function defined at the end records the level it is told, for the last check of
    // this test.
    Lua(R"lua(
        equal({#quality.objectsToHideOnHigh, #quality.objectsToHideOnMedium}, {1, 1})
        for level, shown in pairs {[5] = {true, true}, [3] = {false, true}, [2] = {false, false}} do
            quality.QualitySetting = level
            equal({quality.objectsToHideOnHigh[1].activeSelf, quality.objectsToHideOnMedium[1].activeSelf}, shown)
        end
        function QualitySet(level) told = level end
    )lua");
    EXPECT_THAT(TakeLog(), testing::Contains("应用质量设置: Medium, 已调整对象可见性"));

    // The aid asks for Medium, which is followed only when the platform is the Windows editor;
    // under the default test platform the component settles on High.
    const char* aid = R"({"QualitySet": {"qualitySetting": "Medium"}, "QualityBasedVisibility": {}})";
    EXPECT_EQ(Build(aid)->GetComponent<QualityBasedVisibility>()->qualitySetting, High);
    ApplicationInfo editor = Application::Info();
    editor.platform = Platform::WindowsEditor;
    Application::Configure(editor);
    EXPECT_EQ(Build(aid)->GetComponent<QualityBasedVisibility>()->qualitySetting, Medium);
    // Reads what the Lua function defined above was called with when the aid took effect.
    Lua("equal(told, 2)");
}

} // namespace
} // namespace vandrel::test
