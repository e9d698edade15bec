/*
 * Checks a sprite's rectangle, borders and scale once, in the constructor, and derives from them
 * the texture coordinates and the rectangle in world units. Both constructors and the scripts' New
 * end in the same checks, so the later calculations rely on them.
 */
#include "engine/render/Sprite.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

// Written so that not-a-number fails.
bool Fits(Vector2 before, Vector2 after, Vector2 room)
{
    // Both parts together may fill the room but not exceed it. A rectangle that starts at 48 and
    // is 32 wide needs 80 and fails in a texture of 64; borders of 16 and 16 just fit in a width
    // of 32.
    return before.x >= 0 && before.y >= 0 && after.x >= 0 && after.y >= 0 && before.x + after.x <= room.x &&
           before.y + after.y <= room.y;
}

} // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type)
{
    type.ForScripts()
        .New<Ref<Texture>>()
        .New<Ref<Texture>, Rect, Vector2, float, Vector4>(Vector2(0.5f), kDefaultPixelsPerUnit, Vector4())
        .Property("texture", &Sprite::GetTexture)
        .Property("rect", &Sprite::GetRect)
        .Property("pivot", &Sprite::Pivot)
        .Property("pixelsPerUnit", &Sprite::PixelsPerUnit)
        .Property("border", &Sprite::Border);
}

Sprite::Sprite(const Ref<Texture>& texture) : Sprite(texture, Rect::Between({}, texture->Size())) {}

Sprite::Sprite(const Ref<Texture>& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : texture(texture), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit), border(border)
{
    if (!Fits(rect.Min(), rect.Size(), texture->Size()))
        throw Error("a sprite's rectangle must lie in its {}x{} texture", texture->Width(), texture->Height());
    if (!Fits({border.x, border.y}, {border.z, border.w}, rect.Size()))
        throw Error("a sprite's borders must fit in its {}x{} rectangle", rect.width, rect.height);
    // Negated so that not-a-number is refused too. LocalRect divides by this value.
    if (!(pixelsPerUnit > 0))
        throw Error("a sprite's pixels per unit must be positive");

    // In a texture 64 wide, pixels 16 to 48 become 0.25 to 0.75.
    uv = Rect::Between(rect.Min() / texture->Size(), rect.Max() / texture->Size());
    SetName(texture->Name());
}

Rect Sprite::LocalRect() const
{
    // 200x100 pixels at 100 per unit are 2x1 units; a pivot of 0.5, 0.5 puts them from -1, -0.5 to
    // 1, 0.5.
    const Vector2 size = rect.Size() / pixelsPerUnit;
    return Rect::Between(-pivot * size, (1.f - pivot) * size);
}

} // namespace vandrel
