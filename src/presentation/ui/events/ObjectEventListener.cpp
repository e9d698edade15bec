/*
 * Times raw pointer-down and pointer-up calls on a world object and turns them into clicks and
 * holds. Pointer down sets a flag, OnUpdate adds up time while it is set and reports a hold past
 * MaxClickTime, and pointer up ends the hold or reports a click. These pointer reports pass
 * IsWithinReach first, whereas the life-cycle callbacks go straight to Call.
 */
#include "presentation/ui/events/ObjectEventListener.h"

#include "engine/base/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// A 3D collider goes before a 2D one.
bool HasEnabledCollider(const SceneObject& object)
{
    const std::vector<WorldCollider*> colliders = object.GetComponents<WorldCollider>();
    // False sorts before true, so a 3D collider wins. Only the chosen one counts: a disabled 3D
    // collider beside an enabled 2D one gives false.
    const auto chosen = std::ranges::min_element(colliders, {}, &WorldCollider::Is2D);
    return chosen != colliders.end() && dynamic_cast<Component&>(**chosen).IsEnabled();
}

bool IsPointerOverUi()
{
    const Ref<EventSystem> system = EventSystem::Current();
    // With no touches the answer is false; otherwise only the first touch is asked about.
    return system && Input::TouchCount() > 0 && system->IsPointerOverUi(Input::GetTouch(0).fingerId);
}

} // namespace

void ObjectEventListener::Describe(TypeBuilder<ObjectEventListener>& type)
{
    type.NotGlobal()
        .ForScripts()
        .Function("Get", &Get)
        .Field("MinClickTime", &MinClickTime)
        .Field("MaxClickTime", &MaxClickTime)
        .Field("parameter", &ObjectEventListener::parameter)
        .Field("onClick", &ObjectEventListener::onClick)
        .Field("onDoubleClick", &ObjectEventListener::onDoubleClick)
        .Field("onLongPress", &ObjectEventListener::onLongPress)
        .Field("onPress", &ObjectEventListener::onPress)
        .Field("onCreate", &ObjectEventListener::onCreate)
        .Field("onStart", &ObjectEventListener::onStart)
        .Field("onEnable", &ObjectEventListener::onEnable)
        .Field("onDisable", &ObjectEventListener::onDisable)
        .Field("onDestroy", &ObjectEventListener::onDestroy)
        .Method("OnClick", &ObjectEventListener::OnClick)
        .Method("OnDoubleClick", &ObjectEventListener::OnDoubleClick)
        .Method("OnPress", &ObjectEventListener::OnPress)
        .Method("OnLongPress", &ObjectEventListener::OnLongPress);
}

void ObjectEventListener::OnPress(bool pressed)
{
    if (onPress && IsWithinReach())
        onPress(GetSceneObject(), pressed);
}

void ObjectEventListener::OnUpdate()
{
    if (!_mouseDown)
        return;
    _pressTime += Time::Delta();
    // The time is tested first, so the flag is set only once the limit is passed, and then keeps
    // later frames from reporting the same hold.
    if (_pressTime > MaxClickTime && !std::exchange(_onPress, true))
        OnPress(true);
}

// A press too short for a click is not forgotten: its time counts on into the next one.
void ObjectEventListener::OnWorldPointerUp()
{
    _mouseDown = false;
    if (_pressTime > MinClickTime && _pressTime <= MaxClickTime) {
        _pressTime = 0;
        OnClick();
    }
    if (std::exchange(_onPress, false)) {
        _pressTime = 0;
        OnPress(false);
    }
}

bool ObjectEventListener::IsWithinReach() const
{
    // The life check comes first because the next one dereferences the scene object.
    return IsAlive() && HasEnabledCollider(*GetSceneObject()) && !IsPointerOverUi();
}

void ObjectEventListener::Raise(const VoidDelegate& callback)
{
    if (IsWithinReach())
        Call(callback);
}

void ObjectEventListener::Call(const VoidDelegate& callback)
{
    if (callback)
        callback(GetSceneObject());
}

} // namespace vandrel
