/*
 * Draws a sprite as one coloured quad, added once with each material. The bounds and the quad both
 * come from LocalRect, so the view test and the drawing agree on flips and size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    type.ForBoth()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

SpriteRenderer::SpriteRenderer()
{
    SetSharedMaterial(Material::Shared("Sprites/Default"));
}

Bounds SpriteRenderer::WorldBounds() const
{
    const Rect rect = LocalRect();
    // A flipped rectangle has negative lengths, but extents must not: x from 1 to -3 has its
    // centre at -1 and an extent of 2.
    const Bounds local{{rect.Center(), 0}, {glm::abs(rect.Size()) / 2.f, 0}};
    return local.Transformed(GetTransform()->LocalToWorld());
}

void SpriteRenderer::Submit(DrawList& list, DrawItem item)
{
    if (!sprite || !sprite->GetTexture())
        return;
    // The item only points at the quad, which is why it is a member and not a local. Without the
    // Clear, each further camera would add another rectangle.
    quad.Clear();
    quad.AddRect(LocalRect(), sprite->Uv(), ToColor32(color));
    item.geometry = &quad;
    item.texture = sprite->GetTexture().Get();
    AddWithMaterials(list, item);
}

// A flipped side has a negative length.
Rect SpriteRenderer::LocalRect() const
{
    const Rect rect = sprite ? sprite->LocalRect() : Rect();
    // The pivot lies at the origin, so a change of sign mirrors the sprite around it.
    const Vector2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    return Rect::Between(rect.Min() * flip, rect.Max() * flip);
}

} // namespace vandrel
