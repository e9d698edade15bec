/*
 * Plays animations on a small arm built from JSON and checks where its one picture ends up. The
 * fixture adds the skeleton as a resource, builds a WorldSkeleton from it and records the name of
 * each animation that completes. The tests then drive the SkeletonState, let time run and compare
 * the posed mesh and that record with values worked out by hand.
 */
#include "core/sceneobjects/SceneObjectTools.h"
#include "engine/assets/Resources.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;

class Skeletons : public EngineTest {
protected:
    Skeletons()
    {
        AddResource("Arm.skeleton", R"({"defaultMix": 0.5,
            "bones": [{"name": "shoulder"}, {"name": "hand", "parent": "shoulder", "position": [100, 0]}],
            "slots": [{"name": "glove", "bone": "hand"}],
            "skins": {"default": {"glove": {"sprite": "@UI/Disc.png"}}, "long": {"glove": {"sprite": "@UI/Disc.png", "position": [50, 0]}}},
            "animations": {
                "raise": {"duration": 1, "bones": {"shoulder": {"rotation": {"keys": [[0, 0], [1, 90]]}}}},
                "reach": {"duration": 1, "bones": {"hand": {"x": {"keys": [[0, 200]]}}}},
                "hide": {"duration": 0, "slots": {"glove": {"pictures": [[0, "none"]]}}}}})");
        arm = Build(R"({"WorldSkeleton": {"skeletonData": "@Arm"}})")->GetComponent<WorldSkeleton>();
        state = arm->State();
        state->completed.Add([this](const Ref<TrackEntry>& entry) { completions.push_back(entry->animationName); });
    }

    // The glove is the only picture and turns about its own centre, so the centre of the mesh's
    // bounds is where the hand is.
    void ExpectHandAt(float x, float y) const
    {
        const Vector3 hand = Bounds::Around(arm->PosedMesh()).center;
        EXPECT_LT(glm::distance(hand, Vector3(x, y, 0)), 0.01f) << hand.x << ", " << hand.y;
    }

    Ref<WorldSkeleton> arm;
    Ref<SkeletonState> state;
    std::vector<std::string> completions;
};

// A unit is 100 of the skeleton's lengths. The hand sits at 100 and "reach" adds 200, which gives
// 3; "raise" turns that to (0, 3). Halfway through the fade 100 of the 200 is left, which gives 2.
// At the end none is left, but the long skin adds 50, which gives 1.5.
TEST_F(Skeletons, TracksLayerMixAndFadeOut)
{
    state->SetAnimation(0, "reach", true);
    ExpectHandAt(3, 0);
    state->SetAnimation(1, "raise", false);
    RunSeconds(2);
    ExpectHandAt(0, 3);
    state->SetEmptyAnimation(0, 1);
    RunSeconds(0.5);
    ExpectHandAt(0, 2);
    arm->SetSkin("long");
    RunSeconds(1);
    ExpectHandAt(0, 1.5f);
    EXPECT_THAT(completions, ElementsAre("reach", "raise", "reach"));
}

// The loop under way at 1.5 seconds ends at 2, and the delay moves "reach" to 2.25, so "raise" is
// still current at 2.2.
TEST_F(Skeletons, AQueuedAnimationWaitsForTheEndOfTheLoopAndItsDelay)
{
    state->SetAnimation(0, "raise", true);
    RunSeconds(1.5);
    state->AddAnimation(0, "reach", false, 0.25f);
    state->AddAnimation(0, "hide", false, 0);
    RunSeconds(0.7);
    EXPECT_EQ(state->Current(0)->animationName, "raise");
    RunSeconds(2);
    EXPECT_THAT(completions, ElementsAre("raise", "raise", "reach", "hide"));
    EXPECT_TRUE(arm->PosedMesh().vertices.empty());
}

TEST_F(Skeletons, WhatIsUnknownOrLoopsIsAnError)
{
    EXPECT_THAT([&] { state->SetAnimation(0, "fly", true); }, FailsWith("no animation \"fly\""));
    EXPECT_THAT([&] { state->SetAnimation(-1, "raise", true); }, FailsWith("out of range"));
    EXPECT_THAT([&] { arm->SetSkin("short"); }, FailsWith("no skin \"short\""));
    // Each bone is the other's parent, so neither can be placed first.
    AddResource("Loop.skeleton", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})");
    EXPECT_THAT([] { Resources::Load<SkeletonData>("Loop"); }, FailsWith("Loop.skeleton: the bone \"a\""));
}

TEST_F(Skeletons, TheListingGivesTheMeshsFigures)
{
    SceneObjectTools::dumpResource(*arm->GetSceneObject());
    EXPECT_THAT(TakeLog().back(),
                testing::HasSubstr("vertexCount: 4\ntriangles: 2\nbws: 4\n  1A=1, 0B=0, 0C=0, 0D=0\n"));
}

} // namespace
} // namespace vandrel::test
