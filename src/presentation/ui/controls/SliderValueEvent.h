// Reports each new value of the slider on its object to a script function.
#pragma once

#include "engine/script/ScriptReference.h"
#include "engine/widgets/Slider.h"

namespace vandrel {

class SliderValueEvent : public Component {
public:
    static void Describe(TypeBuilder<SliderValueEvent>& type);

    void AddClick(ScriptFunction function) { onClickLua = std::move(function); }
    void RemoveClick() { onClickLua = {}; }

private:
    void OnCreate() override;
    void OnDestroy() override { RemoveClick(); }

    Ref<Slider> mSliderParent;
    ScriptFunction onClickLua;
};

} // namespace vandrel
