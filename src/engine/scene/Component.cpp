#include "engine/scene/Component.h"

#include "engine/base/FrameLoop.h"
#include "engine/base/Immortal.h"
#include "engine/reflect/NamedCall.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

// The running components that have one of the per-frame callbacks. One that leaves makes a gap, closed before the
// next pass, so that a pass is never disturbed by its own callbacks.
struct Component::TickList {
    std::vector<Component*> components;
    bool hasGaps = false;
    std::vector<bool> isUnusedByType;

    bool IsUnusedBy(const Type& type) const { return type.index < isUnusedByType.size() && isUnusedByType[type.index]; }

    void CloseGaps(Tick tick)
    {
        if (!std::exchange(hasGaps, false))
            return;
        std::erase(components, nullptr);
        for (int slot = 0; Component * component : components)
            component->tickSlots[tick] = slot++;
    }
};

struct Component::TickLists {
    std::array<TickList, kTickCount> byTick;
    std::vector<Ref<Component>> awaitingStart;
};

void Component::Describe(TypeBuilder<Component>& type)
{
    type.ForBoth().Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.ForScripts()
        .Property("sceneObject", &Component::GetSceneObject)
        .Property("transform", &Component::GetTransform)
        .Property("isActiveAndEnabled", &Component::IsActiveAndEnabled)
        .Method("GetComponent",
                [](const Component& self, const Type& wanted) { return self.GetSceneObject()->GetComponent(wanted); });
}

void Component::AddToFrame()
{
    FrameLoop::Add(Phase::Start, StartPending);
    FrameLoop::Add(Phase::FixedUpdate, [] { RunTick<&Component::OnFixedUpdate>(kFixedUpdate); });
    FrameLoop::Add(Phase::Update, [] { RunTick<&Component::OnUpdate>(kUpdate); });
    FrameLoop::Add(Phase::LateUpdate, [] { RunTick<&Component::OnLateUpdate>(kLateUpdate); });
    FrameLoop::Add(Phase::Gui, [] { RunTick<&Component::OnGui>(kGui); });
}

Ref<SceneObject> Component::GetSceneObject() const
{
    return owner;
}
Ref<Transform> Component::GetTransform() const
{
    return owner ? owner->GetTransform() : nullptr;
}
Ref<UiRect> Component::GetUiRect() const
{
    return owner ? owner->GetUiRect() : nullptr;
}

const std::string& Component::Name() const
{
    return owner ? owner->Name() : Object::Name();
}
void Component::SetName(std::string name)
{
    GetSceneObject()->SetName(std::move(name));
}

Ref<Object> Component::Copy() const
{
    const auto& siblings = GetSceneObject()->Components();
    const size_t index = std::ranges::find(siblings, this, &Ref<Component>::Get) - siblings.begin();
    const Ref<SceneObject> copy = owner->CopyAsleep();
    const Ref<Component> counterpart = copy->Components().at(index);
    copy->Wake();
    return counterpart;
}

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    Synchronise();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (owner && owner->IsActiveInHierarchy() && IsAlive())
        return Routines::Start(std::move(routine), *this);
    Log::Error("{} cannot start a routine: it is not active", ToString());
    return {};
}

void Component::StopAllRoutines()
{
    if (!routines.empty())
        StopRoutinesWhere([](const OwnedRoutine& routine) { return routine.callName.empty(); });
}

void Component::CallLater(const std::string& method, float seconds, float thenEvery)
{
    if (!GetType().FindMember(method))
        throw Error("{} has no method {}", GetType().name, method);
    if (IsAlive())
        Routines::Start(DelayedCall(method, seconds, thenEvery), *this, method);
}

void Component::CancelCalls(std::string_view method)
{
    StopRoutinesWhere([&](const OwnedRoutine& routine) {
        return !routine.callName.empty() && (method.empty() || routine.callName == method);
    });
}

Routine Component::DelayedCall(std::string method, float seconds, float thenEvery)
{
    co_await WaitSeconds(seconds);
    CallByName(*this, method);
    while (thenEvery > 0) {
        co_await WaitSeconds(thenEvery);
        CallByName(*this, method);
    }
}

void Component::StopRoutinesWhere(const std::function<bool(const OwnedRoutine&)>& matches)
{
    for (const OwnedRoutine& routine : std::vector(routines))
        if (matches(routine))
            routine.handle.Stop();
}

void Component::Dismantle()
{
    SetRunning(false);
    if (WasCreated())
        Guarded([&] { OnDestroy(); });
    if (!routines.empty())
        StopRoutinesWhere([](const OwnedRoutine&) { return true; });
    if (owner)
        std::erase(owner->components, this);
}

void Component::AnnounceAttached()
{
    if (stage != Stage::Placed)
        return;
    Guarded([&] { OnAttach(); });
    stage = Stage::Attached;
}

void Component::Synchronise()
{
    if (!owner || IsBeingDestroyed() || stage == Stage::Placed || stage == Stage::Creating)
        return;
    if (stage == Stage::Attached && owner->IsActiveInHierarchy()) {
        stage = Stage::Creating;
        Guarded([&] { OnCreate(); });
        stage = Stage::Created;
    }
    SetRunning(isEnabled && owner->IsActiveInHierarchy() && !IsBeingDestroyed());
    if (!owner->IsActiveInHierarchy())
        StopAllRoutines();
}

void Component::SetRunning(bool running)
{
    if (std::exchange(isRunning, running) == running)
        return;
    if (!running) {
        for (const Tick tick : {kFixedUpdate, kUpdate, kLateUpdate, kGui})
            LeaveTick(tick);
        Guarded([&] { OnDisable(); });
        return;
    }
    if (stage == Stage::Started)
        JoinTicks();
    else
        Immortal<TickLists>().awaitingStart.emplace_back(this);
    Guarded([&] { OnEnable(); });
}

void Component::Start()
{
    if (!isRunning || stage != Stage::Created)
        return;
    stage = Stage::Started;
    JoinTicks();
    Guarded([&] { OnStart(); });
}

void Component::JoinTicks()
{
    for (const Tick tick : {kFixedUpdate, kUpdate, kLateUpdate, kGui}) {
        TickList& list = Immortal<TickLists>().byTick[tick];
        if (list.IsUnusedBy(GetType()))
            continue;
        tickSlots[tick] = static_cast<int>(list.components.size());
        list.components.push_back(this);
    }
}

void Component::LeaveTick(Tick tick)
{
    if (tickSlots[tick] < 0)
        return;
    TickList& list = Immortal<TickLists>().byTick[tick];
    list.components[std::exchange(tickSlots[tick], -1)] = nullptr;
    list.hasGaps = true;
}

void Component::NeverTick(Tick tick)
{
    std::vector<bool>& isUnused = Immortal<TickLists>().byTick[tick].isUnusedByType;
    isUnused.resize(std::max(isUnused.size(), GetType().index + 1));
    isUnused[GetType().index] = true;
    LeaveTick(tick);
}

void Component::StartPending()
{
    auto& awaiting = Immortal<TickLists>().awaitingStart;
    while (!awaiting.empty())
        for (const Ref<Component>& component : std::exchange(awaiting, {}))
            if (component)
                component->Start();
}

template <void (Component::*Callback)()>
void Component::RunTick(Tick tick)
{
    StartPending();
    TickList& list = Immortal<TickLists>().byTick[tick];
    list.CloseGaps(tick);
    for (size_t slot = 0, count = list.components.size(); slot < count; ++slot)
        if (Component* component = list.components[slot])
            Guarded([&] { (component->*Callback)(); });
}

} // namespace vandrel
