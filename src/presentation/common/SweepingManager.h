// The base of the managers that clean up after components which were destroyed without ever having been active, and so
// without their own teardown. Nothing of a destroyed component can be read, so the manager holds a `Kept` for each.
// It lives on a persistent object named after its class, made by the first Record.
#pragma once

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace vandrel {

template <class Manager, class Kept>
class SweepingManager : public Component {
public:
    // Unscaled seconds from sweep to sweep.
    static inline float AutoCheckTime = 6;

protected:
    // A component that is recorded already keeps its first record.
    static void Record(Component& component, Kept kept)
    {
        if (!instance) {
            const Ref<SceneObject> host = SceneObject::New(TypeOf<Manager>().name);
            host->KeepAcrossScenes();
            instance = host->AddComponent<Manager>().Get();
        }
        instance->records.try_emplace(component.InstanceId(), Entry{&component, std::move(kept)});
    }

    static void Forget(const Component& component)
    {
        if (instance)
            instance->records.erase(component.InstanceId());
    }

private:
    struct Entry {
        Ref<Component> component;
        Kept kept;
    };

    // The component has gone. This may record and forget others. What is kept is dropped afterwards.
    virtual void OnSwept(Kept& /*kept*/) {}

    // The manager itself is going, whether or not the component has.
    virtual void OnAbandoned(Kept& /*kept*/) {}

    void OnUpdate() override
    {
        _time -= Time::UnscaledDelta();
        if (_time > 0)
            return;
        _time = AutoCheckTime;
        for (Kept& kept : TakeOrphans())
            Guarded([&] { OnSwept(kept); });
    }

    void OnDestroy() override
    {
        for (auto& [id, entry] : std::exchange(records, {}))
            Guarded([&, &kept = entry.kept] { OnAbandoned(kept); });
    }

    std::vector<Kept> TakeOrphans()
    {
        std::vector<Kept> orphans;
        for (auto record = records.begin(); record != records.end();) {
            if (record->second.component)
                ++record;
            else
                orphans.push_back(std::move(records.extract(record++).mapped().kept));
        }
        return orphans;
    }

    static inline Ref<SweepingManager> instance;

    std::map<int, Entry> records; // by instance id
    float _time = 0;
};

} // namespace vandrel
