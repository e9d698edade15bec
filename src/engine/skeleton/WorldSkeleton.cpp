/*
 * Rebuilds the posed mesh after each update, and lets the bounds and the draw item read that
 * stored mesh instead of posing again.
 */
#include "engine/skeleton/WorldSkeleton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void WorldSkeleton::Describe(TypeBuilder<WorldSkeleton>& type)
{
    DescribePlayer(type.ForBoth().Field("color", &WorldSkeleton::color));
}

WorldSkeleton::WorldSkeleton()
{
    SetSharedMaterial(Material::Shared("Sprites/Default"));
}

Bounds WorldSkeleton::WorldBounds() const
{
    return Bounds::Around(mesh).Transformed(GetTransform()->LocalToWorld());
}

const Geometry& WorldSkeleton::PosedMesh()
{
    mesh.Clear();
    boneOfQuad.clear();
    AppendQuads(1 / Sprite::kDefaultPixelsPerUnit, color, mesh, &boneOfQuad);
    return mesh;
}

// A picture hangs on one bone alone.
std::vector<WorldSkeleton::BoneWeight> WorldSkeleton::BoneWeights()
{
    // Called for its side effect: it fills `boneOfQuad` to match the present pose.
    PosedMesh();
    std::vector<BoneWeight> weights;
    // Four equal entries for the four vertices of a quad; the three unused bones stay at index 0
    // with weight 0.
    for (const int bone : boneOfQuad)
        weights.insert(weights.end(), 4, {{bone}, {1}});
    return weights;
}

void WorldSkeleton::Submit(DrawList& list, DrawItem item)
{
    // The item only points to the mesh, which therefore has to outlive the drawing.
    item.geometry = &mesh;
    item.texture = Sheet().Get();
    item.depth = list.DepthOf(GetTransform()->Position());
    if (item.texture)
        AddWithMaterials(list, item);
}

} // namespace vandrel
