/*
 * Holds one sprite's rectangle, border and padding, and converts texture coordinates to pixels.
 * The setters take plain integers and check nothing; UIAtlas fills them when it converts sprites
 * of its older format.
 */
#include "presentation/ui/pictures/AtlasSprite.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void AtlasSprite::Describe(TypeBuilder<AtlasSprite>& type)
{
    type.ForFiles()
        .Field("name", &AtlasSprite::name)
        .Field("x", &AtlasSprite::x)
        .Field("y", &AtlasSprite::y)
        .Field("width", &AtlasSprite::width)
        .Field("height", &AtlasSprite::height)
        .Field("borderLeft", &AtlasSprite::borderLeft)
        .Field("borderRight", &AtlasSprite::borderRight)
        .Field("borderTop", &AtlasSprite::borderTop)
        .Field("borderBottom", &AtlasSprite::borderBottom)
        .Field("paddingLeft", &AtlasSprite::paddingLeft)
        .Field("paddingRight", &AtlasSprite::paddingRight)
        .Field("paddingTop", &AtlasSprite::paddingTop)
        .Field("paddingBottom", &AtlasSprite::paddingBottom);
}

void AtlasSprite::SetRect(int newX, int newY, int newWidth, int newHeight)
{
    std::tie(x, y, width, height) = std::tuple(newX, newY, newWidth, newHeight);
}

// The order is left, bottom, right, top, as in SetBorder, and differs from the order of the
// fields. All four are integers, so the compiler does not notice a swap.
void AtlasSprite::SetPadding(int left, int bottom, int right, int top)
{
    std::tie(paddingLeft, paddingBottom, paddingRight, paddingTop) = std::tuple(left, bottom, right, top);
}

void AtlasSprite::SetBorder(int left, int bottom, int right, int top)
{
    std::tie(borderLeft, borderBottom, borderRight, borderTop) = std::tuple(left, bottom, right, top);
}

void AtlasSprite::CopyBorderFrom(const AtlasSprite& other)
{
    SetBorder(other.borderLeft, other.borderBottom, other.borderRight, other.borderTop);
}

// On a 512 by 512 texture, x 0.25, y 0.5, width 0.25 and height 0.25 become x 128, y 128, width
// 128 and height 128.
Rect AltasMath::ConvertToPixels(Rect rect, int width, int height, bool round)
{
    const auto toPixels = [&](float u, float v) {
        const Vector2 point = Vector2(u, 1 - v) * Vector2(width, height);
        // The corners are rounded and not the size, so sprites that share an edge still share it
        // in pixels.
        return round ? Vector2(Round(point.x), Round(point.y)) : point;
    };
    // Flipping v turns the upper edge into the smaller y, so the maximum goes into the first
    // corner.
    return Rect::Between(toPixels(rect.Min().x, rect.Max().y), toPixels(rect.Max().x, rect.Min().y));
}

} // namespace vandrel
