/*
 * Turns a string into glyph quads and tells the layout how much room the string would like. Both
 * paths go through GenerationSettings, which joins the stored style with the font, colour, pivot
 * and canvas scale of the moment. The generator works in pixels, so its results are divided by
 * PixelsPerUnit before they reach the mesh or the layout. A rebuild fills the generator first and
 * then copies its vertices out.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace vandrel {
namespace {

void DescribeTextEnums()
{
    using enum FontStyle;
    Types::RegisterEnum<FontStyle>(
        {{"Normal", Normal}, {"Bold", Bold}, {"Italic", Italic}, {"BoldAndItalic", BoldAndItalic}}, Access::Scripts);
    Types::RegisterEnum<HorizontalOverflow>(
        {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}}, Access::Scripts);
    Types::RegisterEnum<VerticalOverflow>(
        {{"Truncate", VerticalOverflow::Truncate}, {"Overflow", VerticalOverflow::Overflow}}, Access::Scripts);
}

std::shared_ptr<const Typeface> TypefaceOf(const Ref<Font>& font)
{
    return font ? font->GetTypeface() : nullptr;
}

} // namespace

void Text::Describe(TypeBuilder<Text>& type)
{
    DescribeTextEnums();
    // Properties go through the setters, so that a value from a file or a script takes the same
    // change path as one set in code.
    type.ForBoth()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::GetFont, &Text::SetFont)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("richText", &Text::IsRichText, &Text::SetRichText)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
        .Property("bestFit", &Text::IsBestFit, &Text::SetBestFit)
        .Property("bestFitMinSize", &Text::BestFitMinSize, &Text::SetBestFitMinSize)
        .Property("bestFitMaxSize", &Text::BestFitMaxSize, &Text::SetBestFitMaxSize);
    type.ForScripts()
        .Property("preferredWidth", &Text::PreferredWidth)
        .Property("preferredHeight", &Text::PreferredHeight);
}

float Text::PixelsPerUnit() const
{
    const Ref<Canvas> canvas = GetCanvas();
    // Without a canvas one unit counts as one pixel, which keeps the divisions by this value
    // defined.
    return canvas ? canvas->ScaleFactor() : 1;
}

TextSettings Text::GenerationSettings(Vector2 extents) const
{
    // Works on a copy, so that the stored style keeps only what was set on this text.
    TextSettings settings = style;
    settings.typeface = TypefaceOf(FontForDrawing());
    settings.fallback = TypefaceOf(Font::Default());
    settings.color = GetColor();
    settings.extents = extents;
    settings.pivot = GetUiRect()->Pivot();
    settings.pixelsPerUnit = PixelsPerUnit();
    return settings;
}

LayoutSizes Text::MeasureLayout(int axis)
{
    // The height is measured at the rectangle's present width, so the horizontal axis has to be
    // settled before the vertical one is asked for.
    return {0, axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::PopulateMesh(Geometry& target)
{
    generator.Generate(text, GenerationSettings(GetUiRect()->Size()));
    AddGeneratedQuads(target);
}

float Text::WidthOf(std::string_view shown) const
{
    return TextGenerator::PreferredWidth(shown, GenerationSettings({})) / PixelsPerUnit();
}

float Text::HeightOf(std::string_view shown) const
{
    return TextGenerator::PreferredHeight(shown, GenerationSettings({GetUiRect()->Size().x, 0})) / PixelsPerUnit();
}

void Text::AddGeneratedQuads(Geometry& target) const
{
    const std::vector<GlyphVertex>& vertices = generator.Vertices();
    if (vertices.empty())
        return;
    const float unitsPerPixel = 1 / PixelsPerUnit();
    const Vector2 first = vertices.front().position * unitsPerPixel;
    // One shift, taken from the first vertex, moves the whole text, so that the gaps between
    // glyphs stay as generated.
    const Vector2 offset = PixelAdjustPoint(first) - first;
    const auto corner = [&](size_t index) { return ToVertex(vertices[index], unitsPerPixel, offset); };
    // Four vertices in a row make one quad, so the count must be a multiple of four. At 2 pixels a
    // unit, a vertex at pixel 30 lands at 15 plus the offset.
    for (size_t i = 0; i < vertices.size(); i += 4)
        target.AddQuad(corner(i), corner(i + 1), corner(i + 2), corner(i + 3));
}

Vertex Text::ToVertex(const GlyphVertex& vertex, float unitsPerPixel, Vector2 offset)
{
    return {.position = {vertex.position * unitsPerPixel + offset, 0}, .color = vertex.color, .uv0 = vertex.uv};
}

} // namespace vandrel
