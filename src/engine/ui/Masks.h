// The two ways to hide what sticks out of an object. Both also keep the pointer from what lies outside the rectangle.
#pragma once

#include "engine/events/Raycaster.h"

namespace vandrel {

class MaskBase : public Component, public RaycastFilter {
public:
    bool LetsPointerHit(Vector2 screenPoint, const Ref<Camera>& camera) const override;

private:
    void OnAttach() override { GetSceneObject()->MakeUiRect(); }
};

// Shows the descendants only where the object's own graphic is not transparent, by way of the stencil.
class Mask : public MaskBase {
public:
    static void Describe(TypeBuilder<Mask>& type);

    bool showMaskGraphic = true;
};

// Cuts the descendants to the object's rectangle, upright on the screen. Cheaper, and needs no graphic.
class RectMask : public MaskBase {
public:
    static void Describe(TypeBuilder<RectMask>& type);
};

} // namespace vandrel
