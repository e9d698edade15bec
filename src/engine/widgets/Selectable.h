// The base of the controls: takes the selection when it is pressed, and shows its state as a tint on a graphic.
#pragma once

#include "engine/events/Handlers.h"
#include "engine/ui/Image.h"

namespace vandrel {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    enum class Transition { None, ColorTint };

    static void Describe(TypeBuilder<Selectable>& type);

    // Its own flag.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    // Enabled and interactable, and so is every canvas group around it.
    bool Responds() const;

    // The graphic on its own object, unless another was set.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);
    Ref<Image> GetImage() const { return Cast<Image>(TargetGraphic()); }

    void Select();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnSelect(EventData&) override {}

    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

protected:
    void OnAttach() override { GetSceneObject()->MakeUiRect(); }
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    Color StateColor() const;
    void ShowState();

    Ref<Graphic> targetGraphic;
    Ref<Graphic> tinted;
    bool interactable = true;
    bool isPressed = false;
    bool isPointerInside = false;
};

} // namespace vandrel
