/*
 * Holds an on/off state that a click flips while the control responds, and shows it through the
 * check mark's alpha. SetOn raises onValueChanged on a change; SetOnWithoutNotify stores and
 * redraws silently.
 */
#include "engine/widgets/Toggle.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void Toggle::Describe(TypeBuilder<Toggle>& type)
{
    type.ForBoth()
        .Property("isOn", &Toggle::IsOn, &Toggle::SetOn)
        .Property("checkMark", &Toggle::CheckMark, &Toggle::SetCheckMark);
    type.ForScripts()
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetOnWithoutNotify", &Toggle::SetOnWithoutNotify);
}

void Toggle::SetOn(bool on)
{
    if (on == isOn)
        return;
    // Stored before the event, so a listener that sets the same state again returns early instead
    // of looping.
    SetOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on)
{
    isOn = on;
    ShowValue();
}

void Toggle::SetCheckMark(Ref<Graphic> graphic)
{
    checkMark = std::move(graphic);
    ShowValue();
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (Responds())
        SetOn(!isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowValue();
}

void Toggle::ShowValue()
{
    if (checkMark)
        checkMark->tint.a = isOn ? 1 : 0;
}

} // namespace vandrel
