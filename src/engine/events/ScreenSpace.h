// Between the screen and UI rectangles. No camera means an overlay canvas, whose world units are screen pixels.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"

namespace vandrel {

class ScreenSpace {
public:
    static void Describe(TypeBuilder<ScreenSpace>& type);

    static Vector2 FromWorld(Vector3 worldPoint, const Ref<Camera>& camera);

    // Where the point lies in the transform's x-y plane; nothing when that is seen edge-on, or has no size.
    static std::optional<Vector2> ToLocal(const Transform& transform, Vector2 screenPoint, const Ref<Camera>& camera);

    static bool Contains(const UiRect& rect, Vector2 screenPoint, const Ref<Camera>& camera);
};

} // namespace vandrel
