/*
 * Rebuilds the layout first and measures each axis afterwards, since a measurement taken earlier
 * could miss the latest change of content.
 */
#include "presentation/ui/fitting/UIContentImmediate.h"

#include "engine/layout/ContentSizeFitter.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void UIContentImmediate::Describe(TypeBuilder<UIContentImmediate>& type)
{
    type.ForScripts().Method("GetPreferredSize", &UIContentImmediate::GetPreferredSize);
}

Vector2 UIContentImmediate::GetPreferredSize()
{
    Layout::RebuildNow(*GetUiRect());
    return {SizeOn(kHorizontal), SizeOn(kVertical)};
}

float UIContentImmediate::SizeOn(int axis) const
{
    const LayoutSizes sizes = Layout::Measure(*GetUiRect(), axis);
    const Ref<ContentSizeFitter> fitter = GetComponent<ContentSizeFitter>();
    // Only a fitter set to MinSize on this axis selects the minimum; without a fitter the
    // preferred size counts.
    return fitter && fitter->FitOn(axis) == ContentSizeFitter::FitMode::MinSize ? sizes.min : sizes.preferred;
}

} // namespace vandrel
