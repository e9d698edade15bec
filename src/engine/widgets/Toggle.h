// A switch that a click turns over, with a check mark that shows while it is on.
#pragma once

#include "engine/widgets/Selectable.h"

namespace vandrel {

class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    const Ref<Graphic>& CheckMark() const { return checkMark; }
    void SetCheckMark(Ref<Graphic> graphic);

    void OnPointerClick(PointerEventData& event) override;

    Event<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    void ShowValue();

    bool isOn = false;
    Ref<Graphic> checkMark;
};

} // namespace vandrel
