/*
 * Checks curves, clips and the state machine that plays them, by building objects from JSON,
 * advancing time in fixed steps and reading the members that were animated. Curves are evaluated
 * directly; clips run through an Animation, states through the Animator of BuildHero. Scripts
 * reach that animator as a global, so BuildHero has to run before them.
 */
#include "engine/animation/Animation.h"

#include "core/sceneobjects/SceneObjectTools.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Listener : public Component {
public:
    static void Describe(TypeBuilder<Listener>& type) { type.ByName().Method("Hear", &Listener::Hear); }
    void Hear(const std::string& word) { heard += word; }

    std::string heard;
};

class AnimationTest : public ScriptTest {
protected:
    // Clip events name their method as text, so Listener is registered before a clip calls Hear.
    AnimationTest() { Types::Register<Listener>(); }

    // The second layer starts in Off, which has no clip, so it adds nothing until Lean is played.
    // Run and Hit both have a clip called "move", 2 and 0.5 long, for the test of clip lengths.
    Ref<SceneObject> BuildHero()
    {
        const Ref<SceneObject> hero = Build(R"({"Animator": {"controller": {
            "parameters": [["Run", "Float"], ["Hit", "Trigger"], ["Die", "Bool"]],
            "layers": [{
                "states": [
                    {"name": "Idle", "transitions": [{"to": "Run", "when": ["Run > 0.1"], "duration": 1},
                                                     {"to": "Hit", "when": ["Hit", "!Die"]}]},
                    {"name": "Run", "clip": {"name": "move", "length": 2,
                                             "tracks": [{"member": "Transform.localPosition.x", "keys": [[0, 4]]}]}},
                    {"name": "Hit", "transitions": [{"to": "Idle"}], "clip": {"name": "move", "length": 0.5,
                        "tracks": [{"member": "Transform.localScale.y", "keys": [[0, 3]]}]}},
                    {"name": "Dead"}],
                "anyState": [{"to": "Dead", "when": ["Die"]}]
            }, {"weight": 0.5, "states": [{"name": "Off"}, {"name": "Lean", "clip": {
                "tracks": [{"member": "Transform.localPosition.x", "keys": [[0, 8]]}]}}]}]}}})");
        SetGlobal("animator", hero->GetComponent<Animator>());
        return hero;
    }
};

TEST_F(AnimationTest, CurvesInterpolateAndWrap)
{
    // With flat tangents, 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. Over keys from 1 to 3,
    // time 3.5 loops to 1.5 and gives 1, or is mirrored to 2.5 and gives 3. Two keys at one time
    // span a length of zero, which must not break the wrapping.
    const std::tuple<const char*, float, float> cases[] = {
        {R"({})", 1, 0},
        {R"({"keys": [[0, 0], [2, 4]]})", 0.5f, 1},
        {R"({"keys": [[0, 0], [2, 4]]})", 9, 4},
        {R"({"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]})", 0.25f, 0.15625f},
        {R"({"keys": [[0, 0], [2, 4]], "stepped": true})", 1.9f, 0},
        {R"({"keys": [[1, 0], [3, 4]], "postWrapMode": "Loop"})", 3.5f, 1},
        {R"({"keys": [[1, 0], [3, 4]], "postWrapMode": "PingPong"})", 3.5f, 3},
        {R"({"keys": [[1, 0], [3, 4]], "preWrapMode": "Loop"})", 0.5f, 3},
        {R"({"keys": [[1, 5], [1, 7]], "postWrapMode": "Loop"})", 2, 7},
    };
    for (const auto& [json, time, expected] : cases)
        EXPECT_FLOAT_EQ(FromJsonText<AnimationCurve>(json).Evaluate(time), expected) << json;
}

TEST_F(AnimationTest, AClipDrivesMembersAndStopsOnItsLastPose)
{
    const Ref<SceneObject> object = Build(R"({"SpriteRenderer": {}, "children": [{"name": "Arm"}],
        "Animation": {"clip": {"tracks": [
            {"member": "SpriteRenderer.sprite", "frames": [null, "@UI/Disc"], "frameRate": 2},
            {"member": "Renderer.material.color.a", "keys": [[0, 1], [1, 0]]},
            {"path": "Arm", "member": "Transform.localEulerAngles.x", "keys": [[0, 0], [1, 160]]},
            {"path": "Arm", "member": "SceneObject.active", "keys": [[0, 1], [0.9, 0]], "stepped": true}]}}})");
    const auto renderer = object->GetComponent<SpriteRenderer>();
    const Ref<Transform> arm = object->GetTransform()->GetChild(0);

    // At 0.25 the alpha has fallen from 1 to 0.75, while two frames per second keep the first,
    // empty sprite until 0.5.
    RunFrames(1, 0.25);
    EXPECT_FALSE(renderer->sprite);
    EXPECT_FLOAT_EQ(renderer->SharedMaterial()->MainColor().a, 0.75f);
    EXPECT_TRUE(arm->GetSceneObject()->IsActiveSelf());

    RunFrames(5, 0.25);
    EXPECT_TRUE(renderer->sprite);
    // A quaternion and its negative are the same turn, hence the absolute dot product.
    EXPECT_NEAR(std::abs(glm::dot(arm->LocalRotation(), AngleAxis(160, kRight))), 1, 1e-5);
    EXPECT_FALSE(arm->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(object->GetComponent<Animation>()->IsPlaying());
}

TEST_F(AnimationTest, EventsAreRaisedOnceForEachPass)
{
    // Nine steps of 0.25 reach 2.25 in a clip that ends with its last event at 1. Looping thus
    // hears "a" a third time at 2; ping-pong turns at 1 without repeating "c". The events are
    // listed out of order and must still come by time.
    for (const auto& [mode, expected] : {std::pair{"Once", "abc"}, {"Loop", "abcabca"}, {"PingPong", "abcba"}}) {
        const Ref<SceneObject> object = Build(R"({"Animation": {"clip": {
            "events": [[1, "Hear", "c"], [0, "Hear", "a"], [0.5, "Hear", "b"]]}}})");
        const auto listener = object->AddComponent<Listener>();
        object->GetComponent<Animation>()->SetWrapMode(FromJsonText<WrapMode>(fmt::format("\"{}\"", mode)));
        RunFrames(9, 0.25);
        EXPECT_EQ(listener->heard, expected) << mode;
        DestroyNow(object);
    }
}

TEST_F(AnimationTest, FaultsAreReportedOnce)
{
    Build(R"({"Animation": {"clip": {"wrapMode": "Loop", "tracks": [
        {"path": "Gone", "member": "Transform.localScale.x", "keys": [[1, 0]]},
        {"member": "Transform.localScale", "keys": [[1, 0]]}]}}})");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no object \"Gone\""), HasSubstr("it is a Vector3")));

    AddResource("Bad.animator", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})");
    EXPECT_THAT([] { Resources::Load<AnimatorController>("Bad"); }, FailsWith("leads to \"B\""));
}

TEST_F(AnimationTest, TriggersAreUsedUpAndIdleMembersGoBack)
{
    const Ref<SceneObject> hero = BuildHero();
    Lua("animator:SetTrigger('Hit')");
    // The trigger is spent by the transition it causes, so it reads false one frame later.
    RunFrames();
    Lua("assert(animator:CurrentState():IsName('Hit') and not animator:GetBool('Hit'))");
    EXPECT_EQ(hero->GetTransform()->LocalScale().y, 3);

    // Hit lasts 0.5 and its way back has no condition, so the clip's end leads to Idle, which does
    // not animate the scale.
    RunSeconds(0.6);
    Lua("assert(animator:CurrentState():IsName('Idle')); animator:SetBool('Die', true)");
    EXPECT_EQ(hero->GetTransform()->LocalScale().y, 1);

    // Dead has no clip; its normalized time counts as if it were one second long: 4 * 0.25 = 1.
    RunFrames(4, 0.25);
    Lua("assert(animator:CurrentState():IsName('Dead')); near(animator:CurrentState().normalizedTime, 1)");
    hero->SetActive(false);
    hero->SetActive(true);
    Lua("assert(animator:CurrentState():IsName('Idle') and not animator:GetBool('Die'))");
}

TEST_F(AnimationTest, CrossFadesAndLayersBlend)
{
    const Ref<Transform> hero = BuildHero()->GetTransform();
    Lua("animator:SetFloat('Run', 1)");
    RunFrames(1, 0.25);
    // A quarter of the one-second fade has passed: 0.25 * 4 = 1.
    EXPECT_FLOAT_EQ(hero->LocalPosition().x, 1);
    Lua("assert(animator:IsInTransition())");

    RunFrames(3, 0.25);
    Lua("assert(animator:CurrentState():IsName('Run')); animator:Play('Lean', 1)");
    RunFrames();
    // Run gives 4 and Lean 8 at layer weight 0.5: 4 * 0.5 + 8 * 0.5 = 6.
    EXPECT_FLOAT_EQ(hero->LocalPosition().x, 6);
}

TEST_F(AnimationTest, ScriptsPlayActionsThatExist)
{
    BuildHero();
    // Lean exists only in the second layer, so asking for it without a layer must leave Run as it
    // is.
    Lua(R"lua(
        LuaUtil.PlayAction(animator, "Run", 0, 0.5)
        LuaUtil.PlayAction(animator, "Lean")
        assert(animator:CurrentState():IsName("Run"))
        equal(animator:CurrentState().normalizedTime, 0.5)
        LuaUtil.PlayAction(animator, "Lean", 1, 0, 0.2)
        assert(animator:IsInTransition(1) and not animator:IsInTransition(0))
    )lua");
}

TEST_F(AnimationTest, ClipLengthsAndEmptyPlayers)
{
    const Ref<SceneObject> hero = BuildHero();
    // The index counts from 1 among clips of the same name; 0, 3 and a nil name yield a length of
    // 0.
    Lua(R"lua(
        equal({animator:GetClipLength("move"), animator:GetClipLength("move", 2), animator:GetClipLength("move", 3),
               animator:GetClipLength("move", 0), animator:GetClipLength(nil)}, {2, 0.5, 0, 0, 0})
    )lua");

    const auto empty = hero->AddComponent<Animation>();
    const Ref<SceneObject> full = Build(R"({"Animation": {"clips": [{}]}})");
    SceneObjectTools::DestroyEmptyAnimation(*hero);
    SceneObjectTools::DestroyEmptyAnimation(*full);
    RunFrames();
    EXPECT_FALSE(empty);
    EXPECT_TRUE(full->GetComponent<Animation>());
}

} // namespace
} // namespace vandrel::test
