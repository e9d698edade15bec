// Plays a skeleton as a graphic of the UI, with its origin at the pivot and a pixel to the unit.
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace vandrel {

class UiSkeleton : public Graphic, public SkeletonPlayer {
public:
    static void Describe(TypeBuilder<UiSkeleton>& type) { DescribePlayer(type); }

    Ref<Texture> MainTexture() const override { return Sheet(); }

private:
    void PopulateMesh(Geometry& mesh) override { AppendQuads(1, GetColor(), mesh); }

    void OnUpdate() override
    {
        SetVerticesDirty();
        Advance();
    }
};

} // namespace vandrel
