/*
 * Puts tinted, shifted copies of a mesh behind the mesh itself, one for each offset. Outline
 * reuses this with four offsets, so a quad grows from 4 vertices to 20.
 */
#include "engine/ui/Shadow.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void Shadow::Describe(TypeBuilder<Shadow>& type)
{
    type.ForBoth()
        .Property("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::UsesGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Shadow::ModifyMesh(Geometry& mesh)
{
    const Geometry original = std::exchange(mesh, {});
    const auto append = [&](const auto& change) {
        // Indices count from the start of their own copy: in the second copy of a quad, index 2
        // becomes 6.
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vertex& vertex : original.vertices)
            change(mesh.vertices.emplace_back(vertex));
        for (const uint32_t index : original.indices)
            mesh.indices.push_back(first + index);
    };

    for (const Vector2& offset : Offsets()) {
        append([&](Vertex& vertex) {
            // Read before the colour is overwritten; a half-transparent vertex halves the effect's
            // alpha.
            const float graphicAlpha = useGraphicAlpha ? ToColor(vertex.color).a : 1;
            vertex.position += Vector3(offset, 0);
            vertex.color = ToColor32(effectColor.WithAlpha(effectColor.a * graphicAlpha));
        });
    }
    // The unchanged original goes last, so that it is drawn over its copies.
    append([](Vertex&) {});
}

void Outline::Describe(TypeBuilder<Outline>& type)
{
    type.ForScripts();
}

std::vector<Vector2> Outline::Offsets() const
{
    const Vector2 distance = EffectDistance();
    return {distance, {distance.x, -distance.y}, {-distance.x, distance.y}, -distance};
}

} // namespace vandrel
