// A piece of behaviour or data on a scene object. Derive from it and override the callbacks that you need.
#pragma once

#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"

namespace vandrel {

class SceneObject;
class Transform;
class UiRect;

class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);
    static void AddToFrame();

    Component() = default;
    Component(const Component&) = delete;

    // Not yet there in a constructor.
    Ref<SceneObject> GetSceneObject() const;
    Ref<Transform> GetTransform() const;

    // Empty when the transform is no UI rectangle.
    Ref<UiRect> GetUiRect() const;

    // T may be a component class or an interface that components implement; see SceneObject.
    template <class T>
    auto GetComponent() const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    // Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }
    bool WasCreated() const { return stage >= Stage::Creating; }

    // A routine ends when its object is deactivated or the component destroyed; disabling does not end it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls of a described method, in game time. They go on while the object is inactive.
    void CallLater(const std::string& method, float seconds, float thenEvery = 0);
    void CancelCalls(std::string_view method = {});

    const std::string& Name() const override;
    void SetName(std::string name) override;
    Ref<Object> Copy() const override;

protected:
    // Once the component sits on its object with its fields filled, active or not: the place to add what it needs.
    virtual void OnAttach() {}

    // The first time the object is active, enabled or not. Nothing below is called before it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnParentChanged() {}   // its own or an ancestor's
    virtual void OnChildrenChanged() {} // added, removed or reordered
    virtual void OnRectSizeChanged() {} // of its UI rectangle, or its pivot

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    void Dismantle() override;

private:
    friend class Routines;
    friend class SceneObject;
    friend class Scenes;
    friend class Transform;
    friend class UiRect;

    enum class Stage : uint8_t { Placed, Attached, Creating, Created, Started };
    enum Tick : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kGui, kTickCount };
    struct TickList;
    struct TickLists;

    // A delayed call is a routine with a name.
    struct OwnedRoutine {
        RoutineHandle handle;
        std::string callName;
    };

    // Each of these takes the class off that callback's list for good, which is why overrides cannot call them.
    virtual void OnFixedUpdate() { NeverTick(kFixedUpdate); }
    virtual void OnUpdate() { NeverTick(kUpdate); }
    virtual void OnLateUpdate() { NeverTick(kLateUpdate); }
    virtual void OnGui() { NeverTick(kGui); }

    void AnnounceAttached();

    // Brings the life cycle in line with the flags. Safe to call again from within any callback that it makes.
    void Synchronise();
    void SetRunning(bool running);
    void Start();
    void JoinTicks();
    void LeaveTick(Tick tick);
    void NeverTick(Tick tick);
    void StopRoutinesWhere(const std::function<bool(const OwnedRoutine&)>& matches);
    Routine DelayedCall(std::string method, float seconds, float thenEvery);

    static void StartPending();
    template <void (Component::*Callback)()>
    static void RunTick(Tick tick);

    SceneObject* owner = nullptr;
    std::vector<OwnedRoutine> routines;
    std::array<int, kTickCount> tickSlots = {-1, -1, -1, -1};
    Stage stage = Stage::Placed;
    bool isEnabled = true;
    bool isRunning = false;
};

} // namespace vandrel
