/*
 * Counts time while the pointer is down on the button, and fires when more than inteval has
 * passed. OnPointerDown starts the count, OnUpdate restarts it at each firing, and a release or an
 * exit stops it.
 */
#include "presentation/ui/controls/RepeatButton.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/common/GetOrAdd.h"

namespace vandrel {

void RepeatButton::Describe(TypeBuilder<RepeatButton>& type)
{
    type.NotGlobal();
    type.ForFiles().Field("longClickCalls", &RepeatButton::longClickCalls);
    type.ForBoth().Field("inteval", &RepeatButton::inteval);
    type.ForScripts().Function("Get", &Get).Field("onLongClick", &RepeatButton::onLongClick);
}

Ref<RepeatButton> RepeatButton::Get(const Ref<SceneObject>& obj)
{
    return GetOrAdd<RepeatButton>(obj);
}

void RepeatButton::OnPointerDown(PointerEventData&)
{
    isDwon = true;
    lastDownTime = Time::Now();
}

// A button that was hidden under the finger never heard of the release.
void RepeatButton::OnEnable()
{
    if (!Input::IsButtonHeld())
        isDwon = false;
}

void RepeatButton::OnUpdate()
{
    // With an inteval of 0.1 and frames of 0.04 seconds, it fires on the third frame, at 0.12, and
    // next at 0.24.
    if (!isDwon || Time::Now() - lastDownTime <= inteval)
        return;
    lastDownTime = Time::Now();
    // Runs over a copy, so that a call may change longClickCalls without upsetting the loop.
    for (const NamedCall& call : std::vector(longClickCalls))
        call();
    onLongClick();
}

} // namespace vandrel
