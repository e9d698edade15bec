/*
 * Checks bodies, box colliders, triggers and pointer picking in a running scene. A Recorder on an
 * object writes down the contacts it is told about, and Take returns and empties that list, so
 * each expectation covers only what happened since the one before. Scene changes made through
 * transforms, sizes or activity reach the physics in later steps, so the tests run some before
 * looking. Several tests change the scene in ways that could upset a running step.
 */
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Component, ContactHandler2D {
    void OnTriggerEnter(BoxCollider2D& other) override
    {
        // Written down before onEnter runs, because that may destroy the other collider or this
        // recorder.
        heard.push_back("enter " + other.Name());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(BoxCollider2D&) override { ++stays; }
    void OnTriggerExit(BoxCollider2D& other) override { heard.push_back("exit " + other.Name()); }
    void OnCollisionEnter(BoxCollider2D& other) override { heard.push_back("hit " + other.Name()); }
    void OnCollisionStay(BoxCollider2D&) override { ++stays; }
    void OnCollisionExit(BoxCollider2D& other) override { heard.push_back("leave " + other.Name()); }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    int stays = 0;
    std::function<void(BoxCollider2D&)> onEnter;
};

class Physics2D : public EngineTest {
protected:
    // Frames of 0.02 seconds, the length of one physics step.
    void Steps(int count) { RunFrames(count, 0.02); }

    Ref<SceneObject> Trigger(const std::string& name)
    {
        return Build(fmt::format(R"({{"name": "{}", "BoxCollider2D": {{"isTrigger": true}}}})", name));
    }
};

TEST_F(Physics2D, ABodyLandsOnItsChildColliderAndFollowsItsSize)
{
    const auto ground = Build(R"({"name": "Ground", "position": [0, -0.5, 0], "BoxCollider2D": {"size": [9, 1]}})");
    const auto crate = Build(R"({"position": [0, 3, 7], "RigidBody2D": {},
        "children": [{"name": "Base", "position": [0, -1, 0], "BoxCollider2D": {}}]})");
    const auto recorder = ground->AddComponent<Recorder>();
    RunSeconds(2);
    // The ground's top is at y = 0. Base hangs 1 below the crate and reaches another 0.5 down, so
    // the crate rests at 1.5.
    EXPECT_NEAR(crate->GetTransform()->Position().y, 1.5, 0.03);
    EXPECT_EQ(crate->GetTransform()->Position().z, 7);
    EXPECT_THAT(recorder->Take(), ElementsAre("hit Base"));
    EXPECT_GT(recorder->stays, 10);

    crate->GetComponentInChildren<BoxCollider2D>()->size.y = 2;
    // Mirroring must leave a usable box, and the doubled height lifts the crate to 1 + 1 = 2. The
    // contact lasts through both changes, so nothing new is heard.
    crate->GetTransform()->SetLocalScale({-1, 1, 1});
    RunSeconds(1);
    EXPECT_NEAR(crate->GetTransform()->Position().y, 2, 0.03);
    EXPECT_THAT(recorder->Take(), IsEmpty());

    ground->GetTransform()->SetPosition({20, 0, 0});
    RunSeconds(1);
    EXPECT_LT(crate->GetTransform()->Position().y, -1);
    EXPECT_THAT(recorder->Take(), ElementsAre("leave Base"));
}

TEST_F(Physics2D, ForcesLastOneStepAndImpulsesActAtOnce)
{
    const auto object = Build(R"({"RigidBody2D": {"mass": 2, "gravityScale": 0}, "BoxCollider2D": {}})");
    const auto body = object->GetComponent<RigidBody2D>();
    body->AddImpulse({0, 6});
    // An impulse of 6 on a mass of 2 changes the velocity by 3 before any step has run.
    EXPECT_EQ(body->Velocity(), Vector2(0, 3));
    body->AddForce({60, 0});
    body->AddForce({40, 0});
    Steps(5);
    // The forces add up to 100 and act for a single step: 100 / 2 * 0.02 = 1. If they lasted for
    // all five steps it would be 5.
    EXPECT_NEAR(body->Velocity().x, 1, 1e-4);

    object->GetTransform()->SetPosition({50, 0, 0});
    Steps(10);
    // Moving the transform keeps the velocity of 1, which adds 0.2 over ten steps.
    EXPECT_NEAR(object->GetTransform()->Position().x, 50.2, 0.03);
    EXPECT_THAT([&] { body->SetVelocity({NAN, 0}); }, FailsWith("velocity"));
    EXPECT_THAT([&] { body->SetMass(0); }, FailsWith("mass"));
}

TEST_F(Physics2D, TriggersFollowMovesAndSwitches)
{
    const auto recorder = Trigger("Zone")->AddComponent<Recorder>();
    const auto guest = Trigger("Guest");
    Steps(3);
    // Unit boxes reach 0.5 each, so 1.2 is too far apart for them to touch.
    guest->GetTransform()->SetPosition({1.2, 0, 0});
    Steps(2);
    // Turned by 45 degrees, the corner reaches about 0.707, and 0.707 + 0.5 is just over 1.2.
    guest->GetTransform()->SetEulerAngles({0, 0, 45});
    Steps(2);
    EXPECT_THAT(recorder->Take(), ElementsAre("enter Guest", "exit Guest", "enter Guest"));

    guest->SetActive(false);
    // Off and on again without a step in between must still be heard as an exit and a new enter.
    guest->SetActive(true);
    Steps(2);
    // A size that makes no box takes the collider out of the world instead of upsetting the
    // simulation.
    guest->GetComponent<BoxCollider2D>()->size = {NAN, 0};
    Steps(2);
    EXPECT_THAT(recorder->Take(), ElementsAre("exit Guest", "enter Guest", "exit Guest"));
}

TEST_F(Physics2D, ACallbackMayDestroyDisableAndReparentAnything)
{
    const auto zone = Build(R"({"RigidBody2D": {"gravityScale": 0}, "BoxCollider2D": {"isTrigger": true}})");
    const auto first = Trigger("First"), second = Trigger("Second"), third = Trigger("Third");
    const auto fourth = Trigger("Fourth");
    const auto recorder = zone->AddComponent<Recorder>();
    // Runs for First and again for Fourth, so the second time it destroys objects that are already
    // gone.
    recorder->onEnter = [&](BoxCollider2D&) {
        DestroyNow(first);
        DestroyNow(second);
        third->SetActive(false);
        fourth->GetTransform()->SetParent(zone->GetTransform());
    };
    Steps(3);
    // First was destroyed and gives no exit; Second and Third are gone before their turn. Fourth
    // exits because it has become the zone's own child.
    EXPECT_THAT(recorder->Take(), ElementsAre("enter First", "enter Fourth", "exit Fourth"));

    // Destroys the recorder and this very function while it is being called.
    recorder->onEnter = [&](BoxCollider2D&) { DestroyNow(zone); };
    third->SetActive(true);
    Steps(3);
    EXPECT_FALSE(zone);
}

TEST_F(Physics2D, ThePointerPicksTheNearestBox)
{
    Build(R"({"position": [0, 0, -10], "Camera": {"orthographic": true}})");
    Trigger("Far");
    const auto nearer = Trigger("Near");
    // The camera looks along z from -10, so this box is 9 away and the other 10.
    nearer->GetTransform()->SetPosition({0, 0, -1});
    const Vector2 middle = Vector2(Screen::Width(), Screen::Height()) / 2.f;
    EXPECT_EQ(WorldPointer::Pick(middle), nearer);
    // A quarter of the way to the middle lies outside both boxes, so nothing is picked.
    EXPECT_FALSE(WorldPointer::Pick(middle / 4.f));
}

} // namespace
} // namespace vandrel::test
