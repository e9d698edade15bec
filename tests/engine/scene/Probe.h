// A component that writes down its life, and does what a test tells it to at any point of it.
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "support/EngineTest.h"

namespace vandrel::test {

struct Probe : Component {
    static void Describe(TypeBuilder<Probe>& type)
    {
        type.ForFiles().Field("other", &Probe::other).Field("things", &Probe::things).Field("count", &Probe::count);
        // Found by its name when a test passes "Ring" to CallLater.
        type.ByName().Method("Ring", [](Probe& self) { self.Note("Ring"); });
    }

    // Writes before it acts, so the moment is on record even if the deed throws. The deed may
    // destroy this Probe, so nothing of it is touched afterwards.
    void Note(const std::string& moment)
    {
        diary += fmt::format("{}.{} ", Name(), moment);
        if (act)
            act(*this, moment);
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFixedUpdate() override { Note("Fixed"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnParentChanged() override { Note("Parent"); }
    void OnChildrenChanged() override { Note("Children"); }
    void OnRectSizeChanged() override { Note("Size"); }

    Ref<Probe> other;
    std::vector<Ref<Object>> things;
    int count = 0;

    // Shared by all Probes, so one string shows the order of callbacks across objects.
    static inline std::string diary;
    static inline std::function<void(Probe&, const std::string& moment)> act;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { Types::Register<Probe>(); }

    void TearDown() override
    {
        // Comes before the base class cleans up, as the hook may refer to locals of the test body,
        // which has ended.
        Probe::act = nullptr;
        EngineTest::TearDown();
    }

    // Empties the diary as it returns it, so a check covers only what came since the last one.
    static std::string TakeDiary() { return std::exchange(Probe::diary, {}); }
};

} // namespace vandrel::test
