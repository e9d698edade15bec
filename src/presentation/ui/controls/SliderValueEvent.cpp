/*
 * Listens to the slider on its own object and passes each value on to the script function set by
 * AddClick.
 */
#include "presentation/ui/controls/SliderValueEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/common/GetOrAdd.h"

namespace vandrel {

void SliderValueEvent::Describe(TypeBuilder<SliderValueEvent>& type)
{
    type.ForScripts()
        .Function("Get", &GetOrAdd<SliderValueEvent>)
        .Method("AddClick", &SliderValueEvent::AddClick)
        .Method("RemoveClick", &SliderValueEvent::RemoveClick);
}

void SliderValueEvent::OnCreate()
{
    mSliderParent = GetComponent<Slider>();
    // The lambda reads onClickLua when the value changes, so AddClick and RemoveClick work after
    // this too.
    if (mSliderParent)
        mSliderParent->onValueChanged.Add(this, [this](float value) { onClickLua(value); });
    else
        Log::Error("{},没有挂载Slider组件", Name());
}

} // namespace vandrel
