/*
 * Judges pointer hits for both masks by the rectangle alone, so the transparent parts of a Mask's
 * graphic do not stop the pointer.
 */
#include "engine/ui/Masks.h"

#include "engine/events/ScreenSpace.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

bool MaskBase::LetsPointerHit(Vector2 screenPoint, const Ref<Camera>& camera) const
{
    return ScreenSpace::Contains(*GetUiRect(), screenPoint, camera);
}

void Mask::Describe(TypeBuilder<Mask>& type)
{
    type.ForBoth().Field("showMaskGraphic", &Mask::showMaskGraphic);
}

void RectMask::Describe(TypeBuilder<RectMask>& type)
{
    type.ForScripts();
}

} // namespace vandrel
