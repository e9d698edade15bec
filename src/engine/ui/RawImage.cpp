/*
 * Draws a texture area as one quad; the area is baked into the mesh, while the texture is looked
 * up when drawing.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    type.ForBoth()
        .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
    type.ForScripts().Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetNativeSize()
{
    // A mirrored area has a negative size, hence abs: 256 pixels at -0.5 give 128.
    if (texture)
        TakeNativeSize(glm::round(texture->Size() * glm::abs(uvRect.Size())));
}

void RawImage::PopulateMesh(Geometry& target)
{
    AddUiQuad(target, PixelAdjustedRect(), uvRect, ToColor32(GetColor()));
}

} // namespace vandrel
