/*
 * Rebuilds a camera-facing band from the points on every submit. A first pass in world space sums
 * the length; a second lays a pair of vertices at each point and joins it to the pair before.
 * Width, colour and texture follow the share of the length covered, so uneven spacing of the
 * points does not distort them. Subclasses fill `positions` and may override PositionsToWorld,
 * which bounds and drawing both use.
 */
#include "engine/particles/RibbonRenderer.h"

#include "engine/particles/ParticleSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type)
{
    type.NotGlobal()
        .ForBoth()
        .Field("startWidth", &RibbonRenderer::startWidth)
        .Field("endWidth", &RibbonRenderer::endWidth)
        .Field("startColor", &RibbonRenderer::startColor)
        .Field("endColor", &RibbonRenderer::endColor)
        .Field("textureScale", &RibbonRenderer::textureScale);
}

RibbonRenderer::RibbonRenderer()
{
    SetSharedMaterial(Material::Shared(kDefaultEffectShader));
}

Bounds RibbonRenderer::WorldBounds() const
{
    if (positions.empty())
        return {GetTransform()->Position(), {}};
    Vector3 min = positions.front(), max = min;
    for (const Vector3& position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    Bounds bounds = Bounds::Between(min, max).Transformed(PositionsToWorld());
    // Widths are in world units, so they are added after the transform. No rib is wider than the
    // wider end.
    bounds.extents += std::max(std::abs(startWidth), std::abs(endWidth)) / 2;
    return bounds;
}

void RibbonRenderer::Submit(DrawList& list, DrawItem item)
{
    const Matrix4 toWorld = PositionsToWorld();
    const auto at = [&](int index) {
        // Clamping gives the first and last points themselves as missing neighbours, so the loops
        // need no special case. There must be at least one point.
        return MultiplyPoint(toWorld, positions[std::clamp(index, 0, PositionCount() - 1)]);
    };
    float length = 0;
    for (int i = 1; i < PositionCount(); ++i)
        length += glm::distance(at(i - 1), at(i));
    // Leaves out bands with fewer than two points or with all points in one place, which would
    // divide by zero below.
    if (!(length > 0))
        return;

    const Camera& camera = *list.GetCamera();
    const Vector3 eye = camera.GetTransform()->Position(), forward = camera.GetTransform()->Forward();
    band.Clear();
    float travelled = 0;
    for (int i = 0; i < PositionCount(); ++i) {
        const Vector3 point = at(i);
        // Adding unit directions makes a corner's rib split the angle evenly, however long the two
        // segments are: from +x into +y the heading is (1, 1).
        const Vector3 heading = Normalized(point - at(i - 1)) + Normalized(at(i + 1) - point);
        travelled += glm::distance(at(i - 1), point);
        // Square to both the line of sight and the heading, which turns the flat side to the
        // camera. An orthographic camera has the same line of sight everywhere.
        AddRib(point, Normalized(glm::cross(camera.orthographic ? forward : point - eye, heading)), travelled / length);
    }
    item.geometry = &band;
    item.toWorld = Matrix4(1);
    AddWithMaterials(list, item);
}

// Two vertices, joined to the two before them.
void RibbonRenderer::AddRib(Vector3 centre, Vector3 across, float share)
{
    const Vector3 half = across * Lerp(startWidth, endWidth, share) / 2.f;
    const Color32 color = ToColor32(Lerp(startColor, endColor, share));
    const auto first = static_cast<uint32_t>(band.vertices.size());
    band.vertices.push_back({.position = centre - half, .color = color, .uv0 = Vector2(share, 0) * textureScale});
    band.vertices.push_back({.position = centre + half, .color = color, .uv0 = Vector2(share, 1) * textureScale});
    if (first == 0)
        return;
    // For the second rib `first` is 2, giving triangles 0, 1, 3 and 3, 2, 0, which share the edge
    // from 0 to 3 and wind the same way.
    band.AddTriangle(first - 2, first - 1, first + 1);
    band.AddTriangle(first + 1, first, first - 2);
}

} // namespace vandrel
