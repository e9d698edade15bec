/*
 * Measures UI rectangles as clip areas and writes an area to a material, either as one vector or
 * as four floats.
 */
#include "presentation/effects/clipping/ClipArea.h"

namespace vandrel {

Vector4 AreaOfCorners(const UiRect& rect)
{
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return {Vector2(corners[0]), Vector2(corners[2])};
}

Vector4 AreaAroundPivot(const UiRect& rect, Vector2 scale)
{
    const Vector2 size = rect.Size() * scale;
    // With position (10, 0), pivot (0.5, 0) and a scaled size of (4, 2), the area is (8, 0, 12,
    // 2).
    const Vector2 min = Vector2(rect.Position()) - rect.Pivot() * size;
    return {min, min + size};
}

bool TrySetVector(Material& material, const char* name, Vector4 area)
{
    if (!material.HasProperty(name))
        return false;
    material.SetVector(name, area);
    return true;
}

void SetClipEdges(Material& material, Vector4 area)
{
    for (int i = 0; i < area.length(); ++i)
        if (material.HasProperty(kClipEdges[i]))
            material.SetFloat(kClipEdges[i], area[i]);
}

} // namespace vandrel
