// Draws the way that its object has lately come. The band starts at the object.
#pragma once

#include "engine/particles/RibbonRenderer.h"

namespace vandrel {

class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    void Clear();

    float time = 1; // for which a point lasts
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    void OnLateUpdate() override;
    void Follow(Vector3 place);
    void Expire();

    std::vector<double> births; // of each position
};

} // namespace vandrel
