/*
 * Shows a control's state as a tint on a graphic and lets a press take the selection. The pointer
 * handlers keep two flags, pressed and pointer inside, and ShowState turns them, together with the
 * interactable flag, into a colour. The setters and handlers call ShowState themselves, but the
 * colours and the transition are plain fields, so a value written to them appears at the next
 * ShowState.
 */
#include "engine/widgets/Selectable.h"

#include "engine/events/EventSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace vandrel {

void Selectable::Describe(TypeBuilder<Selectable>& type)
{
    type.ForBoth()
        .Enum<Transition>({{"None", Transition::None}, {"ColorTint", Transition::ColorTint}})
        .Property("interactable", &Selectable::IsInteractable, &Selectable::SetInteractable)
        .Property("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic)
        .Field("transition", &Selectable::transition)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor);
    type.ForScripts().Property("image", &Selectable::GetImage).Method("Select", &Selectable::Select);
}

void Selectable::SetInteractable(bool value)
{
    interactable = value;
    ShowState();
}

bool Selectable::Responds() const
{
    return IsActiveAndEnabled() && interactable && CanvasGroup::AllAllow(GetTransform(), &CanvasGroup::interactable);
}

Ref<Graphic> Selectable::TargetGraphic() const
{
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic)
{
    targetGraphic = std::move(graphic);
    ShowState();
}

void Selectable::Select()
{
    if (const Ref<EventSystem> system = EventSystem::Current())
        system->Select(GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!Responds())
        return;
    // The press counts as inside by itself, so the pressed colour shows even if no enter event
    // came first.
    isPressed = isPointerInside = true;
    ShowState();
    Select();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    isPressed = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    isPointerInside = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    isPointerInside = false;
    ShowState();
}

void Selectable::OnDisable()
{
    isPressed = false;
    ShowState();
}

Color Selectable::StateColor() const
{
    // Looks at the control's own flag alone. A canvas group that forbids interaction stops presses
    // through Responds but leaves the colour as it is.
    if (!interactable)
        return disabledColor;
    return isPressed && isPointerInside ? pressedColor : normalColor;
}

// The graphic tinted last is whitened first, because the target or the transition may have changed
// since, and a graphic left behind would keep its old tint.
void Selectable::ShowState()
{
    if (tinted)
        tinted->tint = Color::White();
    tinted = IsActiveAndEnabled() && transition == Transition::ColorTint ? TargetGraphic() : nullptr;
    if (tinted)
        tinted->tint = StateColor();
}

} // namespace vandrel
