/*
 * Reports the sizes set on the component for the axis asked for. Unset ones stay negative, so
 * Layout::Measure passes over each of them and lets the object's other components decide. At
 * priority 1, even a minimum of 0 beats 50 offered at priority 0.
 */
#include "engine/layout/LayoutElement.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.ForBoth()
        .Property("ignoreLayout", &LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
}

// `ignoreLayout` plays no part here; LayoutGroup::ArrangedChildren reads it.
LayoutSizes LayoutElement::MeasureLayout(int axis)
{
    if (axis == kHorizontal)
        return {minWidth, preferredWidth, flexibleWidth};
    return {minHeight, preferredHeight, flexibleHeight};
}

} // namespace vandrel
