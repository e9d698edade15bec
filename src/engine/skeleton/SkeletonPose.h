// How a skeleton stands at one moment, and the quads that show it.
#pragma once

#include "engine/gpu/Geometry.h"
#include "engine/skeleton/SkeletonData.h"

namespace vandrel {

struct SkeletonPose {
    struct Slot {
        const std::string* picture; // its name in a skin
        float alpha;
    };

    void SetToSetup(const SkeletonData& data);

    // Replaces what the animation has keys for.
    void Apply(const SkeletonData& data, const SkeletonData::Animation& animation, float time);

    // Moves towards another pose. Pictures cannot be mixed, so they change at once.
    void BlendTo(const SkeletonPose& other, float share);

    // One quad for each slot that shows something, `scale` units to the pixel. `boneOfQuad` is filled when given.
    void AppendQuads(const SkeletonData& data, const std::string& skin, float scale, Color color, Geometry& mesh,
                     std::vector<int>* boneOfQuad = nullptr);

    std::vector<Placement> bones;
    std::vector<Slot> slots;

private:
    std::vector<glm::mat3> toFigure;
};

} // namespace vandrel
