/*
 * Merges touch and bound keys into one held state, worked out in `OnUpdate`. Press calls are made
 * from there, release calls from `SetHeld` when the state ends.
 */
#include "minigames/common/ControlButton.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

constexpr float kHeldScale = 0.92f;

// By value: a call may change the list.
void CallAll(std::vector<NamedCall> calls)
{
    for (const NamedCall& call : calls)
        call();
}

} // namespace

void ControlButton::Describe(TypeBuilder<ControlButton>& type)
{
    type.ForFiles()
        .Field("keys", &ControlButton::keys)
        .Field("pressCalls", &ControlButton::pressCalls)
        .Field("releaseCalls", &ControlButton::releaseCalls)
        .Field("repeats", &ControlButton::repeats);
}

void ControlButton::OnPointerDown(PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    isTouched = true;
}

void ControlButton::OnPointerUp(PointerEventData& event)
{
    Selectable::OnPointerUp(event);
    isTouched = false;
}

void ControlButton::OnCreate()
{
    for (const std::string& name : keys)
        boundKeys.push_back(KeyNamed(name));
}

void ControlButton::OnUpdate()
{
    const bool wasHeld = isHeld;
    // A button that no longer responds is let go, even with the key still down.
    SetHeld((isTouched || std::ranges::any_of(boundKeys, Input::IsKeyHeld)) && Responds());
    // Without `repeats`, only the update in which the hold begins calls. Frozen time holds back
    // presses, but not releases.
    if (isHeld && (repeats || !wasHeld) && Time::Scale() > 0)
        CallAll(pressCalls);
}

void ControlButton::OnDisable()
{
    Selectable::OnDisable();
    // Cleared first, or the button would count as touched when it is enabled again.
    isTouched = false;
    SetHeld(false);
}

void ControlButton::SetHeld(bool held)
{
    // The new state is stored before the calls, so a release call that disables the button finds
    // it let go already.
    if (std::exchange(isHeld, held) == held)
        return;
    GetTransform()->SetLocalScale(Vector3(held ? kHeldScale : 1));
    if (!held)
        CallAll(releaseCalls);
}

} // namespace vandrel
