/*
 * Recolours a mesh along a gradient between two colours. ModifyMesh expands the mesh to a triangle
 * stream, finds each vertex's share of the way from the first colour to the second, blends the
 * result with the vertex's own colour and writes the stream back. In Local mode the share depends
 * on the corner of the quad, in the global modes on the position within a rectangle that Bounds
 * supplies.
 */
#include "presentation/ui/graphics/GradientColor.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/graphics/UIVertexUtil.h"

namespace vandrel {
namespace {

// Scripts hold a mesh by value: {vertices = {{position = ..., color = ...}, ...}, indices = {0, 1, 2, ...}}.
void DescribeGeometry()
{
    TypeBuilder<Vertex>()
        .NotGlobal()
        .ForScripts()
        .Field("position", &Vertex::position)
        .Field("normal", &Vertex::normal)
        .Field("tangent", &Vertex::tangent)
        .Field("color", &Vertex::color)
        .Field("uv0", &Vertex::uv0)
        .Field("uv1", &Vertex::uv1)
        .Field("uv2", &Vertex::uv2)
        .Field("uv3", &Vertex::uv3);
    TypeBuilder<Geometry>()
        .NotGlobal()
        .ForScripts()
        .Field("vertices", &Geometry::vertices)
        .Field("indices", &Geometry::indices);
}

// Takes the mesh by value and returns it, because scripts hold copies and would not see a change
// made in place.
Geometry Modified(GradientColor& effect, Geometry mesh)
{
    effect.ModifyMesh(mesh);
    return mesh;
}

} // namespace

// Makes a property of one member. Writing it goes through ChangeMesh, whereas the m_FirstColor and
// m_SecondColor fields described for scripts write the member directly.
template <auto Field>
void GradientColor::DescribeSetting(TypeBuilder<GradientColor>& type, const char* property)
{
    using Setting = std::remove_reference_t<decltype(std::declval<GradientColor&>().*Field)>;
    type.Property(
        property, [](GradientColor& self) { return self.*Field; },
        [](GradientColor& self, Setting value) { self.ChangeMesh(self.*Field, value); });
}

void GradientColor::Describe(TypeBuilder<GradientColor>& type)
{
    using enum GradientMode;
    using enum GradientDirection;
    using enum ColorMode;
    DescribeGeometry();
    type.ForScripts()
        .Enum<GradientMode>({{"Local", Local}, {"GlobalTextArea", GlobalTextArea}, {"GlobalFullRect", GlobalFullRect}})
        .Enum<GradientDirection>({{"Vertical", Vertical}, {"Horizontal", Horizontal}})
        .Enum<ColorMode>({{"Override", Override}, {"Additive", Additive}, {"Multiply", Multiply}})
        .Field("m_FirstColor", &GradientColor::m_FirstColor)
        .Field("m_SecondColor", &GradientColor::m_SecondColor)
        .Method("ModifyMesh", &Modified);

    type.ForBoth();
    DescribeSetting<&GradientColor::m_GradientMode>(type, "gradientMode");
    DescribeSetting<&GradientColor::m_GradientDirection>(type, "gradientDirection");
    DescribeSetting<&GradientColor::m_ColorMode>(type, "colorMode");
    DescribeSetting<&GradientColor::m_FirstColor>(type, "firstColor");
    DescribeSetting<&GradientColor::m_SecondColor>(type, "secondColor");
    DescribeSetting<&GradientColor::m_UseGraphicAlpha>(type, "useGraphicAlpha");
}

void GradientColor::ModifyMesh(Geometry& mesh)
{
    // Without vertices the bounds below would run from plus to minus infinity, so an empty mesh is
    // left alone.
    if (!IsActiveAndEnabled() || mesh.indices.empty())
        return;
    std::vector<Vertex> stream = ToTriangleStream(mesh);
    const Rect bounds = Bounds(stream);
    for (size_t i = 0; i < stream.size(); ++i) {
        Vertex& vertex = stream[i];
        const float share =
            m_GradientMode == GradientMode::Local ? ShareInQuad(i) : ShareInBounds(vertex.position, bounds);
        vertex.color = Blend(vertex.color, Lerp(m_FirstColor, m_SecondColor, share));
    }
    SetTriangleStream(mesh, std::move(stream));
}

Rect GradientColor::Bounds(const std::vector<Vertex>& stream) const
{
    // Without a rectangle the extent is 0, every share becomes 0 and the whole mesh takes the
    // first colour.
    if (m_GradientMode == GradientMode::GlobalFullRect)
        return GetUiRect() ? GetUiRect()->LocalRect() : Rect();
    Vector2 min(INFINITY), max(-INFINITY);
    for (const Vertex& vertex : stream) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::Between(min, max);
}

float GradientColor::ShareInQuad(size_t streamIndex) const
{
    using enum UIVertexUtil::Corner;
    // The index wraps round the corner table, so this holds only for a stream made of whole quads
    // in that table's order.
    const auto corner = UIVertexUtil::kStreamCorners[streamIndex % UIVertexUtil::kStreamCorners.size()];
    // Top left belongs to the first colour in both directions; top right joins it for a vertical
    // gradient, bottom left for a horizontal one.
    const auto otherFirst = m_GradientDirection == GradientDirection::Vertical ? kTopRight : kBottomLeft;
    return corner == kTopLeft || corner == otherFirst ? 0 : 1;
}

float GradientColor::ShareInBounds(Vector3 position, Rect bounds) const
{
    const bool isVertical = m_GradientDirection == GradientDirection::Vertical;
    // Vertical shares count downwards from the top: with bounds from 0 to 100, a vertex at 75 gets
    // 25 / 100 = 0.25. A flat extent gives 0 instead of a division by zero.
    const float distance = isVertical ? bounds.Max().y - position.y : position.x - bounds.x;
    const float extent = isVertical ? bounds.height : bounds.width;
    return extent > 0 ? distance / extent : 0;
}

Color32 GradientColor::Blend(Color32 own, Color gradient) const
{
    // Override matches neither branch and keeps the plain gradient colour. The other two modes
    // include alpha in the sum or product.
    if (m_ColorMode == ColorMode::Additive)
        gradient = gradient + ToColor(own);
    else if (m_ColorMode == ColorMode::Multiply)
        gradient = gradient * ToColor(own);

    Color32 blended = ToColor32(gradient);
    if (m_UseGraphicAlpha)
        blended.a = static_cast<uint8_t>(blended.a * own.a / 255);
    return blended;
}

} // namespace vandrel
