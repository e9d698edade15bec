// Clip rectangles as shaders take them: (least x, least y, greatest x, greatest y), in world units.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/UiRect.h"

namespace vandrel {

inline constexpr const char* kClipRect = "_ClipRect";

// The floats that stand for the four components.
inline constexpr const char* kClipEdges[] = {"_MinX", "_MinY", "_MaxX", "_MaxY"};

// From the bottom-left world corner to the top-right one.
Vector4 AreaOfCorners(const UiRect& rect);

// Around the rectangle's world position, with its size multiplied by the scale.
Vector4 AreaAroundPivot(const UiRect& rect, Vector2 scale);

// Sets the vector if the material declares it, and says whether it did.
bool TrySetVector(Material& material, const char* name, Vector4 area);

// Sets those of the four floats that the material declares.
void SetClipEdges(Material& material, Vector4 area);

} // namespace vandrel
