/*
 * Drives Probes through frames of chosen length and compares the diary they write with the
 * expected order of callbacks. The frame length decides what runs, since fixed steps, waits and
 * delayed calls count time and not frames. The diary and the hook are static, so a test calls
 * TakeDiary to drop earlier notes before the part it checks, and a hook stays set until it is
 * replaced.
 */
#include "Probe.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace vandrel::test {
namespace {

using LifeCycle = SceneTest;

TEST_F(LifeCycle, CallbacksComeInTheirOrder)
{
    const auto object =
        Build(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "active": false, "Probe": {}}]})");
    // b is inactive from the start, so it writes nothing, not even Create. The frame of 0.04 holds
    // two fixed steps.
    RunFrames(1, 0.04);
    EXPECT_EQ(TakeDiary(), "a.Create a.Enable a.Start a.Fixed a.Fixed a.Update a.Late ");

    object->SetActive(false);
    RunFrames();
    object->SetActive(true);
    Destroy(object);
    EXPECT_TRUE(object);
    // Destroy only marks the object, which still gets Update and Late before it goes. A frame of
    // zero length has no fixed step, and enabling again brings no second Start.
    RunFrames(1, 0);
    EXPECT_EQ(TakeDiary(), "a.Disable a.Enable a.Update a.Late a.Disable a.Destroy ");
    EXPECT_THAT([&] { object->SetActive(true); }, FailsWith("the SceneObject has been destroyed"));
}

TEST_F(LifeCycle, AComponentMayThrowOrDestroyAnythingAtAnyMoment)
{
    const std::function<void(Probe&)> deeds[] = {
        [](Probe&) { throw Error("thrown"); },
        [](Probe& probe) { DestroyNow(&probe); },
        [](Probe& probe) { DestroyNow(probe.GetSceneObject()); },
        [](Probe& probe) { DestroyNow(probe.GetTransform()->Root()->GetSceneObject()); },
        [](Probe& probe) { probe.GetTransform()->Root()->GetSceneObject()->SetActive(false); },
        [](Probe& probe) { probe.GetTransform()->SetParent(nullptr); },
    };
    for (const std::string when :
         {"Create", "Enable", "Start", "Fixed", "Update", "Disable", "Destroy", "Parent", "Children", "Size"}) {
        for (const auto& deed : deeds) {
            // b carries two Probes, so a deed may strike twice, the second time on a tree that is
            // already altered.
            Probe::act = [&](Probe& probe, const std::string& moment) {
                if (moment == when && probe.Name() == "b")
                    deed(probe);
            };
            const auto top =
                Build(R"({"name": "a", "Probe": {}, "UiRect": {}, "children": [{"name": "b", "Probe": [{}, {}],
                "UiRect": {"stretch": [0, 0, 0, 0]}, "children": [{"name": "c", "Probe": {}}, {"name": "d"}]}]})");
            RunFrames(2);
            const auto shelf = SceneObject::New("shelf");
            // These steps bring on the Size, Parent and Children moments. By now a deed may have
            // destroyed top or c.
            Guarded([&] { top->GetUiRect()->SetSizeDelta({1, 1}); });
            Guarded([&] { top->GetTransform()->SetParent(shelf->GetTransform()); });
            Guarded([&] { DestroyNow(SceneObject::Find("c")); });
            while (!Transform::SceneRoots().empty())
                DestroyNow(Transform::SceneRoots().front()->GetSceneObject());
            RunFrames();

            const std::string diary = TakeDiary();
            const auto count = [&](std::string_view word) {
                // Each match loses its dot and so one character, which makes the difference in
                // length the number of matches.
                return diary.size() - ReplaceAll(diary, word, word.substr(1)).size();
            };
            EXPECT_EQ(count(".Create"), count(".Destroy")) << when << ": " << diary;
            EXPECT_EQ(count(".Enable"), count(".Disable")) << when << ": " << diary;
        }
    }
    EXPECT_THAT(TakeErrors(), testing::Contains("thrown"));
}

TEST_F(LifeCycle, DestructionBreaksCycles)
{
    // The two Probes hold each other, so counting references alone would never free them.
    const auto object = Build(R"({"Probe": {"other": "b"}, "children": [{"name": "b", "Probe": {"other": ".."}}]})");
    const auto asset = MakeRef<Object>();
    object->GetComponent<Probe>()->things = {asset};
    Destroy(object, 0.1f);
    RunSeconds(0.05);
    EXPECT_TRUE(object);
    RunSeconds(0.1);
    // The one reference left is the local one: the destroyed Probe has let go of its list.
    EXPECT_EQ(asset.ReferenceCount(), 1u);
}

Routine Inner(Probe* probe)
{
    co_await WaitEndOfFrame();
    probe->Note("EndOfFrame");
    // Leaves through the co_await in Outer, which catches it there.
    throw Error("inner");
}

Routine Outer(Probe* probe)
{
    probe->Note("Begin");
    co_await WaitSeconds(0.5);
    try {
        co_await Inner(probe);
    } catch (const Error&) {
        probe->Note("Caught");
    }
    co_await WaitRealSeconds(1);
    probe->Note("End");
}

TEST_F(LifeCycle, RoutinesWaitNestAndEndWithTheirObject)
{
    const auto probe = SceneObject::New("a")->AddComponent<Probe>();
    probe->SetEnabled(false);
    TakeDiary();
    // At half speed a frame of 0.1 counts as 0.05, so WaitSeconds(0.5) ends on the tenth frame.
    Time::SetScale(0.5f);
    const RoutineHandle routine = probe->StartRoutine(Outer(probe.Get()));
    RunFrames(9, 0.1);
    EXPECT_EQ(TakeDiary(), "a.Begin ");
    RunFrames(1, 0.1);
    EXPECT_EQ(TakeDiary(), "a.EndOfFrame a.Caught ");

    probe->CallLater("Ring", 1, 0.5f);
    probe->GetSceneObject()->SetActive(false);
    // Thirty frames make 1.5 scaled seconds, so Ring comes at 1 and at 1.5 although the object is
    // inactive. The routine has ended with the deactivation: 3 real seconds pass and no End is
    // written.
    RunFrames(30, 0.1);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(TakeDiary(), "a.Ring a.Ring ");
    probe->CancelCalls("Ring");
    RunFrames(30, 0.1);
    EXPECT_EQ(TakeDiary(), "");
}

TEST_F(LifeCycle, ARoutineMayDestroyItsOwner)
{
    const auto probe = SceneObject::New("a")->AddComponent<Probe>();
    // The owner goes while Inner is still running. Inner then throws, but Outer writes no Caught,
    // as the routine ended with its owner.
    Probe::act = [](Probe& self, const std::string& moment) {
        if (moment == "EndOfFrame")
            DestroyNow(self.GetSceneObject());
    };
    probe->StartRoutine(Outer(probe.Get()));
    RunSeconds(3);
    EXPECT_THAT(TakeDiary(), testing::EndsWith("a.EndOfFrame a.Disable a.Destroy "));
}

} // namespace
} // namespace vandrel::test
