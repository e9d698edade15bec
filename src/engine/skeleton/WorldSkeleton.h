// Plays a skeleton and draws it in the x-y plane of its object, at 100 pixels to the unit.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace vandrel {

class WorldSkeleton : public Renderer, public SkeletonPlayer {
public:
    // How much a vertex follows each of up to four bones.
    struct BoneWeight {
        std::array<int, 4> bones;
        std::array<float, 4> weights;
    };

    static void Describe(TypeBuilder<WorldSkeleton>& type);

    WorldSkeleton();

    Bounds WorldBounds() const override;

    // The mesh as the skeleton stands now, and an entry for each of its vertices.
    const Geometry& PosedMesh();
    std::vector<BoneWeight> BoneWeights();

    Color color = Color::White();

private:
    void OnUpdate() override { Advance(); }
    void OnLateUpdate() override { PosedMesh(); }
    void Submit(DrawList& list, DrawItem item) override;

    Geometry mesh;
    std::vector<int> boneOfQuad;
};

} // namespace vandrel
