/*
 * Checks the components that animate effects over time, such as sprite sheets, clips, curves,
 * texture scrolling and billboards, together with the clock, timers and interpolation they lean
 * on. Effects are built from JSON text, advanced in steps of an eighth of a second, and compared
 * with values worked out from the time elapsed. Sheets and curves are also replayed on the same
 * object, which fails if a first pass leaves any state behind.
 */
#include "Effects.h"
#include "engine/base/Time.h"
#include "presentation/effects/animators/NcAnimation.h"
#include "presentation/effects/animators/NcCurveAnimation.h"
#include "presentation/effects/animators/NcEffectInitBackup.h"
#include "presentation/effects/animators/NcSpriteAnimation.h"
#include "presentation/effects/animators/NsSharedManager.h"
#include "presentation/effects/tools/IntervalTimers.h"
#include "presentation/effects/tools/NgInterpolate.h"

namespace vandrel::test {
namespace {

class AnimatorsTest : public EffectsTest {
protected:
    // The argument is a run of JSON members without outer braces, spliced into an object that
    // already has a quad and a material with a _MainTex. Doubled braces are fmt's escape for
    // single ones.
    Ref<SceneObject> Textured(std::string_view components)
    {
        return Build(
            fmt::format(R"({{"MeshFilter": {{"sharedMesh": "@Meshes/Quad"}}, "MeshRenderer": {{"sharedMaterial":
            {{"shaderName": "Effects/Alpha", "textures": {{"_MainTex": "@UI/Disc"}}}}}}, {}}})",
                        components));
    }

    // Fetched from the renderer on each call, so a material that an effect swaps in is the one
    // examined.
    static Ref<Material> MaterialOf(const Ref<SceneObject>& object)
    {
        return object->GetComponent<Renderer>()->SharedMaterial();
    }
    static Vector2 OffsetOf(const Ref<SceneObject>& object) { return MaterialOf(object)->GetTextureOffset("_MainTex"); }
};

TEST_F(AnimatorsTest, TheClockSkipsPausesAndSmoothsSpikes)
{
    NcTimerTool clock;
    // Half a second at double speed gives 1. The two seconds spent paused add nothing.
    clock.SetTimeScale(2);
    clock.Start();
    RunEighths(4);
    clock.Pause();
    RunEighths(16);
    EXPECT_EQ(clock.GetDeltaTime(), 0);
    clock.Resume();
    EXPECT_NEAR(clock.GetTime(), 1, 1e-4);

    clock.SetTimeScale(1);
    EXPECT_FLOAT_EQ(clock.GetSmoothDeltaTime(), 0.125f);
    // A whole second passes without a reading, yet the smoothed step grows only 3 percent, from
    // 0.125 to 0.12875.
    RunEighths(8);
    EXPECT_FLOAT_EQ(clock.GetSmoothDeltaTime(), 0.125f * 1.03f);
    Time::SetScale(0);
    EXPECT_EQ(clock.GetSmoothDeltaTime(), 0);
}

TEST_F(AnimatorsTest, SheetsStepThroughTheirFrames)
{
    // Each digit is the frame shown after one more eighth of a second on a sheet of four. At 8 fps
    // every step moves on one frame, at 4 fps every second step does. At 99 fps frames still come
    // one by one, and without looping the last is held. A start of 70 is beyond the sheet and
    // plays like 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"("m_fps": 8)", "012301"},
        {R"("m_fps": 4)", "001122"},
        {R"("m_fps": 99, "m_frameNum": 3, "m_isLoop": false)", "012222"},
        {R"("m_fps": 8, "m_startFrame": 2, "m_playMode": "INVERSE")", "210210"},
        {R"("m_fps": 8, "m_startFrame": 70)", "012301"},
    };
    for (const auto& [settings, expected] : cases) {
        const auto sheet =
            Textured(fmt::format(R"("NcSpriteAnimation": {{"m_xTile": 2, "m_yTile": 2, {}}})", settings));
        for (int pass = 0; pass < 2; ++pass, Replay(sheet)) {
            std::string shown;
            while (shown.size() < 6) {
                RunEighths(1);
                // Turns the texture offset back into a frame number. Columns are 0.5 apart and
                // rows count down from y 0.5, so offset (0.5, 0) is 1 + 2 = frame 3.
                shown += std::to_string(ToInt(OffsetOf(sheet).x * 2 + (0.5f - OffsetOf(sheet).y) * 4));
            }
            EXPECT_EQ(shown, expected) << settings;
        }
    }

    // Zero fps and zero columns must not upset the update. The first component keeps its defaults
    // and is the one GetComponent returns.
    const auto sheet = Textured(R"("NcSpriteAnimation": [{}, {"m_fps": 0}, {"m_xTile": 0}])");
    RunFrames();
    // Half a frame past 9 at 30 fps, clear of rounding. The expected offset is frame 9 of an 8 by
    // 8 sheet: column 1 gives x 1/8, the second row gives y 1 - 2/8.
    sheet->GetComponent<NcSpriteAnimation>()->UpdateAnimation(9.5f / 30);
    EXPECT_EQ(OffsetOf(sheet), Vector2(0.125f, 0.75f));
}

TEST_F(AnimatorsTest, ClipsAndStatesPauseAndReset)
{
    const auto effect = Build(R"({"NcAnimation": {}, "Animation": {"clip": {"name": "spin", "length": 4}},
        "NcAnimatorAnimation": {}, "Animator": {"controller": {"layers": [{"states": [{"name": "A"}, {"name": "B"}]}]}}})");
    const auto scripts = effect->GetComponents<NcEffectAniBehaviour>();
    const auto state = effect->GetComponent<Animation>()->GetState("spin");
    const auto animator = effect->GetComponent<Animator>();
    // Starts in the second state, so that the reset to A can be seen.
    animator->Play("B");
    // Half a second runs after the pause and half after the resume; only the latter may show in
    // the clip and the state.
    for (const auto step : {&NcEffectAniBehaviour::PauseAnimation, &NcEffectAniBehaviour::ResumeAnimation}) {
        for (const auto& script : scripts)
            (*script.*step)();
        RunEighths(4);
    }
    EXPECT_EQ(state->time, 0.5);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0.5f);

    for (const auto& script : scripts)
        script->ResetAnimation();
    EXPECT_EQ(state->time, 0);
    EXPECT_TRUE(animator->CurrentState().IsName("A"));
}

TEST_F(AnimatorsTest, CurvesDriveEveryKindAndReplayAlike)
{
    // One curve for each kind of target. Position ends at 1 * 2 = 2, the turn at 90 degrees, and
    // the y scale at 2 plus half of itself, 3.
    const auto effect = Textured(R"("scale": [2, 2, 2], "NcUvAnimation": {}, "NcCurveAnimation": {
        "m_fDelayTime": 0.5, "m_fDurationTime": 2, "m_CurveInfoList": [
        {"m_AniCurve": {"keys": [[0, 0], [1, 1]]}, "m_fValueScale": 2},
        {"m_AniCurve": {"keys": [[0, 0], [1, 90]]}, "m_ApplyType": "ROTATION"},
        {"m_AniCurve": {"keys": [[0, 0], [1, 0.5]]}, "m_ApplyType": "SCALE"},
        {"m_AniCurve": {"keys": [[0, 0], [1, 0.5]]}, "m_ApplyType": "MATERIAL_COLOR"},
        {"m_AniCurve": {"keys": [[0, 0], [1, 3]]}, "m_ApplyType": "TEXTUREUV"},
        {"m_AniCurve": {"keys": [[0, 0], [1, 5]]}, "m_ApplyType": "MESH_COLOR", "m_ToColor": "#ff0000"}]})");
    const Transform& transform = *effect->GetTransform();
    for (int pass = 0; pass < 2; ++pass, Replay(effect)) {
        // Three eighths is short of the 0.5 delay, so the renderer is still hidden and the state
        // is 1.
        RunEighths(3);
        EXPECT_FALSE(effect->GetComponent<Renderer>()->IsEnabled());
        EXPECT_EQ(effect->GetComponent<NcCurveAnimation>()->GetAnimationState(), 1);
        // Now 23 eighths, or 2.875 seconds, have passed, beyond the delay plus duration of 2.5, so
        // each curve rests on its last key.
        RunEighths(20);
        EXPECT_TRUE(effect->GetComponent<Renderer>()->IsEnabled());
        EXPECT_THAT(transform.Position(), IsNear(Vector3(0, 2, 0)));
        EXPECT_THAT(transform.Forward(), IsNear(kRight));
        EXPECT_THAT(transform.LocalScale(), IsNear(Vector3(2, 3, 2)));
        EXPECT_THAT(Vector3(MaterialOf(effect)->GetVector("_Color")), IsNear(Vector3(1, 0.5f, 1)));
        EXPECT_NEAR(effect->GetComponent<NcUvAnimation>()->m_fScrollSpeedY, 3, 1e-4);
        // This curve ends at 5, but the blend towards m_ToColor stops at full red.
        EXPECT_EQ(effect->GetComponent<MeshFilter>()->sharedMesh->GetGeometry().vertices[0].color,
                  (Color32{255, 0, 0}));
        EXPECT_EQ(effect->GetComponent<NcCurveAnimation>()->GetAnimationState(), 0);
    }

    const auto endless = Build(R"({"NcCurveAnimation": {"m_fDurationTime": 1, "m_CurveInfoList": [
        {"m_AniCurve": {"keys": [[0, 0], [1, 1]], "postWrapMode": "Loop"}}]}})");
    // 2.5 seconds is well past the duration of 1, but a looping curve never counts as ended.
    RunEighths(20);
    EXPECT_FALSE(endless->GetComponent<NcCurveAnimation>()->IsEndAnimation());
}

TEST_F(AnimatorsTest, TexturesScrollAfterTheirDelay)
{
    const auto effect = Textured(R"("NcUvAnimation": {"delay": 0.5, "m_fOffsetX": 0.25})");
    RunEighths(8);
    // Half of the second is delay; the other half scrolls 0.5 on top of the starting offset of
    // 0.25.
    EXPECT_NEAR(OffsetOf(effect).x, 0.75f, 1e-4);
    EXPECT_FALSE(Build(R"({"SpriteRenderer": {}, "NcUvAnimation": {}})")->GetComponent<NcUvAnimation>()->IsEnabled());

    // A speed of 2 for a quarter second gives 0.5. The second scroller names a slot the renderer
    // doesn't have and must change nothing.
    const auto plain = Textured(R"("SM_UVScroller": [{"speedY": 2}, {"targetMaterialSlot": 5}])");
    RunEighths(2);
    EXPECT_EQ(OffsetOf(plain), Vector2(0, 0.5f));
}

TEST_F(AnimatorsTest, BillboardsFaceTheCamera)
{
    // Ten up and ten back, so the direction to the camera is (0, 1, -1). Its own view is level,
    // which separates boards that face the camera's position from those that only oppose its view.
    Build(R"({"tag": "MainCamera", "position": [0, 10, -10], "Camera": {}})");
    // Each row gives a component, one of the board's own axes, and the world direction in which
    // that axis must end up.
    const std::tuple<const char*, Vector3, Vector3> axesInWorld[] = {
        {R"("NcBillboard": {})", kForward, -kForward},
        {R"("NcBillboard": {"m_FrontAxis": "AXIS_BACK"})", -kForward, -kForward},
        {R"("NcBillboard": {"m_FrontAxis": "AXIS_RIGHT"})", kRight, -kForward},
        {R"("NcBillboard": {"m_FrontAxis": "AXIS_UP"})", kUp, -kForward},
        {R"("NcBillboard": {"m_bCameraLookAt": true})", kForward, Normalized(Vector3(0, 1, -1))},
        {R"("NcBillboard": {"m_bCameraLookAt": true, "m_bFixedStand": true})", kForward, -kForward},
        {R"("NcBillboard": {"m_RatationMode": "ROTATE", "m_RatationAxis": "Z", "m_fRotationValue": 90,
                            "m_bFixedObjectUp": true})",
         kRight, kUp},
        {R"("LookAtCamera": {})", -kForward, Normalized(Vector3(0, 1, -1))},
    };
    for (const auto& [component, own, world] : axesInWorld) {
        const Ref<SceneObject> board = Build(fmt::format("{{{}}}", component));
        RunEighths(8);
        EXPECT_THAT(board->GetTransform()->Rotation() * own, IsNear(world)) << component;
    }
}

TEST_F(AnimatorsTest, SupportClasses)
{
    const auto effect = Textured(R"("NcUvAnimation": {})");
    NcEffectInitBackup backup;
    // Both saves must come before the changes, since Restore puts back what was saved.
    backup.SaveTransform(*effect);
    backup.SaveMaterialColor(*effect, true);
    effect->GetTransform()->SetLocalPosition(kUp);
    MaterialOf(effect)->SetMainColor(Color::Black());
    backup.Restore();
    EXPECT_EQ(effect->GetTransform()->LocalPosition(), Vector3());
    EXPECT_EQ(MaterialOf(effect)->MainColor(), Color::White());

    NcRepeatTimerTool timer;
    timer.SetTimer(0.3f, 2);
    // The timer is asked before each step, so character n stands for n / 8 seconds. The due times
    // 0.3 and 0.6 are noticed at 0.375 and 0.625, and after two the timer is spent.
    std::string due;
    for (; due.size() < 9; RunEighths(1))
        due += timer.IsDue() ? '!' : '.';
    EXPECT_EQ(due, "...!.!...");

    NcRandomTimerTool random;
    // A delay between 0.3 and 0.45 is noticed at 0.375 or at 0.5, hence two accepted strings.
    random.SetTimer(0.3f, 0.45f, 1);
    for (due.clear(); due.size() < 9; RunEighths(1))
        due += random.IsDue() ? '!' : '.';
    EXPECT_THAT(due, testing::AnyOf("...!.....", "....!...."));

    const auto sounds = NsSharedManager::Instance();
    EXPECT_EQ(sounds->Name(), "_InstanceObject");
    // Equal arguments share one audio source; a different second argument gets another.
    EXPECT_EQ(sounds->GetSharedAudioSource({}, 1, false, 1, 1), sounds->GetSharedAudioSource({}, 1, false, 1, 1));
    EXPECT_NE(sounds->GetSharedAudioSource({}, 1, false, 1, 1), sounds->GetSharedAudioSource({}, 2, false, 1, 1));

    using enum NgInterpolate::EaseType;
    // 1 - 0.5 * 0.5 = 0.75, and below 4 * 0.25 cubed = 0.0625.
    EXPECT_FLOAT_EQ(NgInterpolate::Ease(EaseOutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(NgInterpolate::Ease(EaseInOutCubic, 0.25f), 0.0625f);
    const Vector3 nodes[] = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    // The midpoint weighs the nodes 1/4, 1/2 and 1/4, which gives (1, 1, 0). The Catmull-Rom curve
    // passes through the middle node itself, four slices in.
    EXPECT_THAT(NgInterpolate::Bezier(nodes, 2)[1], IsNear(Vector3(1, 1, 0)));
    EXPECT_THAT(NgInterpolate::CatmullRom(nodes, 4)[4], IsNear(nodes[1]));
}

} // namespace
} // namespace vandrel::test
