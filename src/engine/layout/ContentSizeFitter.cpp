/*
 * Sets its rectangle's size on one axis to the measured minimum or preferred size, and describes
 * the two fit modes as properties.
 */
#include "engine/layout/ContentSizeFitter.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type)
{
    using enum FitMode;
    type.ForBoth()
        .Enum<FitMode>({{"Unconstrained", Unconstrained}, {"MinSize", MinSize}, {"PreferredSize", PreferredSize}})
        .Property("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::Arrange(int axis)
{
    // An unconstrained axis returns before anything is measured, so a size set elsewhere stays as
    // it is.
    if (FitOn(axis) == FitMode::Unconstrained)
        return;
    const LayoutSizes sizes = Layout::Measure(*GetUiRect(), axis);
    GetUiRect()->SetSizeOnAxis(axis, FitOn(axis) == FitMode::MinSize ? sizes.min : sizes.preferred);
}

} // namespace vandrel
