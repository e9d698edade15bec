/*
 * Builds the mesh of a sprite as one quad or as up to nine slices, and derives its preferred size.
 * Sprite pixels become canvas units through UnitsPerPixel, which needs a sprite, so the callers
 * check for one first. Slicing cuts the rectangle and the texture area alike and pairs the cells.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

using Cuts = std::array<Vector2, 4>;

// Where the three columns and three rows of a sliced rectangle begin and end.
Cuts CutsOf(Rect rect, Vector2 lowBorder, Vector2 highBorder)
{
    // A span from 0 to 100 with borders of 10 and 20 is cut at 0, 10, 80 and 100.
    return {rect.Min(), rect.Min() + lowBorder, rect.Max() - highBorder, rect.Max()};
}

Rect CellOf(const Cuts& cuts, int column, int row)
{
    return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type)
{
    type.ForBoth()
        .Enum<ImageType>({{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}})
        .Property("type", &Image::GetImageType, &Image::SetImageType)
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("preserveAspect", &Image::PreservesAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::FillsCenter, &Image::SetFillCenter);
    type.ForScripts()
        .Property("preferredWidth", [](Image& self) { return self.PreferredSize().x; })
        .Property("preferredHeight", [](Image& self) { return self.PreferredSize().y; })
        .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize()
{
    // A sprite with twice the default pixels per unit takes half as many units as it has pixels.
    if (sprite)
        TakeNativeSize(sprite->GetRect().Size() * UnitsPerPixel());
}

Vector2 Image::PreferredSize() const
{
    if (!sprite)
        return {};
    const Vector4 border = sprite->Border();
    return (IsSliced() ? Vector2(border.x + border.z, border.y + border.w) : sprite->GetRect().Size()) *
           UnitsPerPixel();
}

void Image::PopulateMesh(Geometry& target)
{
    if (!sprite)
        return Graphic::PopulateMesh(target);
    const Rect rect = PixelAdjustedRect();
    if (IsSliced())
        AddSlices(target, rect);
    else
        AddUiQuad(target, preserveAspect ? WithSpriteAspect(rect) : rect, sprite->Uv(), ToColor32(GetColor()));
}

Rect Image::WithSpriteAspect(Rect rect) const
{
    const Vector2 picture = sprite->GetRect().Size();
    // A 200 by 100 picture in a 100 by 100 rectangle is scaled by 0.5 to 100 by 50. The pivot
    // shares out the 50 left over: at 0.5, half goes below.
    const Vector2 size = picture * std::min(rect.width / picture.x, rect.height / picture.y);
    const Vector2 min = rect.Min() + (rect.Size() - size) * GetUiRect()->Pivot();
    return Rect::Between(min, min + size);
}

void Image::AddSlices(Geometry& target, Rect rect) const
{
    const Vector4 border = sprite->Border();
    const Vector2 low(border.x, border.y), high(border.z, border.w);

    // Borders that do not fit shrink together.
    Vector2 scale(UnitsPerPixel());
    for (const int axis : {kHorizontal, kVertical}) {
        // Borders of 30 and 30 in a width of 40 are scaled by at most 2/3, to 20 each, which
        // leaves no middle. The test also avoids dividing by zero.
        if (const float both = low[axis] + high[axis]; both > 0)
            scale[axis] = std::min(scale[axis], rect.Size()[axis] / both);
    }

    const Vector2 uvPerPixel = sprite->Uv().Size() / sprite->GetRect().Size();
    const Cuts places = CutsOf(rect, low * scale, high * scale);
    // The texture cuts use the unscaled borders, so a shrunken border still shows its whole
    // picture.
    const Cuts uvs = CutsOf(sprite->Uv(), low * uvPerPixel, high * uvPerPixel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = CellOf(places, column, row);
            // Row 1 and column 1 meet in the centre, the one cell that fillCenter can leave out.
            if (cell.width > 0 && cell.height > 0 && (fillCenter || row != 1 || column != 1))
                AddUiQuad(target, cell, CellOf(uvs, column, row), ToColor32(GetColor()));
        }
    }
}

} // namespace vandrel
